"""Where a sound is: panning, echo, reverb, and closing it into a loop."""
import numpy as np

from .filters import fast_length, highpass, lowpass
from .waves import clock, decay, faded, later, noise


def panned(signal, position):
    """Stereo, from -1 (left) to 1 (right), equally loud everywhere."""
    angle = (position + 1) * np.pi / 4
    return signal * (np.sqrt(2) * np.vstack([np.cos(angle), np.sin(angle)])).astype(signal.dtype)


def echoes(stereo, seconds, feedback=0.5):
    """The repeats alone, bouncing from side to side."""
    dull = highpass(lowpass(stereo.mean(axis=0), 3200), 280)
    out = np.zeros_like(stereo)
    for repeat in range(7):
        out[repeat % 2] += later(dull, seconds * (repeat + 1)) * feedback**repeat
    return out


def _room(seconds, seed):
    """A room's answer to a click: noise that dies by 60 dB in `seconds`, the highs first."""
    t = clock(seconds)
    air = noise(t, seed)
    tail = lowpass(air, 1800) * decay(t, seconds / 6.9)
    tail -= 0.5 * highpass(lowpass(air, 7000), 1800) * decay(t, seconds / 13)
    tail = later(faded(highpass(tail, 200), 0.012, seconds / 4), 0.015)
    return 0.4 * tail / np.sqrt(np.sum(tail**2))


def reverb(signal, seconds, seed=100):
    """The room's answer alone; each channel has its own."""
    if signal.ndim > 1:
        return np.array([reverb(channel, seconds, seed + side) for side, channel in enumerate(signal)])
    room = _room(seconds, seed)
    length = fast_length(len(signal) + len(room))
    return np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(room, length), length)[:len(signal)]


def roomy(signal, seconds, amount):
    return signal + amount * reverb(signal, seconds)


def wrapped(signal, count):
    """A loop of `count` samples: what rings on past its end sounds over its start."""
    loop = signal[..., :count].copy()
    loop[..., :signal.shape[-1] - count] += signal[..., count:]
    return loop


def _after_rest(sound):
    """How many of the last few milliseconds come after the quietest moment among them."""
    ending = np.abs(np.atleast_2d(sound)[:, -1200:]).max(axis=0)
    return len(ending) - 1 - np.argmin(ending[1:] + ending[:-1])


def cut_at_rest(loop):
    """Turns a loop back by a few milliseconds to start near zero, so that its first playing does not click."""
    return np.roll(loop, _after_rest(loop), axis=-1)


def ended_at_rest(sound):
    """Cut short by a few milliseconds to end near zero, so that it does not stop with a click."""
    return sound[..., :sound.shape[-1] - _after_rest(sound)]
