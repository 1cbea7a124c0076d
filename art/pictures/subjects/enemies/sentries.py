"""The wall-mounted defences: the drone dispenser and its drones, the turret on the same housing, and the laser."""
from pictures.kit.canvas import curve, ellipse, grid, paste, polygon
from pictures.kit.palette import CRIMSON, CYAN, FIRE
from pictures.subjects.enemies.plating import IRON, OCHRE, SCARLET, Hull, box
from pictures.subjects.enemies.posing import assembled

SIZE = (32, 32)
CENTRE = (15.5, 15.5)

DRONE = grid("""
    ....76....
    ...oOon...
    9.oOnnnm.8
    8onn##edm7
    7.nm#c*d.6
    ..mmm#cc..
    ...lmll...
    ...I..H...
    ...J..I...
""")
ROTOR = [grid(row) for row in ("899987788887", "...9987888..", ".....99.....", "..8887899...")]
RACKED_DRONE = grid("KKKKK\n..K..\n.KKd.\n.KKK.")
EMITTER = grid("""
    ................
    986.............
    876.............
    895.............
    876#99O#99......
    876#88N#8889b...
    876#88N#8888cdc.
    876#77N#7777d*e.
    765#77M#7766ded.
    765#66M#6666ccb.
    765#66L#6655b...
    765#55L#55......
    795.............
    765.............
    765.............
    ................
""")


def housing(signal):
    hull = Hull(SIZE)
    for x, y in (1, 1), (23, 1), (1, 23), (23, 23):
        hull.plate(box(x, y, x + 7, y + 7, 1), IRON)
        hull.rivets([(x + 2 + 3 * (x > 1), y + 2 + 2 * (y > 1))])
    hull.plate(box(2, 2, 29, 29, 7), OCHRE, 4)
    for y in 3, 27:
        hull.chevrons(box(11, y, 20, y + 1))
    for x in 3, 27:
        hull.slit(box(x, 13, x + 1, 18), *signal)
    hull.recess(ellipse(SIZE, CENTRE, 9.6))
    return hull


def shutters(hull, gap):
    hatch = ellipse(SIZE, CENTRE, 8.8)
    upper = [(0, 0), (31, 0), (31, 17 - gap), (18, 17 - gap), (13, 12 - gap), (0, 12 - gap)]
    for corners, tone in (upper, 4), ([(31 - x, 31 - y) for x, y in upper], 3):
        hull.plate(hatch & polygon(SIZE, corners), IRON, tone)


def shut(signal):
    hull = housing(signal)
    shutters(hull, 0)
    hull.lamp(CENTRE, 2.8, *signal)
    return hull.picture


def opened():
    hull = housing((FIRE, 4))
    hull.lamp(CENTRE, 8.8, FIRE)
    for spot in (13, 9), (9, 16), (17, 16):
        paste(hull.picture, RACKED_DRONE, spot)
    shutters(hull, 7)
    return hull.picture


def wreck():
    hull = housing((CRIMSON, 1))
    hull.plate([(8, 18), (13, 17), (16, 21), (20, 20), (18, 24), (11, 23)], IRON)
    hull.tear([(19, 0), (31, 0), (31, 16), (27, 11), (24, 13), (23, 7), (20, 8)])
    hull.scorch((19, 13), 15)
    for points in [(12, 9), (19, 12), (20, 29)], [(10, 13), (16, 18), (25, 8)]:
        hull.cable(curve(points, 8), 0.7, IRON)
        paste(hull.picture, grid("N\nL"), points[-1])
    return hull.picture


def gun():
    """Drawn pointing down: a hollow collar, so that the housing's signal shows through, and twin barrels."""
    hull = Hull(SIZE)
    for x in 6, 22:
        hull.plate(box(x, 12, x + 3, 19, 1), IRON, 2)
    hull.plate(ellipse(SIZE, CENTRE, 8.2) & ~ellipse(SIZE, CENTRE, 4.2), IRON, 4)
    hull.seam((15.5, 8), (15.5, 9))
    hull.plate(box(10, 20, 21, 24, 1), IRON, 3)
    hull.plate(box(11, 21, 20, 22), SCARLET, 4)
    for x in 13, 18:
        hull.pipe((x, 24), (x, 28), 1.6, IRON, 4)
        hull.pipe((x, 28), (x, 30), 2.1, IRON, 3)
        hull.recess(box(x, 30, x, 30))
    hull.rivets([(8, 13), (23, 13)])
    return hull.picture


def draw():
    yield "spr_enemy_Disp_closed", [shut((CRIMSON, 4))]
    yield "spr_enemy_Disp_rdy", [shut((CYAN, 4))]
    yield "spr_enemy_Disp_opened", [opened()]
    yield "spr_enemy_Disp_broke", [wreck()]
    yield "spr_enemy_Disp_turret", [gun()]
    yield "spr_enemy_Disp_Drone_fly", [assembled((16, 16), (DRONE, (3, 4)), (rotor, (2, 3))) for rotor in ROTOR]
    yield "spr_enemy_Lazer", [assembled((16, 16), (EMITTER, (0, 0)))]
