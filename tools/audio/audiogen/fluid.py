"""Runs FluidSynth on a MIDI file and reads back its float samples."""

import os
import subprocess
import sys
from array import array

from .timing import SAMPLE_RATE

DEFAULT_SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def render(fluidsynth, soundfont, midi_path, raw_path, frames):
    """Stereo float samples (interleaved) of `midi_path`, exactly `frames` frames long."""
    command = [
        fluidsynth, "-n", "-i", "-q",
        "-F", raw_path, "-T", "raw", "-O", "float", "-E", "little",
        "-r", str(SAMPLE_RATE), "-g", "0.5",
        "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.35",
        "-o", "synth.reverb.width=0.8", "-o", "synth.reverb.level=0.7",
        "-o", "synth.chorus.level=1.2", "-o", "synth.polyphony=512",
        soundfont, midi_path,
    ]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"fluidsynth failed ({result.returncode}): {result.stderr.strip()}")
    samples = array("f")
    with open(raw_path, "rb") as f:
        samples.frombytes(f.read())
    os.remove(raw_path)
    if sys.byteorder != "little":
        samples.byteswap()
    want = frames * 2
    if len(samples) < want:
        samples.extend([0.0] * (want - len(samples)))
    del samples[want:]
    return samples
