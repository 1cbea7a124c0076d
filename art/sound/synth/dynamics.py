"""Loudness as the ear weighs it, and what keeps it in bounds."""
import numpy as np

from .filters import shaped
from .waves import RATE, clock, curve, gain, samples

BLOCK = samples(0.01)
TENTH = samples(0.1)


def decibels(power):
    return 10 * np.log10(np.maximum(power, 1e-12))


def _ear(frequency):
    """K-weighting: the deep bass counts for less, the treble for 4 dB more."""
    treble = (frequency / 1682) ** 4
    return frequency**2 / (frequency**2 + 38**2) * np.sqrt((1 + 2.51 * treble) / (1 + treble))


def _blocks(signal):
    return np.pad(signal, (0, -len(signal) % BLOCK)).reshape(-1, BLOCK)


def heard_power(signal, seconds):
    """Weighted power over a sliding window, every 10 ms."""
    power = 0.853 * sum(shaped(channel, _ear) ** 2 for channel in np.atleast_2d(signal))
    width = samples(seconds) // BLOCK
    return np.convolve(_blocks(power).mean(axis=1), np.ones(width) / width, "same")


def loudness(signal):
    """In LUFS, over the whole sound; its rests do not count."""
    power = heard_power(signal, 0.4)
    power = power[power > power.max() * 1e-5]
    return decibels(power[power > power.mean() / 10].mean())


def punch(signal):
    """The loudness of the loudest tenth of a second, which is how short sounds are compared."""
    return decibels(heard_power(signal, 0.1).max())


def limited(signal, ceiling):
    """Turns the level down smoothly just ahead of every peak over `ceiling` dB. The two ends count as joined."""
    peaks = _blocks(np.abs(np.atleast_2d(signal)).max(axis=0)).max(axis=1)
    allowed = np.minimum(1, gain(ceiling) / np.maximum(peaks, 1e-9))
    recovery = np.linspace(0, 1, 9)
    level = np.min([np.roll(allowed + (1 - allowed) * share, age) for age, share in enumerate(recovery)], axis=0)
    edges = np.minimum(level, np.roll(level, 1))
    count = signal.shape[-1]
    return signal * np.interp(np.arange(count), np.arange(len(edges)) * BLOCK, edges, period=count)


def ducking(count, times, seconds):
    """A side-chain signal: 1 at each of `times`, easing back to 0 within `seconds`."""
    dip = curve(clock(seconds), {0: 0, 0.006: 1, seconds / 4: 0.85, seconds * 0.6: 0.25, seconds: 0})
    out = np.zeros(count, np.float32)
    for time in times:
        span = out[round(time * RATE):][:len(dip)]
        np.maximum(span, dip[:len(span)], out=span)
    return out


def rested(signal, seconds, floor=-50):
    """Ends a sound `seconds` after it last falls under `floor` dB, in tenths of a second, so that a long last rest is
    cut short. The kept rest fades out over its second half, so that the last sound still dies away."""
    power = np.add.reduceat((np.atleast_2d(signal) ** 2).mean(axis=0), np.arange(0, signal.shape[-1], TENTH)) / TENTH
    heard = np.flatnonzero(decibels(power) >= floor)
    end = (heard[-1] + 1) * TENTH + samples(seconds) if len(heard) else 0
    if not 0 < end < signal.shape[-1]:
        return signal
    fade = samples(seconds / 2)
    return signal[..., :end] * np.concatenate([np.ones(end - fade), np.cos(np.linspace(0, np.pi / 2, fade)) ** 2])
