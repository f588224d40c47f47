"""A sound effect as FluidSynth notes and/or a synthesised layer, and how a group of them is
rendered: all notes of a group in one FluidSynth run, each effect in a slot of its own."""

import os
from dataclasses import dataclass, field

import mido

from . import dsp, fluid, midi, pcm

SLOT_GAP = 3.0  # seconds of silence between slots, so one effect's release never reaches the next
PREROLL = 4096


@dataclass
class Voice:
    program: int  # General MIDI program, or the kit when `drums`
    notes: list  # (start s, length s, MIDI note, velocity)
    drums: bool = False
    volume: int = 110
    pan: int = 64
    reverb: int = 20
    chorus: int = 0


@dataclass
class Effect:
    length: float  # seconds
    voices: list = field(default_factory=list)
    synth: object = None  # function returning a mono buffer
    synth_mix: float = 1.0  # level of the synthesised layer against the notes (both peak 1)
    peak_db: float = -3.0  # the finished effect's peak
    fade: float = 0.02  # fade-out at the end, seconds


def _midi_for(effects, path):
    """Writes the group's notes; returns {name: first frame of its slot}."""
    events, slots, at = [], {}, PREROLL
    for name, effect in effects.items():
        if not effect.voices:
            continue
        slots[name] = at
        melodic = iter(c for c in range(16) if c != 9)
        for voice in effect.voices:
            ch = 9 if voice.drums else next(melodic)
            setup = at - 2000
            for control, value in ((0, 0), (7, voice.volume), (10, voice.pan), (91, voice.reverb), (93, voice.chorus)):
                events.append((setup, 0, mido.Message("control_change", channel=ch, control=control, value=value)))
            events.append((setup, 0, mido.Message("program_change", channel=ch, program=voice.program)))
            for start, length, note, velocity in voice.notes:
                on = at - midi.DISPATCH_LEAD + dsp.frames(start)
                off = on + max(1, dsp.frames(length))
                events.append((on, 2, mido.Message("note_on", channel=ch, note=note, velocity=velocity)))
                events.append((off, 1, mido.Message("note_off", channel=ch, note=note, velocity=0)))
        at += dsp.frames(effect.length + SLOT_GAP)
    events.append((at, 3, mido.Message("control_change", channel=0, control=110, value=0)))
    events.sort(key=lambda e: (e[0], e[1]))
    track = mido.MidiTrack()
    track.append(mido.MetaMessage("set_tempo", tempo=midi.TEMPO, time=0))
    last = 0
    for t, _, message in events:
        track.append(message.copy(time=t - last))
        last = t
    out = mido.MidiFile(type=0, ticks_per_beat=midi.TICKS_PER_QUARTER)
    out.tracks.append(track)
    out.save(path)
    return slots, at


def _normalised(buf):
    p = pcm.peak(buf)
    return [x / p for x in buf] if p > 0 else buf


def render_group(effects, out_dir, fluidsynth, soundfont, work_dir):
    """Renders every effect of `effects` ({SoundType name: Effect}) to Sound/<name>.wav."""
    rendered = None
    slots = {}
    if any(e.voices for e in effects.values()):
        midi_path = os.path.join(work_dir, "effects.mid")
        slots, end = _midi_for(effects, midi_path)
        rendered = fluid.render(fluidsynth, soundfont, midi_path, os.path.join(work_dir, "effects.raw"), end)
        os.remove(midi_path)
    for name, effect in effects.items():
        n = dsp.frames(effect.length)
        left, right = [0.0] * n, [0.0] * n
        if name in slots:
            a = 2 * slots[name]
            part = rendered[a : a + 2 * n]
            p = pcm.peak(part) or 1.0
            left = [x / p for x in part[0::2]]
            right = [x / p for x in part[1::2]]
        if effect.synth is not None:
            synth = _normalised(effect.synth())
            synth = (synth + [0.0] * n)[:n]
            left = [x + effect.synth_mix * s for x, s in zip(left, synth)]
            right = [x + effect.synth_mix * s for x, s in zip(right, synth)]
        fade = max(1, dsp.frames(effect.fade))
        for i in range(max(0, n - fade), n):
            g = (n - i) / fade
            left[i] *= g
            right[i] *= g
        stereo = [0.0] * (2 * n)
        stereo[0::2], stereo[1::2] = left, right
        peak = pcm.peak(stereo)
        g = 10 ** (effect.peak_db / 20) / peak if peak > 0 else 1.0
        pcm16 = pcm.to_int16(stereo, g)
        pcm.write_wav(os.path.join(out_dir, "Sound", f"{name}.wav"), pcm16, 2)


def notes_of(pitches, step, length=None, velocity=110, start=0.0):
    """Notes one after another every `step` seconds."""
    length = length if length is not None else step
    return [(start + i * step, length, p, velocity) for i, p in enumerate(pitches)]


