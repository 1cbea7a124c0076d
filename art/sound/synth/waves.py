"""Oscillators, noise and envelopes.

A signal is an array of samples; a stereo one has two rows. `t` is a sound's clock, made by `clock`. Wherever a pitch
or a depth is asked for, a signal will do as well as a number.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def cycles(t, pitch):
    steps = np.broadcast_to(pitch / RATE, t.shape)
    return np.cumsum(steps) - steps


def sine(t, pitch):
    return np.sin(2 * np.pi * cycles(t, pitch))


def fm(t, pitch, ratio, depth):
    """A sine whose phase is bent by another at `ratio` times its pitch: whole ratios sing, others clang."""
    return np.sin(2 * np.pi * cycles(t, pitch) + depth * sine(t, pitch * ratio))


def saw(t, pitch, phase=0.5):
    """Each jump is rounded over two samples, which keeps high harmonics from folding back."""
    ramp = (cycles(t, pitch) + phase) % 1
    step = pitch / RATE
    return 2 * ramp - 1 + np.maximum(1 - ramp / step, 0) ** 2 - np.maximum(1 - (1 - ramp) / step, 0) ** 2


def pulse(t, pitch, width=0.5):
    return saw(t, pitch, width) - saw(t, pitch, 0)


def triangle(t, pitch):
    harmonics = [n for n in range(1, 12, 2) if n * np.max(pitch) < RATE / 2]
    return 0.8 * sum((-1) ** (n // 2) * sine(t, pitch * n) / n**2 for n in harmonics)


def ring(t, pitch, ratios, seconds):
    """Struck metal or wood: a sine for each mode, the higher ones weaker and shorter."""
    modes = [ratio for ratio in ratios if ratio * np.max(pitch) < 16000]
    return sum(sine(t, pitch * ratio) * decay(t, seconds / ratio**0.7) / ratio**0.6 for ratio in modes)


def noise(t, seed=0):
    return np.random.RandomState(seed).standard_normal(len(t))


def wander(t, rate, seed=0):
    """Drifts between -1 and 1, turning `rate` times a second."""
    turns = np.random.RandomState(seed).uniform(-1, 1, int(t[-1] * rate) + 2)
    return np.interp(t * rate, np.arange(len(turns)), turns)


def specks(t, per_second, seed=0):
    """Scattered impulses, a few of them strong: debris, sparks, drops."""
    chance, size = np.random.RandomState(seed).uniform(size=(2, len(t)))
    return (chance < per_second / RATE) * (2 * size - 1) ** 3


def decay(t, seconds):
    """Falls to about a third every `seconds`."""
    return np.exp(-t / seconds)


def swell(t, rise, fall):
    return np.minimum(t / rise, 1) ** 2 * decay(np.maximum(t - rise, 0), fall)


def glide(t, start, end, seconds):
    return end * (start / end) ** decay(t, seconds)


def curve(t, points):
    """Straight lines through {time: value}."""
    return np.interp(t, list(points), list(points.values()))


def later(signal, seconds):
    """The signal moved back in time, cut to its old length."""
    gap = min(samples(seconds), signal.shape[-1])
    moved = np.zeros_like(signal)
    moved[..., gap:] = signal[..., :signal.shape[-1] - gap]
    return moved


def faded(signal, rise, fall):
    """Starts and ends at nothing, so that it cannot click."""
    t = np.arange(signal.shape[-1]) / RATE
    edges = np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)
    return signal * np.sin(edges * np.pi / 2) ** 2
