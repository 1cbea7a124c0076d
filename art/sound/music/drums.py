"""Drums, and the kits that the tracks choose from."""
from dataclasses import dataclass
from typing import Callable

from ..synth.dynamics import punch
from ..synth.filters import crackle, crush, drive, highpass, hiss, lowpass
from ..synth.space import panned
from ..synth.waves import clock, decay, faded, gain, glide, later, pulse, ring, sine, swell


@dataclass(frozen=True)
class Drum:
    """`level` is its loudness against the other drums of the kit."""
    seconds: float
    level: float
    pan: float
    recipe: Callable
    settings: tuple = ()

    def hit(self):
        sound = faded(self.recipe(clock(self.seconds), *self.settings), 0.0005, self.seconds / 3)
        return panned(sound * gain(self.level - punch(sound)), self.pan)


def kick(t, pitch, seconds, grit):
    body = sine(t, pitch * (1 + 1.4 * decay(t, 0.028) + 5 * decay(t, 0.005))) * decay(t, seconds)
    return drive(body, grit) + 0.1 * grit * hiss(t, 3000) * decay(t, 0.004)


def snare(t, pitch, seconds):
    shell = ring(t, glide(t, pitch * 1.5, pitch, 0.008), (1, 1.74), 0.04)
    wires = hiss(t, 4200, 0.5, 1) * decay(t, seconds) + 0.6 * hiss(t, 1300, 1, 2) * decay(t, seconds * 0.6)
    return drive(0.7 * shell + wires, 2)


def clap(t):
    hands = sum(later(decay(t, 0.005), delay) for delay in (0, 0.009, 0.019)) + later(decay(t, 0.06), 0.027)
    return drive((hiss(t, 1250, 1.6, 3) + 0.5 * hiss(t, 3600, 1, 4)) * hands, 2)


def cymbal(t, seconds, lowest):
    metal = sum(pulse(t, pitch) for pitch in (317, 431, 563, 709, 853, 1187))
    return lowpass(highpass(highpass(0.25 * metal + hiss(t, 9000, 0.5, 5), lowest), lowest), 12500) * decay(t, seconds)


def shaker(t):
    return hiss(t, 6800, 1.8, 6) * swell(t, 0.012, 0.022)


def tom(t, pitch, seconds):
    skin = ring(t, glide(t, pitch * 1.6, pitch, 0.035), (1, 1.5), seconds)
    return drive(skin + 0.4 * hiss(t, 1400) * decay(t, 0.012), 1.5)


def block(t, pitch, seconds):
    return ring(t, pitch, (1, 2.76, 4.1), seconds) + 0.4 * hiss(t, 3500) * decay(t, 0.003)


def drip(t, pitch):
    return sine(t, glide(t, pitch, pitch * 2.4, 0.045)) * swell(t, 0.002, 0.022)


def dust(t):
    return crackle(t, 45, 3200, 0.8)


def crushed(t, rate, recipe, *settings):
    return lowpass(crush(recipe(t, *settings), rate, 12), 9000)


CLUB = {
    "kick": Drum(0.3, 0, 0, kick, (50, 0.085, 1.8)),
    "snare": Drum(0.3, -2, 0, snare, (185, 0.07)),
    "clap": Drum(0.3, -4, 0.1, clap),
    "hat": Drum(0.08, -14, 0.3, cymbal, (0.016, 6500)),
    "open": Drum(0.28, -11, 0.3, cymbal, (0.075, 6000)),
    "crash": Drum(2.4, -7, -0.3, cymbal, (0.6, 3300)),
    "shaker": Drum(0.1, -15, -0.45, shaker),
    "rim": Drum(0.08, -11, -0.25, block, (830, 0.011)),
    "high": Drum(0.35, -4, -0.4, tom, (165, 0.08)),
    "low": Drum(0.45, -3, 0.4, tom, (104, 0.11)),
}
BREAKS = CLUB | {
    "kick": Drum(0.18, -1, 0, kick, (58, 0.05, 2.4)),
    "snare": Drum(0.2, -1, 0, snare, (235, 0.048)),
}
FACTORY = CLUB | {
    "kick": Drum(0.3, 0, 0, kick, (47, 0.07, 4)),
    "snare": Drum(0.4, -1, 0, snare, (160, 0.1)),
    "rim": Drum(0.25, -10, -0.35, block, (466, 0.05)),
}
CHIP = CLUB | {
    "kick": Drum(0.22, 0, 0, crushed, (7350, kick, 54, 0.07, 3)),
    "snare": Drum(0.25, -2, 0, crushed, (6300, snare, 210, 0.065)),
    "high": Drum(0.2, -5, -0.4, crushed, (4410, tom, 260, 0.06)),
    "low": Drum(0.25, -4, 0.4, crushed, (4410, tom, 150, 0.07)),
}
DUSTY = CLUB | {
    "kick": Drum(0.4, 0, 0, kick, (48, 0.11, 1.4)),
    "snare": Drum(0.35, -3, 0, crushed, (8820, snare, 170, 0.075)),
    "dust": Drum(3.0, -22, 0, dust),
}
CAVE = CLUB | {
    "kick": Drum(0.6, 0, 0, kick, (46, 0.15, 0.8)),
    "high": Drum(0.3, -5, -0.5, tom, (233, 0.06)),
    "low": Drum(0.7, -2, 0.3, tom, (87, 0.17)),
    "crash": Drum(3.5, -13, 0.2, cymbal, (0.9, 2200)),
    "drip": Drum(0.14, -9, -0.65, drip, (740,)),
    "drop": Drum(0.14, -9, 0.65, drip, (1110,)),
}
