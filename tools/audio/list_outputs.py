#!/usr/bin/python3
"""Prints what the build renders, for CMake: one line a music track ("music NAME SONG CUTS") and
one a sound group ("sounds GROUP NAME,NAME,...")."""

from audiogen.tracks import TRACKS
from sounds import GROUPS


def main():
    for name, track in TRACKS.items():
        print(f"music {name} {track.song} {track.cuts}")
    for group, module in GROUPS.items():
        print(f"sounds {group} {','.join(module.SOUNDS)}")


if __name__ == "__main__":
    main()
