#!/usr/bin/python3
"""Checks the generated audio against what the game expects of it: every music track and its
eight-beat cuts and every sound effect exist as 48 kHz 16-bit PCM, the cuts are exactly their
beat-sample spans and join into the whole song, the song loops without a click, nothing clips,
the beat-only track's drums land on the beats, and (with --render-check) that rendering again
gives the same bytes."""

import argparse
import filecmp
import math
import os
import subprocess
import sys
import tempfile
import wave
from array import array

RATE = 48000

# The contract, written out on its own rather than read from the generator's tables.
MUSIC = {"Menu001": (8, 120), "Tutorial100": (8, 100), "Tutorial140": (8, 140), "IngameBeat": (4, 177)}
for name in ["Ingame001", "Ingame002", "Ingame003", "Ingame011", "Ingame012", "Ingame013", "Ingame021",
             "Ingame022", "Ingame023", "Ingame031", "Ingame051", "Ingame061", "Ingame041", "Ingame042", "Ingame043"]:
    MUSIC[name] = (16, 177)
for name in ["SampleBeat", "Sample00", "Sample01", "Sample02", "Sample03", "Sample04"]:
    MUSIC[name] = (4, 177)

SOUNDS = (
    ["Button001", "GUI_Tap", "GUI_Reveal", "GUI_Blink_01", "ResultsStars_01", "ResultsStars_02", "ResultsStars_03",
     "Game_VendingMachine_Rolling", "Game_VendingMachine_Loose", "Game_VendingMachine_Win",
     "Firework_01", "Firework_02", "Firework_03", "Firework_04",
     "SuccessEnd", "Game_Die_01", "Game_BigJump_01", "Game_PickUp_Coin_01", "Game_Pickup_Star_01",
     "Game_StartAnim_01", "Game_EndAnim_01", "Game_Bubbles_01", "Game_Blob_Reveal_01", "Game_Glass_Platform_01",
     "Game_Glass_Platform_Smash_01", "Game_Jumped_Up", "Game_Coins", "Game_Checkpoint", "Game_EndAnim_asia",
     "Shield_break"]
    + [f"JumpOver{n:02d}" for n in range(1, 13)]
    + [f"JumpUp{g}{n:02d}" for g in "ABCD" for n in range(1, 4)]
    + ["JumpDog", "JumpDragon", "JumpGoat", "JumpHorse", "JumpMonkey", "JumpOx", "JumpPig", "JumpRabbit",
       "JumpRat", "JumpRooster", "JumpSnake", "JumpTiger"]
)

CLIP = 32766


def beat_sample(n, bpm):
    # round(n * 60 * 48000 / bpm) in integers (no ties occur at these tempos).
    return (2 * n * 60 * RATE + bpm) // (2 * bpm)


class Failures:
    def __init__(self):
        self.items = []

    def add(self, text):
        self.items.append(text)


def read(path, failures, channels=(2,)):
    """(channel count, frames, samples) of a 48 kHz 16-bit PCM WAV, or None after noting why not."""
    if not os.path.isfile(path):
        failures.add(f"missing: {path}")
        return None
    try:
        with wave.open(path, "rb") as w:
            if w.getframerate() != RATE or w.getsampwidth() != 2 or w.getnchannels() not in channels:
                failures.add(f"{path}: {w.getnchannels()} ch, {w.getframerate()} Hz, {8 * w.getsampwidth()} bit")
                return None
            data = array("h")
            data.frombytes(w.readframes(w.getnframes()))
            if sys.byteorder != "little":
                data.byteswap()
            return w.getnchannels(), w.getnframes(), data
    except (wave.Error, EOFError) as e:
        failures.add(f"{path}: not a PCM WAV ({e})")
        return None


def check_clipping(path, data, failures):
    clipped = sum(1 for v in data if v >= CLIP or v <= -CLIP)
    if clipped:
        failures.add(f"{path}: {clipped} clipped samples")


def check_loop_seam(name, data, failures):
    """The jump from the song's last frame to its first is no bigger than the jumps between
    neighbouring frames just before and after it: the wrap is as smooth as the music itself
    (a ring whose ringing notes were cut off at its end jumps several times further)."""
    for ch in range(2):
        x = data[ch::2]
        seam = abs(x[0] - x[-1])
        around = [list(x[-48:]), list(x[:16])]
        local = max(abs(b - a) for part in around for a, b in zip(part, part[1:]))
        if seam > 64 + 1.5 * local:
            failures.add(f"{name}: the loop seam jumps {seam} (neighbouring frames at most {local})")


