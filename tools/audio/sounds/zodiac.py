"""The twelve zodiac balls' jumps: a short pentatonic figure each, in an instrument and with a
touch of the animal."""

from audiogen import dsp
from audiogen.effects import Effect, Voice, notes_of
from audiogen.theory import note

KIT = 0
PIZZ, TIMPANI, KOTO, SHAMISEN, SHAKUHACHI, PAN_FLUTE = 45, 47, 107, 106, 77, 75
TRUMPET, TUBA, BRASS, SYNTH_BRASS, XYLOPHONE, TAIKO = 56, 58, 61, 62, 13, 116


def _voiced(start_hz, end_hz, seconds, formant, vibrato=0.0, vibrato_hz=6.0, seed=0, breath=0.2):
    """A short vocal-like call: a buzz through a formant, with a little breath."""

    def make():
        buzz = dsp.osc("saw", dsp.glide(start_hz, end_hz, seconds), seconds, vibrato=vibrato, vibrato_hz=vibrato_hz)
        shaped = dsp.mix(dsp.bandpass(buzz, formant, 3.0), dsp.gain(dsp.bandpass(dsp.noise(seconds, seed), formant * 1.5, 2.0), breath))
        return dsp.envelope(shaped, attack=0.01, decay=seconds * 0.6, release=seconds * 0.3)

    return make


def _squeak():
    tone = dsp.osc("sine", dsp.glide(2600, 3800, 0.07), 0.12, vibrato=0.7, vibrato_hz=30)
    return dsp.envelope(tone, attack=0.003, decay=0.05, release=0.03)


def _hiss():
    return dsp.envelope(dsp.bandpass(dsp.noise(0.4, 77), 6500, 1.5), attack=0.05, decay=0.15, release=0.1)


def _rumble():
    return dsp.envelope(dsp.lowpass(dsp.noise(0.5, 78), dsp.glide(200, 1200, 0.3)), attack=0.02, decay=0.2, release=0.1)


SOUNDS = {
    "JumpDog": Effect(
        0.45,
        voices=[Voice(PIZZ, notes_of([note("G4"), note("C5")], 0.09, 0.25, 110, start=0.1), reverb=25)],
        synth=_voiced(360, 240, 0.14, 800, seed=1, breath=0.5),
        synth_mix=0.9,
        peak_db=-4,
    ),
    "JumpDragon": Effect(
        0.6,
        voices=[
            Voice(BRASS, notes_of([note("C4"), note("G4"), note("C5")], 0.07, 0.35, 115), reverb=40),
            Voice(TAIKO, [(0, 0.3, note("C3"), 120)], reverb=40),
        ],
        synth=_rumble,
        synth_mix=0.5,
        peak_db=-3,
    ),
    "JumpGoat": Effect(
        0.5,
        voices=[Voice(SHAMISEN, [(0.0, 0.3, note("E5"), 105)], reverb=25)],
        synth=_voiced(520, 470, 0.4, 1400, vibrato=0.9, vibrato_hz=11, seed=3),
        synth_mix=0.9,
        peak_db=-4,
    ),
    "JumpHorse": Effect(
        0.5,
        voices=[
            Voice(KIT, [(0, 0.1, 76, 115), (0.09, 0.1, 77, 100), (0.18, 0.1, 76, 110)], drums=True, reverb=20),
            Voice(PAN_FLUTE, [(0.0, 0.35, note("A5"), 100), (0.05, 0.35, note("C6"), 100)], reverb=40),
        ],
        peak_db=-4,
    ),
    "JumpMonkey": Effect(
        0.45,
        voices=[Voice(XYLOPHONE, notes_of([note(n) for n in ("C6", "E6", "G6", "E6", "A6")], 0.045, 0.2, 110), reverb=25)],
        synth=_voiced(700, 1100, 0.16, 1800, seed=4, breath=0.1),
        synth_mix=0.5,
        peak_db=-4,
    ),
    "JumpOx": Effect(
        0.55,
        voices=[
            Voice(TUBA, [(0, 0.4, note("C3"), 115), (0, 0.4, note("G3"), 90)], reverb=30),
            Voice(TAIKO, [(0, 0.3, note("C3"), 125)], reverb=30),
        ],
        peak_db=-3,
    ),
    "JumpPig": Effect(
        0.4,
        voices=[Voice(PIZZ, [(0.12, 0.2, note("D5"), 105)], reverb=25)],
        synth=_voiced(260, 190, 0.16, 1100, vibrato=1.0, vibrato_hz=25, seed=6, breath=0.3),
        synth_mix=1.0,
        peak_db=-4,
    ),
    "JumpRabbit": Effect(
        0.35,
        voices=[Voice(PIZZ, notes_of([note("C5"), note("G5"), note("C6")], 0.05, 0.18, 112), reverb=30)],
        peak_db=-5,
    ),
    "JumpRat": Effect(
        0.3,
        voices=[Voice(XYLOPHONE, [(0.0, 0.15, note("G6"), 105), (0.04, 0.2, note("C7"), 110)], reverb=25)],
        synth=_squeak,
        synth_mix=0.6,
        peak_db=-5,
    ),
    "JumpRooster": Effect(
        0.6,
        voices=[Voice(TRUMPET, [(0.0, 0.07, note("G4"), 105), (0.08, 0.07, note("C5"), 110), (0.16, 0.35, note("E5"), 118)], reverb=40)],
        peak_db=-4,
    ),
    "JumpSnake": Effect(
        0.55,
        voices=[Voice(SHAKUHACHI, [(0.0, 0.45, note("A5"), 110)], reverb=45)],
        synth=_hiss,
        synth_mix=0.15,
        peak_db=-4,
    ),
    "JumpTiger": Effect(
        0.55,
        voices=[
            Voice(SYNTH_BRASS, notes_of([note("G3"), note("C4")], 0.08, 0.35, 120), reverb=30),
            Voice(TIMPANI, [(0, 0.4, note("C3"), 110)], reverb=30),
        ],
        synth=_voiced(150, 110, 0.3, 500, vibrato=1.5, vibrato_hz=30, seed=9, breath=0.6),
        synth_mix=0.6,
        peak_db=-3,
    ),
}
