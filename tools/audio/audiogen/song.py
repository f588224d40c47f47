"""A song as instruments and sections of notes, from which each lane layer's notes are taken.

A song is one piece in one tempo, key and form; its layers are levels of the same arrangement
(level 1 the groove and the main idea, higher levels add parts), each a complete mix, so any
layer can take over from another on a beat. An instrument sounds in the levels it names."""

from dataclasses import dataclass, field
from fractions import Fraction

from .notation import BEATS_PER_BAR, Note

DRUM_CHANNEL = 9


@dataclass
class Instrument:
    program: int  # General MIDI program, or the drum kit when `drums`
    levels: tuple = (1, 2, 3, 4, 5)  # the layers this part plays in
    drums: bool = False
    volume: int = 100  # channel volume
    pan: int = 64
    reverb: int = 24
    chorus: int = 0
    gain: float = 1.0  # velocity scale, to balance parts that share the drum channel
    transpose: int = 0
    pump: float = 0.0  # how deep the part ducks on every beat and swells back, 0 to 1


@dataclass
class Section:
    bars: int
    parts: dict = field(default_factory=dict)  # instrument name -> [Note]


class Song:
    def __init__(self, bpm, instruments):
        self.bpm = bpm
        self.instruments = instruments
        self.sections = []
        kits = {i.program for i in instruments.values() if i.drums}
        if len(kits) > 1:
            raise ValueError("all drum parts of a song share one kit")

    def section(self, bars, **parts):
        for name in parts:
            if name not in self.instruments:
                raise ValueError(f"no instrument {name!r}")
        self.sections.append(Section(bars, parts))
        return self

    @property
    def bars(self):
        return sum(s.bars for s in self.sections)

    def channels(self, level):
        """{instrument name: channel} of the instruments that play in `level`."""
        out, free = {}, [c for c in range(16) if c != DRUM_CHANNEL]
        for name, inst in self.instruments.items():
            if level not in inst.levels:
                continue
            if inst.drums:
                out[name] = DRUM_CHANNEL
            else:
                if not free:
                    raise ValueError("more than 15 melodic instruments")
                out[name] = free.pop(0)
        return out

    def notes(self, level, first_bar=0, bars=None):
        """[(channel, Note)] of `level` with starts in beats from `first_bar`, for `bars` bars
        (the whole song by default). Notes that start outside the window are left out."""
        channels = self.channels(level)
        window_start = Fraction(first_bar * BEATS_PER_BAR)
        window_end = window_start + (bars if bars is not None else self.bars) * BEATS_PER_BAR
        out, offset = [], Fraction(0)
        for section in self.sections:
            section_end = offset + section.bars * BEATS_PER_BAR
            for name, notes in section.parts.items():
                if name not in channels:
                    continue
                inst = self.instruments[name]
                for n in notes:
                    if n.start >= section.bars * BEATS_PER_BAR:
                        raise ValueError(f"{name}: a note starts after its section's end")
                    start = offset + n.start
                    if not window_start <= start < window_end:
                        continue
                    velocity = max(1, min(127, round(n.velocity * inst.gain)))
                    out.append(
                        (channels[name], Note(start - window_start, n.length, n.pitch + inst.transpose, velocity))
                    )
            offset = section_end
        return out


def loop(notes, period_beats, total_beats):
    """`notes` repeated every `period_beats` to fill `total_beats`."""
    out, shift = [], Fraction(0)
    while shift < total_beats:
        out.extend(Note(n.start + shift, n.length, n.pitch, n.velocity) for n in notes if n.start + shift < total_beats)
        shift += period_beats
    return out


def shifted(notes, beats):
    return [Note(n.start + beats, n.length, n.pitch, n.velocity) for n in notes]


def echoed(notes, beats, total_beats, velocity=0.6):
    """A softer copy of `notes` `beats` later, as a delay line would give; what would fall past
    `total_beats` is left out."""
    return [
        Note(n.start + beats, n.length, n.pitch, max(1, round(n.velocity * velocity)))
        for n in notes
        if n.start + beats < total_beats
    ]
