"""The works around the laboratory: chimneys, cooling towers and cranes in the last red light."""
import numpy as np

from pictures.kit.buildings import Look, mast, storey_block, windows
from pictures.kit.canvas import dice
from pictures.kit.palette import FLESH, NIGHT, RUST, STEEL, VIOLET, blended, mix
from pictures.kit.pen import new_pen
from pictures.kit.scenery import add_stars, add_streaks, billows, fogged, layered, sky

SMOG = mix(FLESH[2], NIGHT[4], 0.4)
AFTERGLOW = mix(mix(FLESH[2], RUST[3], 0.55), SMOG, 0.2)
GROUND_FOG = mix(NIGHT[3], FLESH[1], 0.3)


def chimneys(pen, look, roll, x, y):
    unit = look.scale
    for left in (x, x + 11 * unit):
        top = y - roll.randint(40, 66) * unit
        pen.shape([(left, y), (left + unit, top), (left + 5 * unit, top), (left + 6 * unit, y)], look.face)
        pen.line([(left, y), (left + unit, top)], look.edge)
        for band in (0, 7, 14):
            pen.box(left + unit, top + band * unit, 4 * unit + 1, 3 * unit, look.trim)
        mast(pen, look, left + unit, top, 2)
    return left + 3 * unit, top


def cooling_tower(pen, look, roll, x, y):
    height = roll.randint(32, 42) * look.scale
    centre = x + 15 * look.scale
    for row in range(height):
        half = int(look.scale * 9 * np.hypot(1, 1.9 * (row / height - 0.25)))
        pen.box(centre - half, y - height + row, 2 * half, 1, look.trim if row % 12 == 1 else look.face)
        pen.box(centre + half // 2, y - height + row, half - half // 2, 1, look.shade)
        pen.dot(centre - half, y - height + row, look.edge)
    return centre, y - height


def crane(pen, look, roll, x, y):
    unit = look.scale
    top, side = y - roll.randint(36, 50) * unit, 3 * unit
    x += 10 * unit
    pen.line([(x, y), (x, top), (x + side // 2, top - 8 * unit), (x + side, top), (x + side, y)], look.face)
    pen.line([(x + side * (step % 2), row) for step, row in enumerate(range(top, y, side))], look.face)
    jib = range(x - 4 * side, x + 10 * side + 1, side)
    pen.line([(left, top + 2 * unit * (step % 2)) for step, left in enumerate(jib)], look.face)
    pen.line([(jib[0], top), (x + side // 2, top - 8 * unit), (jib[-1], top), (jib[0], top)], look.face)
    pen.box(jib[0], top + 2 * unit, 14 * side, 1, look.face)
    pen.box(jib[0], top, 5 * unit, 5 * unit, look.face)
    pen.box(jib[-3], top, 1, 16 * unit, look.face)
    storey_block(pen, look, jib[-3] - 4 * unit, top + 16 * unit, 9 * unit, 4 * unit)


def gas_tank(pen, look, roll, x, y):
    radius = roll.randint(10, 14) * look.scale
    centre = x + radius, y - radius - 2 * look.scale
    pen.disc(*centre, radius, look.edge)
    pen.disc(centre[0] + 1, centre[1] + 1, radius, look.face)
    pen.rows(x - 1, centre[1], 2 * radius + 3, (look.trim, look.shade))
    for left in np.linspace(x + 1, x + 2 * radius - 1, 5):
        pen.box(left, centre[1], look.scale, y - centre[1], look.shade)


def works(size, name, look, level, smoke=None):
    """A row of sheds with saw-tooth roofs, joined by pipes, each carrying a piece of plant."""
    pen, roll, unit = new_pen(size, wrap=True), dice(name), look.scale
    plant, puffs = (chimneys, gas_tank, cooling_tower, crane, chimneys, cooling_tower, gas_tank), []
    for drop in (14, 19, 50):
        pen.rows(0, level + drop * unit, size[0], (look.edge, *[look.face] * unit, look.shade))
    for index, x in enumerate(range(0, size[0], 64 * unit)):
        y, width = level + roll.randint(-6, 10) * unit, roll.randint(48, 60) * unit
        mouth = plant[(index + unit) % len(plant)](pen, look, roll, x + 2 * unit, y)
        for left in range(x + 32 * unit, x + width - 7 * unit, 8 * unit):
            pen.shape([(left, y), (left, y - 5 * unit), (left + 8 * unit, y)], look.face)
            pen.box(left, y - 4 * unit, 1, 4 * unit, look.lamp(RUST[4]))
        storey_block(pen, look, x, y, width, size[1] - y)
        windows(pen, look, roll, x, y, width, y + 40 * unit)
        for age in range(26) if mouth else ():
            puffs.append((mouth[0] + unit * (age ** 1.7 / 4 + roll.randn() * age / 6),
                          mouth[1] - unit * (age * 2.2 + roll.randn() * age / 6), unit * (2.5 + age * 0.3)))
    return layered(billows(size, puffs, smoke, 6 * unit), pen.picture) if smoke else pen.picture


def backdrop():
    size = (960, 540)
    picture = sky(size, {0: mix(NIGHT[2], VIOLET[0], 0.3), 60: mix(NIGHT[3], VIOLET[1], 0.4), 125: SMOG,
                         185: AFTERGLOW})
    add_stars(picture, "works", 120, 70, STEEL[4])
    add_streaks(picture, "smog", 10, 165, mix(NIGHT[3], FLESH[1], 0.5), AFTERGLOW, 0.47, -1)
    far = Look(mix(SMOG, GROUND_FOG, 0.2), AFTERGLOW, 1, 0.3)
    near = Look(mix(GROUND_FOG, NIGHT[2], 0.25), SMOG, 2, 0.55)
    fumes = blended(3, mix(SMOG, GROUND_FOG, 0.3), mix(SMOG, AFTERGLOW, 0.3))
    smoke = blended(4, mix(GROUND_FOG, SMOG, 0.2), SMOG)
    return layered(picture, fogged(works(size, "far works", far, 182, fumes), SMOG, {170: 0, 240: 1}),
                   fogged(works(size, "near works", near, 222, smoke), GROUND_FOG, {240: 0, 380: 1}),
                   works(size, "nearest works", Look(NIGHT[2], GROUND_FOG, 3, 0.5), 470))


def draw():
    yield "backgrounds/bgfac_indu_backdrop", backdrop()
    yield "backgrounds/bgfac_indu_dist", works((960, 440), "dist", Look(mix(NIGHT[2], GROUND_FOG, 0.5), SMOG, 2, 0.5),
                                               170)
    yield "backgrounds/bgfac_indu_close", works((960, 400), "close", Look(NIGHT[2], GROUND_FOG, 3, 0.6), 220)
