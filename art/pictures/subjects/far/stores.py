"""Two stores without floor or roof: the archive's stacks and the laboratory's vats. They repeat in both directions."""
import numpy as np

from pictures.kit.canvas import dice
from pictures.kit.halls import Air, banked, gantry, hazy, pipe
from pictures.kit.palette import CRIMSON, CYAN, FLESH, NIGHT, VIOLET, mix
from pictures.kit.pen import Pen

SIZE = (480, 192)


def stack(pen, air, roll, x, width):
    """A tower of memory drawers, a few of them awake."""
    pen.columns(x, 0, SIZE[1], air.rounded(width))
    pitch = max(4, width // 12 * 2)
    for y in range(0, SIZE[1], pitch):
        air.plate(pen, x + 2, y, width - 4, pitch - 1, -1)
        if roll.rand() < 0.14:
            pen.box(x + 4, y + 1, width - 8, pitch - 3, air.lamp(CRIMSON[3], 0.45))
        for left in range(x + 4, x + width - 4, 3):
            if left < x + width // 2:
                pen.box(left, y + 2, 1, pitch - 5, air.tone(-2))
            elif roll.rand() < 0.3:
                pen.dot(left, y + pitch // 2 - 1, air.lamp((FLESH[3], CRIMSON[3], CYAN[2])[roll.randint(3)], 0.7))
    for y in range(roll.randint(6) * 8, SIZE[1], 96):
        air.plate(pen, x - 2, y, width + 4, pitch)
        pen.cable((x + width, y + 2), (x + 3 * width, y + 2), width * 0.7, air.tone(-1))


def sleeper(pen, colour, roll, x, y, size):
    """Something curled up, with too long a tail."""
    side = roll.choice((-1, 1))
    pen.line([(x, y - 2 * size), (x, y)], colour)
    pen.disc(x, y - size * 0.7, max(2, size // 2), colour)
    for along in np.linspace(0, 1, 22):
        bend = x + side * size * 0.5 * np.sin(along * 6.5), y - size * 0.5 + along * size * 2.3
        pen.disc(*bend, max(1, round(size * 0.36 * (1 - along))), colour)
        if 0.1 < along < 0.45 and roll.rand() < 0.5:
            pen.line([bend, (x - side * size * 0.3, bend[1] + 2), (x - side * size * 0.6, bend[1] - 1)], colour)


def vats(pen, air, roll, x, width):
    """A riser with glass vats strung on it."""
    pipe(pen, air, x + width // 3, 0, width // 3, SIZE[1], 12)
    height, cap = width * 7 // 4, max(2, width // 7)
    pitch = SIZE[1] // (SIZE[1] // (height + 4 * cap))
    for y in range(cap + roll.randint(pitch - height - 2 * cap), SIZE[1], pitch):
        glow = roll.choice((0.45, 0.65, 0.8))
        pen.columns(x, y, height, [air.lamp(CYAN[2], glow * round(2 + 3 * np.sin(np.pi * column / width)) / 5)
                                   for column in range(width)])
        sleeper(pen, air.lamp(CYAN[1], 0.25), roll, x + width // 2, y + height * 0.4, width // 3)
        pen.box(x + width // 6, y + 3, 1, height - 6, air.lamp(CYAN[3], glow * 0.8))
        for _ in range(width // 5):
            pen.dot(x + roll.randint(2, width - 2), y + roll.randint(height), air.lamp(CYAN[3], glow))
        for top in (y - cap, y + height):
            pen.columns(x - 2, top, cap, air.rounded(width + 4))
            pen.box(x - 2, top, width + 4, 1, air.tone(2))


def store(name, haze, glow, matter, fitting):
    picture, roll = hazy(SIZE, haze, glow, name), dice(name)
    for distance, width, spacing, walkway in ((0.66, 12, 30, 40), (0.36, 22, 60, 116), (0.08, 38, 120, 176)):
        air, pen = Air(haze, matter, distance), Pen(banked(picture, haze, walkway, 0.55), wrap=True)
        gantry(pen, air, walkway, SIZE[0], width // 12 * 4 + 4)
        for x in range(width, SIZE[0] + width, spacing):
            fitting(pen, air, roll, x + roll.randint(spacing // 3), width)
        picture = pen.picture
    return picture


def draw():
    yield "backgrounds/bg_far_archive", store("archive", mix(FLESH[1], NIGHT[3], 0.4), FLESH[2],
                                              mix(NIGHT[1], VIOLET[0], 0.4), stack)
    yield "backgrounds/bg_far_vats", store("vats", mix(CYAN[1], NIGHT[3], 0.35), CYAN[2],
                                           mix(NIGHT[1], CYAN[0], 0.4), vats)
