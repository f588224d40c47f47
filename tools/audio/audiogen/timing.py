"""Where beats fall in samples. Every position is computed from the beat index with exact
rational arithmetic, never by summing lengths, so a cut boundary is the beat's sample."""

from fractions import Fraction

SAMPLE_RATE = 48000
BEATS_PER_CUT = 8


def beat_sample(beat, bpm):
    """Sample at which `beat` (an int or Fraction, from the track's start) begins: the nearest
    sample to beat * 60 * 48000 / bpm (ties cannot occur at the game's tempos)."""
    exact = Fraction(beat) * 60 * SAMPLE_RATE / bpm
    return int((exact + Fraction(1, 2)) // 1)


def cut_span(index, bpm):
    """Sample span [start, end) of cut `index` (from 0) of a track."""
    return (beat_sample(BEATS_PER_CUT * index, bpm), beat_sample(BEATS_PER_CUT * (index + 1), bpm))
