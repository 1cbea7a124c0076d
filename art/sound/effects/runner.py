"""The runner: boots, servos and armour. Heard all the time, so short and soft."""
import numpy as np

from ..synth.filters import crackle, crush, drive, formants, hiss, lowpass
from ..synth.space import roomy
from ..synth.waves import curve, decay, fm, glide, later, pulse, saw, sine, swell, triangle
from .effect import Effect
from .layers import burst, clack, thump


def jump(t, pitch, seed):
    spring = triangle(t, glide(t, pitch, pitch * 2.3, 0.06)) * swell(t, 0.008, 0.04)
    air = hiss(t, glide(t, 900, 3400, 0.05), 1.6, seed) * swell(t, 0.02, 0.04)
    return 0.8 * spring + 0.55 * air + 0.6 * thump(t, 190, 90, 0.018) + 0.4 * burst(t, 2000, 0.006, seed)


def ball_jump(t):
    pitch = glide(t, 150, 520, 0.055) * (1 + 0.07 * sine(t, 36))
    return fm(t, pitch, 2, 1.8 * decay(t, 0.06)) * swell(t, 0.004, 0.06) + 0.3 * clack(t, 900)


def landing(t):
    grit = crackle(t, 500, 3000) * decay(t, 0.04)
    body = drive(thump(t, 210, 68, 0.035) + 0.8 * burst(t, 520, 0.025), 1.6)
    return body + 0.5 * grit + 0.25 * later(clack(t, 1350), 0.028)


def footstep(t):
    return thump(t, 260, 120, 0.014) + 0.7 * burst(t, 950, 0.011, 3) + 0.22 * later(burst(t, 3300, 0.012), 0.016)


def fold(t, start, end, latch):
    """Armour plates ratchet past each other while a servo runs, then lock."""
    servo = lowpass(saw(t, glide(t, start, end, 0.06)), 2200, 2) * curve(t, {0: 0, 0.015: 1, 0.09: 0.7, 0.14: 0})
    plates = sum(later(clack(t, pitch * 2.4, 0.006), 0.03 * n) for n, pitch in enumerate(np.geomspace(start, end, 4)))
    lock = 0.8 * thump(t, latch * 2, latch, 0.025) + 0.4 * clack(t, latch * 8)
    return 0.45 * servo + 0.4 * plates + later(lock, 0.12)


def kick(t):
    path = curve(t, {0: 400, 0.085: 2300, 0.25: 500})
    snap = thump(t, 240, 80, 0.035) + burst(t, 1500, 0.01)
    return hiss(t, path, 2.2) * swell(t, 0.075, 0.045) + 0.8 * later(snap, 0.07)


def death(t, pitch, stutter, seed):
    """The armour cracks, and a synthetic cry breaks up as its power runs out."""
    fall = glide(t, pitch, pitch / 9, 0.45)
    cry = formants(saw(t, fall * (1 + 0.03 * sine(t, 23))), (glide(t, 900, 350, 0.3), glide(t, 1900, 700, 0.3)), 4)
    gate = np.clip(0.6 + 3 * sine(t, glide(t, stutter, 6, 0.5)), 0, 1)
    signal = crush(drive(2 * cry + 0.25 * pulse(t, fall / 2), 2), 6200, 7) * gate * swell(t, 0.03, 0.3)
    crack = drive(thump(t, 260, 48, 0.11) + burst(t, 1700, 0.05, seed), 2.5) + 0.5 * clack(t, pitch, 0.09)
    shards = crackle(t, 160, 4200, 9, seed) * decay(t, 0.25)
    return roomy(crack + 0.8 * lowpass(signal, 5000) + 0.6 * shards, 1.0, 0.5)


EFFECTS = {
    "snd_ixla_jump01": Effect(0.2, -19, jump, (250, 1)),
    "snd_ixla_jump02": Effect(0.2, -19, jump, (275, 2)),
    "snd_ixla_jump03": Effect(0.2, -19, jump, (228, 3)),
    "snd_ixla_jumpBall": Effect(0.26, -19, ball_jump),
    "snd_ixla_jland": Effect(0.18, -20, landing),
    "snd_ixla_jland2": Effect(0.085, -25, footstep),
    "snd_ixla_intoBall": Effect(0.25, -19, fold, (760, 230, 95)),
    "snd_ixla_outBall": Effect(0.25, -19, fold, (250, 820, 210)),
    "snd_ixla_kick": Effect(0.28, -17.5, kick),
    "snd_ixla_death_01": Effect(1.25, -14, death, (740, 30, 1)),
    "snd_ixla_death_02": Effect(1.25, -14, death, (590, 21, 2)),
}
