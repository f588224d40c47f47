"""The run's sounds: pickups, jumps, death, checkpoints, glass, start and end."""

import random

from audiogen import dsp
from audiogen.effects import Effect, Voice, notes_of
from audiogen.theory import note

GLOCKENSPIEL, VIBRAPHONE, MARIMBA, CELESTA = 9, 11, 12, 8
BRASS, STRINGS, WARM_PAD, KOTO, ORCH_HIT = 61, 48, 89, 107, 55
KIT = 0


def _coin():
    hi = dsp.osc("square", dsp.steps([(0, dsp.midi_hz(note("G6"))), (0.06, dsp.midi_hz(note("C7")))]), 0.34)
    return dsp.envelope(dsp.lowpass(hi, 7000), attack=0.001, decay=0.12, sustain=0.1, release=0.05)


def _clink(at, hz, seed):
    partials = [(1.0, 1.0), (2.76, 0.5), (5.4, 0.25), (8.9, 0.12)]
    bufs = [dsp.gain(dsp.decay_env(dsp.osc("sine", hz * r, 0.25), 0.06 / (1 + r / 4)), a) for r, a in partials]
    return dsp.place(dsp.mix(*bufs, dsp.gain(dsp.decay_env(dsp.highpass(dsp.noise(0.01, seed), 4000), 0.002), 0.4)), at)


def _coins():
    return dsp.mix(*[_clink(at, hz, i) for i, (at, hz) in enumerate([(0, 2100), (0.07, 2500), (0.13, 1900), (0.22, 2700), (0.3, 2300)])])


def _die():
    fall = dsp.osc("triangle", dsp.glide(700, 90, 0.55), 0.7, vibrato=0.6, vibrato_hz=14)
    thud = dsp.decay_env(dsp.lowpass(dsp.noise(0.3, 5), 900), 0.06)
    return dsp.mix(dsp.envelope(fall, attack=0.005, decay=0.5, release=0.1), dsp.gain(dsp.place(thud, 0.0), 0.6))


def _boing(start, end, seconds, seed):
    def make():
        tone = dsp.osc("sine", dsp.glide(start, end, seconds * 0.7), seconds, vibrato=0.8, vibrato_hz=18)
        air = dsp.bandpass(dsp.noise(seconds, seed), dsp.glide(600, 4000, seconds), 2.0)
        return dsp.mix(dsp.envelope(tone, attack=0.003, decay=seconds * 0.5, release=0.05), dsp.gain(dsp.envelope(air, 0.05, seconds * 0.3), 0.4))

    return make


def _bubbles():
    rng = random.Random(21)
    parts = []
    for i in range(9):
        at = i * 0.085 + rng.random() * 0.03
        base = rng.uniform(500, 1100)
        blip = dsp.envelope(dsp.osc("sine", dsp.glide(base, base * 2.2, 0.05), 0.07), attack=0.004, decay=0.03, release=0.01)
        parts.append(dsp.place(dsp.gain(blip, 0.6 + 0.4 * rng.random()), at))
    return dsp.mix(*parts)


def _bloop():
    tone = dsp.osc("sine", dsp.glide(280, 760, 0.12), 0.32, vibrato=0.5, vibrato_hz=9)
    return dsp.envelope(tone, attack=0.004, decay=0.12, release=0.06)


def _glass(seconds, seed, count, noise_level):
    def make():
        rng = random.Random(seed)
        crack = dsp.decay_env(dsp.highpass(dsp.noise(seconds, seed), 2500), 0.04 if count < 8 else 0.12)
        parts = [dsp.gain(crack, noise_level)]
        for i in range(count):
            at = rng.random() * seconds * 0.5
            hz = rng.uniform(2800, 6500)
            ring = dsp.decay_env(dsp.osc("sine", hz, seconds - at), rng.uniform(0.05, 0.18))
            parts.append(dsp.place(dsp.gain(ring, rng.uniform(0.2, 0.5)), at))
        return dsp.mix(*parts)

    return make


def _riser():
    n = dsp.noise(2.5, 31)
    swept = dsp.bandpass(n, dsp.glide(300, 6000, 2.3), 2.5)
    return dsp.envelope(swept, attack=2.0, decay=10, release=0.3)


def _hup():
    tone = dsp.osc("triangle", dsp.glide(420, 880, 0.08), 0.16)
    return dsp.envelope(tone, attack=0.003, decay=0.06, release=0.04)


def _gong():
    partials = [(1.0, 1.0, 1.8), (1.48, 0.6, 1.2), (2.1, 0.45, 0.9), (2.9, 0.3, 0.6), (4.2, 0.2, 0.4)]
    hz = dsp.midi_hz(note("C3"))
    return dsp.mix(*[dsp.gain(dsp.envelope(dsp.osc("sine", hz * r, 2.2, vibrato=0.05, vibrato_hz=3), attack=0.01, decay=d, release=0.2), a) for r, a, d in partials])


