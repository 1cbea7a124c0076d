"""The kadaver: a hunched corpse in the rags of a patient's trousers, with one overgrown arm."""
from typing import NamedTuple

from pictures.kit.canvas import blank, grid, line, outlined, paste, paste_turned, swapped
from pictures.kit.palette import CRIMSON, CYAN, FIRE, FLESH, MOSS, NIGHT, STEEL, mix
from pictures.subjects.enemies.posing import assembled, rimmed, stroke, swayed

SIZE = (25, 30)
PALLOR = (NIGHT[1], *(mix(green, grey, 0.55) for green, grey in zip(MOSS[1:], STEEL[1:])))
SKIN = dict(zip("PQRST", PALLOR))

SKULL = grid("""
    ..STTS..
    .SbcTTT.
    RSSbTTTS
    RSS###S#
    QRS#ON#N
    .QRSSSRS
    .QQ#T#T.
""", SKIN)
JAW = grid("""
    QR#T#T
    .QRSSR
""", SKIN)
GULLET = grid("Qbaaa\nQbca.\nQbba.\nQbba.", SKIN)
TORSO = grid("""
    ......T.SS....
    .....SSTTTS...
    ...TSSTTSSSR..
    ....SSSSSRRQ..
    ..TSSRbTTTb...
    ...SRRabbab...
    ..TRRQSTTSa...
    ...RRQabba....
    ...QRQRSSb....
    ....QRbdb.....
    ....vwwvcv....
    ....vwvvbu....
""", SKIN)
CLAWS = {
    "hanging": (grid("""
        .DDC.
        DCCCB
        E.E.D
        9.9.8
        .9.8.
    """), (-2, 0)),
    "raised": (grid("""
        .9.9.8
        9.9.8.
        E.E.D.
        DDDCB.
        .DCB..
    """), (-2, -4)),
    "reaching": (grid("""
        .DE9.
        DD..9
        DCE9.
        CB..9
        .BD8.
    """), (-1, -2)),
}


class Pose(NamedTuple):
    hip: tuple = (10, 19)
    lean: float = 1
    nod: tuple = (0, 0)
    gape: int = 0
    arm: tuple = ((8, 16), (9, 21))  # elbow, wrist
    claw: str = "hanging"
    far_arm: tuple = ((16, 16), (17, 20))
    leg: tuple = ((9, 24), (7, 28))  # knee, ankle
    far_leg: tuple = ((14, 23), (13, 28))
    slash: tuple = ()


def leg(hip, knee, ankle, tone):
    picture = stroke(SIZE, [knee, ankle, (ankle[0] + 2, ankle[1])], [1, 0.9, 0.6], PALLOR[tone:])
    return outlined(paste(picture, stroke(SIZE, [hip, knee], [1.6, 1.3], CYAN[max(tone - 2, 0):])))


def posed(pose):
    x, y = pose.hip
    shoulder = (x - 2 + pose.lean, y - 7)
    head = (x + 2 + pose.lean + pose.nod[0], y - 17 + pose.nod[1])
    torso = swayed(TORSO, [pose.lean * (11 - row) / 11 for row in range(12)])
    arm = stroke(SIZE, [shoulder, *pose.arm], [1.9, 1.1, 1.6], FLESH[1:])
    claw, (dx, dy) = CLAWS[pose.claw]
    paste(arm, claw, (pose.arm[1][0] + dx, pose.arm[1][1] + dy))
    picture = assembled(
        SIZE,
        (stroke(SIZE, [(shoulder[0] + 4, shoulder[1] + 1), *pose.far_arm], [1, 0.8, 1.1], PALLOR[1:]), (0, 0)),
        (leg((x + 1, y), *pose.far_leg, 1), (0, 0)),
        (leg((x - 1, y), *pose.leg, 2), (0, 0)),
        (torso, (x - 7, y - 11)),
        (GULLET[:pose.gape + 1], (head[0] + 1, head[1] + 7)),
        (JAW, (head[0] + 1, head[1] + 7 + pose.gape)),
        (rimmed(SKULL)[:-1], (head[0] - 1, head[1] - 1)),
        (outlined(arm), (0, 0)))
    for offset, colour in zip((2, 1, 0), CRIMSON[2:]) if pose.slash else ():
        picture[line(SIZE, [(px - offset, py) for px, py in pose.slash[offset:]])] = colour
    return picture


def standing(nods):
    breaths = (0, 0, 1, 1, 1, 0, 0)
    swings = (0, -1, -1, 0, 1, 1, 1)
    return [Pose(hip=(10, 19 + breath), nod=nod, gape=breath + (nod[1] < 0),
                 arm=((6, 16 + breath), (6 + swing, 20 + breath)), far_arm=((16, 16 + breath), (18 - swing, 21)))
            for breath, swing, nod in zip(breaths, swings, nods)]


