"""The batatat: a one-eyed cave bat, mostly ears and appetite."""
from pictures.kit.canvas import grid, mirrored, swapped
from pictures.kit.palette import ACID, CRIMSON, FIRE, RUST, WHITE
from pictures.subjects.enemies.posing import assembled, squashed

SIZE = (16, 16)

BODY = grid("""
    E....o
    on..nn
    onoonm
    noJJIm
    nIJ#Im
    mnIHml
    m9ll9l
    .mnml.
    .D..D.
""")
BITING = grid("""
    ......
    Eo..on
    onoonm
    nIJ#Im
    n9ll9m
    mabbal
    maccal
    .9mm9.
    D....D
""")
WINGS = [grid(rows) for rows in ("""
    .I...
    Iec..
    eccb.
    edcb.
    eceb.
    .ecb.
    ..ecb
    ...ed
""", """
    .....
    .....
    II...
    ece..
    dcce.
    cbcbe
    c.cbd
    ...bb
""", """
    .....
    .....
    .....
    .....
    .....
    .Iee.
    edcce
    dcbcb
    c.c.b
""", """
    .....
    .....
    .....
    .....
    .....
    .....
    ...ee
    .Iecb
    edccb
    ecbc.
    ec.b.
    e....
""", """
    .....
    .....
    .....
    .....
    .....
    .....
    ....e
    ...eb
    ..Icb
    .edcb
    .ecb.
    .ec..
    ..e..
""")]
ASLEEP = grid("""
    ....I..I....
    ....n..m....
    I..eddddc..H
    ededddbdccdc
    .eddddbdccb.
    .edcdbddcbb.
    ..dcbddcbcb.
    ..cbdccbbb..
    ..Eo9aa9on..
    ..Eollllnn..
    ..E#JJII#m..
    .EEo####nnm.
    .EDCo..nCBm.
    .ED......Cm.
    .E........m.
""")
PEEKING = grid("""
    .JJII.
    JJ##IH
    .IIHH.
""")


def flying(body, wing, lift, lunge=0):
    wings = WINGS[wing]
    return assembled(SIZE, (wings, (1, 1)), (mirrored(wings), (10, 1)), (body, (5 + lunge, 4 - lift)))


def asleep(breath, sag, peek):
    wings = squashed(ASLEEP[:8], 2 * breath, sag)
    return assembled(SIZE, (ASLEEP[8:], (2, 8 + sag)), (wings, (2 - breath, 0)), *[(PEEKING, (5, 9))] * peek)


def draw():
    yield "spr_enemy_batatat_sleep", [
        asleep(*pose) for pose in ((0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 0, 1))]
    yield "spr_enemy_batatat_fly", [
        flying(BODY, wing, lift) for wing, lift in ((0, -1), (1, -1), (2, 0), (3, 1), (4, 2), (3, 2), (2, 1), (1, 0))]
    yield "spr_enemy_batatat_attack", [flying(BODY, 0, 1, -1), flying(BITING, 2, 0, 1), flying(BITING, 4, -1, 2)]
    stung = swapped(BITING, RUST + ACID, FIRE[1:] + (WHITE,) + CRIMSON)
    yield "spr_enemy_batatat_hit", [flying(stung, 0, 1, -1), flying(stung, 1, 0, -2), flying(BODY, 3, 0, -1)]
