"""The jump-over phrase: twelve notes climbing the pentatonic scale, one a consecutive jump."""

from audiogen import dsp
from audiogen.effects import Effect, Voice
from audiogen.theory import note

MARIMBA, KALIMBA = 12, 108
PHRASE = ["G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6"]


def _pop(pitch):
    def make():
        hz = dsp.midi_hz(pitch)
        tone = dsp.osc("sine", dsp.glide(hz * 0.7, hz, 0.02), 0.3)
        return dsp.envelope(tone, attack=0.002, decay=0.09, release=0.05)

    return make


SOUNDS = {
    f"JumpOver{i + 1:02d}": Effect(
        0.38,
        voices=[
            Voice(MARIMBA, [(0, 0.3, note(name), 112)], reverb=28),
            Voice(KALIMBA, [(0, 0.3, note(name) + 12, 80)], reverb=28, pan=72),
        ],
        synth=_pop(note(name)),
        synth_mix=0.45,
        peak_db=-5,
    )
    for i, name in enumerate(PHRASE)
}
