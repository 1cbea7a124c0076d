"""The guard mechs: a backward-kneed walker with a wave cannon and a mortar, and the crawler it is descended from."""
from pictures.kit.canvas import curve, grid, line, mirrored, paste, paste_turned, swapped
from pictures.kit.palette import CRIMSON, CYAN, FIRE, STEEL
from pictures.subjects.enemies.plating import IRON, OCHRE, Hull, box
from pictures.subjects.enemies.posing import squashed

SIZE = (64, 64)

FLASH = grid("""
    .....N.....
    .M...O...M.
    ..N.NON.N..
    ...OO*OO...
    ..NO***ON..
    NOO*****OON
    ..NO***ON..
    ...OO*OO...
    ..N.NON.N..
    .M...O...M.
    .....N.....
""")


def leg(hull, hip, toe, tone):
    knee, hock = (toe + 5 + (hip[1] - 38) / 2, 46), (toe - 7, 52)
    hull.pipe(hock, (toe - 1, 60), 2.2, IRON, tone)
    hull.pipe(knee, hock, 2.6, IRON, tone)
    hull.dome(hock, 2.8, IRON, tone)
    hull.plate([(toe - 9, 62), (toe - 6, 59), (toe + 1, 58), (toe + 1, 62)], IRON, tone)
    hull.plate([(toe - 1, 62), (toe, 57), (toe + 4, 57), (toe + 9, 61), (toe + 9, 62)], OCHRE, tone + 1)
    hull.plate([(hip[0] - 5, hip[1] + 1), (hip[0] - 2, hip[1] - 3), (hip[0] + 4, hip[1] - 2), (knee[0] + 3, 44),
                (knee[0] + 2, 49), (knee[0] - 3, 49)], OCHRE, tone + 1)
    hull.dome(hip, 2.4, IRON, tone)


def torso(mortar=0, eye=4):
    hull = Hull(SIZE)
    hull.pipe((38, 12), (37, 4), 0.5, IRON)
    hull.pipe((19, 19), (24 - mortar / 2, 8 + mortar), 3.6, IRON)
    hull.pipe((23.5 - mortar / 2, 9 + mortar), (25 - mortar / 2, 6 + mortar), 4.6, IRON, 4)
    hull.plate(box(11, 17, 22, 31, 2), IRON)
    hull.recess(box(13, 20, 17, 28), 2)
    hull.plate(box(24, 29, 38, 37, 2), IRON, 2)
    hull.plate([(34, 17), (47, 18), (50, 22), (49, 27), (44, 30), (34, 30)], IRON, 2)
    hull.slit([(40, 20), (49, 21), (48, 23), (42, 23)], CRIMSON, eye - 1)
    hull.lamp((46, 22), 2.6, CRIMSON, eye)
    hull.plate([(19, 18), (25, 12), (38, 11), (47, 14), (52, 19), (41, 18), (38, 21), (39, 28), (35, 32), (22, 32),
                (19, 28)], OCHRE, 4)
    hull.seam((36, 12), (34, 17), (21, 17))
    hull.chevrons([(39, 13), (45, 15), (47, 16), (38, 15)])
    hull.rivets([(26, 14), (29, 14), (32, 14)])
    return hull.picture


def cannon(charge=2):
    hull = Hull(SIZE)
    hull.cable(curve([(30, 34), (20, 40), (17, 30)], 8), 0.9, IRON)
    hull.pipe((28, 24), (29, 32), 2.6, IRON)
    hull.pipe((38, 32), (52, 32), 2.4, IRON)
    for x in 44, 48:
        hull.slit(box(x, 29, x + 1, 35), CYAN, charge + 1)
    hull.plate([(52, 28), (55, 27), (57, 30), (54, 31), (54, 33), (57, 34), (55, 37), (52, 36)], IRON, 4)
    hull.plate([(26, 30), (28, 28), (39, 28), (41, 30), (41, 34), (39, 36), (28, 36), (26, 34)], IRON)
    hull.recess(box(32, 31, 38, 32))
    hull.picture[31, 33:34 + charge] = CYAN[3]
    hull.plate(box(23, 19, 33, 27, 2), OCHRE, 4)
    hull.repaint(box(27, 19, 29, 27), OCHRE, IRON[1:] + IRON[-1:])
    return hull.picture