def check_music(root, failures):
    levels = {}
    for name, (cuts, bpm) in MUSIC.items():
        whole = read(os.path.join(root, "Music", f"{name}.wav"), failures)
        if whole is None:
            continue
        _, frames, data = whole
        if frames != beat_sample(8 * cuts, bpm):
            failures.add(f"{name}: {frames} frames, not the {beat_sample(8 * cuts, bpm)} of {8 * cuts} beats")
            continue
        check_clipping(name, data, failures)
        check_loop_seam(name, data, failures)
        joined = array("h")
        for k in range(cuts):
            cut_name = f"{name}_{k + 1:02d}.wav"
            cut = read(os.path.join(root, "Music", name, cut_name), failures)
            if cut is None:
                continue
            want = beat_sample(8 * (k + 1), bpm) - beat_sample(8 * k, bpm)
            if cut[1] != want:
                failures.add(f"{cut_name}: {cut[1]} frames, not {want}")
            joined.extend(cut[2])
        if joined != data:
            failures.add(f"{name}: its cuts joined are not the whole song")
        levels[name] = 20 * math.log10(max(1e-9, math.sqrt(sum(v * v for v in data[::64]) / len(data[::64])) / 32767))
    ingame = {n: v for n, v in levels.items() if n.startswith(("Ingame0", "Sample0"))}
    if ingame and max(ingame.values()) - min(ingame.values()) > 6:
        failures.add(f"in-game tracks differ in level by {max(ingame.values()) - min(ingame.values()):.1f} dB")


def check_beats(root, failures):
    """Every bar of the beat-only track opens with a kick: the energy of the 5 ms after the
    bar's first sample is far above that of the 5 ms before it."""
    whole = read(os.path.join(root, "Music", "IngameBeat.wav"), Failures())
    if whole is None:
        return
    x = whole[2][0::2]
    w = RATE // 200

    def energy(a, b):
        return sum(v * v for v in x[max(0, a) : b]) / max(1, b - a) + 1.0

    for bar in range(8):
        s = beat_sample(4 * bar, 177)
        before = energy(s - w, s) if bar else energy(len(x) - w, len(x))
        after = energy(s, s + w)
        if after < 8 * before:
            failures.add(f"IngameBeat: bar {bar + 1} does not start with an onset on its beat ({10 * math.log10(after / before):.1f} dB rise)")


def check_sounds(root, failures):
    for name in SOUNDS:
        path = os.path.join(root, "Sound", f"{name}.wav")
        sound = read(path, failures, channels=(1, 2))
        if sound is None:
            continue
        channels, frames, data = sound
        if not 0.03 * RATE <= frames <= 4 * RATE:
            failures.add(f"{name}: {frames / RATE:.2f} s long")
        check_clipping(name, data, failures)
        if max(abs(v) for v in data) < 3000:
            failures.add(f"{name}: nearly silent")
        if max(abs(v) for v in data[-channels * 4 :]) > 600:
            failures.add(f"{name}: ends abruptly")
    extra = sorted(set(f[:-4] for f in os.listdir(os.path.join(root, "Sound")) if f.endswith(".wav")) - set(SOUNDS)) if os.path.isdir(os.path.join(root, "Sound")) else []
    if extra:
        failures.add(f"unexpected sounds: {extra}")


def check_determinism(root, args, failures):
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory(prefix="brelloq-audio-check-") as tmp:
        common = ["--out", tmp, "--fluidsynth", args.fluidsynth, "--soundfont", args.soundfont]
        for script, what in (("render_music.py", "SampleBeat"), ("render_sounds.py", "gui")):
            run = subprocess.run([sys.executable, "-B", os.path.join(here, script), what, *common], capture_output=True, text=True)
            if run.returncode != 0:
                failures.add(f"rendering {what} again failed: {run.stderr.strip()}")
                return
        pairs = [("Music", "SampleBeat.wav")] + [("Music/SampleBeat", f"SampleBeat_{k:02d}.wav") for k in range(1, 5)]
        pairs += [("Sound", f) for f in os.listdir(os.path.join(tmp, "Sound"))]
        for folder, f in pairs:
            if not filecmp.cmp(os.path.join(tmp, folder, f), os.path.join(root, folder, f), shallow=False):
                failures.add(f"rendering again gave other bytes for {folder}/{f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", help="generated-assets folder")
    parser.add_argument("--render-check", action="store_true", help="also render a track and a sound group again")
    parser.add_argument("--fluidsynth", default="fluidsynth")
    parser.add_argument("--soundfont", default="/usr/share/sounds/sf2/FluidR3_GM.sf2")
    args = parser.parse_args()
    failures = Failures()
    check_music(args.root, failures)
    check_beats(args.root, failures)
    check_sounds(args.root, failures)
    if args.render_check and not failures.items:
        check_determinism(args.root, args, failures)
    for f in failures.items:
        print(f"FAIL {f}")
    print(f"{len(MUSIC)} music tracks and {len(SOUNDS)} sounds checked: {len(failures.items)} problems")
    return 1 if failures.items else 0


if __name__ == "__main__":
    sys.exit(main())
