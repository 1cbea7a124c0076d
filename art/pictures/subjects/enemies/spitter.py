"""The spitter: a ribbed venom sac that hangs from a root in the ceiling, its mouth pointing down at whoever passes.

It looks at nothing and never moves; it only pulses, gapes and grows a bead of venom on its lip.
"""
import numpy as np

from pictures.kit.canvas import coordinates, grid
from pictures.kit.palette import ACID, CRIMSON, FLESH
from pictures.subjects.enemies.posing import assembled

SIZE = (16, 16)
CENTRE = 7.5
TOP = 2
WIDTHS = (1.8, 3.4, 4.7, 5.6, 6.1, 6, 5.4, 4.5, 3.5, 2.7, 2.2)  # half the sac's width, row by row down from its neck
SKIN = (FLESH[0], FLESH[1], FLESH[2], FLESH[3], FLESH[4])

ROOT = grid("""
    .#kklmnnmlkk#..
    ...#klmmlk#....
""")
BEADS = [grid(rows) for rows in (".I.\nIJH\n.H.", "IJI\nJ*H\nIHG", "IJI\nJ*H\nIHG\n.G.", ".I.\nIJH\nJ*H\nIHG")]


def sac(swell, gape):
    """The body, lit from the upper left; its ribs bow downwards in the middle."""
    xs, ys = coordinates(SIZE)
    rows = (ys - TOP).astype(int)
    widths = np.array(WIDTHS) + swell * (np.arange(len(WIDTHS)) - 2).clip(0, 1) * (np.arange(len(WIDTHS)) < 8)
    half = np.where((rows >= 0) & (rows < len(widths)), widths[rows.clip(0, len(widths) - 1)], -1)
    across = (xs - CENTRE) / np.maximum(half, 0.5)
    body = abs(xs - CENTRE) <= half
    light = 0.62 - 0.6 * across - 0.03 * rows + 0.2 * (1 - across ** 2)
    steps = np.digitize(light, (0.12, 0.4, 0.78))
    band = (rows - 1.5 * across ** 2 + 0.5) % 3
    steps = np.where((band < 1) & (rows > 1) & (rows < len(widths) - 2), steps - 2, steps + (band < 2) * (steps > 2))
    picture = np.zeros((*SIZE[::-1], 4), np.uint8)
    picture[body] = np.array(SKIN, np.uint8)[steps.clip(0, 4)[body]]
    lip = TOP + len(widths) - 1
    jaw = (ys >= lip - 1 - gape) & (ys <= lip) & (abs(xs - CENTRE) <= 1.5 + gape) & body
    picture[jaw] = CRIMSON[2]
    picture[jaw & (xs < CENTRE)] = CRIMSON[3]
    mouth = (ys >= lip - gape) & (ys <= lip) & (abs(xs - CENTRE) <= 0.5 + gape)
    picture[mouth] = ACID[2]
    picture[mouth & (ys == lip - gape)] = ACID[3]
    picture[mouth & (ys == lip) & (abs(xs - CENTRE) > 0.5)] = FLESH[4]
    return picture, lip


def spitter(frame):
    swell, gape = (0, 0, 1, 0)[frame], (0, 1, 1, 0)[frame]
    body, lip = sac(swell * 0.6, gape)
    return assembled(SIZE, (body, (0, 0)), (ROOT, (0, 0)), (BEADS[frame], (6, lip + 1)))


def draw():
    yield "spr_enemy_spittah_idle", [spitter(frame) for frame in range(4)]
