"""The grab crab clings to a wall on its left and throws its one pincer on a length of gut."""
import numpy as np

from pictures.kit.canvas import grid
from pictures.subjects.enemies.posing import assembled

SHELL = grid("""
    nm..on.........
    ..mn..m....NO..
    ....mmdd..mMN..
    onm.deeddcm....
    ...cdeddccb....
    nmcdddcMccbb...
    ..cddcMdcbbno..
    ..cdccccbbbml..
    mlbcccbMbbaa...
    ...bcbbbbaa....
    nml.bbbaaal....
    ....llaa..lNO..
    ..lm..l....MN..
    ml..ml.........
""")
PINCER = grid("""
    .......ddd....
    .....cdeeddc..
    ....cddcccdIJ.
    ....cdcb.9..IJ
    nmnmdcb.......
    mlmlccb.......
    ....bcbb.8..HI
    ....abcccbcHI.
    .....abbbba...
""")
TAUT_GUT = grid("""
    .#DB#.
    .#DB#.
    .#EC#.
    #DECB#
    #CDBB#
    .#BA#.
    .#DB#.
    .#DB#.
""")


def draw():
    yield "spr_enemy_grabCrab_base", [assembled((16, 16), (SHELL, (0, 1)))]
    yield "spr_enemy_grabCrab_hook", [assembled((16, 16), (PINCER, (1, 3)))]
    yield "spr_enemy_grabCrab_leashOut", [np.tile(TAUT_GUT, (8, 1, 1))]
    yield "spr_enemy_grabCrab_leashRet", [grid("\n".join("DCCB" * 3))]
