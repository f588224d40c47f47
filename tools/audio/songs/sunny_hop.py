"""Sunny Hop: bright pop in C major at 177 BPM; three layers (Ingame001-003).
Form: verse, chorus, verse, chorus (8 bars each; the chorus loops on itself for the preview)."""

from audiogen.notation import arpeggio, bassline, chart, melody, pad, stabs
from audiogen.song import Instrument, Song

from ._parts import groove, verse_chorus_twice

song = Song(
    177,
    {
        "drums1": Instrument(0, levels=(1,), drums=True, volume=124, reverb=12),
        "drums2": Instrument(0, levels=(2,), drums=True, volume=124, reverb=12),
        "drums3": Instrument(0, levels=(3,), drums=True, volume=124, reverb=12),
        "bass1": Instrument(38, levels=(1,), volume=100, reverb=0),
        "bass2": Instrument(38, levels=(2, 3), volume=100, reverb=0),
        "lead": Instrument(80, levels=(1, 2, 3), volume=84, pan=60, reverb=40, chorus=20),
        "bells": Instrument(9, levels=(3,), volume=70, pan=76, reverb=50),
        "keys": Instrument(4, levels=(2, 3), volume=76, pan=44, reverb=30, chorus=40),
        "strings": Instrument(49, levels=(3,), volume=62, pan=84, reverb=60, pump=0.5),
        "arp": Instrument(46, levels=(3,), volume=78, pan=30, reverb=40),
    },
)

VERSE = chart("C G Am F C G F G")
CHORUS = chart("F G Em Am F G C C")

VERSE_LEAD = melody(
    "E5 - - G5 - - A5 G5 | D5 - - - . . B4 D5 | C5 - - E5 - - G5 A5 | A5 - - G5 - - F5 E5 |"
    "E5 - - G5 - - C6 B5 | D6 - - B5 - - G5 - | A5 - G5 - F5 - E5 - | D5 - - - - - . . |"
)
CHORUS_LEAD = melody(
    "F5 . A5 . C6 - A5 - | D6 - - B5 - - G5 A5 | B5 - - G5 - - E5 G5 | A5 - - - - - G5 A5 |"
    "C6 - - A5 - - C6 D6 | E6 - - D6 - - B5 G5 | C6 - - - G5 - E5 - | C5 - . . . . . . |"
)
VERSE_BELLS = melody(
    ". . . . . . . . | . . . . G6 - D6 - | . . . . . . . . | . . . . A6 - F6 - |"
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . B5 D6 G6 - |",
    velocity=80,
)
CHORUS_BELLS = melody(
    ". . . . C6 - - - | . . . . D6 - - - | . . . . B5 - - - | . . . . E6 - - - |"
    ". . . . C6 - - - | . . . . D6 - - - | . . . . E6 - G6 - | C7 - - - . . . . |",
    velocity=84,
)


def grooves(chorus):
    fill = "toms" if chorus else "half"
    return {
        "drums1": groove(8, {"kick": "X.......X.x.....", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x."}, "half"),
        "drums2": groove(
            8,
            {"kick": "X.....x.X.x.....", "snare": "....X.......X...", "clap": "....x.......x...", "hat": "x.x.x.x.x.x.x.x.", "open": "..............x."},
            fill,
        ),
        "drums3": groove(
            8,
            {"kick": "X.....x.X.x.....", "snare": "....X.......X...", "clap": "....x.......x...", "hat": "xoxoxoxoxoxoxoxo", "open": "..x...x...x...x."},
            fill,
            crash=True,
            extra={"shaker": "oxoxoxoxoxoxoxox"},
        ),
    }


def section(changes, lead, chorus):
    bass_easy = bassline(changes, "1 - . 1 - . 1 5")
    bass_full = bassline(changes, "1! 8 1! 8 1! 8 1! 8" if chorus else "1! - . 1 - . 1 8", velocity=92)
    parts = {
        **grooves(chorus),
        "bass1": bass_easy,
        "bass2": bass_full,
        "lead": lead,
        "keys": stabs(changes, ". x . x . x . x", centre=64, size=3, velocity=84),
        "strings": pad(changes, centre=67, velocity=70),
        "arp": arpeggio(changes, "1 2 3 4 3 2 1 2", centre=72, size=4, steps_per_bar=8, velocity=80),
    }
    parts["bells"] = CHORUS_BELLS if chorus else VERSE_BELLS
    return parts


verse_chorus_twice(song, section(VERSE, VERSE_LEAD, False), section(CHORUS, CHORUS_LEAD, True))

SONG = song
