"""Tutorial Run: the faster tutorial song at 140 BPM in G major; sixteen bars, kick on every
beat and a bright square-wave tune."""

from audiogen.notation import arpeggio, bassline, chart, melody, pad
from audiogen.song import Instrument, Song

from ._parts import groove

song = Song(
    140,
    {
        "drums": Instrument(24, drums=True, volume=124, reverb=14),
        "bass": Instrument(38, volume=88, reverb=0),
        "lead": Instrument(80, volume=80, pan=60, reverb=40, chorus=20),
        "arp": Instrument(12, volume=82, pan=34, reverb=36),
        "pad": Instrument(89, volume=60, reverb=60),
    },
)

A = chart("G Em C D G Em C D")
B = chart("Em C G D Em C D G")
TUNE_A = melody(
    "D5 - G5 - B5 - A5 G5 | E5 - - - G5 - . . | E5 - G5 - C6 - B5 A5 | A5 - - - F#5 - . . |"
    "D5 - G5 - B5 - D6 - | E6 - - - D6 - B5 - | C6 - B5 - A5 - G5 - | A5 - - - . . . . |"
)
TUNE_B = melody(
    "B5 - - A5 - - G5 - | E5 - - G5 - - C6 - | B5 - - A5 - - G5 - | A5 - - - D5 - . . |"
    "B5 - - A5 - - G5 - | E5 - - G5 - - C6 - | D6 - - C6 - - A5 - | G5 - - - . . . . |"
)
BEAT = {"kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."}

song.section(
    8,
    drums=groove(8, BEAT, "half", crash=True),
    bass=bassline(A, "1 . 1 . 1 . 8 .", low=31),
    lead=TUNE_A,
    pad=pad(A, centre=62, velocity=70),
)
song.section(
    8,
    drums=groove(8, BEAT | {"open": "..x...x...x...x."}, "snare"),
    bass=bassline(B, "1 . 1 1 . 1 8 .", low=31),
    lead=TUNE_B,
    arp=arpeggio(B, "1 2 3 4 3 2 3 4", centre=67, size=4, steps_per_bar=8, velocity=76),
    pad=pad(B, centre=62, velocity=70),
)

SONG = song
