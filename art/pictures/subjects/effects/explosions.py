"""Fireballs, what they throw, and the flashes that mark a death."""
import numpy as np

from pictures.kit.bursts import braked, middle, polar, ray, scattered_angles, shock_burst, towards
from pictures.kit.canvas import blank, dice, ellipse, line, paste, polygon, reduced, shifted, strip
from pictures.kit.palette import CRIMSON, CYAN, FIRE, STEEL, VIOLET, WHITE, faded

HEAT = (STEEL[0], STEEL[1], STEEL[2], *FIRE, FIRE[4])
TINTABLE = (STEEL[2], STEEL[3], STEEL[4], WHITE)

CHUNKS = """
    .56.. ..N.. ..... .LM..
    5776. .MOM. .65.. .56M.
    56ML. 5LML. 6787. ..675
    .5LM. .55.. .556M ...5.
    ..... ..... ...L. .....
"""


def flash(size, radius):
    picture = blank(size)
    for index, angle in enumerate(scattered_angles(8, "flash")):
        picture[ray(size, angle, 0, radius * (1.9 if index % 2 else 1.5), radius * 0.1)] = FIRE[3]
    distance, _ = polar(size)
    return paste(picture, reduced(2.4 - distance / radius * 2.2, (FIRE[3], FIRE[4], WHITE), distance <= radius))


def fireball(side, count, shells):
    """Shells of billows fly out and cool, the outer first; each is hottest towards the heart and dies as a crescent."""
    size, reach = (side, side), side / 2 - 0.5
    yield flash(size, reach * 0.5)
    for index in range(1, count):
        time, roll = index / count, dice(f"fireball {side}")
        picture = blank(size)
        for shell, (billows, flight, girth) in enumerate(shells):
            for angle in scattered_angles(billows, f"{side} {shell}"):
                age = time / roll.uniform(0.85, 1.12)
                flown = reach * flight * roll.uniform(0.75, 1.05) * braked(0.2 + time * 0.8)
                centre = towards(middle(size), angle, flown)
                radius = reach * girth * roll.uniform(0.8, 1.1) * min(0.75 + age, 1, 1.55 - age)
                distance, _ = polar(size, towards(centre, angle, -radius * 0.45))
                heat = 1.2 - flight * 0.25 - age ** 0.9 * 0.95 - (distance / radius) ** 2 * 0.19
                eaten = age * 1.8 - 0.6 - flight * 0.5
                mask = ellipse(size, centre, radius)
                if eaten > 0:
                    mask &= ~ellipse(size, towards(centre, angle, -radius * 2 * max(0, 1 - eaten)), radius * 1.1)
                paste(picture, reduced(np.maximum(heat, 0.36 - distance / radius * 0.17), HEAT, mask))
        for angle in scattered_angles(side // 4, "embers"):
            life = roll.uniform(0.55, 1)
            far = reach * life * braked(0.3 + time * 0.7)
            if time < life:
                trail = [towards(middle(size), angle, far - back) for back in (0, reach * 0.2 * (life - time))]
                picture[line(size, trail)] = FIRE[3 if time < life * 0.7 else 2]
        yield picture


def glass_shards():
    roll = dice("glass")
    for index in range(6):
        angle, length = roll.uniform(0, np.pi), 3 + index * 0.7
        corners = [(0, length), (2.2, length * 0.55), (3.5, length * 0.8)]
        mask = polygon((16, 16), [towards((7.5, 7.5), angle + turn, far) for turn, far in corners])
        picture = blank((16, 16))
        picture[mask] = faded(CYAN[3], 0.6)
        picture[mask & ~shifted(mask, 0, -1)] = CYAN[2]
        picture[mask & ~shifted(mask, 0, 1)] = CYAN[4]
        yield picture


def distortion():
    """A burst whose rows slip sideways, with a ghost of another colour to each side."""
    for index, burst in enumerate(shock_burst(64, 7, (*VIOLET[1:4], WHITE), 6, "distortion")):
        picture, roll = blank((64, 64)), dice(f"slip {index}")
        for offset, colour in ((-2, CRIMSON[3]), (2, CYAN[3])):
            picture[shifted(burst[..., 3] > 0, offset, 0)] = faded(colour, 0.7)
        paste(picture, burst)
        for top in roll.randint(8, 54, 7):
            picture[top:top + 2] = shifted(picture[top:top + 2], roll.randint(-4, 5), 0)
        yield picture


def draw():
    yield "spr_fx_xplosionMed", list(fireball(32, 12, [(8, 0.66, 0.3), (5, 0.36, 0.34), (1, 0.05, 0.34)]))
    yield "spr_fx_xplosionBig", list(fireball(64, 16, [(13, 0.74, 0.21), (9, 0.52, 0.26), (5, 0.27, 0.28),
                                                       (1, 0.03, 0.26)]))
    yield "spr_fx_xplosionChunks", strip(CHUNKS)
    yield "spr_fx_glassShards", list(glass_shards())
    yield "spr_fx_distortionBlob", list(distortion())
    yield "spr_fx_deathSparkDisk", list(shock_burst(96, 14, (*CRIMSON[2:], WHITE), 16, "runner"))
    yield "spr_fx_deathSparkDisk_enM", list(shock_burst(48, 10, TINTABLE, 10, "medium"))
    yield "spr_fx_deathSparkDisk_enS", list(shock_burst(24, 8, TINTABLE, 7, "small"))
