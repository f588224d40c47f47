"""Sky Climb: uplifting synth-pop in G major at 177 BPM in five layers that build on each other
(Ingame051, Ingame061, Ingame041, Ingame042, Ingame043); a run plays three consecutive ones, so
any three sound right together. Form: verse, chorus, verse, chorus."""

from audiogen.notation import arpeggio, bassline, chart, melody, pad, stabs
from audiogen.song import Instrument, Song

from ._parts import groove, verse_chorus_twice

song = Song(
    177,
    {
        "drums1": Instrument(24, levels=(1,), drums=True, volume=124, reverb=12),
        "drums2": Instrument(24, levels=(2,), drums=True, volume=124, reverb=12),
        "drums3": Instrument(24, levels=(3, 4), drums=True, volume=124, reverb=12),
        "drums5": Instrument(24, levels=(5,), drums=True, volume=124, reverb=12),
        "bass1": Instrument(38, levels=(1, 2), volume=92, reverb=0),
        "bass3": Instrument(38, levels=(3, 4, 5), volume=92, reverb=0),
        "bells": Instrument(8, levels=(1, 2, 3), volume=96, pan=60, reverb=44),
        "lead": Instrument(81, levels=(4, 5), volume=76, pan=60, reverb=40, chorus=30),
        "pad": Instrument(89, levels=(2, 3, 4, 5), volume=70, pan=64, reverb=60, pump=0.6),
        "arp": Instrument(46, levels=(3, 4, 5), volume=80, pan=30, reverb=40),
        "strings": Instrument(48, levels=(4, 5), volume=62, pan=92, reverb=70),
        "brass": Instrument(62, levels=(5,), volume=66, pan=40, reverb=30),
        "octave": Instrument(9, levels=(5,), volume=60, pan=80, reverb=50, transpose=12),
    },
)

VERSE = chart("G D Em C G D C D")
CHORUS = chart("C D Bm Em C D G G")

VERSE_LEAD = melody(
    "B4 - D5 - G5 - - A5 | F#5 - - D5 - - A4 - | B4 - E5 - G5 - - B5 | A5 - - G5 - - E5 - |"
    "B4 - D5 - G5 - - A5 | A5 - - F#5 - - D5 - | E5 - G5 - C6 - B5 A5 | A5 - - - . . . . |"
)
CHORUS_LEAD = melody(
    "G5 - - E5 - - G5 - | A5 - - F#5 - - A5 - | B5 - - A5 - - F#5 - | G5 - - E5 - - . . |"
    "E5 - - G5 - - C6 - | D6 - - C6 - - A5 - | B5 - - - G5 - D5 - | G5 - - - . . . . |"
)
CHORUS_STRINGS = melody(
    "E5 - - - - - - - | F#5 - - - - - - - | D5 - - - - - - - | E5 - - - - - - - |"
    "G5 - - - - - - - | A5 - - - - - - - | B5 - - - - - - - | B5 - - - A5 - - - |",
    velocity=80,
)


def grooves(chorus):
    light = {"kick": "x.......x.......", "hat": "..x...x...x...x."}
    backbeat = {"kick": "x.......x.x.....", "clap": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."}
    drive = backbeat | {"kick": "x...x...x...x...", "snare": "....x.......x...", "open": "..x...x...x...x."}
    full = drive | {"hat": "xxxxxxxxxxxxxxxx", "tamb": "....x.......x..."}
    fill = "snare" if chorus else "half"
    return {
        "drums1": groove(8, light, None),
        "drums2": groove(8, backbeat, "half"),
        "drums3": groove(8, drive, fill, crash=chorus),
        "drums5": groove(8, full, "toms" if chorus else fill, crash=True),
    }


def section(changes, lead, chorus):
    parts = {
        **grooves(chorus),
        "bass1": bassline(changes, "1 - - - 5 - - -", low=31),
        "bass3": bassline(changes, "1 8 1 8 1 8 1 8" if chorus else "1 . 1 1 . 1 1 8", low=31),
        "bells": lead,
        "lead": lead,
        "octave": lead,
        "pad": pad(changes, centre=62, velocity=76),
        "arp": arpeggio(changes, "1 2 3 4 2 3 4 5", centre=67, size=4, steps_per_bar=8, velocity=78),
        "brass": stabs(changes, "x - . x - . x ." if chorus else ". . . . x - . .", centre=62, size=3, velocity=92),
    }
    if chorus:
        parts["strings"] = CHORUS_STRINGS
    return parts


verse_chorus_twice(song, section(VERSE, VERSE_LEAD, False), section(CHORUS, CHORUS_LEAD, True))

SONG = song
