"""Writes notes as a Standard MIDI File whose ticks are samples at 48 kHz.

480 ticks a quarter note at 10 000 microseconds a quarter makes one tick one sample, so every
event sits on the sample its beat computes to, whatever the song's tempo."""

from fractions import Fraction

import mido

from .timing import SAMPLE_RATE, beat_sample

TICKS_PER_QUARTER = 480
TEMPO = TICKS_PER_QUARTER * 1_000_000 // SAMPLE_RATE  # microseconds a quarter: 10 000

# The synthesiser dispatches a file's events on its block grid, 64 to 130 samples late;
# events are written this much early so that onsets land at most about a millisecond late.
DISPATCH_LEAD = 64


PUMP_STEPS = 8  # expression steps a beat in a ducking part


def write(path, level_notes, instruments_by_channel, preroll, end_sample, bpm, beats):
    """Writes `level_notes` ([(channel, Note)], beats from the ring's start, the ring `beats`
    long) so that beat 0 is rendered at sample `preroll`; a last controller event at
    `end_sample` keeps the render running for the ring's tail."""
    events = []  # (tick, order, message); order puts note-offs before note-ons at one tick

    def tick(beat):
        return preroll - DISPATCH_LEAD + beat_sample(beat, bpm)

    for channel, inst in sorted(instruments_by_channel.items()):
        setup = [
            mido.Message("control_change", channel=channel, control=0, value=0),
            mido.Message("program_change", channel=channel, program=inst.program),
            mido.Message("control_change", channel=channel, control=7, value=inst.volume),
            mido.Message("control_change", channel=channel, control=10, value=inst.pan),
            mido.Message("control_change", channel=channel, control=91, value=inst.reverb),
            mido.Message("control_change", channel=channel, control=93, value=inst.chorus),
        ]
        events.extend((0, 0, m) for m in setup)
        if inst.pump > 0:
            # Ducks on each beat and swells back over most of it, the pulse of a side-chained
            # pad; the last beat's swell runs on into the tail.
            for beat in range(beats + 4):
                for k in range(PUMP_STEPS):
                    x = k / (PUMP_STEPS - 1)
                    value = round(127 * (1 - inst.pump * (1 - x) ** 2))
                    at = tick(beat + Fraction(3 * k, 4 * PUMP_STEPS))
                    events.append((at, 0, mido.Message("control_change", channel=channel, control=11, value=value)))

    # A new note of a pitch still sounding on its channel ends the earlier one first.
    by_key = {}
    for channel, n in sorted(level_notes, key=lambda cn: (cn[1].start, cn[0], cn[1].pitch)):
        by_key.setdefault((channel, n.pitch), []).append(n)
    for (channel, pitch), notes in by_key.items():
        for i, n in enumerate(notes):
            on = tick(n.start)
            off = tick(n.start + n.length)
            if i + 1 < len(notes):
                off = min(off, tick(notes[i + 1].start))
            if off <= on:
                continue
            events.append((on, 2, mido.Message("note_on", channel=channel, note=pitch, velocity=n.velocity)))
            events.append((off, 1, mido.Message("note_off", channel=channel, note=pitch, velocity=0)))
    events.append((end_sample, 3, mido.Message("control_change", channel=0, control=110, value=0)))
    events.sort(key=lambda e: (e[0], e[1]))

    track = mido.MidiTrack()
    track.append(mido.MetaMessage("set_tempo", tempo=TEMPO, time=0))
    last = 0
    for t, _, message in events:
        track.append(message.copy(time=t - last))
        last = t
    track.append(mido.MetaMessage("end_of_track", time=0))
    midi = mido.MidiFile(type=0, ticks_per_beat=TICKS_PER_QUARTER)
    midi.tracks.append(track)
    midi.save(path)
