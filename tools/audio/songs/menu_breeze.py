"""Menu Breeze: the menu song, relaxed and sunny in C major at 120 BPM; sixteen bars that loop.
Electric piano chords, a marimba tune and a light beat."""

from audiogen.notation import arpeggio, bassline, chart, melody, pad, stabs
from audiogen.song import Instrument, Song

from ._parts import groove

song = Song(
    120,
    {
        "drums": Instrument(0, drums=True, volume=124, reverb=20),
        "bass": Instrument(33, volume=100, reverb=4),
        "keys": Instrument(4, volume=86, pan=44, reverb=40, chorus=50),
        "marimba": Instrument(12, volume=100, pan=72, reverb=40),
        "pad": Instrument(88, volume=56, reverb=70),
        "pluck": Instrument(46, volume=70, pan=30, reverb=50),
    },
)

A = chart("Fadd9 G Em7 Am7 Dm7 G Csus4 C")
B = chart("Fadd9 G Em7 Am7 Dm7 Em7 Fadd9 G")

TUNE_A = melody(
    "A5 - G5 F5 - - C5 D5 | D5 - - - . . . . | G5 - E5 D5 - - C5 A4 | C5 - - - . . . . |"
    "A5 - G5 A5 - - C6 - | B5 - - - G5 - . . | F5 - E5 D5 - - C5 - | C5 - - - . . . . |"
)
TUNE_B = melody(
    "C6 - B5 A5 - - G5 - | G5 - - - D5 - . . | E5 - G5 A5 - - C6 - | C6 - - - . . . . |"
    "A5 - G5 F5 - - E5 - | D5 - - - E5 - G5 - | A5 - G5 - E5 - C5 - | D5 - - - . . . . |"
)

LIGHT = {"kick": "x.......x.......", "rim": "....x.......x...", "hat": "x.x.x.x.x.x.x.x.", "shaker": "oooooooooooooooo"}
FULL = LIGHT | {"kick": "x.......x..x....", "snare": "....x.......x..."}

song.section(
    8,
    drums=groove(8, LIGHT, "half", crash=True, velocity=0.85),
    bass=bassline(A, "1 - . 5 . . 8 .", low=36),
    keys=stabs(A, "x - - . . x - .", centre=64, size=4, velocity=80),
    marimba=TUNE_A,
    pad=pad(A, centre=60, velocity=66),
)
song.section(
    8,
    drums=groove(8, FULL, "snare", velocity=0.85),
    bass=bassline(B, "1 - . 5 . 1 8 .", low=36),
    keys=stabs(B, "x - - . . x - .", centre=64, size=4, velocity=80),
    marimba=TUNE_B,
    pad=pad(B, centre=60, velocity=66),
    pluck=arpeggio(B, "1 3 2 4 3 5 4 3", centre=72, size=4, steps_per_bar=8, velocity=70),
)

SONG = song
