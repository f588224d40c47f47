"""Island Bounce: tropical bounce in F major at 177 BPM, steel drums and marimba over a
four-on-the-floor; three layers (Ingame021-023). Form: verse, chorus, verse, chorus."""

from audiogen.notation import arpeggio, bassline, chart, melody, pad, stabs
from audiogen.song import Instrument, Song

from ._parts import groove, verse_chorus_twice

song = Song(
    177,
    {
        "drums1": Instrument(0, levels=(1,), drums=True, volume=124, reverb=14),
        "drums2": Instrument(0, levels=(2,), drums=True, volume=124, reverb=14),
        "drums3": Instrument(0, levels=(3,), drums=True, volume=124, reverb=14),
        "bass1": Instrument(33, levels=(1,), volume=104, reverb=0),
        "bass2": Instrument(33, levels=(2, 3), volume=104, reverb=0),
        "steel": Instrument(114, levels=(1, 2, 3), volume=100, pan=56, reverb=36),
        "marimba": Instrument(12, levels=(2, 3), volume=92, pan=84, reverb=30),
        "guitar": Instrument(25, levels=(2, 3), volume=72, pan=36, reverb=30),
        "flute": Instrument(75, levels=(3,), volume=74, pan=92, reverb=60),
        "strings": Instrument(48, levels=(3,), volume=56, pan=64, reverb=70, pump=0.4),
    },
)

VERSE = chart("F C Dm Bb F C Bb C")
CHORUS = chart("Bb C Am Dm Bb C F F")

VERSE_LEAD = melody(
    "A5 - A5 - G5 - F5 - | G5 - - E5 - - C5 - | D5 - F5 - A5 - G5 F5 | D5 - - - . . C5 D5 |"
    "F5 - A5 - C6 - A5 - | G5 - - E5 - - G5 - | F5 - D5 - F5 - G5 - | E5 - - - . . . . |"
)
CHORUS_LEAD = melody(
    "D6 - - C6 - - D6 - | C6 - - A5 - - G5 - | A5 - - G5 - - E5 - | F5 - - - D5 - - - |"
    "D6 - - C6 - - D6 - | C6 - - D6 - - E6 - | F6 - - - C6 - A5 - | F5 - - - . . . . |"
)
CHORUS_FLUTE = melody(
    "F5 - - - - - - - | E5 - - - - - - - | E5 - - - - - - - | D5 - - - - - - - |"
    "F5 - - - - - - - | G5 - - - - - - - | A5 - - - - - - - | A5 - - - C5 - - - |",
    velocity=84,
)


def grooves(chorus):
    floor = {"kick": "x...x...x...x...", "rim": "...x..x....x..x.", "hat": "..x...x...x...x."}
    bounce = floor | {"clap": "....x.......x...", "shaker": "oxoxoxoxoxoxoxox"}
    full = bounce | {"conga_hi": "......x...x.....", "conga_lo": "x.......x.....x.", "open": "..x...x...x...x."}
    return {
        "drums1": groove(8, floor, "claps"),
        "drums2": groove(8, bounce, "claps"),
        "drums3": groove(8, full, "toms" if chorus else "claps", crash=True),
    }


def section(changes, lead, chorus):
    parts = {
        **grooves(chorus),
        "bass1": bassline(changes, "1 - . . 5 - . .", low=29),
        "bass2": bassline(changes, "1 - . 1 5 - . 8", low=29),
        "steel": lead,
        "marimba": arpeggio(changes, "1 3 2 4 3 2 4 3", centre=72, size=4, steps_per_bar=8, velocity=82),
        "guitar": stabs(changes, ". x . x . x . x", centre=60, size=4, velocity=80),
        "strings": pad(changes, centre=62, velocity=72),
    }
    if chorus:
        parts["flute"] = CHORUS_FLUTE
    return parts


verse_chorus_twice(song, section(VERSE, VERSE_LEAD, False), section(CHORUS, CHORUS_LEAD, True))

SONG = song
