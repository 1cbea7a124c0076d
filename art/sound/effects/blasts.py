"""Explosions. A big one sets off four medium ones within a second, so each leaves room for the others."""
from ..synth.filters import crackle, crush, drive, hiss, lowpass
from ..synth.space import roomy
from ..synth.waves import decay, fm, glide, later, pulse, swell, wander
from .effect import Effect
from .layers import burst, thump


def explosion(t, size, seed):
    boom = thump(t, 170, 62 - 11 * size, 0.11 * size)
    fire = hiss(t, glide(t, 2600, 330 / size, 0.11 * size), 0.5, seed) * decay(t, 0.15 * size)
    fire *= 1 + 0.5 * wander(t, 45, seed)
    rumble = hiss(t, 85, 1, seed + 10) * swell(t, 0.06, 0.27 * size)
    debris = crackle(t, 130, 2300, 2, seed) + 0.7 * crackle(t, 60, 800, 4, seed + 20)
    body = drive(0.9 * boom + 1.1 * fire + 0.7 * burst(t, 2800, 0.018, seed), 2.2)
    return roomy(body + 0.4 * rumble + 0.4 * debris * swell(t, 0.14, 0.24 * size), 0.8 * size, 0.45)


def glitch_burst(t):
    """A bubble of bad data pops and scatters in falling blips."""
    blips = sum(later(pulse(t, pitch, 0.3) * swell(t, 0.002, 0.016), 0.034 * n) * 0.8**n
                for n, pitch in enumerate((2093, 1245, 1661, 831, 1109, 554, 740, 370)))
    pop = fm(t, glide(t, 1100, 75, 0.04), 1.41, 3 * decay(t, 0.06)) * decay(t, 0.08)
    return roomy(pop + lowpass(0.5 * blips + 0.5 * crush(burst(t, 1800, 0.07), 4200, 6), 6500), 0.5, 0.4)


EFFECTS = {
    "snd_fx_xplosionMed": Effect(1.05, -16.5, explosion, (1.0, 1)),
    "snd_fx_xplosionMed1": Effect(1.0, -16.5, explosion, (0.85, 2)),
    "snd_fx_xplosionMed2": Effect(1.15, -16.5, explosion, (1.15, 3)),
    "snd_fx_xplosionBig1": Effect(1.6, -14.5, explosion, (1.9, 4)),
    "snd_fx_xplosionBig2": Effect(1.6, -14.5, explosion, (2.2, 5)),
    "snd_fx_burstBlip_med": Effect(0.55, -19, glitch_burst),
}