def lurching():
    stride = [((14, 23), (16, 28)), ((13, 24), (13, 28)), ((11, 24), (10, 28)), ((8, 23), (6, 28)),
              ((7, 23), (3, 26)), ((9, 24), (4, 24)), ((13, 23), (8, 25)), ((15, 21), (14, 26))]
    dips = (0, 1, 0, -1, 0, 2, 1, -1)
    wrists = ((3, 17), (4, 19), (7, 19), (11, 17), (14, 17), (12, 20), (8, 20), (4, 17))
    return [Pose(hip=(10, 19 + dips[frame]), lean=3, nod=(-1, 1 + (dips[frame - 1] > 0)), gape=1 + frame % 4 // 2,
                 arm=((4 + x / 2, y - 3), (x, y)), far_arm=((18, 17 + dips[frame]), (22, 16 + dips[frame - 1])),
                 leg=stride[frame], far_leg=stride[frame - 4])
            for frame, (x, y) in enumerate(wrists)]


BRACED = {"leg": ((7, 24), (4, 28)), "far_leg": ((14, 23), (15, 28))}
SLAP = [
    Pose(lean=0, arm=((5, 15), (3, 18)), gape=1, **BRACED),
    Pose(hip=(9, 19), lean=-1, arm=((3, 12), (3, 9)), claw="raised", gape=1, **BRACED),
    Pose(hip=(9, 19), lean=-2, arm=((2, 9), (3, 6)), claw="raised", gape=2, nod=(1, -1), **BRACED),
    Pose(hip=(9, 18), lean=-2, arm=((3, 8), (4, 5)), claw="raised", gape=3, nod=(1, 1), **BRACED),
    Pose(hip=(10, 20), lean=2, arm=((10, 6), (14, 5)), claw="raised", gape=2, nod=(0, 2), **BRACED),
    Pose(hip=(11, 21), lean=3, arm=((15, 18), (19, 19)), claw="reaching", gape=2, nod=(-1, 1),
         far_arm=((8, 14), (3, 12)), slash=((13, 1), (19, 2), (23, 7), (24, 13), (24, 19), (21, 25)), **BRACED),
    Pose(hip=(11, 21), lean=3, arm=((14, 19), (15, 23)), gape=1, nod=(0, 2), far_arm=((8, 15), (4, 16)), **BRACED),
]
CLIMB = [
    Pose(hip=(10, 22), lean=2, arm=((6, 18), (4, 21)), leg=((13, 25), (8, 28)), far_leg=((16, 24), (13, 28))),
    Pose(hip=(10, 18), nod=(0, 1), arm=((13, 14), (18, 14)), claw="reaching", gape=2,
         leg=((9, 23), (6, 28)), far_leg=((16, 19), (15, 24))),
    Pose(hip=(10, 19), lean=3, arm=((15, 16), (19, 18)), gape=1, leg=((13, 22), (8, 24)), far_leg=((16, 20), (14, 24))),
    Pose(hip=(10, 21), lean=3, arm=((12, 18), (14, 22)), leg=((10, 25), (5, 27)), far_leg=((15, 23), (14, 28))),
]
FLINCH = [
    Pose(hip=(10 - (lean < 0), 19), lean=lean, nod=nod, gape=gape, arm=arm, claw=claw, far_arm=far_arm, **BRACED)
    for lean, nod, gape, arm, claw, far_arm in (
        (-2, (-1, -1), 3, ((10, 15), (15, 15)), "reaching", ((15, 12), (19, 9))),
        (-3, (-2, 0), 3, ((9, 15), (14, 13)), "raised", ((14, 11), (17, 7))),
        (-1, (0, 1), 2, ((8, 16), (12, 18)), "hanging", ((15, 14), (19, 14))),
        (2, (0, 2), 1, ((8, 16), (9, 20)), "hanging", ((16, 16), (18, 19))))]
RETCH = [Pose(lean=-1, nod=(0, -1), **BRACED), Pose(hip=(10, 20), lean=3, nod=(1, 3), gape=3, **BRACED)]


def remains():
    heap = stroke(SIZE, [(2, 28), (6, 25), (9, 28)], [0.8, 1.3, 1.5], CYAN)
    paste_turned(heap, TORSO, (6, 6), (11, 26), -90)
    skull = SKULL.copy()
    skull[3:5, 3:] = swapped(skull[3:5, 3:], FIRE, [PALLOR[0]] * 5)
    pool = blank((21, 1), CRIMSON[1])
    return assembled(SIZE, (heap, (0, 0)), (rimmed(skull), (15, 21)), (pool, (2, 29)))


def draw():
    for name, poses in {
        "idle": standing([(0, 0)] * 7),
        "idle2": standing([(0, 1), (0, 1), (0, 1), (1, 1), (1, 2), (-1, -1), (0, 0)]),
        "move": lurching(), "stepUp": CLIMB, "slap": SLAP, "hit": FLINCH, "spit": RETCH,
    }.items():
        yield f"spr_enemy_kadaver_{name}", [posed(pose) for pose in poses]
    yield "spr_enemy_kadaver_dead", [remains()]