def walker(dip=0, shove=0, recoil=0, swing=0, mortar=0, eye=4, charge=2, narrow=0):
    far, near = Hull(SIZE), Hull(SIZE)
    leg(far, (35 + shove // 2, 37 + dip), 41, 2)
    leg(near, (25 + shove // 2, 39 + dip), 23, 3)
    paste(far.picture, squashed(torso(mortar, eye), -narrow, 0), (shove + narrow // 2, dip))
    paste(far.picture, near.picture)
    arm = squashed(cannon(charge), -narrow * 2, 0)
    return paste_turned(far.picture, arm, (28 - narrow, 23), (28 + shove - recoil, 23 + dip), swing)


def walker_head_on(glance):
    hull = Hull(SIZE)
    hull.pipe((32 - glance * 2, 16), (32 - glance * 2, 7), 3.6, IRON)
    hull.pipe((32 - glance * 2, 9), (32 - glance * 2, 6), 4.6, IRON, 4)
    hull.plate(box(25, 30, 38, 41, 3), IRON, 2)
    for x in 22, 41:
        hull.pipe((x, 47), (x, 59), 2.4, IRON)
        hull.plate([(x - 6, 62), (x - 3, 57), (x + 3, 57), (x + 6, 62)], OCHRE, 4)
        hull.dome((x, 51), 3.2, IRON)
        hull.plate([(x - 5, 39), (x - 3, 36), (x + 3, 36), (x + 5, 39), (x + 3, 49), (x - 3, 49)], OCHRE, 4)
        hull.seam((x - 4, 41), (x + 4, 41))
    hull.plate([(17, 18), (24, 12), (39, 12), (46, 18), (44, 29), (38, 33), (25, 33), (19, 29)], OCHRE, 4)
    hull.seam((20, 18), (43, 18))
    hull.plate(box(25 + glance, 20, 38 + glance, 30, 2), IRON, 2)
    hull.slit(box(26 + glance, 22, 37 + glance, 23), CRIMSON, 3)
    hull.lamp((32 + glance * 1.5, 23), 2.6, CRIMSON)
    hull.chevrons(box(27 + glance, 15, 36 + glance, 16))
    hull.plate(box(12, 19, 20, 27, 2), OCHRE, 4)
    hull.plate(box(43, 19, 50, 27, 2), OCHRE, 3)
    hull.plate(box(12 + glance, 28, 21 + glance, 37, 2), IRON)
    hull.lamp((16.5 + glance, 32.5), 2.6, CYAN, 3)
    return hull.picture


def swipe(picture):
    for inset, colour in enumerate((STEEL[4], STEEL[3], STEEL[2])):
        picture[line(SIZE, curve([(52, 5 + 3 * inset), (68 - inset, 18), (60 - inset, 40)], 9))] = colour
    return picture


def wreck():
    """Down on its belly with a leg in the air, its eye out and a hole burnt through its side."""
    hull = Hull(SIZE)
    hull.pipe((20, 59), (9, 58), 2.6, IRON)
    hull.pipe((9, 58), (7, 47), 2.2, IRON)
    hull.dome((9, 58), 3.6, IRON)
    hull.plate([(1, 46), (12, 40), (14, 42), (11, 48), (5, 50)], OCHRE, 4)
    shell = Hull(SIZE)
    shell.picture = torso(mortar=4, eye=1)
    shell.scorch((29, 23), 9)
    shell.recess([(24, 23), (27, 20), (30, 21), (34, 18), (33, 23), (35, 27), (31, 26), (28, 29), (25, 27)])
    paste(shell.picture, grid("..L.\nLMN.\nKLML"), (27, 23))
    return paste(hull.picture, shell.picture[:34], (7, 30))


def crawler():
    hull = Hull((128, 64))
    for hip, knee, toe, tone in (52, 42, 46, 2), (72, 80, 84, 2):
        strut(hull, hip, knee, toe, tone)
    hull.pipe((76, 32), (112, 30), 2.4, IRON)
    hull.pipe((108, 30), (115, 30), 3.6, IRON, 4)
    hull.plate(box(40, 36, 92, 51, 5), IRON, 2)
    hull.lamp((89, 45), 3.6, CRIMSON)
    hull.plate([(52, 32), (57, 24), (77, 24), (84, 30), (84, 35), (52, 35)], IRON)
    hull.recess(box(59, 27, 68, 31), 2)
    hull.plate([(36, 39), (44, 32), (84, 34), (97, 41), (82, 40), (78, 45), (40, 45)], OCHRE, 4)
    hull.chevrons(box(56, 38, 72, 40))
    hull.seam((52, 33), (52, 44))
    for hip, knee, toe, tone in (48, 31, 26, 3), (70, 98, 102, 3):
        strut(hull, hip, knee, toe, tone)
    return hull.picture


def strut(hull, hip, knee, toe, tone):
    hull.pipe((hip, 51), (knee, 49), 2, IRON, tone)
    hull.dome((hip, 51), 3.4, IRON, tone)
    hull.plate([(knee - 4, 42), (knee, 38), (knee + 4, 42), (toe + 3, 54), (toe, 63), (toe - 3, 54)], OCHRE, tone + 1)
    hull.dome((knee, 47), 1.8, IRON, tone)


def flashing(picture, at, ramp=FIRE):
    return paste(picture, swapped(FLASH, FIRE, ramp), at)


def draw():
    yield "spr_enemy_mMech_idle", [walker(dip=dip, eye=eye, charge=charge) for dip, eye, charge in
                                   ((0, 4, 1), (1, 4, 2), (2, 4, 3), (2, 4, 4), (1, 4, 2), (0, 3, 1))]
    turning = walker(dip=1, narrow=8)
    yield "spr_enemy_mMech_turn", [turning, walker_head_on(2), walker_head_on(-2), mirrored(turning)]
    yield "spr_enemy_mMech_slap", [walker(shove=-2, swing=60), swipe(walker(dip=2, shove=3, swing=-15)),
                                   walker(dip=2, shove=1, swing=-35)]
    yield "spr_enemy_mMech_shootF", [flashing(walker(dip=1, shove=-3, recoil=2, charge=4), (51, 28), CYAN),
                                     walker(dip=1, shove=-1, recoil=1, swing=8, charge=1)]
    yield "spr_enemy_mMech_shootUp", [flashing(walker(dip=3, mortar=2), (19, 0)), walker(dip=4, mortar=5),
                                      walker(3, mortar=4), walker(1, mortar=2), walker(0, mortar=1)]
    yield "spr_enemy_mMech_broke", [wreck()]
    yield "spr_enemy_largeMech_idle", [crawler()]
