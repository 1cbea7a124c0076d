"""The Pellmoor logo: a heron on the moor before a violet moon, its glow, and the name. The animation loops."""
import numpy as np

from pictures.kit.canvas import (blank, centred, coordinates, ellipse, enlarged, limb, line, paste, polygon, reduced,
                                 shifted)
from pictures.kit.lettering import MENU, text_mask
from pictures.kit.palette import INK, NIGHT, STEEL, VIOLET, WHITE, finer

from .scenery import falloff, moon

SIZE = 112, 112
CENTRE = 55.5, 55.5
FRAMES = 27
WATERLINE = 82


def heron(turn):
    """It draws its head back and stretches it out again, once a loop."""
    x, y = 60 + 2 * np.sin(turn), 27 + 1.5 * np.cos(turn)
    neck = (59, 52), (64, 45), (62, 39), (x - 3, y + 6), (x - 2, y + 1)
    mask = polygon(SIZE, [(61, 49), (53, 47), (44, 52), (36, 61), (30, 70), (38, 66), (36, 70), (46, 65), (55, 62),
                          (62, 55)])
    for index, (start, end) in enumerate(zip(neck, neck[1:])):
        mask |= limb(SIZE, start, end, 3.2 - index * 0.45, 2.75 - index * 0.45)
    mask |= ellipse(SIZE, (x, y), 4, 2.7) | polygon(SIZE, [(x + 2, y - 1), (x + 16, y + 2), (x + 2, y + 2)])
    for stroke in ([(x - 2, y - 2), (x - 8, y - 2), (x - 12, y + 1)], [(49, 63), (48, 73), (49, WATERLINE)],
                   [(50, 63), (49, 73)], [(53, 62), (59, 70), (52, 74), (52, 77)], [(63, 52), (64, 60)]):
        mask |= line(SIZE, stroke)
    return mask


def reeds(turn):
    mask = np.zeros(SIZE, bool)
    for x, height in ((15, 20), (19, 30), (24, 17), (27, 9), (82, 11), (86, 24), (91, 33), (95, 19)):
        lean = 2 + 2 * np.sin(turn + x / 9)
        tip = x + lean, WATERLINE - height
        mask |= line(SIZE, [(x, WATERLINE), (x + lean / 3, WATERLINE - height / 2), tip])
        if height > 18:
            mask |= limb(SIZE, np.add(tip, (0, 2)), np.add(tip, (-0.5, 7)), 1.3)
    return mask


def emblem(turn):
    xs, ys = coordinates(SIZE)
    picture = reduced(falloff(SIZE, (56, 50), 66) * 1.4, finer(NIGHT[1], *VIOLET[:3]), dither=0.5)
    paste(picture, moon(SIZE, (56, 48), 32.4, finer(VIOLET[2], VIOLET[3], VIOLET[4], WHITE)))
    picture[ys > WATERLINE - 5 + 2 * np.sin(xs / 11)] = VIOLET[0]
    picture[ys >= WATERLINE] = NIGHT[1]
    for row in range(WATERLINE + 1, 104, 3):
        sway, reach = 4 * np.sin(2 * turn + row * 0.7), 26 - (row - WATERLINE) + 3 * np.cos(turn + row)
        picture[(ys == row) & (abs(xs - 56 - sway) < reach) & (abs(xs - 49 - sway / 2) > 1.5)] = VIOLET[4 - row // 46]
    picture[heron(turn) | reeds(turn)] = INK
    distance = np.hypot(xs - CENTRE[0], ys - CENTRE[1])
    picture[distance > 49] = INK
    gleam = 0.5 + 0.5 * np.cos(np.arctan2(ys - CENTRE[1], xs - CENTRE[0]) - turn + 2.4)
    paste(picture, reduced(gleam ** 2, finer(VIOLET[2], VIOLET[3], WHITE), distance > 51.5))
    return picture * (distance < 55)[..., None]


def glow(turn):
    size = 300, 300
    picture = blank(size, VIOLET[2])
    strength = falloff(size, (149.5, 149.5), 128 + 14 * np.sin(turn)) ** 1.6 * 1.5
    picture[..., 3] = (strength.clip(0, 1) * 51).round() * 5
    return picture


def name():
    letters = np.pad(text_mask("PELLMOOR", MENU, 7)[:14], 1)
    picture = reduced(coordinates(letters.shape[::-1])[1] / 16, (WHITE, STEEL[4], VIOLET[4], VIOLET[3]), letters)
    picture[shifted(letters, 0, 1) & ~letters] = VIOLET[1]
    return enlarged(centred(blank((177, 21)), picture, 88, 2))


def draw():
    turns = np.arange(FRAMES) * 2 * np.pi / FRAMES
    yield "spr_ui_plmLogo_in", [emblem(turn) for turn in turns]
    yield "spr_ui_plmLogo_viol", [glow(turn) for turn in turns]
    yield "spr_ui_plmLogo_text", [name()]
