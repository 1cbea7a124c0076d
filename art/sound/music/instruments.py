"""The band. Each plays `(t, pitch, force)`: a harder note is brighter. The mixer sets how loud each one is."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

from ..synth.filters import crush, drive, formants, highpass, hiss, ladder, lowpass
from ..synth.space import panned
from ..synth.waves import clock, curve, decay, faded, fm, glide, hertz, pulse, ring, saw, sine, triangle, wander


@dataclass(frozen=True)
class Instrument:
    tone: Callable
    attack: float
    release: float

    def play(self, note, seconds, force, slide):
        t = clock(seconds + self.release)
        pitch = hertz(note + slide * decay(t, 0.035))
        letting_go = decay(np.maximum(t - seconds, 0), self.release / 3)
        return force * faded(self.tone(t, pitch, force) * letting_go, self.attack, self.release / 2)

    def __reduce__(self):
        """Sent to another process by name."""
        return self.tone.__name__


def instrument(attack=0.003, release=0.04):
    return lambda tone: Instrument(tone, attack, release)


def _vibrato(t, pitch, depth=0.007):
    """Comes in late, as a singer's does."""
    return pitch * (1 + depth * sine(t, 5.4) * curve(t, {0.15: 0, 0.5: 1}))


def _ensemble(t, pitch, detune):
    """Five saws, slightly out of tune with each other and spread from left to right."""
    players = ((-1, -0.9), (-0.42, 0.5), (0, 0), (0.37, -0.5), (0.93, 0.9))
    return sum(panned(saw(t, pitch * (1 + detune * off), pitch[0] * (n + 1) % 1), side)
               for n, (off, side) in enumerate(players)) / 3


# Basses

@instrument(attack=0.008, release=0.07)
def sub_bass(t, pitch, force):
    """The overtones are for small speakers."""
    tone = 0.7 * sine(t, pitch) + 0.6 * ladder(saw(t, pitch), 420 * force)
    return drive(tone + 0.25 * sine(t, pitch * 2), 0.8) * (0.6 + 0.4 * decay(t, 0.4))


@instrument(release=0.025)
def saw_bass(t, pitch, force):
    edge = ladder(saw(t, pitch) + 0.5 * pulse(t, pitch * 2.004, 0.4), glide(t, 2600 * force**2, 380, 0.08), 1.4)
    return (edge + 0.5 * sine(t, pitch)) * (0.35 + 0.65 * decay(t, 0.13))


@instrument(release=0.03)
def slap_bass(t, pitch, force):
    body = fm(t, pitch, 1, 0.9 + 3 * force * decay(t, 0.08)) + 0.3 * fm(t, pitch, 7, 1.5) * decay(t, 0.03)
    return (body + 0.5 * sine(t, pitch)) * decay(t, 0.5)


@instrument(release=0.02)
def acid_bass(t, pitch, force):
    squelch = ladder(saw(t, pitch), glide(t, 350 + 1700 * force**3, 200 + 250 * force, 0.09), 5.5)
    return (drive(highpass(squelch, pitch[-1] * 2.5), 2.2) + 0.55 * sine(t, pitch)) * (0.5 + 0.5 * decay(t, 0.12))


@instrument(attack=0.01, release=0.06)
def growl_bass(t, pitch, force):
    beating = drive(saw(t, pitch * 0.992) + saw(t, pitch * 1.008), 1.6)
    growl = ladder(beating, force * curve(t, {0: 450, 0.35: 1300, 1.2: 420}), 1.5)
    return 0.9 * highpass(growl, pitch[-1] * 2.5) + 0.7 * sine(t, pitch)


@instrument(release=0.03)
def gulp_bass(t, pitch, force):
    """Opens and shuts like a mouth, five times a second."""
    jaw = 0.5 - 0.5 * np.cos(2 * np.pi * 5 * t + 0.9)
    chew = formants(saw(t, pitch) + pulse(t, pitch * 1.006, 0.3), (280 + 520 * jaw * force, 700 + 900 * jaw), 4)
    return 0.6 * lowpass(drive(chew, 4), 4000) + 0.7 * sine(t, pitch)


@instrument(release=0.015)
def chip_bass(t, pitch, force):
    stairs = np.round(triangle(t, pitch) * 7) / 7
    return lowpass(0.7 * stairs + 0.6 * force * pulse(t, pitch, 0.2) * decay(t, 0.2), 3000)


# Chords

@instrument(attack=0.5, release=1.0)
def warm_pad(t, pitch, force):
    return lowpass(_ensemble(t, pitch, 0.005), 1250 * force)


@instrument(attack=0.12, release=0.5)
def strings(t, pitch, force):
    return lowpass(_ensemble(t, pitch, 0.008), 3400 * force)


@instrument(attack=0.45, release=0.9)
def choir(t, pitch, force):
    throats = _ensemble(t, _vibrato(t, pitch, 0.004), 0.006)
    return formants(throats, (560 * force**0.5, 960, 2650), 3.5) + 0.3 * lowpass(throats, 1100)


