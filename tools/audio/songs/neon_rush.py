"""Neon Rush: driving electro in A minor at 177 BPM, half-time drums under rolling bass;
three layers (Ingame011-013). Form: verse, hook, verse, hook."""

from fractions import Fraction

from audiogen.notation import arpeggio, bassline, chart, melody, pad, stabs
from audiogen.song import Instrument, Song, echoed

from ._parts import groove, verse_chorus_twice

song = Song(
    177,
    {
        "drums1": Instrument(25, levels=(1,), drums=True, volume=124, reverb=10),
        "drums2": Instrument(25, levels=(2,), drums=True, volume=124, reverb=10),
        "drums3": Instrument(25, levels=(3,), drums=True, volume=124, reverb=10),
        "bass1": Instrument(39, levels=(1,), volume=96, reverb=0),
        "bass2": Instrument(39, levels=(2, 3), volume=96, reverb=0),
        "lead": Instrument(81, levels=(1, 2, 3), volume=78, pan=58, reverb=36, chorus=30),
        "echo": Instrument(81, levels=(3,), volume=60, pan=96, reverb=60, chorus=40),
        "stabs": Instrument(90, levels=(2, 3), volume=80, pan=40, reverb=34),
        "pad": Instrument(50, levels=(3,), volume=66, pan=80, reverb=70, pump=0.6),
        "arp": Instrument(5, levels=(3,), volume=76, pan=24, reverb=40),
    },
)

VERSE = chart("Am F C G Am F C G")
HOOK = chart("F G Am C F G Em Em")

VERSE_LEAD = melody(
    "A4 . A4 C5 - . E5 - | D5 - C5 - A4 - . . | G4 . G4 A4 - . C5 - | D5 - E5 - D5 B4 - . |"
    "A4 . A4 C5 - . E5 - | A5 - G5 - F5 - C5 - | E5 - . D5 - . C5 - | B4 - - - . . . . |"
)
HOOK_LEAD = melody(
    "A5 - - G5 - - F5 - | D5 - - E5 - - G5 - | A5 - - G5 - - E5 D5 | E5 - - - . . C5 D5 |"
    "F5 - - A5 - - C6 - | B5 - - A5 - - G5 - | G5 - - E5 - - B4 - | E5 - - - . . . . |"
)


def grooves():
    half = {"kick": "x.........x.....", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."}
    busy = half | {"kick": "x.........x..x..", "snare": "....x..o....x..o", "hat": "x.xxx.x.x.xxx.x."}
    full = busy | {"clap": "....x.......x...", "open": "..............x."}
    return {
        "drums1": groove(8, half, "half"),
        "drums2": groove(8, busy, "snare"),
        "drums3": groove(8, full, "snare", crash=True, extra={"shaker": "xoxoxoxoxoxoxoxo"}),
    }


def section(changes, lead):
    return {
        **grooves(),
        "bass1": bassline(changes, "1 . . 1 . . 1 .", low=33),
        "bass2": bassline(changes, "1 . 1 1 . 1 8 1", low=33),
        "lead": lead,
        "echo": echoed(lead, Fraction(3, 2), 32),
        "stabs": stabs(changes, ". . x . . x . .", centre=62, size=3, velocity=90),
        "pad": pad(changes, centre=64, velocity=72),
        "arp": arpeggio(changes, "1 2 3 2 4 3 2 3", centre=69, size=4, steps_per_bar=8, velocity=74),
    }


verse_chorus_twice(song, section(VERSE, VERSE_LEAD), section(HOOK, HOOK_LEAD))

SONG = song
