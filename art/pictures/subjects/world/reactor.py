"""The far wall of the laboratory's arena: a burst containment ring, still glowing, in a nest of cables."""
import numpy as np

from pictures.kit.canvas import coordinates, dice, reduced
from pictures.kit.palette import CRIMSON, CYAN, INK, NIGHT, VIOLET, blended, mix
from pictures.kit.pen import Pen, new_pen
from pictures.kit.scenery import glow_field, layered, rough_noise, stepped, tinted

SIZE = (400, 360)
CENTRE = (200, 170)
METAL = blended(7, INK, NIGHT[2], mix(NIGHT[4], NIGHT[3], 0.2))
GLOW = blended(8, NIGHT[1], VIOLET[0], VIOLET[1], VIOLET[2], VIOLET[3])


def on_ring(radius, turn):
    return CENTRE[0] + radius * np.cos(turn), CENTRE[1] + radius * np.sin(turn)


def wall():
    pen, roll = new_pen(SIZE, METAL[0]), dice("arena")
    for y in range(0, SIZE[1], 24):
        for x in range(0, SIZE[0], 40):
            pen.panel(x, y, 40, 24, METAL[2], METAL[3], METAL[1])
            if roll.rand() < 0.3:
                pen.rows(x + 7, y + 7, 26, (METAL[1], METAL[3], METAL[2]) * 3)
    for x in (22, 354):
        pen.columns(x, 0, SIZE[1], [METAL[int(shade)] for shade in "056443322222222223344320"])
        for y in range(6, SIZE[1], 20):
            pen.line([(x + 7, y), (x + 17, y + 10), (x + 7, y + 20)], METAL[4], 2)
        for y in range(70, 300, 60):
            pen.panel(x - 3, y, 30, 16, METAL[3], METAL[5], METAL[0])
            pen.box(x + 1, y + 4, 15, 8, CYAN[0])
            pen.line([(x + 2 + 2 * step, y + roll.randint(5, 11)) for step in range(7)], CYAN[2])
            pen.box(x + 20, y + 5, 3, 2, CRIMSON[2])
    for index in range(14):
        side = index % 2 * 2 - 1
        start, end = (200 + side * 205, 20 * index - roll.randint(30)), (200 + side * 80, 80 + 12 * index)
        sag, width = roll.randint(12, 36), roll.choice((4, 5, 7))
        for lift, shade, thinner in ((-1, 0, -2), (1, 5, 1), (0, 3, 1)):
            pen.cable((start[0], start[1] - lift), (end[0], end[1] - lift), sag, METAL[shade], width - thinner)
    pen.shape([(150, 250), (250, 250), (290, 360), (110, 360)], METAL[1])
    for x in range(146, 250, 20):
        pen.columns(x, 260, 100, [METAL[int(shade)] for shade in "04654433210"])
    for y, half in ((306, 62), (330, 76)):
        pen.shape([(208 - half, y), (192 + half, y), (200 + half, y + 13), (200 - half, y + 13)], METAL[2])
        for x in range(212 - half, 188 + half, 12):
            pen.rows(x, y + 4, 6, (METAL[0], METAL[0], METAL[1], METAL[1], METAL[3]))
    return pen.picture


def rings():
    xs, ys = coordinates(SIZE)
    dx, dy = xs - CENTRE[0] + 0.5, ys - CENTRE[1] + 0.5
    radius, turn = np.hypot(dx, dy), np.arctan2(dy, dx)
    facing = -(dx + dy) / radius / 1.42
    swirl = np.sin(3 * turn + radius / 7 + 5 * rough_noise(SIZE, 30, "swirl"))
    picture = reduced(0.95 - radius / 88 + 0.11 * swirl, GLOW, radius < 74, 0.4)
    picture[radius < 17], picture[radius < 15] = GLOW[7], GLOW[0]
    for inner, outer, segments in ((72, 84, 48), (84, 112, 12), (112, 120, 36)):
        light = 0.52 + 0.08 * facing + 0.3 * facing * ((radius > outer - 3) * 1.0 - (radius < inner + 2))
        light[(radius > outer - 1) | (turn * segments / (2 * np.pi) % 1 < segments / 400)] = 0.15
        picture = layered(picture, reduced(light, METAL, (radius >= inner) & (radius < outer)))
    slots = (abs(radius - 98) < 2) & (abs(turn * 6 / np.pi % 1 - 0.5) < 0.25)
    picture[slots] = np.array(GLOW)[np.where(np.floor(turn * 6 / np.pi) % 3 == 0, 1, 6)][slots]
    return picture


def add_clamps_and_shards(pen):
    for turn in np.arange(6) * np.pi / 3:
        for grow, shade in ((2, 0), (1, 6), (0, 4)):
            pen.shape([on_ring(radius, turn + side * (half + grow) / radius) for radius, half, side in
                       ((62 - grow, 4, 1), (84, 9, 1), (130 + grow, 9, 1), (130 + grow, 9, -1), (84, 9, -1),
                        (62 - grow, 4, -1))], METAL[shade])
        pen.line([on_ring(80, turn), on_ring(112, turn)], METAL[1], 3)
        pen.disc(*on_ring(121, turn), 4, METAL[1])
        pen.disc(*on_ring(121, turn), 2, CRIMSON[2])
    roll = dice("glass")
    for turn in np.arange(15) * 2 * np.pi / 15 + 0.2:
        corners = [on_ring(72, turn - 0.16), on_ring(roll.randint(42, 66), turn + roll.uniform(-0.1, 0.1)),
                   on_ring(72, turn + 0.16)]
        pen.shape(corners, mix(GLOW[2], CYAN[1], 0.45))
        pen.line(corners[:2], mix(GLOW[6], CYAN[3], 0.3))


def draw():
    pen = Pen(layered(wall(), rings()))
    add_clamps_and_shards(pen)
    picture = tinted(pen.picture, VIOLET[2], 0.3 * glow_field(SIZE, CENTRE, 170), 20)
    xs, ys = coordinates(SIZE)
    margin = np.minimum(np.minimum(xs, SIZE[0] - 1 - xs), np.minimum(ys, SIZE[1] - 1 - ys))
    picture[..., 3] = 255 * stepped(margin / 28, 5)
    yield "backgrounds/bgfac_boss_sorg_BD", picture
