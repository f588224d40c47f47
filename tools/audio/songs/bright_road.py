"""Bright Road: the default in-game song, pop-rock in E minor at 177 BPM, one full layer
(Ingame031). Form: verse, chorus, verse, chorus."""

from audiogen.notation import arpeggio, bassline, chart, melody, stabs
from audiogen.song import Instrument, Song

from ._parts import groove, verse_chorus_twice

song = Song(
    177,
    {
        "drums": Instrument(0, drums=True, volume=124, reverb=14),
        "bass": Instrument(34, volume=100, reverb=0),
        "lead": Instrument(80, volume=80, pan=60, reverb=36, chorus=20),
        "guitar": Instrument(29, volume=66, pan=34, reverb=24),
        "keys": Instrument(0, volume=70, pan=90, reverb=36),
        "bells": Instrument(9, volume=64, pan=74, reverb=50),
    },
)

VERSE = chart("Em C G D Em C G D")
CHORUS = chart("C D Em G C D Em Em")

VERSE_LEAD = melody(
    "B4 - E5 - G5 - F#5 E5 | E5 - - - D5 - . . | D5 - G5 - B5 - A5 G5 | A5 - - - F#5 - . . |"
    "B4 - E5 - G5 - A5 B5 | C6 - - G5 - - E5 - | B5 - - A5 - - G5 - | F#5 - - - D5 - . . |"
)
CHORUS_LEAD = melody(
    "E6 - - D6 - - C6 - | D6 - - C6 - - A5 - | B5 - - - G5 - E5 - | G5 - - A5 - - B5 - |"
    "E6 - - D6 - - C6 - | D6 - - E6 - - F#6 - | G6 - - - E6 - B5 - | E6 - - - . . . . |"
)
CHORUS_BELLS = melody(
    "G6 - - - . . . . | F#6 - - - . . . . | E6 - - - . . . . | D6 - - - . . . . |"
    "G6 - - - . . . . | A6 - - - . . . . | B6 - - - . . . . | B6 - - - . . . . |",
    velocity=80,
)


def section(changes, lead, chorus):
    rock = {"kick": "X.....x.X.x.....", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x."}
    if chorus:
        rock = {k: v for k, v in rock.items() if k != "hat"} | {"ride": "x.x.x.x.x.x.x.x."}
    parts = {
        "drums": groove(8, rock, "toms" if chorus else "snare", crash=True),
        "bass": bassline(changes, "1 1 1 1 1 1 1 1" if chorus else "1 - . 1 - . 1 8", low=28),
        "lead": lead,
        "guitar": stabs(changes, "x - . x - . x ." if not chorus else "x - x - x - x -", centre=52, size=3, velocity=96),
        "keys": arpeggio(changes, "1 2 3 4 3 2 3 4", centre=67, size=4, steps_per_bar=8, velocity=70),
    }
    if chorus:
        parts["bells"] = CHORUS_BELLS
    return parts


verse_chorus_twice(song, section(VERSE, VERSE_LEAD, False), section(CHORUS, CHORUS_LEAD, True))

SONG = song
