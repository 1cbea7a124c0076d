"""Behind the temples' arches: a hall of stone watchers, stained glass, and the idol's eye."""
import numpy as np

from pictures.kit.bursts import polar
from pictures.kit.canvas import coordinates, dice, shifted
from pictures.kit.halls import Air, banked, chain, hazy
from pictures.kit.palette import CYAN, FLESH, INK, NIGHT, RUST, VIOLET, mix
from pictures.kit.pen import Pen

HALL = (480, 192)
EYE = (400, 208)
GOLD = mix(RUST[3], NIGHT[4], 0.2)
WINE = mix(FLESH[1], NIGHT[3], 0.2)
LEAD = mix(INK, VIOLET[0], 0.6)


def watcher(pen, air, x, y, unit):
    """A face twelve units wide and sixteen high, carved round a column."""
    def block(left, top, width, height, light=0):
        air.plate(pen, x + left * unit, y + top * unit, width * unit, height * unit, light)

    block(-1, 5, 14, 5, -1)
    block(0, 1, 12, 14)
    for left in (-1, 2, 5, 8, 11):
        block(left, abs(left - 5) // 3, 2, 3 - abs(left - 5) // 6, 1)
    for left in (1, 7):
        pen.box(x + left * unit, y + 5 * unit, 4 * unit, 2 * unit, air.tone(-2))
        pen.box(x + (left + 1) * unit, y + 6 * unit - 1, 2 * unit, max(1, unit - 1), air.lamp(CYAN[3], 0.55))
        block(left, 4, 4, 1, 1)
    block(5, 5, 2, 5, 1)
    pen.box(x + 3 * unit, y + 11 * unit, 6 * unit, 2 * unit, air.tone(-2))
    for left in (3.5, 5.5, 7.5):
        pen.box(x + left * unit, y + 11 * unit, unit, unit, air.tone(2))
    block(-1, 15, 14, 1, 1)


def arcade(pen, air, x, y, bay, unit):
    """One arch of a bridge between two columns."""
    rise = bay * 0.3
    curve = [(x + bay * share, y + 3 * unit + rise * (1 - np.sin(np.pi * share) ** 0.6))
             for share in np.linspace(0, 0.999, 25)]
    pen.shape([(x, y), *curve, (x + bay, y)], air.tone(0))
    pen.line(curve, air.tone(2))
    for left in range(x, x + bay, 4 * unit):
        air.plate(pen, left, y, 4 * unit, 2 * unit)


def hall():
    """It repeats in both directions."""
    haze, roll = mix(mix(NIGHT[4], CYAN[1], 0.45), VIOLET[1], 0.22), dice("watchers")
    picture = hazy(HALL, haze, CYAN[2], "watchers")
    for distance, unit, bay, bridge, face in ((0.74, 1, 40, 104, 60), (0.48, 2, 96, 56, 120), (0.16, 4, 160, 0, 84)):
        air, pen = Air(haze, mix(NIGHT[1], VIOLET[0], 0.6), distance), Pen(banked(picture, haze, bridge, 0.6), True)
        for x in range(0, HALL[0], bay):
            arcade(pen, air, x + 6 * unit, bridge, bay, unit)
        for x in range(0, HALL[0], bay):
            pen.columns(x + 2 * unit, 0, HALL[1], air.rounded(8 * unit))
            for y in range(0, HALL[1], 6 * unit):
                pen.box(x + 2 * unit, y, 8 * unit, 1, air.tone(-1))
            watcher(pen, air, x, face + roll.randint(-20, 20), unit)
            if unit == 4:
                lantern = x + 104, roll.randint(8, 16) * 6
                chain(pen, air, lantern[0], 12, lantern[1])
                pen.panel(lantern[0] - 2, lantern[1], 5, 7, air.lamp(VIOLET[3], 0.6), air.tone(1), air.tone(-1))
        picture = pen.picture
    return picture


def glazed(pieces, colours, shine):
    """Leads between numbered pieces. The hundreds of a number choose its colour, and each piece has its own depth."""
    pieces = pieces.astype(int)
    depth = dice("glass").uniform(0.7, 1, 100)[pieces % 100] * shine
    leads = (pieces != np.roll(pieces, 1, 0)) | (pieces != np.roll(pieces, 1, 1))
    depth = np.where(leads, 0.22, depth + 0.12 * shifted(leads, 1, 1))[..., None]
    return (np.array(colours)[pieces // 100] * depth + np.array(LEAD) * (1 - depth)).round().astype(np.uint8)


def stained_glass(size, ground, petal, border):
    """A rose on a ground of lozenges. It repeats in both directions; its size is the spacing of a room's windows."""
    xs, ys = coordinates(size)
    across, down = (xs + 0.5) * 8 / size[0], (ys + 0.5) * 8 / size[1]
    radius, angle = polar(size)
    turns = angle / (2 * np.pi) % 1
    corner = 8 - abs(across - 4) - abs(down - 4)
    pieces = np.select(
        [radius < 6, radius < 12 + 15 * abs(np.sin(4 * angle)), radius < 29, radius < 35, corner < 0.5, corner < 1],
        [200, 100 + turns * 8 // 1 + 8 * (radius < 16), (turns * 8 + 0.5) % 8, 200 + turns * 20, 201, 101],
        (across + down) // 1 % 8 * 8 + (across - down) // 1 % 8)
    return glazed(pieces, (ground, petal, border), 0.62)


def eye(white, iris, gold):
    """A rose window with a slit pupil; repeated sideways, it makes the pair."""
    xs, ys = coordinates(EYE)
    radius, angle = polar(EYE)
    turns = angle / (2 * np.pi) % 1
    band = (radius + 5 * abs(np.sin(12 * angle))) // 15
    pieces = np.select(
        [abs(xs - 199.5) < 15 - (ys - 103.5) ** 2 / 160, band < 2, radius < 60, radius < 66],
        [300, 200 + turns * 12, 100 + (turns * 24 // 1 + 24 * band) % 100, 250 + turns * 36],
        (turns * 24 + band / 2) % 24 // 1 + band % 4 * 24)
    return glazed(pieces, (white, iris, gold, INK), (0.85 - radius // 15 / 20).clip(0.3))


def draw():
    yield "backgrounds/bg_far_watchers", hall()
    yield "backgrounds/bg_far_glass_blue", stained_glass((104, 104), CYAN[2], mix(VIOLET[3], NIGHT[4], 0.4), GOLD)
    yield "backgrounds/bg_far_glass_red", stained_glass((128, 104), WINE, FLESH[2], GOLD)
    yield "backgrounds/bg_far_eye", eye(WINE, mix(RUST[2], FLESH[1], 0.35), GOLD)
