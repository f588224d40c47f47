"""Tutorial Steps: the slow tutorial song at 100 BPM in C major; sixteen bars with a kick on
every beat, so the beat the ball hops on is plain to hear."""

from audiogen.notation import bassline, chart, melody, pad, stabs
from audiogen.song import Instrument, Song

from ._parts import groove

song = Song(
    100,
    {
        "drums": Instrument(0, drums=True, volume=124, reverb=16),
        "bass": Instrument(32, volume=100, reverb=4),
        "pizz": Instrument(45, volume=96, pan=52, reverb=40),
        "glock": Instrument(9, volume=80, pan=80, reverb=50),
        "pad": Instrument(89, volume=60, reverb=60),
        "keys": Instrument(4, volume=72, pan=40, reverb=30),
    },
)

CHORDS = chart("C F G C Am F G G")
TUNE_A = melody(
    "E5 - G5 - C6 - G5 - | A5 - F5 - C5 - . . | D5 - G5 - B5 - G5 - | C6 - - - . . . . |"
    "C5 - E5 - A5 - E5 - | F5 - A5 - C6 - A5 - | B5 - A5 - G5 - F5 - | D5 - - - . . . . |"
)
TUNE_B = melody(
    "C6 - - - G5 - E5 - | F5 - - - A5 - C6 - | D6 - - - B5 - G5 - | E5 - - - . . . . |"
    "E5 - - - A5 - C6 - | C6 - - - A5 - F5 - | G5 - A5 - B5 - D6 - | C6 - - - . . . . |"
)
CHORDS_B = chart("C F G C Am F G C")

BEAT = {"kick": "x...x...x...x...", "clap": "....x.......x...", "hat": "..x...x...x...x."}

song.section(
    8,
    drums=groove(8, BEAT, "stop", crash=True),
    bass=bassline(CHORDS, "1 - 5 - 1 - 5 -", low=36),
    pizz=TUNE_A,
    pad=pad(CHORDS, centre=60, velocity=70),
)
song.section(
    8,
    drums=groove(8, BEAT | {"shaker": "x.x.x.x.x.x.x.x."}, "claps"),
    bass=bassline(CHORDS_B, "1 - 5 - 1 - 5 -", low=36),
    pizz=TUNE_B,
    glock=TUNE_B,
    keys=stabs(CHORDS_B, ". . x . . . x .", centre=64, size=3, velocity=76),
    pad=pad(CHORDS_B, centre=60, velocity=70),
)

SONG = song
