"""Weather, and the noise that the game is born from."""
import numpy as np

from ..synth.filters import crackle, crush, drive, hiss, lowpass
from ..synth.space import roomy
from ..synth.waves import curve, decay, glide, hertz, later, ring, saw, sine, swell, wander
from .effect import Effect
from .layers import thump

SPHERE_OPENS = 2.75


def rain(t):
    sheet = hiss(t, 3600, 0.45, 1) * (1 + 0.15 * wander(t, 0.8, 1)) + 0.55 * hiss(t, 700, 0.5, 2)
    drops = sum(crackle(t, rate, pitch, q, pitch) for rate, pitch, q in
                ((500, 5200, 1), (120, 2700, 3), (14, 1700, 22), (9, 1150, 28)))
    return 0.3 * sheet + 0.6 * drops + 0.08 * hiss(t, 160, 0.7, 3)


def thunder(t):
    tear = hiss(t, glide(t, 2200, 350, 0.4), 0.6, 1) * wander(t, 38, 1) ** 2 * swell(t, 0.05, 0.45)
    rolls = sum(later(hiss(t, glide(t, pitch * 3, pitch, 0.3), 0.7, pitch) * swell(t, 0.09, 0.75), start) * size
                for start, pitch, size in ((0.12, 105, 1), (0.75, 84, 0.75), (1.6, 96, 0.5), (2.7, 66, 0.35)))
    return roomy(drive(1.2 * tear + rolls * (1 + 0.55 * wander(t, 11, 2)), 1.4), 2.8, 0.9)


def sphere(t):
    """Static tunes in until the sphere opens, then clears into a chord that is gone before the sphere is."""
    gather = curve(t, {0: 0.1, 1.5: 0.4, SPHERE_OPENS - 0.1: 1, SPHERE_OPENS: 0})
    tuning = np.minimum(t / SPHERE_OPENS, 1)
    static = crush(hiss(t, 250 * 14**tuning, 2.5), 7000, 8) * np.clip(1 + 1.5 * wander(t, 17), 0.15, 1)
    carrier = sum(saw(t, hertz(note) * 2 ** (tuning - 1)) for note in (38, 45, 50.1))
    carrier = lowpass(carrier, 200 * 12**tuning, 3) * (0.7 + 0.3 * sine(t, 4 + 22 * tuning**2))
    chord = sum(ring(t, hertz(note), (1, 2.005, 3.01), 1.0) for note in (62, 69, 76, 81))
    opening = 1.3 * thump(t, 130, 37, 0.55) + 0.2 * chord + hiss(t, glide(t, 5000, 500, 0.5), 1, 4) * decay(t, 0.35)
    return roomy((0.7 * lowpass(static, 7000) + 0.3 * carrier) * gather + later(opening, SPHERE_OPENS), 2.6, 0.8)


EFFECTS = {
    "sfx_rain": Effect(10, -28, rain, looped=True),
    "sfx_thunder": Effect(5.5, -19, thunder),
    "sfx_env_intronoise": Effect(6, -16, sphere),
}
