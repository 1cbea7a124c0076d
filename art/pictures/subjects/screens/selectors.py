"""What points and selects: the cursor, the aim marker, the menus' bars and arrows, the volume gauge."""
import numpy as np

from pictures.kit.canvas import (blank, coordinates, enlarged, grid, mirrored, outlined, paste, placed, polygon,
                                 reduced, shifted)
from pictures.kit.lettering import BODY, write
from pictures.kit.palette import CRIMSON, CYAN, NIGHT, STEEL, faded

BAR_END = grid("""
    .....dddddddd
    ....dcb......
    ...dcb.......
    ..dcb........
    .dcb.........
    dcb..........
    ecb..........
""")
BAR_DART = grid("""
    e..
    de.
    dde
    cd.
    c..
""")
ARROW = grid("""
    ........
    .ee.....
    .dde....
    .cdde...
    ..cdde..
    ...cdde.
    ...cddd.
    ..cddc..
    .cddc...
    .ddc....
    .cc.....
    ........
""")
CURSOR_QUARTER = grid("""
    ............
    ...........*
    ...........*
    ...........*
    .....ddd...*
    ....ddc....9
    ....dc.....8
    ....d.......
    ............
    ............
    ............
    .****98....*
""")
AIM_DART = grid("""
    y....y
    xy..yx
    .xyyx.
    ..xx..
""")


def bar(frame):
    """Hollow, since it lies over its label. A dart nudges inwards at each end and a spark runs along the rails."""
    picture = blank((129, 13))
    for x in range(13, 64):
        picture[(0, 12), x] = faded(CRIMSON[3], 1 - (x - 13) // 8 * 0.11)
    paste(picture, np.vstack([BAR_END, BAR_END[-2::-1]]))
    paste(picture, BAR_DART, (5 + frame, 4))
    picture[(0, 12), 14 + 12 * frame:20 + 11 * frame] = CRIMSON[4]
    picture[:, 64:] = mirrored(picture[:, :65])
    picture[(0, 12), 64] = picture[(0, 12), 63]
    return picture


def cursor():
    half = np.hstack([CURSOR_QUARTER, mirrored(CURSOR_QUARTER)])
    return outlined(placed((32, 32), np.vstack([half, half[::-1]]), (4, 4)))


def aim_marker():
    """Points down from the shoulder: clear of the body, a dotted line and then two darts."""
    picture = blank((8, 48))
    for step, y in enumerate(range(18, 36, 5)):
        picture[y:y + 2, 3:5] = faded(CYAN[3], 0.35 + 0.18 * step)
    darts = blank((8, 48))
    for y in (38, 43):
        paste(darts, AIM_DART, (1, y))
    return paste(picture, outlined(darts, faded(CYAN[0], 0.7)))


def next_icon():
    """Names the control that turns a page: neither Enter nor a click does."""
    picture = placed((48, 8), write("[JUMP]", BODY, STEEL[4]))
    for x in (38, 43):
        paste(picture, grid("d...\ndd..\n.dd.\n..de\n.cd.\ncc..\nc..."), (x, 0))
    return picture


def volume(level):
    """Ten slanted bars that grow to the right, `level` of them lit."""
    size = 96, 16
    picture = blank(size)
    height = 1 - coordinates(size)[1] / 16
    for index in range(10):
        left, top = 6 + 9 * index, 11 - index
        bar_mask = polygon(size, [(left, top + 1), (left + 1, top), (left + 6, top), (left + 6, 14), (left, 14)])
        lit = index < level
        paste(picture, reduced(height, (CRIMSON[2], CRIMSON[3], CRIMSON[3]) if lit else NIGHT[2:4], bar_mask, 0.6))
        picture[bar_mask & ~shifted(bar_mask, 0, 1)] = CRIMSON[4] if lit else NIGHT[4]
    return enlarged(outlined(picture))


def draw():
    yield "img_ui_selector_small", [bar(frame) for frame in range(3)]
    yield "img_ui_selector", [enlarged(bar(frame)) for frame in range(3)]
    yield "spr_ui_selectorBig", [enlarged(outlined(ARROW))]
    yield "spr_ui_mouse", [cursor()]
    yield "spr_ui_gpTarget", [aim_marker()]
    yield "spr_ui_txtBoxNextIcon", [next_icon()]
    yield "spr_ui_volumeMark", [volume(level) for level in range(11)]
