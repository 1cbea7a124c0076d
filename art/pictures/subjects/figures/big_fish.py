"""The great cave fish, which drifts leftwards behind the level with a lamp on its brow."""
import numpy as np

from pictures.kit.canvas import blank, coordinates, ellipse, grid, line, outlined, paste, polygon, reduced, shifted
from pictures.kit.palette import CYAN, NIGHT, VIOLET, mix

from .rig import paste_inked

FRAME = (96, 48)
FRAMES = 8
SKIN = NIGHT[1], CYAN[0], mix(CYAN[0], CYAN[1], 0.55), CYAN[1], mix(CYAN[1], CYAN[2], 0.5), CYAN[2]
STATIONS = 9, 12, 18, 28, 40, 54, 68, 79
BACK = 22, 18, 14, 11, 11, 15, 20, 22
BELLY = 29, 33, 36, 38, 38, 34, 28, 26

EYE = grid("""
    .uuuu.
    uxyyxu
    uy*0yu
    uy00xu
    uxxxwu
    .uuuu.
""")
JAW = grid("""
    .y................
    .y..y000000000....
    wy00y00y00y00000uu
    wv00y00y00y00uuuv.
    vwwwwwwvvvvvvvv...
    .vvvvvvvvvuuu.....
""")
LAMP = grid(".xx.\nxy*x\nxyyx\n.xx.")


def fin(root, tips):
    """A membrane stretched between rays that fan out from `root`."""
    picture = blank(FRAME)
    for first, second in zip(tips, tips[1:]):
        slack = np.add(first, second) * 0.42 + np.multiply(root, 0.16)
        picture[polygon(FRAME, (root, first, slack, second))] = VIOLET[1]
    for tip in tips:
        picture[line(FRAME, (root, tip))] = VIOLET[2]
        picture[round(tip[1]), round(tip[0])] = VIOLET[4]
    return outlined(picture)


def trunk(phase):
    xs, ys = coordinates(FRAME)
    back, belly = np.interp(xs, STATIONS, BACK), np.interp(xs, STATIONS, BELLY)
    depth = (ys - back) / (belly - back)
    mask = (depth >= 0) & (depth <= 1) & (xs >= STATIONS[0]) & (xs <= STATIONS[-1])
    head = ellipse(FRAME, (16, 25), 15, 17)
    scales = (np.round(np.hypot((xs + ys // 4 * 3) % 6, ys % 4 - 1.5)) == 3) & ~head
    picture = reduced(0.95 - depth * 0.78 - scales * 0.17, SKIN, mask)
    for gill in (0, 3):
        picture[mask & shifted(head, 1 + gill, 0) & ~shifted(head, gill, 0) & (depth > 0.15)] = NIGHT[1]
    for x in range(38, 76, 5):
        y = round((back[0, x] + belly[0, x]) / 2) - 1
        picture[y, x:x + 2] = CYAN[4 if np.sin(phase - x / 6) > 0.3 else 3]
    return picture


def fish(phase):
    beat = np.sin(phase)
    picture = fin((74, 24), [(x - 2 * beat, y) for x, y in ((90, 10), (92, 17), (88, 24), (92, 31), (89, 38))])
    paste(picture, fin((36, 19), ((33, 4), (42, 3), (51, 5), (58, 10), (62, 16))))
    paste(picture, fin((56, 29), ((60, 41), (67, 38), (71, 33))))
    paste_inked(picture, trunk(phase))
    paste(picture, fin((35, 29), [(x + 2 * beat, y - beat) for x, y in ((38, 44), (45, 41), (48, 35))]))
    paste(picture, EYE, (17, 18))
    paste(picture, JAW, (7, 26 + (beat > 0.5)))
    picture[line(FRAME, ((20, 12), (17, 7), (12, 5), (7, 6), (4, 10 + beat)))] = CYAN[2]
    paste(picture, LAMP, (2, 11 + beat))
    for x in range(40, FRAME[0]):
        picture[:, x] = np.roll(picture[:, x], round((x - 40) / 16 * np.sin(phase - x / 16)), 0)
    return picture


def draw():
    yield "spr_actor_bigFish_swim", [fish(2 * np.pi * frame / FRAMES) for frame in range(FRAMES)]