def _shield():
    return dsp.mix(_glass(0.8, 41, 12, 0.8)(), dsp.gain(dsp.envelope(dsp.osc("triangle", dsp.glide(2000, 300, 0.6), 0.8), 0.005, 0.3, release=0.1), 0.5))


SOUNDS = {
    "SuccessEnd": Effect(
        2.2,
        voices=[
            Voice(BRASS, [(0, 0.15, note("G4"), 105), (0.17, 0.15, note("C5"), 110), (0.34, 0.15, note("E5"), 110)] + [(0.51, 1.4, note(n), 118) for n in ("C5", "E5", "G5", "C6")], reverb=45),
            Voice(GLOCKENSPIEL, notes_of([note("C6"), note("E6"), note("G6"), note("C7")], 0.17, 1.0, 105), reverb=60),
            Voice(STRINGS, [(0.51, 1.5, note(n), 90) for n in ("C4", "G4", "E5")], reverb=60),
            Voice(KIT, [(0.51, 0.2, 49, 115), (0.51, 0.2, 36, 120)], drums=True, reverb=30),
        ],
        peak_db=-3,
    ),
    "Game_Die_01": Effect(0.75, synth=_die, peak_db=-3),
    "Game_BigJump_01": Effect(0.5, synth=_boing(180, 950, 0.45, 6), peak_db=-4),
    "Game_PickUp_Coin_01": Effect(
        0.36,
        voices=[Voice(GLOCKENSPIEL, [(0.06, 0.3, note("C7"), 90)], reverb=30)],
        synth=_coin,
        synth_mix=1.4,
        peak_db=-6,
    ),
    "Game_Pickup_Star_01": Effect(
        0.7,
        voices=[Voice(GLOCKENSPIEL, notes_of([note("C6"), note("E6"), note("G6"), note("C7"), note("E7")], 0.035, 0.45, 105), reverb=60)],
        synth=_glass(0.6, 7, 6, 0.0),
        synth_mix=0.3,
        peak_db=-5,
    ),
    "Game_StartAnim_01": Effect(
        2.5,
        voices=[
            Voice(WARM_PAD, [(0, 2.3, note(n), 100) for n in ("C4", "G4", "E5")], reverb=70),
            Voice(CELESTA, notes_of([note(n) for n in ("C6", "D6", "E6", "G6", "A6", "C7")], 0.07, 0.4, 90, start=1.9), reverb=70),
        ],
        synth=_riser,
        synth_mix=0.5,
        peak_db=-6,
        fade=0.25,
    ),
    "Game_EndAnim_01": Effect(
        1.6,
        voices=[
            Voice(ORCH_HIT, [(0, 0.3, note("C5"), 110)], reverb=50),
            Voice(BRASS, [(0.0, 1.3, note(n), 110) for n in ("C4", "G4", "C5", "E5")], reverb=50),
            Voice(GLOCKENSPIEL, notes_of([note(n) for n in ("G6", "C7", "E7")], 0.06, 0.8, 95, start=0.05), reverb=60),
            Voice(KIT, [(0, 0.2, 57, 115), (0, 0.2, 36, 127)], drums=True, reverb=30),
        ],
        peak_db=-3,
    ),
    "Game_Bubbles_01": Effect(0.95, synth=_bubbles, peak_db=-6),
    "Game_Blob_Reveal_01": Effect(
        0.4,
        voices=[Voice(MARIMBA, [(0.0, 0.3, note("C5"), 100), (0.07, 0.3, note("G5"), 100)], reverb=30)],
        synth=_bloop,
        synth_mix=1.0,
        peak_db=-4,
    ),
    "Game_Glass_Platform_01": Effect(0.45, synth=_glass(0.45, 8, 5, 1.0), peak_db=-6),
    "Game_Glass_Platform_Smash_01": Effect(0.9, synth=_glass(0.9, 9, 18, 1.0), peak_db=-4),
    "Game_Jumped_Up": Effect(0.16, synth=_hup, peak_db=-7),
    "Game_Coins": Effect(0.6, synth=_coins, peak_db=-5),
    "Game_Checkpoint": Effect(
        0.9,
        voices=[
            Voice(VIBRAPHONE, [(0, 0.4, note("C6"), 105), (0.13, 0.7, note("G6"), 110)], reverb=55),
            Voice(GLOCKENSPIEL, [(0.13, 0.6, note("G6"), 80)], reverb=55),
        ],
        peak_db=-4,
    ),
    "Game_EndAnim_asia": Effect(
        2.2,
        voices=[Voice(KOTO, notes_of([note(n) for n in ("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6")], 0.06, 1.2, 105, start=0.12), reverb=50)],
        synth=_gong,
        synth_mix=0.9,
        peak_db=-3,
        fade=0.2,
    ),
    "Shield_break": Effect(0.8, synth=_shield, peak_db=-4),
}
