"""A cooling wheel as large as a room, lit from behind."""
import numpy as np

from pictures.kit.bursts import polar
from pictures.kit.canvas import reduced
from pictures.kit.palette import CYAN, INK, NIGHT, blended, mix
from pictures.kit.scenery import layered

SIZE = (384, 384)
METAL = blended(9, INK, mix(NIGHT[2], CYAN[0], 0.5), mix(NIGHT[4], CYAN[1], 0.4))
GLOW = blended(12, CYAN[0], mix(CYAN[1], NIGHT[3], 0.25), mix(CYAN[2], NIGHT[3], 0.5))


def draw():
    radius, angle = polar(SIZE, (191.5, 191.5))
    turns, facing = angle / (2 * np.pi), -np.cos(angle - np.pi / 4)
    grating = (turns * 72 % 1 < 0.2) | (radius % 18 < 1.5)
    picture = reduced(1.3 - radius / 190 - 0.14 * grating, GLOW, dither=0.5)
    across = (turns * 14 + radius / 130) % 1
    blade = 0.66 - 0.5 * across + 0.05 * facing + 0.28 * (across * radius < 3) - 0.12 * (abs(radius - 112) < 1)
    picture = layered(picture, reduced(blade, METAL, (across < 0.56) & (radius < 140), 0.3))
    for inner, outer, segments in ((0, 72, 14), (143, 154, 56), (154, 272, 28)):
        light = 0.48 + 0.06 * facing + 0.3 * (facing + 0.3) * (radius > outer - 3) + 0.25 * (radius < inner + 2)
        light[(radius > outer - 1) | (turns * segments % 1 * radius < segments / 6)] = 0.2
        picture = layered(picture, reduced(light, METAL, (radius >= inner) & (radius < outer)))
    picture[(abs(radius - 161) < 1.5) & (abs(turns * 28 % 1 - 0.5) < 0.22)] = GLOW[-1]
    yield "backgrounds/bg_far_turbine", picture
