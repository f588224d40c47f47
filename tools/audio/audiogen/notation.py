"""Readable text notation for note data, parsed into notes measured in beats.

Melodies are step strings: one token a step (8 steps a bar unless said otherwise), a note name
starts a note ("E5", "F#4"; "!" after it accents, "?" softens), "-" holds the note before and "."
is a rest; "[C5 E5 G5]" is a chord in one step. "|" marks bars and is checked: every bar must
hold exactly its steps, so a typo fails the build instead of shifting the song.

Drum grids map an instrument name to a step string of 16 steps a bar: "X" accent, "x" hit,
"o" ghost, "." rest.

Chord charts are symbols, one a bar ("C G Am F"), or bars split by "|" whose chords share the
bar evenly ("C G | Am F").
"""

from dataclasses import dataclass
from fractions import Fraction

from . import theory

BEATS_PER_BAR = 4


@dataclass(frozen=True)
class Note:
    start: Fraction  # beats from the section's start
    length: Fraction  # beats
    pitch: int
    velocity: int


_VELOCITY = {"!": 118, "?": 72}


def _tokens(text):
    out, i = [], 0
    parts = text.replace("[", " [ ").replace("]", " ] ").replace("|", " | ").split()
    while i < len(parts):
        if parts[i] == "[":
            j = parts.index("]", i)
            out.append(tuple(parts[i + 1 : j]))
            i = j + 1
        else:
            out.append(parts[i])
            i += 1
    return out


def _check_bars(tokens, steps_per_bar, text):
    bars, count = [], 0
    for t in tokens:
        if t == "|":
            bars.append(count)
            count = 0
        else:
            count += 1
    bars.append(count)
    if "|" in tokens:
        bad = [i for i, n in enumerate(bars) if n != steps_per_bar and not (i == len(bars) - 1 and n == 0)]
        if bad:
            raise ValueError(f"bar {bad[0] + 1} of {text[:40]!r}... holds {bars[bad[0]]} steps, not {steps_per_bar}")
    elif count % steps_per_bar:
        raise ValueError(f"{text[:40]!r}... holds {count} steps, not whole bars of {steps_per_bar}")


def _pitch_and_velocity(token, velocity):
    if token[-1] in _VELOCITY:
        return theory.note(token[:-1]), _VELOCITY[token[-1]]
    return theory.note(token), velocity


def melody(text, steps_per_bar=8, velocity=100, transpose=0):
    """Notes of a step string (see the module's text)."""
    tokens = _tokens(text)
    _check_bars(tokens, steps_per_bar, text)
    step = Fraction(BEATS_PER_BAR, steps_per_bar)
    notes, open_notes, pos = [], [], Fraction(0)
    for t in tokens:
        if t == "|":
            continue
        if t == "-":
            open_notes = [(s, n + 1, p, v) for s, n, p, v in open_notes]
        else:
            notes.extend(Note(s, n * step, p + transpose, v) for s, n, p, v in open_notes)
            open_notes = []
            if t != ".":
                for name in t if isinstance(t, tuple) else (t,):
                    p, v = _pitch_and_velocity(name, velocity)
                    open_notes.append((pos, 1, p, v))
        pos += step
    notes.extend(Note(s, n * step, p + transpose, v) for s, n, p, v in open_notes)
    return notes


DRUMS = {
    "kick": 36, "kick2": 35, "rim": 37, "snare": 38, "clap": 39, "snare2": 40,
    "tom1": 41, "hat": 42, "tom2": 43, "pedal": 44, "tom3": 45, "open": 46, "tom4": 47,
    "tom5": 48, "crash": 49, "tom6": 50, "ride": 51, "china": 52, "bell": 53, "tamb": 54,
    "splash": 55, "cowbell": 56, "crash2": 57, "ridebell": 53, "bongo_hi": 60, "bongo_lo": 61,
    "conga_mute": 62, "conga_hi": 63, "conga_lo": 64, "timbale_hi": 65, "timbale_lo": 66,
    "agogo_hi": 67, "agogo_lo": 68, "cabasa": 69, "shaker": 70, "clave": 75,
    "block_hi": 76, "block_lo": 77, "cuica": 79, "triangle_mute": 80, "triangle": 81,
}
_HIT = {"X": 124, "x": 100, "o": 58}


