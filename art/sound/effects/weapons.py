"""A voice for each weapon. The body of a shot is over before the weapon can fire again."""
import numpy as np

from ..synth.filters import bandpass, crackle, drive, highpass, hiss, lowpass
from ..synth.space import roomy
from ..synth.waves import curve, decay, fm, glide, later, pulse, ring, saw, sine, swell, triangle, wander
from .effect import Effect
from .layers import STEEL, burst, clack, thump


def drone_throw(t, pitch):
    rotor = 0.6 + 0.4 * sine(t, glide(t, 22, 55, 0.12))
    whirr = fm(t, glide(t, pitch, pitch * 2.1, 0.12), 1.5, 1.3) * rotor * swell(t, 0.05, 0.11)
    air = hiss(t, glide(t, 700, 2600, 0.06), 2, pitch) * swell(t, 0.04, 0.05)
    return 0.7 * whirr + 0.6 * air + 0.4 * clack(t, pitch * 3)


def drone_catch(t):
    chirps = later(triangle(t, 1175) * decay(t, 0.025), 0.04) + later(triangle(t, 1760) * decay(t, 0.04), 0.1)
    return 0.7 * clack(t, 1050) + 0.8 * thump(t, 330, 150, 0.02) + 0.6 * chirps


def nail(t, pitch, seed):
    shot = drive(thump(t, 420, 115, 0.02) + burst(t, pitch * 1.4, 0.013, seed), 2.2)
    return shot + 0.22 * ring(t, pitch, STEEL, 0.022) + 0.2 * later(burst(t, 5200, 0.012, seed), 0.03)


def jet_cannon(t):
    barrel = drive(thump(t, 330, 80, 0.035) + 0.8 * burst(t, 1300, 0.02), 2.5)
    barrel += 0.3 * lowpass(pulse(t, glide(t, 2000, 260, 0.025), 0.3), 5000) * decay(t, 0.03)
    return barrel + 0.75 * later(barrel, 0.042)


def spray(t):
    blast = 1.2 * thump(t, 220, 52, 0.075) + hiss(t, glide(t, 3200, 450, 0.08), 0.5) * decay(t, 0.08)
    pellets = crackle(t, 900, 3800) * decay(t, 0.06)
    slide = hiss(t, 1900, 2, 5) * swell(t, 0.04, 0.008)
    pump = later(clack(t, 720) + 0.4 * slide, 0.38) + later(clack(t, 1080) + thump(t, 260, 160, 0.012), 0.52)
    return roomy(drive(blast, 3) + 0.7 * pellets, 0.6, 0.5) + 0.3 * pump


def launcher(t):
    """A hollow tube coughs up a mine or a blade."""
    tube = fm(t, glide(t, 120, 290, 0.035), 1, 1.6 * decay(t, 0.04)) * swell(t, 0.004, 0.06)
    cough = hiss(t, 620, 5) * decay(t, 0.06) + 0.6 * burst(t, 2400, 0.012)
    return roomy(drive(tube + 0.6 * cough + thump(t, 200, 60, 0.04), 1.4), 0.4, 0.3) + 0.2 * later(clack(t, 830), 0.2)


def rocket(t):
    flame = hiss(t, curve(t, {0: 450, 0.13: 2100, 0.95: 600}), 1.1) * (1 + 0.5 * wander(t, 90)) * swell(t, 0.07, 0.24)
    roar = hiss(t, 170, 1, 2) * swell(t, 0.03, 0.2) + 0.8 * crackle(t, 260, 2600) * swell(t, 0.05, 0.25)
    return drive(thump(t, 190, 50, 0.06) + burst(t, 1200, 0.018), 2) + 0.8 * flame + 0.6 * roar


def plasma(t, pitch):
    fall = glide(t, pitch, pitch / 8, 0.055)
    bolt = fm(t, fall, 0.5, 3 * decay(t, 0.07)) + 0.5 * lowpass(saw(t, fall * 1.02), fall * 4, 4)
    return bolt * swell(t, 0.002, 0.055) + 0.6 * thump(t, 240, 90, 0.03)


