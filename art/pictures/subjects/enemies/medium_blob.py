"""The medium blob: a set of jaws on two legs."""
from pictures.kit.canvas import blank, grid, line, paste_turned
from pictures.kit.palette import CRIMSON, RUST
from pictures.subjects.enemies.posing import assembled

SIZE = (16, 16)

CROWN = grid("""
    .E..E.....
    .CEDDDC...
    ECDEDDON..
    .CDDCCN#DC
    BCCCCCCCCB
    .BB.9.9.9.
""")
CHIN = grid("""
    ...8.8.8.
    BBCCCCCCB
    .ABBBBBA.
""")
STRIDE = ((3, 0), (1, 0), (-1, 0), (-3, 0), (-4, 1), (-2, 2), (1, 2), (3, 1))


def biter(lift=0, gape=0, lunge=0, feet=((-2, 0), (2, 0)), snap=False):
    hinge = (4 + lunge, 10 - lift)
    picture = blank(SIZE)
    for (dx, up), colour in zip(feet, (RUST[3], RUST[4])):
        picture[line(SIZE, [(7, 12 - lift), (7 + dx, 15 - up), (8 + dx, 15 - up)])] = colour
    paste_turned(picture, blank((6, 3), CRIMSON[1 if gape else 0]), (0, 1), hinge, gape / 4)
    paste_turned(picture, CHIN, (0, 0), (hinge[0] - 1, hinge[1]), -gape / 3)
    paste_turned(picture, CROWN, (1, 5), hinge, gape)
    picture = assembled(SIZE, (picture, (0, 0)))
    for spark in ([(13, 5), (15, 3)], [(14, 13), (15, 14)], [(11, 3), (11, 2)]) * snap:
        picture[line(SIZE, spark)] = CRIMSON[4]
    return picture


def draw():
    yield "spr_enemy_mBlob_idle", [biter(), biter(-1), biter(-1, 15), biter(0, 15)]
    yield "spr_enemy_mBlob_walk", [biter(frame % 4 // 2, 18 * (frame in (3, 4)), 0, (STRIDE[frame - 4], STRIDE[frame]))
                                   for frame in range(8)]
    yield "spr_enemy_mBlob_jup", [biter(2, 25, feet=((-3, 0), (-1, 0)))]
    yield "spr_enemy_mBlob_jdown", [biter(1, 0, feet=((-4, 2), (4, 1)))]
    yield "spr_enemy_mBlob_att", [biter(-1, 0, -1), biter(0, 25, -1), biter(0, 50, 0), biter(1, 65, 2),
                                  biter(0, 0, 2, snap=True), biter(-1, 0, 2, snap=True)]
