"""Sample buffers: ring wrapping, level measurement, 16-bit conversion and WAV files."""

import math
import os
import sys
import tempfile
import wave
from array import array

from .timing import SAMPLE_RATE


def wrap_ring(samples, start, length, channels=2):
    """One period of a looped rendering: the `length` frames from `start`, with everything
    rendered after them (ringing notes, reverb) added back onto their beginning, as it sounds
    when the ring plays again."""
    a, n = start * channels, length * channels
    out = samples[a : a + n]
    pos = a + n
    while pos < len(samples):
        chunk = samples[pos : pos + n]
        for i, v in enumerate(chunk):
            out[i] += v
        pos += n
    return out


def peak(samples):
    return max(max(samples, default=0.0), -min(samples, default=0.0))


def rms(samples):
    if not samples:
        return 0.0
    return math.sqrt(math.fsum(v * v for v in samples) / len(samples))


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def _k_weighting(fs):
    """Biquad coefficients (b, a) of the two stages of the broadcast loudness weighting
    (a high shelf near 1.7 kHz and a high-pass near 38 Hz) at sample rate `fs`."""
    stages = []
    # High shelf.
    gain_db, q, fc = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    big_a = 10 ** (gain_db / 40)
    w0 = 2 * math.pi * fc / fs
    alpha, cw, sa = math.sin(w0) / (2 * q), math.cos(w0), math.sqrt(big_a)
    b = (
        big_a * ((big_a + 1) + (big_a - 1) * cw + 2 * sa * alpha),
        -2 * big_a * ((big_a - 1) + (big_a + 1) * cw),
        big_a * ((big_a + 1) + (big_a - 1) * cw - 2 * sa * alpha),
    )
    a = ((big_a + 1) - (big_a - 1) * cw + 2 * sa * alpha, 2 * ((big_a - 1) - (big_a + 1) * cw), (big_a + 1) - (big_a - 1) * cw - 2 * sa * alpha)
    stages.append((b, a))
    # High-pass.
    q, fc = 0.5003270373238773, 38.13547087602444
    w0 = 2 * math.pi * fc / fs
    alpha, cw = math.sin(w0) / (2 * q), math.cos(w0)
    stages.append((((1 + cw) / 2, -(1 + cw), (1 + cw) / 2), (1 + alpha, -2 * cw, 1 - alpha)))
    return [tuple(x / a[0] for x in b) + tuple(x / a[0] for x in a[1:]) for b, a in stages]


def loudness(samples, channels=2):
    """Loudness of the channels' mix in LUFS-like units (weighted as for broadcast loudness, not
    gated): a figure to make tracks sound equally loud. Every second frame is weighed, which
    halves the work and moves the figure by far less than a decibel."""
    stages = _k_weighting(SAMPLE_RATE / 2)
    signal = [sum(samples[i : i + channels]) / channels for i in range(0, len(samples) - channels + 1, 2 * channels)]
    for b0, b1, b2, a1, a2 in stages:
        out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
        for x in signal:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        signal = out
    if not signal:
        return 0.0
    mean_square = math.fsum(v * v for v in signal) / len(signal)
    # Both channels carry the mix: their mean squares add.
    return math.sqrt(channels * mean_square * 10 ** (-0.691 / 10))


KNEE_DB = 6.0  # peaks may rise this far above the knee before the soft limit holds them


def level_gain(samples, target_db, ceiling_db, loudness_of=loudness):
    """Gain that brings the samples to the target loudness, lowered where needed so that the
    soft limit of `to_int16` never has to take more than KNEE_DB off a peak."""
    level, p = loudness_of(samples), peak(samples)
    if level == 0 or p == 0:
        return 1.0
    gain = 10 ** (target_db / 20) / level
    return min(gain, 10 ** ((ceiling_db + KNEE_DB) / 20) / p)


def to_int16(samples, gain, ceiling_db=-1.0):
    """16-bit samples; the rare peaks above the knee (KNEE_DB under the ceiling) are bent
    smoothly towards the ceiling instead of clipping."""
    ceiling = 10 ** (ceiling_db / 20)
    knee = ceiling * 10 ** (-KNEE_DB / 20)
    span = ceiling - knee
    g = gain
    scale = 32767

    def bend(v):
        m = abs(v)
        if m <= knee:
            return round(v * scale)
        m = knee + span * math.tanh((m - knee) / span)
        return round(math.copysign(m, v) * scale)

    return array("h", [round(v * g * scale) if -knee < v * g < knee else bend(v * g) for v in samples])


def write_wav(path, pcm16, channels):
    """Writes 16-bit PCM at 48 kHz through a temporary file, so a reader never sees half a file."""
    folder = os.path.dirname(path) or "."
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".tmp-", suffix=".wav", dir=folder)
    os.close(fd)
    try:
        data = pcm16
        if sys.byteorder != "little":
            data = array("h", pcm16)
            data.byteswap()
        with wave.open(tmp, "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(2)
            w.setframerate(SAMPLE_RATE)
            w.writeframes(data.tobytes())
        os.replace(tmp, path)
    except BaseException:
        os.remove(tmp)
        raise
