"""Taps, reveals, blinks and the result stars."""

from audiogen import dsp
from audiogen.effects import Effect, Voice, notes_of
from audiogen.theory import note


def _pop(start_hz, end_hz, seconds, click_seed):
    def make():
        body = dsp.decay_env(dsp.osc("sine", dsp.glide(start_hz, end_hz, seconds), seconds * 3), seconds)
        click = dsp.decay_env(dsp.bandpass(dsp.noise(0.02, click_seed), 3500, 2.0), 0.004)
        return dsp.mix(body, dsp.gain(click, 0.5))

    return make


def _whoosh(seconds, low, high, seed):
    def make():
        n = dsp.noise(seconds, seed)
        swept = dsp.bandpass(n, dsp.glide(low, high, seconds), 3.0)
        return dsp.envelope(swept, attack=seconds * 0.4, decay=seconds * 0.5, release=seconds * 0.3)

    return make


CELESTA, GLOCKENSPIEL, VIBRAPHONE, MUSIC_BOX = 8, 9, 11, 10

SOUNDS = {
    "Button001": Effect(0.12, synth=_pop(950, 520, 0.04, 1), peak_db=-6),
    "GUI_Tap": Effect(0.08, synth=_pop(1600, 1150, 0.022, 2), peak_db=-9),
    "GUI_Reveal": Effect(
        0.5,
        voices=[Voice(CELESTA, notes_of([note("G5"), note("C6"), note("E6")], 0.045, 0.3, 100), reverb=60)],
        synth=_whoosh(0.3, 800, 5000, 3),
        synth_mix=0.35,
        peak_db=-6,
    ),
    "GUI_Blink_01": Effect(
        0.2,
        synth=lambda: dsp.decay_env(dsp.osc("triangle", dsp.midi_hz(note("E6")), 0.2), 0.05),
        peak_db=-8,
    ),
    "ResultsStars_01": Effect(
        0.9,
        voices=[
            Voice(GLOCKENSPIEL, [(0, 0.6, note("C6"), 110), (0.06, 0.6, note("G6"), 90)], reverb=60),
            Voice(VIBRAPHONE, [(0, 0.8, note("C5"), 90), (0, 0.8, note("E5"), 80)], reverb=60),
        ],
        peak_db=-4,
    ),
    "ResultsStars_02": Effect(
        0.9,
        voices=[
            Voice(GLOCKENSPIEL, [(0, 0.6, note("E6"), 110), (0.06, 0.6, note("A6"), 90)], reverb=60),
            Voice(VIBRAPHONE, [(0, 0.8, note("E5"), 90), (0, 0.8, note("G5"), 80)], reverb=60),
        ],
        peak_db=-4,
    ),
    "ResultsStars_03": Effect(
        1.4,
        voices=[
            Voice(
                GLOCKENSPIEL,
                [(0, 0.8, note("G6"), 115), (0.06, 0.8, note("C7"), 100)]
                + notes_of([note("C7"), note("D7"), note("E7"), note("G7")], 0.05, 0.4, 70, start=0.18),
                reverb=70,
            ),
            Voice(VIBRAPHONE, [(0, 1.1, note("G5"), 95), (0, 1.1, note("C6"), 85), (0, 1.1, note("E5"), 80)], reverb=60),
        ],
        synth=_whoosh(0.8, 2000, 9000, 4),
        synth_mix=0.2,
        peak_db=-3,
    ),
}
