"""The snail, with the toadstool whose spores it sheds growing on its shell."""
from pictures.kit.canvas import grid
from pictures.subjects.enemies.posing import assembled, squashed, swayed

SIZE = (16, 16)

SHELL = grid("""
    ..noon..
    .nonnnm.
    nonlllnm
    nnlnonlm
    nmlmlnlm
    mmlmmlml
    .lmllml.
""")
TOADSTOOL = grid("""
    .IJI.
    IJIIH
    HHGHG
    ..8..
""")
FOOT = grid("""
    ...CCCCCCDDE
    .CDDDCDDDDDC
    EDCDCCDCCCB.
""")
HEAD = grid("""
    .O..O.
    .N..N.
    .D..C.
    ..DC..
    ..EED.
    .DEDDC
    .DDDAA
""")


def snail(reach, rock, stalks, duck=0):
    head = swayed(HEAD, [stalks, stalks, stalks / 2, 0, 0, 0, 0])
    return assembled(
        SIZE,
        (squashed(FOOT, reach, 0), (2 - (reach > 0), 13)),
        (squashed(head, 0, -duck), (9 - (reach < 0), 7 + duck)),
        (SHELL, (2, 7 - rock)),
        (TOADSTOOL, (3 + (stalks < 0), 3 - rock)))


def draw():
    yield "spr_enemy_snail_idle", [snail(-1, 0, stalks, duck) for stalks, duck in
                                   ((0, 0), (-1, 0), (0, 2), (0, 1), (1, 0))]
    yield "spr_enemy_snail_move", [snail(*pose) for pose in
                                   ((0, 0, 0), (1, 0, -1), (2, 0, 0), (1, 0, 1), (-1, 1, 1, 1), (-1, 1, 0))]
