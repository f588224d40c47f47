"""Small synthesis kit for sound effects in plain Python: oscillators with moving pitch,
seeded noise, filters and envelopes. Buffers are lists of floats at 48 kHz, mono."""

import math
import random

from .timing import SAMPLE_RATE

TAU = 2 * math.pi


def frames(seconds):
    return int(round(seconds * SAMPLE_RATE))


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def glide(start_hz, end_hz, seconds, curve="exp"):
    """Frequency function of time sliding from start to end over `seconds`, then holding."""

    def f(t):
        x = min(1.0, t / seconds) if seconds > 0 else 1.0
        if curve == "exp":
            return start_hz * (end_hz / start_hz) ** x
        return start_hz + (end_hz - start_hz) * x

    return f


def steps(pairs):
    """Frequency function holding each (time, hz) from its time on."""

    def f(t):
        hz = pairs[0][1]
        for at, value in pairs:
            if t >= at:
                hz = value
        return hz

    return f


def _blep(t, dt):
    """Polynomial band-limited step correction (PolyBLEP) at phase `t` in [0, 1) for a phase
    step `dt`: it rounds off the jumps of square and saw waves so they do not alias."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(kind, freq, seconds, vibrato=0.0, vibrato_hz=6.0):
    """An oscillator whose frequency is a number or a function of time; `vibrato` in semitones.
    Square and saw waves are band-limited."""
    if kind not in ("sine", "triangle", "square", "saw"):
        raise ValueError(kind)
    fn = freq if callable(freq) else (lambda t: freq)
    out, phase, n = [], 0.0, frames(seconds)
    for i in range(n):
        t = i / SAMPLE_RATE
        hz = fn(t)
        if vibrato:
            hz *= 2 ** (vibrato * math.sin(TAU * vibrato_hz * t) / 12)
        dt = min(0.5, hz / SAMPLE_RATE)
        if kind == "sine":
            v = math.sin(TAU * phase)
        elif kind == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        elif kind == "saw":
            v = 2 * phase - 1 - _blep(phase, dt)
        else:
            v = (1.0 if phase < 0.5 else -1.0) + _blep(phase, dt) - _blep((phase + 0.5) % 1.0, dt)
        out.append(v)
        phase = (phase + dt) % 1.0
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def lowpass(buf, cutoff):
    """One-pole low-pass; `cutoff` in Hz, a number or a function of time."""
    fn = cutoff if callable(cutoff) else (lambda t: cutoff)
    out, y = [], 0.0
    for i, x in enumerate(buf):
        a = 1 - math.exp(-TAU * min(fn(i / SAMPLE_RATE), SAMPLE_RATE * 0.45) / SAMPLE_RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(buf, cutoff):
    low = lowpass(buf, cutoff)
    return [x - y for x, y in zip(buf, low)]


def bandpass(buf, centre, q=4.0):
    """State-variable band-pass; `centre` in Hz, a number or a function of time."""
    fn = centre if callable(centre) else (lambda t: centre)
    out, low, band = [], 0.0, 0.0
    damp = 1.0 / q
    for i, x in enumerate(buf):
        f = 2 * math.sin(math.pi * min(fn(i / SAMPLE_RATE), 12000.0) / SAMPLE_RATE)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def envelope(buf, attack=0.002, decay=0.2, sustain=0.0, release=0.05, hold=None):
    """Attack, exponential decay towards `sustain`, and a release over the buffer's last
    `release` seconds (or from `hold` seconds on)."""
    n = len(buf)
    a, r = max(1, frames(attack)), max(1, frames(release))
    release_at = frames(hold) if hold is not None else n - r
    out = []
    for i, x in enumerate(buf):
        t = i / SAMPLE_RATE
        if i < a:
            g = i / a
        else:
            g = sustain + (1 - sustain) * math.exp(-(t - attack) / decay) if decay > 0 else 1.0
        if i >= release_at:
            g *= max(0.0, 1 - (i - release_at) / r)
        out.append(x * g)
    return out


def decay_env(buf, seconds, attack=0.001):
    return envelope(buf, attack=attack, decay=seconds, release=0.01)


def gain(buf, g):
    return [x * g for x in buf]


def mix(*bufs):
    n = max(len(b) for b in bufs)
    out = [0.0] * n
    for b in bufs:
        for i, x in enumerate(b):
            out[i] += x
    return out


def place(buf, at_seconds, length_seconds=None):
    """`buf` delayed by `at_seconds` (silence before it)."""
    out = [0.0] * frames(at_seconds) + list(buf)
    if length_seconds is not None:
        out = (out + [0.0] * frames(length_seconds))[: frames(length_seconds)]
    return out