@instrument(attack=0.9, release=1.6)
def glass_pad(t, pitch, force):
    return np.array([fm(t, pitch * detune, 3, force * (0.7 + 0.5 * wander(t, 0.7, side)))
                     for side, detune in enumerate((0.998, 1.002))])


@instrument(release=0.09)
def stab(t, pitch, force):
    return lowpass(_ensemble(t, pitch, 0.007), glide(t, 5200 * force**2, 650, 0.09), 1.5) * decay(t, 0.22)


@instrument(release=0.05)
def organ(t, pitch, force):
    bars = sum(share * sine(t, pitch * n) for n, share in ((1, 1), (2, 0.55), (3, 0.3), (4, 0.2), (6, 0.1 * force)))
    return panned(bars + 0.7 * sine(t, pitch * 3) * decay(t, 0.06), 0.4 * sine(t, 6.2))


@instrument(release=0.25)
def keys(t, pitch, force):
    tine = fm(t, pitch, 1, 0.4 + 1.6 * force * decay(t, 0.45)) + 0.12 * sine(t, pitch * 7) * decay(t, 0.05)
    return panned((tine + 0.6 * sine(t, pitch)) * decay(t, 1.3), 0.35 * sine(t, 3.1))


@instrument(release=0.25)
def worn_keys(t, pitch, force):
    """The keys, off a stretched tape and through a bad converter."""
    return lowpass(crush(keys.tone(t, pitch * (1 + 0.003 * sine(t, 0.9)), force), 5512.5, 16), 5200)


# Struck and plucked

@instrument(release=0.12)
def pluck(t, pitch, force):
    string = saw(t, pitch) + 0.5 * pulse(t, pitch * 1.004, 0.35)
    return lowpass(string, glide(t, 6500 * force**2, pitch * 1.3, 0.06), 1.6) * decay(t, 0.2)


@instrument(release=1.2)
def bell(t, pitch, force):
    shimmer = fm(t, pitch * 1.002, 3.5, 1.1 * force * decay(t, 0.25)) * decay(t, 0.4)
    return ring(t, pitch, (1, 2, 4), 0.9) + 0.45 * shimmer


@instrument(release=0.6)
def kalimba(t, pitch, force):
    tine = fm(t, pitch, 2, 1.1 * force * decay(t, 0.25)) * decay(t, 0.42)
    return tine + 0.35 * sine(t, pitch * 5.9) * decay(t, 0.03)


@instrument(release=0.3)
def marimba(t, pitch, force):
    return ring(t, pitch, (1, 3.98, 9.2), 0.17) + 0.2 * force * hiss(t, 1500) * decay(t, 0.005)


@instrument(release=0.03)
def blip(t, pitch, force):
    return lowpass(pulse(t, pitch, 0.25), 6500 * force) * decay(t, 0.075)


# Leads

@instrument(attack=0.008, release=0.12)
def saw_lead(t, pitch, force):
    sung = _vibrato(t, pitch)
    tone = saw(t, sung) + 0.45 * saw(t, sung * 1.005, 0.3) + 0.35 * pulse(t, sung / 2)
    return ladder(tone, glide(t, 5500 * force, 2700 * force, 0.2), 1.1) * (0.75 + 0.25 * decay(t, 0.15))


@instrument(attack=0.006, release=0.16)
def wide_lead(t, pitch, force):
    sung = _vibrato(t, pitch, 0.005)
    return lowpass(_ensemble(t, sung, 0.008) + 0.5 * saw(t, sung), 4600 * force) * (0.7 + 0.3 * decay(t, 0.15))


@instrument(release=0.04)
def chip_lead(t, pitch, force):
    tone = pulse(t, _vibrato(t, pitch, 0.012), 0.32 + 0.14 * sine(t, 1.3))
    return lowpass(tone, 5200 * force) * (0.6 + 0.4 * decay(t, 0.1))


@instrument(attack=0.006, release=0.08)
def reed(t, pitch, force):
    return fm(t, _vibrato(t, pitch), 2, force * (1.3 + 1.2 * decay(t, 0.1))) * (0.7 + 0.3 * decay(t, 0.2))


@instrument(attack=0.006, release=0.07)
def snarl(t, pitch, force):
    sung = _vibrato(t, pitch, 0.016)
    return ladder(drive(saw(t, sung) + fm(t, sung, 3, 2.2 * decay(t, 0.3)), 2.5), 3200 * force, 1.8)


@instrument(attack=0.06, release=0.22)
def flute(t, pitch, force):
    breath = hiss(t, pitch[-1] * 3, 2.5) * (0.07 + 0.2 * decay(t, 0.08))
    return (fm(t, _vibrato(t, pitch), 1, 0.7 * force) + breath) * (0.7 + 0.3 * decay(t, 0.8))


@instrument(attack=0.025, release=0.16)
def singer(t, pitch, force):
    """Every note is a "wah"."""
    throat = saw(t, _vibrato(t, pitch, 0.011))
    mouth = (glide(t, 330, 800, 0.06), glide(t, 650, 1250, 0.06), 2800)
    return formants(throat, mouth, 3) + 0.4 * force * lowpass(throat, 700)