def drums(grid, steps_per_bar=16, velocity=1.0):
    """Notes of a drum grid {instrument: step string}."""
    notes = []
    step = Fraction(BEATS_PER_BAR, steps_per_bar)
    for name, text in grid.items():
        cells = [c for c in text if c not in " |"]
        if len(cells) % steps_per_bar:
            raise ValueError(f"drum line {name!r} holds {len(cells)} steps, not whole bars")
        for i, c in enumerate(cells):
            if c == ".":
                continue
            if c not in _HIT:
                raise ValueError(f"drum line {name!r}: unknown hit {c!r}")
            notes.append(Note(i * step, step, DRUMS[name], min(127, round(_HIT[c] * velocity))))
    return notes


def chart(text):
    """[(start beat, length in beats, Chord)] of a chord chart."""
    out, pos = [], Fraction(0)
    bars = [b.split() for b in text.split("|")] if "|" in text else [[c] for c in text.split()]
    for bar in bars:
        length = Fraction(BEATS_PER_BAR, len(bar))
        for symbol in bar:
            out.append((pos, length, theory.Chord(symbol)))
            pos += length
    return out


def _over_chords(changes, pattern, steps_per_bar):
    """Yields (index of the chord, start, held length, token) for a pattern of step tokens
    repeated over a chord chart; a note held by "-" ends with its chord."""
    tokens = pattern.split()
    step = Fraction(BEATS_PER_BAR, steps_per_bar)
    total = sum((length for _, length, _ in changes), Fraction(0))
    pos, index = Fraction(0), 0
    while pos < total:
        token = tokens[index % len(tokens)]
        k = next(i for i, (s, length, _) in enumerate(changes) if s <= pos < s + length)
        end_of_chord = changes[k][0] + changes[k][1]
        if token not in ("-", "."):
            held = 1
            while tokens[(index + held) % len(tokens)] == "-" and pos + held * step < end_of_chord:
                held += 1
            yield k, pos, held * step, token
        pos += step
        index += 1


def _voicings(changes, centre, size):
    """A voicing of each chord of the chart near `centre`, each led smoothly from the last."""
    out, previous = [], None
    for _, _, chord in changes:
        previous = theory.voicing(chord, centre, size, previous)
        out.append(previous)
    return out


def bassline(changes, pattern, low=36, steps_per_bar=8, velocity=100):
    """A bass line following a chord chart. Pattern tokens: "1" root (the chord's bass note),
    "3", "5", "7", "8" (octave), "9" chord tones, "-" hold, "." rest; "!" accents."""
    notes = []
    for k, start, length, token in _over_chords(changes, pattern, steps_per_bar):
        chord = changes[k][2]
        v = velocity
        if token.endswith("!"):
            token, v = token[:-1], min(127, velocity + 18)
        if token == "1":
            pitch = chord.bass_note(low)
        else:
            pitch = low + (chord.root - low) % 12 + chord.tone(int(token))
        notes.append(Note(start, length, pitch, v))
    return notes


def arpeggio(changes, pattern, centre=67, size=4, steps_per_bar=16, velocity=92):
    """Broken chords: pattern tokens are 1-based indices into each chord's voicing near
    `centre` ("1" its lowest note, numbers past the voicing climb an octave), "-" hold,
    "." rest; "!" accents."""
    voicings = _voicings(changes, centre, size)
    notes = []
    for k, start, length, token in _over_chords(changes, pattern, steps_per_bar):
        v = voicings[k]
        accent = token.endswith("!")
        index = int(token.rstrip("!")) - 1
        pitch = v[index % len(v)] + 12 * (index // len(v))
        notes.append(Note(start, length, pitch, min(127, velocity + (16 if accent else 0))))
    return notes


def stabs(changes, rhythm, centre=64, size=4, steps_per_bar=8, velocity=96):
    """Chords on a rhythm: "x" plays the voiced chord ("X" accented), "-" holds, "." rests."""
    voicings = _voicings(changes, centre, size)
    notes = []
    for k, start, length, token in _over_chords(changes, rhythm, steps_per_bar):
        vel = min(127, velocity + 16) if token == "X" else velocity
        notes.extend(Note(start, length, p, vel) for p in voicings[k])
    return notes


def pad(changes, centre=60, size=4, velocity=80):
    """Chords held for their whole length."""
    return [
        Note(start, length, p, velocity)
        for (start, length, _), voicing in zip(changes, _voicings(changes, centre, size))
        for p in voicing
    ]
