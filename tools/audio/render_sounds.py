#!/usr/bin/python3
"""Renders one group of sound effects (a module of sounds/) into <out>/Sound/<SoundType>.wav,
48 kHz stereo 16-bit."""

import argparse
import sys
import tempfile
import time

from audiogen import effects, fluid
from sounds import GROUPS


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("groups", nargs="+", help="sound groups, or 'all'")
    parser.add_argument("--out", required=True, help="generated-assets folder")
    parser.add_argument("--fluidsynth", default="fluidsynth")
    parser.add_argument("--soundfont", default=fluid.DEFAULT_SOUNDFONT)
    args = parser.parse_args()
    names = list(GROUPS) if args.groups == ["all"] else args.groups
    for name in names:
        if name not in GROUPS:
            parser.error(f"unknown sound group {name}")
    with tempfile.TemporaryDirectory(prefix="brelloq-sounds-") as work:
        for name in names:
            started = time.monotonic()
            sounds = GROUPS[name].SOUNDS
            effects.render_group(sounds, args.out, args.fluidsynth, args.soundfont, work)
            print(f"sounds {name}: {len(sounds)} effects ({time.monotonic() - started:.1f} s)", flush=True)


if __name__ == "__main__":
    sys.exit(main())
