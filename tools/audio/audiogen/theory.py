"""Note names, scales and chord symbols."""

import re

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")

# Chord qualities as intervals above the root.
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "5": (0, 7),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "add9": (0, 4, 7, 14),
    "madd9": (0, 3, 7, 14),
    "dim": (0, 3, 6),
    "aug": (0, 4, 8),
    "9": (0, 4, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14),
    "m9": (0, 3, 7, 10, 14),
    "7sus4": (0, 5, 7, 10),
}
_CHORD = re.compile(r"^([A-G])([#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?$")


def note(name):
    """MIDI number of a note name such as "C4" (60), "F#3" or "Bb5"."""
    m = _NOTE.match(name)
    if not m:
        raise ValueError(f"not a note name: {name!r}")
    letter, accidental, octave = m.groups()
    value = _LETTERS[letter.upper()] + {"": 0, "#": 1, "b": -1}[accidental]
    return 12 * (int(octave) + 1) + value


def pitch_class(name):
    value = _LETTERS[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:] if len(name) > 1 else ""]
    return value % 12


class Chord:
    """A chord symbol ("Am7", "F/C", "Gsus4") as a root pitch class, intervals and bass."""

    def __init__(self, symbol):
        m = _CHORD.match(symbol)
        if not m or m.group(3) not in QUALITIES:
            raise ValueError(f"not a chord symbol: {symbol!r}")
        letter, accidental, quality, bass = m.groups()
        self.symbol = symbol
        self.root = pitch_class(letter + accidental)
        self.intervals = QUALITIES[quality]
        self.bass = pitch_class(bass) if bass else self.root

    def pitch_classes(self):
        return [(self.root + i) % 12 for i in self.intervals]

    def tone(self, degree):
        """Interval above the root for a bass-pattern degree: 1 root, 3 third, 5 fifth,
        7 seventh (the octave when the chord has none), 8 octave, 9 ninth (the octave when none)."""
        third = next((i for i in self.intervals if i in (3, 4)), 5 if 5 in self.intervals else 2)
        fifth = next((i for i in self.intervals if i in (6, 7, 8)), 7)
        seventh = next((i for i in self.intervals if i in (9, 10, 11)), 12)
        ninth = next((i for i in self.intervals if i == 14), 12)
        return {1: 0, 3: third, 5: fifth, 7: seventh, 8: 12, 9: ninth}[degree]

    def bass_note(self, low):
        """The chord's bass as a MIDI note in [low, low + 12)."""
        return low + (self.bass - low) % 12


def voicing(chord, centre, size=4, previous=None):
    """Close voicing of `size` notes near `centre`, moving as little as possible from
    `previous` so successive chords lead smoothly."""
    pcs = chord.pitch_classes()
    candidates = []
    for low in range(centre - 8, centre + 5):
        if low % 12 not in pcs:
            continue
        notes, n = [], low
        while len(notes) < size:
            if n % 12 in pcs:
                notes.append(n)
            n += 1
        candidates.append(notes)
    if previous:
        return min(candidates, key=lambda v: (sum(abs(a - b) for a, b in zip(v, previous)), abs(v[0] - centre)))
    return min(candidates, key=lambda v: abs(sum(v) / len(v) - centre))
