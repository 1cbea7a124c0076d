"""The depths of the control complex: silos, risers and gantries, in shade and light only.

Each sector's own colour shows through. The picture joins itself on all four sides, and all in it stands upright, so
that none of it looks like a floor.
"""
import numpy as np

from pictures.kit.canvas import coordinates, dice, reduced, solid
from pictures.kit.palette import FIRE, INK, faded
from pictures.kit.pen import new_pen

SIZE = WIDTH, HEIGHT = 480, 288


def shade(depth):
    return faded(INK, depth)


def shine(strength):
    return faded(FIRE[4], strength)


def haze():
    xs, ys = coordinates(SIZE)
    shafts = np.sin(2 * np.pi * (xs / 160 + ys / HEIGHT)) + 0.6 * np.sin(2 * np.pi * (xs / 96 + ys / HEIGHT * 2))
    return reduced(0.5 + shafts / 3.4, [shine(0.022 * step) for step in range(4)], dither=0.8)


def far_towers():
    pen, roll = new_pen(SIZE, wrap=True), dice("far towers of the complex")
    for x in range(0, WIDTH, 40):
        width, offset = roll.randint(14, 30), roll.randint(48)
        pen.columns(x, 0, HEIGHT, [shade(0.08), *[shade(0.16)] * (width - 5), *[shade(0.22)] * 4])
        for y in range(offset - 48, HEIGHT, 48):
            pen.box(x - 2, y, width + 4, 9, shade(0.22))
        for y in range(2, HEIGHT, 6):
            for left in range(x + 3, x + width - 5, 4):
                if roll.rand() < 0.12:
                    pen.box(left, y, 2, 2, shine(roll.choice((0.1, 0.28))))
    return pen.picture


def silo(pen, x, width, offset):
    curve = np.interp(np.linspace(0, 1, width), (0, 0.2, 0.6, 1), (0.4, 0.26, 0.42, 0.56))
    pen.columns(x, 0, HEIGHT, [shade(round(depth / 0.07) * 0.07) for depth in curve])
    for y in range(offset - 96, HEIGHT, 96):
        for drop, depth, thickness in ((0, 0.58, 5), (-1, 0.24, 1)):
            pen.cable((x, y + drop), (x + width - 1, y + drop), 5, shade(depth), thickness)
        pen.box(x + width // 2 - 3, y + 24, 7, 44, shade(0.6))
        pen.rows(x + width // 2 - 1, y + 26, 3, (shine(0.16), shine(0.16), shine(0.16), shade(0.3)) * 10)


def gantry(pen, x):
    for way in (0, 1):
        pen.line([(x + 17 * ((step + way) % 2), 18 * step) for step in range(HEIGHT // 18 + 1)], shade(0.42), 2)
    for left in (x - 1, x + 16):
        pen.columns(left, 0, HEIGHT, (shade(0.3), shade(0.5), shade(0.5)))


def near_plant():
    pen = new_pen(SIZE, wrap=True)
    for x, width, offset in ((24, 58, 10), (268, 44, 58)):
        silo(pen, x, width, offset)
    for x in (150, 392):
        gantry(pen, x)
    for x in (90, 98, 206, 320, 440, 448):
        pen.columns(x, 0, HEIGHT, (shade(0.44), shade(0.28), shade(0.44), shade(0.54)))
        for y in range(x % 60, HEIGHT, 72):
            pen.box(x - 1, y, 6, 3, shade(0.56))
    for left, right, y in ((102, 149, 40), (168, 206, 170), (210, 268, 84), (324, 391, 216), (452, 504, 130)):
        for sag in (14, 24):
            pen.cable((left, y), (right, y + 10), sag, shade(0.44))
    return pen.picture


def draw():
    picture = haze()
    for layer in (far_towers(), near_plant()):
        picture[solid(layer)] = layer[solid(layer)]
    yield "backgrounds/bgfac_complex_depths", picture
