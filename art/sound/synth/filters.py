"""Two-pole filters, whose cutoff may move, and distortion."""
import numpy as np

from .waves import RATE, noise, samples, specks

FLAT = 0.707


def fast_length(count):
    """The least length from `count` up that the Fourier transform is quick at."""
    return min(odd << (-(-count // odd) - 1).bit_length() for odd in (1, 3, 5, 9, 15))


def shaped(signal, response):
    """Applies a fixed filter, given as its complex gain at each frequency."""
    count = signal.shape[-1]
    length = fast_length(count + samples(0.2))
    spectrum = np.fft.rfft(signal, length) * response(np.fft.rfftfreq(length, 1 / RATE))
    return np.fft.irfft(spectrum, length)[..., :count]


def _swept(signal, cutoff, q, mix):
    """A state-variable filter, sample by sample."""
    if signal.ndim > 1:
        return np.array([_swept(channel, cutoff, q, mix) for channel in signal])
    tuning = np.tan(np.pi * np.clip(cutoff, 10, 19000) / RATE)
    damping = 1 / q
    low_share, band_share, high_share = mix
    first = second = 0.0
    out = []
    for sample, g in zip(signal.tolist(), tuning.tolist()):
        high = (sample - (damping + g) * first - second) / (1 + g * (damping + g))
        band = g * high + first
        low = g * band + second
        first, second = band + g * high, low + g * band
        out.append(low_share * low + band_share * band + high_share * high)
    return np.array(out)


def _two_pole(signal, cutoff, q, mix):
    if np.ndim(cutoff):
        return _swept(signal, cutoff, q, mix)

    def response(frequency):
        s = 1j * np.tan(np.pi * frequency / RATE) / np.tan(np.pi * min(cutoff, 19000) / RATE)
        return (mix[0] + mix[1] * s + mix[2] * s * s) / (1 + s / q + s * s)

    return shaped(signal, response)


def lowpass(signal, cutoff, q=FLAT):
    return _two_pole(signal, cutoff, q, (1, 0, 0))


def bandpass(signal, centre, q=1.0):
    return _two_pole(signal, centre, q, (0, 1 / q, 0))


def highpass(signal, cutoff, q=FLAT):
    return _two_pole(signal, cutoff, q, (0, 0, 1))


def ladder(signal, cutoff, q=FLAT):
    """A low-pass twice as steep."""
    return lowpass(lowpass(signal, cutoff, q), cutoff * 1.4)


def formants(signal, centres, q=7):
    """A mouth: two or three resonances make a vowel."""
    return sum(bandpass(signal, centre, q) * share for centre, share in zip(centres, (1, -0.7, 0.4)))


def full_scale(signal):
    return signal / np.abs(signal).max()


def hiss(t, centre, q=1.0, seed=0):
    """A band of noise, nearly as loud as a sine wherever it lies."""
    band = bandpass(lowpass(noise(t, seed), centre * 2.5), centre, q)
    return 0.5 * band / band.std()


def crackle(t, per_second, centre, q=1.5, seed=0):
    return full_scale(bandpass(specks(t, per_second, seed), centre, q))


def drive(signal, amount):
    return np.tanh(signal * amount) / np.tanh(amount)


def crush(signal, rate, levels):
    """A bad converter: holds each sample too long and rounds it coarsely."""
    held = (np.floor(np.arange(signal.shape[-1]) * rate / RATE) * RATE / rate).astype(int)
    return np.round(signal[..., held] * levels) / levels
