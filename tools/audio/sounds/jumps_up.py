"""The jump-up groups: four three-note climbs, each in its own colour; consecutive jumps up walk
through one group and stay on its top note."""

from audiogen import dsp
from audiogen.effects import Effect, Voice
from audiogen.theory import note

VIBRAPHONE, XYLOPHONE, KALIMBA, STEEL_DRUM = 11, 13, 108, 114
GROUPS = {
    "A": (VIBRAPHONE, ["C5", "E5", "G5"]),
    "B": (XYLOPHONE, ["D5", "G5", "A5"]),
    "C": (KALIMBA, ["E5", "A5", "C6"]),
    "D": (STEEL_DRUM, ["G5", "C6", "E6"]),
}


def _swoosh(pitch, seed):
    def make():
        hz = dsp.midi_hz(pitch)
        tone = dsp.osc("triangle", dsp.glide(hz / 2, hz, 0.06), 0.25)
        air = dsp.bandpass(dsp.noise(0.25, seed), dsp.glide(800, 5000, 0.12), 2.0)
        return dsp.mix(
            dsp.envelope(tone, attack=0.002, decay=0.07, release=0.05),
            dsp.gain(dsp.envelope(air, attack=0.02, decay=0.05, release=0.05), 0.3),
        )

    return make


SOUNDS = {
    f"JumpUp{group}{i + 1:02d}": Effect(
        0.4,
        voices=[Voice(program, [(0, 0.32, note(name), 112), (0.0, 0.32, note(name) - 12, 70)], reverb=30)],
        synth=_swoosh(note(name), 50 + 3 * ord(group) + i),
        synth_mix=0.4,
        peak_db=-5,
    )
    for group, (program, names) in GROUPS.items()
    for i, name in enumerate(names)
}
