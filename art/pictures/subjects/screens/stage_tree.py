"""The row of four stages on the main menu: its track, the stages reached, their ratings and the chosen one."""
import numpy as np

from pictures.kit.canvas import blank, centred, coordinates, grid, outlined
from pictures.kit.lettering import BOLD, write
from pictures.kit.palette import CRIMSON, CYAN, FIRE, INK, STEEL, WHITE

SIZE = 128, 32
CENTRES = 16, 48, 80, 112
RATING_RAMPS = STEEL, CYAN, FIRE


def distance_from(centre):
    """Its contours are octagons."""
    xs, ys = coordinates(SIZE)
    dx, dy = abs(xs - centre + 0.5), abs(ys - 15.5)
    return np.maximum(np.maximum(dx, dy), dx + dy - 4.5)


def add_node(picture, stage, border, fill, ink):
    distance = distance_from(CENTRES[stage])
    picture[distance < 10] = border
    picture[distance < 8] = fill
    centred(picture, write(str(stage), BOLD, ink), CENTRES[stage], 12)


def track(reached, fill, ink):
    picture = blank(SIZE)
    picture[15:17, CENTRES[0]:CENTRES[reached]] = WHITE
    for stage in range(reached + 1):
        add_node(picture, stage, WHITE, fill, ink)
    return picture


def chosen(stage):
    picture = blank(SIZE)
    add_node(picture, stage, CRIMSON[3], CRIMSON[1], WHITE)
    centred(picture, grid("eeeeee\n.dddd.\n..cc.."), CENTRES[stage], 1)
    return outlined(picture)


def rating(level):
    """One to three pips under a stage's node."""
    picture = blank((32, 32))
    for pip in range(level + 1):
        left = 14 - 3 * level + 6 * pip
        picture[27:31, left:left + 4] = RATING_RAMPS[level][3]
        picture[27:29, left:left + 2] = RATING_RAMPS[level][4]
    return outlined(picture)


def draw():
    yield "spr_ui_lvltreeGlobal_bg", [track(3, INK, WHITE)]
    yield "spr_ui_lvltreeGlobal_in", [track(stage, CYAN[2], WHITE) for stage in range(4)]
    yield "spr_ui_lvltreeGlobal_sel", [chosen(stage) for stage in range(4)]
    yield "spr_ui_lvltreeGlobal_in_diff", [rating(level) for level in range(3)]
