"""The title: four slanted letters of plate armour before a broken moon, underlined by the runner's scarf."""
import numpy as np

from pictures.kit.canvas import (blank, coordinates, dice, enlarged, grown, line, outlined, paste, polygon, reduced,
                                 shifted, solid)
from pictures.kit.palette import CRIMSON, CYAN, FIRE, FLESH, NIGHT, STEEL, VIOLET, WHITE, finer, mix

from .scenery import moon

SIZE = 157, 97
TOP, HEIGHT = 29, 40
SLANT = 0.25
# Upright outlines, from the top of the capitals. The X reaches above and below the others.
LETTERS = (
    [(4, 5), (9, 0), (17, 0), (17, 40), (4, 40)],
    [(21, 0), (35, 0), (74, 54), (68, 54), (50, 40)],
    [(64, -11), (71, -11), (35, 40), (21, 40)],
    [(69, 5), (74, 0), (81, 0), (81, 29), (100, 29), (97, 40), (74, 40), (69, 35)],
    [(101, 40), (114, 0), (128, 0), (141, 40), (128, 40), (121, 14), (114, 40)],
    [(116, 26), (127, 26), (129, 34), (112, 34)],
)


def slanted(points):
    return [(x + (HEIGHT - y) * SLANT, y + TOP) for x, y in points]


def letters():
    mask = np.any([polygon(SIZE, slanted(outline)) for outline in LETTERS], 0)
    xs, ys = coordinates(SIZE)
    picture = blank(SIZE)
    for depth in (4, 3, 2, 1):
        picture[shifted(mask, depth // 2, depth)] = NIGHT[1 if depth > 2 else 2]
    horizon = TOP + 24 - xs / 26
    upper = reduced((ys - TOP) / 24, (WHITE, STEEL[4], STEEL[4], mix(STEEL[4], STEEL[3], 0.5)), mask, 0.5)
    lower = reduced((ys - horizon) / 20, (NIGHT[4], STEEL[3], STEEL[3], CYAN[4]), mask & (ys > horizon), 0.5)
    paste(paste(picture, upper), lower)
    picture[mask & (ys > horizon) & (ys <= horizon + 1)] = NIGHT[3]
    picture[mask & ~shifted(mask, -1, 0)] = NIGHT[4]
    picture[mask & ~shifted(mask, 0, -1)] = CYAN[3]
    picture[mask & ~(shifted(mask, 1, 0) & shifted(mask, 0, 1))] = WHITE
    return outlined(outlined(picture))


def broken_moon():
    """A wedge has been blown out of it, and the pieces drift away."""
    globe = moon(SIZE, (76, 48), 47.5, finer(VIOLET[0], CRIMSON[1], CRIMSON[2], CRIMSON[3], FLESH[3]))
    wedge = polygon(SIZE, [(90, 0), (92, 8), (88, 13), (97, 19), (97, 25), (108, 27), (114, 36), (130, 34), (130, 0)])
    picture = globe * ~wedge[..., None]
    picture[grown(wedge) & solid(picture)] = FIRE[2]
    picture[line(SIZE, [(88, 13), (79, 14), (74, 9), (66, 11), (62, 8)]) | line(SIZE, [(74, 9), (75, 5)])] = FIRE[3]
    luck = dice("shards")
    for x, y, radius in ((107, 14, 8), (120, 21, 5), (121, 7, 5), (133, 15, 4), (100, 3, 2), (143, 6, 3), (133, 3, 2),
                         (146, 17, 2), (153, 10, 1)):
        turns = (np.arange(6) + luck.rand(6) * 0.6) * np.pi / 3
        shard = polygon(SIZE, (x, y) + np.c_[np.cos(turns), np.sin(turns)] * radius * luck.uniform(0.7, 1.15, (6, 1)))
        picture[shard] = CRIMSON[3]
        picture[shard & shifted(shard, 1, 1)] = CRIMSON[2]
        picture[shard & shifted(shard, radius // 2 + 1, radius // 2 + 1)] = CRIMSON[1]
    return picture


def scarf():
    xs, ys = coordinates(SIZE)
    along = xs / SIZE[0]
    middle = 82 - 4 * along + 4.5 * np.sin(xs / 13 + 1) * (1.1 - along)
    thickness = (4.4 * np.sin(along * np.pi) ** 0.6 * (0.8 + 0.3 * np.cos(xs / 13 + 1)))
    cloth = (abs(ys - middle) < thickness) & (xs > 3) & (xs < 153)
    light = 0.6 - (ys - middle) / 7 - 0.2 * np.cos(xs / 13 + 1)
    picture = reduced(light, (CRIMSON[1], CRIMSON[2], CRIMSON[3], CRIMSON[3]), cloth)
    picture[cloth & ~shifted(cloth, 0, 1) & (np.cos(xs / 13 + 1) < -0.3)] = FLESH[3]
    return outlined(picture)


def add_glint(picture, x, y, reach):
    rays = line(SIZE, [(x - reach, y), (x + reach, y)]) | line(SIZE, [(x, y - reach), (x, y + reach)])
    picture[rays] = CYAN[4]
    picture[grown(grown(line(SIZE, [(x, y), (x, y)])))] = WHITE


def draw():
    picture = paste(paste(broken_moon(), scarf()), letters())
    add_glint(picture, 138, TOP, 6)
    yield "spr_ui_titleLogo_scan", [enlarged(picture)]
