"""The batatat: a one-eyed cave bat, mostly ears and appetite."""
from pictures.kit.canvas import grid, mirrored, swapped
from pictures.kit.palette import ACID, CRIMSON, VIOLET
from pictures.subjects.enemies.posing import assembled, squashed

SIZE = (16, 16)

BODY = grid("""
    j....i
    ih..hh
    ihiihg
    hiJJIg
    hIJ#Ig
    ghIHgf
    g9ff9f
    .ghgf.
    .D..D.
""")
BITING = grid("""
    ......
    ji..ih
    ihiihg
    hIJ#Ig
    h9ff9g
    gabbaf
    gaccaf
    .9gg9.
    D....D
""")
WINGS = [grid(rows) for rows in ("""
    .j...
    jiC..
    iCCB.
    iDCB.
    iCiB.
    .iCB.
    ..iCB
    ...ih
""", """
    .....
    .....
    jj...
    iCi..
    DCCi.
    CBCBi
    C.CBh
    ...BB
""", """
    .....
    .....
    .....
    .....
    .....
    .jii.
    iDCCi
    DCBCB
    C.C.B
""", """
    .....
    .....
    .....
    .....
    .....
    .....
    ...ii
    .jiCB
    iDCCB
    iCBC.
    iC.B.
    i....
""", """
    .....
    .....
    .....
    .....
    .....
    .....
    ....i
    ...iB
    ..jCB
    .iDCB
    .iCB.
    .iC..
    ..i..
""")]
ASLEEP = grid("""
    ...D..D...
    ...C..B...
    ..jihhgg..
    .jihhfhgg.
    jiihfihggf
    iihfihhggf
    ihfihhggff
    .hfCBBBff.
    ..fi9i9f..
    ..iiihhg..
    ..iH##Hg..
    .jhiIIhgh.
    .jC.hg.Bh.
    .j......h.
""")
PEEKING = grid("""
    IJ#I
    iIHh
""")


def flying(body, wing, lift, lunge=0):
    wings = WINGS[wing]
    return assembled(SIZE, (wings, (1, 1)), (mirrored(wings), (10, 1)), (body, (5 + lunge, 4 - lift)))


def asleep(breath, sag, peek):
    wings = squashed(ASLEEP[:8], 2 * breath, sag)
    return assembled(SIZE, (ASLEEP[8:], (3, 8 + sag)), (wings, (3 - breath, 0)), *[(PEEKING, (6, 10))] * peek)


def draw():
    yield "spr_enemy_batatat_sleep", [
        asleep(*pose) for pose in ((0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 0, 1))]
    yield "spr_enemy_batatat_fly", [
        flying(BODY, wing, lift) for wing, lift in ((0, -1), (1, -1), (2, 0), (3, 1), (4, 2), (3, 2), (2, 1), (1, 0))]
    yield "spr_enemy_batatat_attack", [flying(BODY, 0, 1, -1), flying(BITING, 2, 0, 1), flying(BITING, 4, -1, 2)]
    stung = swapped(BITING, VIOLET + ACID, CRIMSON + CRIMSON)
    yield "spr_enemy_batatat_hit", [flying(stung, 0, 1, -1), flying(stung, 1, 0, -2), flying(BODY, 3, 0, -1)]
