"""The vending machine and the fireworks."""

import random

from audiogen import dsp
from audiogen.effects import Effect, Voice, notes_of
from audiogen.theory import note

MARIMBA, MUTED_TRUMPET, BRASS, GLOCKENSPIEL, STANDARD_KIT = 12, 59, 61, 9, 0
PENTATONIC = ["C", "D", "E", "G", "A"]


def _rolling_ticks():
    """Ratchet clicks that slow a little, as reels spinning down."""
    out = [0.0] * dsp.frames(2.0)
    t, k = 0.0, 0
    while t < 1.9:
        click = dsp.decay_env(dsp.bandpass(dsp.noise(0.015, 100 + k), 2600 if k % 2 else 1900, 3.0), 0.003)
        start = dsp.frames(t)
        for i, x in enumerate(click):
            if start + i < len(out):
                out[start + i] += x
        t += 0.055 + 0.012 * t
        k += 1
    return out


def _firework(seed, boom_hz, crackles, length):
    def make():
        rng = random.Random(seed)
        boom = dsp.decay_env(dsp.osc("sine", dsp.glide(boom_hz, boom_hz * 0.45, 0.25), 0.6), 0.16)
        burst = dsp.decay_env(dsp.lowpass(dsp.noise(length, seed), dsp.glide(6000, 700, 0.6)), 0.22)
        out = dsp.mix(dsp.gain(boom, 0.9), dsp.gain(burst, 0.8))
        for _ in range(crackles):
            at = 0.12 + rng.random() * (length - 0.35)
            pop = dsp.decay_env(dsp.highpass(dsp.noise(0.02, rng.randrange(1 << 30)), 3000), 0.003)
            level = 0.5 * (1 - at / length)
            start = dsp.frames(at)
            for i, x in enumerate(pop):
                if start + i < len(out):
                    out[start + i] += level * x
        return out

    return make


def _climb(count, step):
    names = [f"{PENTATONIC[i % 5]}{5 + i // 5}" for i in range(count)]
    return notes_of([note(n) for n in names], step, step * 1.5, 80)


SOUNDS = {
    "Game_VendingMachine_Rolling": Effect(
        2.0,
        voices=[Voice(MARIMBA, _climb(10, 0.19), reverb=30)],
        synth=_rolling_ticks,
        synth_mix=0.8,
        peak_db=-6,
    ),
    "Game_VendingMachine_Loose": Effect(
        1.6,
        voices=[
            Voice(
                MUTED_TRUMPET,
                [(0, 0.28, note("E4"), 100), (0.3, 0.28, note("Eb4"), 96), (0.6, 0.28, note("D4"), 92), (0.9, 0.65, note("Db4"), 90)],
                reverb=30,
            )
        ],
        peak_db=-5,
    ),
    "Game_VendingMachine_Win": Effect(
        1.7,
        voices=[
            Voice(BRASS, notes_of([note("C5"), note("E5"), note("G5")], 0.11, 0.1, 110) + [(0.33, 1.0, note(n), 115) for n in ("C5", "E5", "G5", "C6")], reverb=40),
            Voice(GLOCKENSPIEL, notes_of([note("C6"), note("E6"), note("G6"), note("C7")], 0.11, 0.6, 100), reverb=60),
            Voice(STANDARD_KIT, [(0.33, 0.2, 49, 110), (0.33, 0.2, 36, 120)], drums=True, reverb=30),
        ],
        peak_db=-3,
    ),
    "Firework_01": Effect(1.5, synth=_firework(11, 90, 14, 1.5), peak_db=-4),
    "Firework_02": Effect(1.7, synth=_firework(12, 70, 22, 1.7), peak_db=-4),
    "Firework_03": Effect(1.3, synth=_firework(13, 110, 10, 1.3), peak_db=-4),
    "Firework_04": Effect(1.8, synth=_firework(14, 60, 28, 1.8), peak_db=-4),
}