def rail(t):
    """A whip crack, the rails ringing, and the capacitors whining back up."""
    whip = sine(t, glide(t, 7000, 130, 0.03)) * decay(t, 0.07)
    crack = drive(burst(t, 3800, 0.03) + whip + 0.7 * thump(t, 150, 42, 0.13), 3)
    beam = sum(saw(t, glide(t, 210, 104, 0.25) * detune) for detune in (1, 1.012, 2.007))
    beam = bandpass(beam, glide(t, 6000, 500, 0.25), 3) * decay(t, 0.3)
    rails = ring(t, glide(t, 1560, 1400, 0.4), STEEL, 0.35)
    recharge = triangle(t, glide(t, 300, 4200, 1.1)) * curve(t, {0.6: 0, 1.35: 1, 1.7: 0})
    return roomy(crack + 1.5 * beam + 0.22 * rails, 1.3, 0.6) + 0.03 * recharge


def saw_in_air(t):
    spin = glide(t, 400, 310, 0.5)
    teeth = bandpass(saw(t, spin) + saw(t, spin * 1.507), 2700, 1.6) * (0.65 + 0.35 * sine(t, glide(t, 31, 17, 0.6)))
    return (teeth + 0.12 * sine(t, spin * 7.1) + 0.15 * hiss(t, 4500, 3)) * swell(t, 0.06, 0.4)


def saw_bounce(t):
    ricochet = sine(t, glide(t, 3100, 1700, 0.09)) * swell(t, 0.01, 0.05)
    return ring(t, 1130, STEEL, 0.06) + 0.4 * ricochet + burst(t, 4000, 0.012) + 0.6 * thump(t, 400, 220, 0.012)


def blitz(t, hum, seed):
    arc = saw(t, hum * 2 ** (0.6 * wander(t, 70, seed))) * (1 + 0.8 * hiss(t, 2800, 0.7, seed))
    arc = drive(highpass(arc, 500), 3) * np.clip(0.8 + wander(t, 55, seed + 9), 0.1, 1) * decay(t, 0.1)
    sparks = crackle(t, 420, 4800, 1, seed) * decay(t, 0.13)
    strike = fm(t, glide(t, 3600, 500, 0.015), 1.41, 2) * decay(t, 0.025) + thump(t, 200, 70, 0.04)
    return lowpass(arc + sparks + 0.7 * strike, 8000)


EFFECTS = {
    "snd_ixla_shot_drone01": Effect(0.45, -18, drone_throw, (330,)),
    "snd_ixla_shot_drone02": Effect(0.45, -18, drone_throw, (370,)),
    "snd_ixla_shot_drone_catch": Effect(0.26, -19, drone_catch),
    "snd_ixla_shot_nail_n0": Effect(0.105, -19.5, nail, (1750, 1)),
    "snd_ixla_shot_nail_n1": Effect(0.105, -19.5, nail, (1900, 2)),
    "snd_ixla_shot_nail_n2": Effect(0.105, -19.5, nail, (1620, 3)),
    "snd_ixla_shot_nail": Effect(0.19, -19.5, jet_cannon),
    "snd_ixla_shot_sg": Effect(0.75, -14, spray),
    "snd_ixla_shot_prox": Effect(0.38, -16, launcher),
    "snd_ixla_shot_rox": Effect(0.95, -15.5, rocket),
    "snd_ixla_shot_plasma01": Effect(0.22, -18, plasma, (1900,)),
    "snd_ixla_shot_plasma02": Effect(0.22, -18, plasma, (1680,)),
    "snd_ixla_shot_rail_n0": Effect(1.75, -13.5, rail),
    "snd_ixla_shot_sawAir": Effect(1.1, -22, saw_in_air),
    "snd_ixla_shot_sawBounce": Effect(0.24, -22, saw_bounce),
    "snd_ixla_shot_blz01": Effect(0.38, -17, blitz, (118, 1)),
    "snd_ixla_shot_blz02": Effect(0.38, -17, blitz, (141, 2)),
}
