"""Drum grooves and fills shared by the songs."""

from fractions import Fraction

from audiogen.notation import BEATS_PER_BAR, drums
from audiogen.song import loop, shifted

FILLS = {
    "toms": {
        "kick": "x.......x.......",
        "snare": "....x...........",
        "hat": "x.x.x.x.........",
        "tom6": "........xx......",
        "tom4": "..........xx....",
        "tom3": "............xx..",
        "tom1": "..............xx",
    },
    "snare": {"kick": "x.......x.......", "snare": "....x...x.xxxxXX", "hat": "x.x.x.x........."},
    "half": {"kick": "x.......x.x.....", "snare": "....x.......x.xx", "hat": "x.x.x.x.x.x....."},
    "stop": {"kick": "x.......x.......", "snare": "....x...........", "hat": "x.x.x.x........."},
    "claps": {"kick": "x...x...x...x...", "clap": "....x...x.x.xxxx", "hat": "x.x.x.x.x.x.x.x."},
}


def groove(bars, bar, fill=None, crash=False, extra=None, velocity=1.0):
    """`bars` bars of the one-bar grid `bar` (16 steps an instrument); the last bar replaced by a
    named fill; a crash on the first beat; `extra` grids looped over all bars."""
    beats = Fraction(bars * BEATS_PER_BAR)
    body_bars = bars - 1 if fill else bars
    notes = loop(drums(bar, velocity=velocity), BEATS_PER_BAR, body_bars * BEATS_PER_BAR)
    if fill:
        notes += shifted(drums(FILLS[fill], velocity=velocity), body_bars * BEATS_PER_BAR)
    if crash:
        notes += drums({"crash": "X..............."}, velocity=velocity)
    if extra:
        notes += loop(drums(extra, velocity=velocity), BEATS_PER_BAR, beats)
    return notes


def verse_chorus_twice(song, verse, chorus):
    """The in-game songs' form: verse, chorus, verse, chorus, eight bars each."""
    for _ in range(2):
        song.section(8, **verse)
        song.section(8, **chorus)
