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
    .....I..I.....
    .....n..m.....
    e..d.onnm.d..c
    ed.d#Eonm#d.cc
    edcdcEonmcdcbc
    edcdcEonmcdbbc
    .edcdoonmdcbc.
    .Iddd#nm#dccH.
    ....o9aa9m....
    ...Eoonnnml...
    ...oollllml...
    ...onJ##Iml...
    ...oDnIHmCl...
    ...oD....Cl...
    ...o......l...
""")
PEEKING = grid("""
    .JI.
    JJIH
""")


def flying(body, wing, lift, lunge=0):
    wings = WINGS[wing]
    return assembled(SIZE, (wings, (1, 1)), (mirrored(wings), (10, 1)), (body, (5 + lunge, 4 - lift)))


def asleep(sag, peek):
    """Hanging by its claws with its wings half spread; they stretch as it breathes."""
    wings = squashed(ASLEEP[:8], 0, sag)
    return assembled(SIZE, (wings, (1, 0)), (ASLEEP[8:], (1, 8 + sag)), *[(PEEKING, (6, 9 + sag))] * peek)


def draw():
    yield "spr_enemy_batatat_sleep", [asleep(*pose) for pose in ((0, 0), (-1, 0), (-1, 1), (0, 1))]
    yield "spr_enemy_batatat_fly", [
        flying(BODY, wing, lift) for wing, lift in ((0, -1), (1, -1), (2, 0), (3, 1), (4, 2), (3, 2), (2, 1), (1, 0))]
    yield "spr_enemy_batatat_attack", [flying(BODY, 0, 1, -1), flying(BITING, 2, 0, 1), flying(BITING, 4, -1, 2)]
    stung = swapped(BITING, RUST + ACID, FIRE[1:] + (WHITE,) + CRIMSON)
    yield "spr_enemy_batatat_hit", [flying(stung, 0, 1, -1), flying(stung, 1, 0, -2), flying(BODY, 3, 0, -1)]
