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
    ...h..g...
    .jihhggih.
    jiCihgiBhg
    iDCCiiCBBg
    iDCiCBhBBg
    iCCiBChBBg
    .iCBihBBg.
    .hiB99Bgf.
    ..hihhgg..
    ..hIIHHg..
    ..ihhggg..
    ..ih..hg..
    ..j....h..
""")
PEEKING = grid("""
    IJ#I
    hIHg
""")


def flying(body, wing, lift, lunge=0):
    wings = WINGS[wing]
    return assembled(SIZE, (wings, (1, 1)), (mirrored(wings), (10, 1)), (body, (5 + lunge, 4 - lift)))


def draw():
    yield "spr_enemy_batatat_sleep", [
        assembled(SIZE, (squashed(ASLEEP, 2 * breath, breath), (3 - breath, 0)), *[(PEEKING, (6, 10))] * peek)
        for breath, peek in ((0, 0), (1, 0), (1, 0), (0, 1))]
    yield "spr_enemy_batatat_fly", [
        flying(BODY, wing, lift) for wing, lift in ((0, -1), (1, -1), (2, 0), (3, 1), (4, 2), (3, 2), (2, 1), (1, 0))]
    yield "spr_enemy_batatat_attack", [flying(BODY, 0, 1, -1), flying(BITING, 2, 0, 1), flying(BITING, 4, -1, 2)]
    stung = swapped(BITING, VIOLET + ACID, CRIMSON + CRIMSON)
    yield "spr_enemy_batatat_hit", [flying(stung, 0, 1, -1), flying(stung, 1, 0, -2), flying(BODY, 3, 0, -1)]
