"""Panels with two cut corners, the look that all the menus share."""
import numpy as np

from pictures.kit.canvas import blank, centred, coordinates, paste, polygon, shrunk, size_of
from pictures.kit.lettering import BODY, SMALL, write
from pictures.kit.palette import CRIMSON, CYAN, INK, NIGHT, STEEL, faded, mix


def cut_box(size, cut):
    """The mask of a box whose upper left and lower right corners are cut."""
    right, bottom = size[0] - 1, size[1] - 1
    return polygon(size, [(cut, 0), (right, 0), (right, bottom - cut), (right - cut, bottom), (0, bottom), (0, cut)])


def border_of(mask):
    return mask & ~shrunk(mask)


def framed(inside, accent=CRIMSON, cut=6):
    """The picture cut to a panel, with a thin steel border and coloured corners."""
    size = size_of(inside)
    outer = cut_box(size, cut)
    border = border_of(shrunk(outer))
    xs, ys = coordinates(size)
    corners = np.minimum(xs + ys, sum(size) - 2 - xs - ys) < cut + 12
    picture = inside * outer[..., None]
    picture[outer & ~shrunk(shrunk(shrunk(outer)))] = INK
    picture[border] = NIGHT[3]
    picture[border & ((ys < 2) | (xs < 2))] = NIGHT[4]
    picture[border_of(shrunk(shrunk(outer))) & corners] = accent[2]
    picture[border & corners] = accent[3]
    return picture


def glass(size, opacity=0.92):
    """A dark screen with faint scan lines."""
    picture = blank(size, faded(mix(INK, NIGHT[1], 0.7), opacity))
    picture[::2] = faded(mix(INK, NIGHT[1], 0.3), opacity)
    return picture


def leaderboard():
    picture = glass((128, 64))
    picture[:11] = CRIMSON[0]
    for row in range(5):
        picture[12 + 10 * row:20 + 10 * row, 4:-4] = NIGHT[2 - row % 2]
    picture[12:, (21, 93)] = INK
    paste(picture, write("BEST TIMES", SMALL, CRIMSON[4]), (25, 4))
    paste(picture, write("SEC", SMALL, CRIMSON[3]), (97, 4))
    return framed(picture, cut=3)


def terminal():
    """A display for the question above, a plate for the answers below, vents and lamps at the sides."""
    picture = glass((128, 64), 0.96)
    picture[5:27, 18:111] = CYAN[0]
    picture[5:27:2, 18:111] = mix(CYAN[0], INK, 0.35)
    picture[26, 18:111] = CYAN[1]
    for left in (7, 111):
        picture[45:56:2, left:left + 10] = NIGHT[3]
        picture[46:57:2, left:left + 10] = INK
    picture[58, 54:74] = CYAN[1]
    picture[58, 60:68] = CYAN[3]
    picture[7, 115:121:2] = CYAN[3], CYAN[2], CRIMSON[3]
    return framed(picture, CYAN, 4)


def arena_plan():
    """An empty grid with the outline of a first room on it."""
    size = 224, 192
    picture = glass(size)
    picture[::8] = picture[:, ::8] = NIGHT[1]
    picture[::32] = picture[:, 16::32] = NIGHT[2]
    ground = polygon(size, [(24, 64), (40, 64), (40, 144), (72, 144), (96, 120), (128, 120), (128, 152), (160, 152),
                            (160, 104), (200, 104), (200, 168), (24, 168)])
    ground[72:81, 88:145] = True
    picture[ground] = CYAN[0]
    picture[ground & (sum(coordinates(size)) % 6 == 0)] = CYAN[1]
    picture[border_of(ground)] = CYAN[2]
    picture[:18] = CRIMSON[0]
    return framed(centred(picture, write("ARENA PLAN", BODY, STEEL[4], 2), 112, 7))


def draw():
    yield "spr_ui_leaderboardBG", [leaderboard()]
    yield "spr_ent_wpnSelectUI_BG", [terminal()]
    yield "spr_ui_editor_newArenaMenBG", [arena_plan()]
