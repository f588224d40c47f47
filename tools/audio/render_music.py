#!/usr/bin/python3
"""Renders one music track into <out>/Music/<name>.wav and its eight-beat cuts
<out>/Music/<name>/<name>_NN.wav (48 kHz stereo 16-bit).

The ring is rendered once with a tail; the tail is added back onto the ring's start, so the whole
song loops seamlessly and the cuts, exact beat-sample spans of it, join sample for sample."""

import argparse
import importlib
import os
import sys
import tempfile
import time

from audiogen import fluid, midi, pcm
from audiogen.notation import BEATS_PER_BAR
from audiogen.timing import BEATS_PER_CUT, SAMPLE_RATE, beat_sample, cut_span
from audiogen.tracks import TRACKS

PREROLL = 4096  # frames of silence before beat 0, so the earliest events are not clipped
TAIL_SECONDS = 4  # what rings on past the ring's end and wraps onto its start
TARGET_LOUDNESS_DB = -16.0  # LUFS-like, ungated
CEILING_DB = -1.0


def cut_file_name(name, number):
    return f"{name}_{number:02d}.wav"


def render(name, out_dir, fluidsynth, soundfont, work_dir):
    started = time.monotonic()
    track = TRACKS[name]
    song = importlib.import_module(f"songs.{track.song}").SONG
    bars = track.cuts * BEATS_PER_CUT // BEATS_PER_BAR
    if track.first_bar + bars > song.bars:
        raise ValueError(f"{name}: {song.bars} bars cannot give {track.cuts} cuts from bar {track.first_bar}")
    if track.first_bar == 0 and bars != song.bars:
        raise ValueError(f"{name}: the song has {song.bars} bars, the track wants {bars}")
    notes = song.notes(track.level, track.first_bar, bars)
    channels = song.channels(track.level)
    by_channel = {channels[n]: song.instruments[n] for n in channels}

    ring_beats = track.cuts * BEATS_PER_CUT
    ring = beat_sample(ring_beats, song.bpm)
    total = PREROLL + ring + TAIL_SECONDS * SAMPLE_RATE
    midi_path = os.path.join(work_dir, f"{name}.mid")
    midi.write(midi_path, notes, by_channel, PREROLL, total, song.bpm, ring_beats)
    raw = fluid.render(fluidsynth, soundfont, midi_path, os.path.join(work_dir, f"{name}.raw"), total)
    os.remove(midi_path)

    looped = pcm.wrap_ring(raw, PREROLL, ring)
    gain = pcm.level_gain(looped, TARGET_LOUDNESS_DB, CEILING_DB)
    pcm16 = pcm.to_int16(looped, gain, CEILING_DB)

    music = os.path.join(out_dir, "Music")
    pcm.write_wav(os.path.join(music, f"{name}.wav"), pcm16, 2)
    for k in range(track.cuts):
        a, b = cut_span(k, song.bpm)
        pcm.write_wav(os.path.join(music, name, cut_file_name(name, k + 1)), pcm16[2 * a : 2 * b], 2)
    peak_db = pcm.db(pcm.peak(pcm16) / 32767)
    rms_db = pcm.db(pcm.rms(looped) * gain)
    loud_db = pcm.db(pcm.loudness(looped) * gain)
    print(
        f"music {name}: {track.cuts} cuts, {ring / SAMPLE_RATE:.1f} s at {song.bpm} BPM, "
        f"loudness {loud_db:.1f} LU, rms {rms_db:.1f} dBFS, peak {peak_db:.1f} dBFS ({time.monotonic() - started:.1f} s)",
        flush=True,
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tracks", nargs="+", help="music track names, or 'all'")
    parser.add_argument("--out", required=True, help="generated-assets folder")
    parser.add_argument("--fluidsynth", default="fluidsynth")
    parser.add_argument("--soundfont", default=fluid.DEFAULT_SOUNDFONT)
    args = parser.parse_args()
    names = list(TRACKS) if args.tracks == ["all"] else args.tracks
    unknown = [n for n in names if n not in TRACKS]
    if unknown:
        parser.error(f"unknown track {unknown[0]}")
    with tempfile.TemporaryDirectory(prefix="brelloq-music-") as work:
        for name in names:
            render(name, args.out, args.fluidsynth, args.soundfont, work)


if __name__ == "__main__":
    sys.exit(main())
