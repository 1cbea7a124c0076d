"""Sorg, the laboratory's warden: a machine skull hung from the roof, whole and wrecked, and its fittings."""
import numpy as np

from pictures.kit.canvas import curve, dice, ellipse, grid, grown, line, mirrored, paste, paste_turned, polygon
from pictures.kit.palette import CRIMSON, CYAN, FIRE, INK
from pictures.subjects.enemies.plating import GLASS, IRON, NAVY, OCHRE, SCARLET, Hull, box
from pictures.subjects.enemies.posing import on_circle, wave

SIZE = (256, 256)
EYE = (127.5, 119.5)
SEAMS = ([(56, 96), (66, 96)], [(78, 56), (84, 70), (98, 76)], [(58, 126), (86, 130)],
         [(84, 186), (90, 160), (98, 154)], [(10, 90), (42, 92)])

SPECIMEN = grid("""
    .u..u.
    .uuuu.
    .uNuu.
    .uuuu.
    .uuuu.
    ..uu..
    ..u.u.
""")
SPECIMEN_WINGS = [grid(rows) for rows in ("u...\nuu..\nuuuu\n.uuu\n...u", "....\n....\nuuuu\nuuuu\nu.u.",
                                          "....\n....\n..uu\n.uuu\n.uu.\n.u..")]


def both(points):
    """A shape of the left half and its fellow on the right."""
    return points, [(255 - x, y) for x, y in points]


def skeleton():
    hull = Hull(SIZE)
    for index, x in enumerate((14, 34, 58, 82)):
        for points in both([(x, -2), (x - 6, 50 - index * 6), (x + 20, 90 - index * 8), (96, 76)]):
            hull.cable(curve(points, 14), 3.4 - index % 2 * 1.4, (NAVY, SCARLET)[index == 1], 2)
    for start, end in both([(104, 0), (104, 50)]):
        hull.pipe(start, end, 5, IRON)
        hull.pipe(start, (end[0], 18), 8, NAVY)
    hull.plate(box(112, 0, 143, 50), IRON, 2)
    hull.recess(box(118, 3, 137, 34), 3)
    for points in both([(62, 150), (30, 210), (90, 236), (100, 200)]):
        hull.cable(curve(points, 16), 2.6, NAVY, 2)
    for start, end in both([(20, 122), (70, 122)]):
        hull.pipe(start, end, 12, IRON, 2)
    hull.plate(box(58, 48, 197, 206, 34), IRON, 1)
    for y in range(66, 196, 11):
        hull.pipe((72, y), (183, y), 2, IRON, 2)
    for x, paint in (80, SCARLET), (88, GLASS), (96, IRON):
        for points in both([(x + 14, 54), (x - 22, 120), (x + 10, 198)]):
            hull.cable(curve(points, 12), 1.6, paint, 2)
    return hull


def armour(power):
    hull = Hull(SIZE)
    for points in both([(6, 92), (16, 72), (36, 78), (46, 96), (46, 150), (34, 172), (18, 196), (6, 150)]):
        hull.plate(points, NAVY)
    for points in both([(66, 70), (44, 44), (42, 18), (58, 40), (86, 52)]):
        hull.plate(points, IRON, 4)
    for points in both([(52, 112), (86, 118), (98, 152), (112, 162), (108, 180), (78, 190), (56, 160)]):
        hull.plate(points, IRON, 4)
    hull.plate([(88, 50), (108, 40), (147, 40), (167, 50), (160, 84), (95, 84)], IRON, 4)
    for points in both([(52, 84), (74, 54), (96, 50), (102, 72), (126, 84), (126, 92), (100, 92), (86, 110),
                        (52, 104)]):
        hull.plate(points, IRON, 5)
    hull.plate([(118, 36), (137, 36), (140, 70), (128, 88), (127, 88), (115, 70)], OCHRE, 4)
    hull.slit(box(126, 46, 129, 70, 1), CRIMSON, power)
    for x in range(100, 156, 10):
        hull.plate([(x, 166), (x + 6, 166), (x + 6, 180), (x + 3, 186), (x, 180)], IRON, 5)
    hull.plate(box(104, 158, 151, 168, 3), IRON, 3)
    for points in both(box(13, 100, 38, 140, 6)) + both(box(62, 134, 80, 156, 3)):
        hull.recess(points, 3)
    for points in both([(8, 148), (44, 148), (41, 154), (9, 154)]):
        hull.chevrons(points, 4)
    for centre in (78, 86), (177, 86):
        hull.dome(centre, 8, IRON, 2)
        hull.lamp(centre, 4.4, CRIMSON, power)
    for seam in SEAMS:
        for points in both(seam):
            hull.seam(*points)
    for points in both([(60, 84), (74, 62), (92, 56), (96, 86), (58, 118), (80, 122), (68, 166), (80, 180), (18, 82),
                        (30, 84), (16, 164), (26, 164), (104, 50), (106, 64)]):
        hull.rivets(points)
    hull.dome(EYE, 38, NAVY)
    for angle in range(0, 360, 30):
        hull.seam(on_circle(EYE, 30, angle), on_circle(EYE, 37, angle))
    hull.weather("sorg", 0.22)
    return hull


def jaw():
    hull = Hull(SIZE)
    for x in range(95, 160, 10):
        hull.plate([(x, 204), (x, 194), (x + 3, 188), (x + 6, 194), (x + 6, 204)], IRON, 4)
    hull.plate([(74, 186), (86, 186), (92, 200), (163, 200), (169, 186), (181, 186), (176, 214), (146, 234), (109, 234),
                (79, 214)], IRON, 4)
    hull.recess(box(112, 212, 143, 226, 3), 3)
    hull.chevrons(box(96, 203, 159, 206), 4)
    for centre in (80, 190), (175, 190):
        hull.dome(centre, 7, NAVY)
    hull.weather("jaw", 0.22)
    return hull.picture


def whole():
    hull = skeleton()
    paste(paste(hull.picture, armour(4).picture), jaw())
    return paste(hull.picture, eye(1), (96, 88))


def ragged(name, centre, radius):
    roll = dice(name)
    return [on_circle(centre, radius * (roll.uniform(0.55, 0.8) + step % 2 * 0.35), step * 20) for step in range(18)]


def hanging(mask):
    """What of `mask` is still joined to the roof."""
    held, before = mask & (np.arange(len(mask)) == 0)[:, None], None
    while not np.array_equal(held, before):
        held, before = grown(held) & mask, held
    return held


def wrecked():
    hull, shell = skeleton(), armour(1)
    shell.recess(ellipse(SIZE, EYE, 29))
    shell.dome((124, 126), 19, SCARLET, 1)
    shell.lamp((121, 130), 6, CRIMSON, 3)
    for angle in 20, 75, 140, 215, 300:
        crack = [(124, 126), on_circle((124, 126), 9, angle + 18), on_circle((124, 126), 19, angle)]
        shell.picture[line(SIZE, crack)] = INK
    wounds = ((180, 72), 44), ((74, 160), 20), ((236, 170), 36), ((44, 24), 16)
    for centre, radius in wounds:
        shell.scorch(centre, radius * 1.45)
        shell.tear(ragged(f"wound {centre}", centre, radius))
    hull.tear(ragged("crater", (206, 50), 30))
    for crack in ([(150, 84), (140, 72), (143, 62), (132, 50)], [(180, 116), (186, 130), (178, 142), (184, 160)],
                  [(92, 108), (84, 98), (88, 76), (80, 64)]):
        shell.seam(*crack)
        shell.picture[line(SIZE, crack) & shell.covered] = INK
    for spot, radius in ((172, 84), 5), ((160, 66), 3), ((184, 98), 2.6), ((76, 162), 3):
        hull.lamp(spot, radius, FIRE)
    for x in 108, 124, 141, 156:
        hull.cable(curve([(x, 190), (x + 12, 220), (x + x % 7, 222 + x % 27)], 10), 1.4, (SCARLET, NAVY)[x % 2], 2)
    paste(hull.picture, shell.picture)
    paste_turned(hull.picture, jaw(), (80, 190), (80, 190), -19)
    hull.picture[~hanging(hull.covered)] = 0
    for points, paint in (([(176, 70), (214, 60), (212, 128)], SCARLET), ([(164, 76), (196, 84), (192, 150)], GLASS),
                          ([(140, 108), (156, 130), (148, 176)], OCHRE),
                          ([(214, 140), (232, 170), (224, 212)], SCARLET)):
        hull.cable(curve(points, 12), 1.3, paint)
        hull.lamp(points[-1], 1.8, FIRE)
    return hull.picture


def eye(gape):
    size, centre = (64, 64), (31.5, 31.5)
    hull = Hull(size)
    hull.dome(centre, 30.5, IRON, 2)
    hull.lamp(centre, 22, CRIMSON, 3)
    hull.lamp(centre, 11, FIRE)
    hull.recess(ellipse(size, centre, 2.2, 8))
    for angle in range(0, 360, 60):
        bore = 1 + 20 * gape
        blade = [on_circle(centre, bore, angle), on_circle(centre, 40, angle + 75 - 30 * gape),
                 on_circle(centre, 40, angle + 135 - 30 * gape), on_circle(centre, bore, angle + 60)]
        hull.plate(polygon(size, blade) & ellipse(size, centre, 26), IRON, 4 if angle < 120 else 3)
    hull.plate(ellipse(size, centre, 30.5) & ~ellipse(size, centre, 26), OCHRE, 4)
    return hull.picture


def gun_port(frame, twin):
    """A hatch that slides open on twin gun muzzles, or on a laser's lens."""
    hull = Hull((32, 32))
    hull.plate(box(1, 1, 30, 30, 4 if twin else 9), NAVY)
    hull.recess(box(6, 7, 25, 24, 3))
    for x in (11, 20) * twin:
        hull.dome((x, 15.5), 4.2, IRON, 4)
        hull.lamp((x, 15.5), 2, FIRE, frame // 2)
    if not twin:
        hull.lamp((15.5, 15.5), 7, CYAN, 1 + frame // 2)
    for near, far in (15 - frame, 6), (16 + frame, 25):
        low, high = sorted((near, far))
        hull.plate(box(7, low, 24, high, 1) if twin else box(low, 8, high, 23, 1), OCHRE if twin else IRON, 4)
    return hull.picture


def power_cell(frame):
    """Sorg ran on bats: one still flaps in each of its cells."""
    hull = Hull((26, 40))
    hull.pipe((12.5, 7), (12.5, 32), 10, GLASS, 4)
    lift = round(1.6 * wave(frame, 9))
    wing = SPECIMEN_WINGS[(0, 0, 1, 2, 2, 1)[frame % 6]]
    for part, x in (wing, 7), (mirrored(wing), 15), (SPECIMEN, 10):
        paste(hull.picture, part, (x, 15 + lift))
    for x, start in (6, 0), (17, 7), (20, 13):
        hull.picture[28 - (frame + start) % 18, x] = CYAN[4]
    hull.pipe((12.5, 1), (12.5, 4), 3, OCHRE, 4)
    hull.plate(box(1, 4, 24, 9, 2), IRON, 4)
    hull.plate(box(1, 31, 24, 38, 2), IRON)
    hull.recess(box(4, 33, 21, 35))
    for bar in range(1 + frame // 3):
        hull.picture[34, 5 + bar * 3:min(7 + bar * 3, 21)] = FIRE[3]
    return hull.picture


def draw():
    yield "spr_enemy_boss_sorg_main", [whole()]
    yield "spr_enemy_boss_sorg_broke", [wrecked()]
    yield "spr_enemy_boss_sorg_bat", [power_cell(frame) for frame in range(18)]
    yield "spr_enemy_boss_sorg_center_closed", [eye(0)]
    yield "spr_enemy_boss_sorg_center_openup", [eye(gape) for gape in (0.2, 0.4, 0.6, 0.8)]
    yield "spr_enemy_boss_sorg_center_open", [eye(1)]
    yield "spr_enemy_boss_sorg_tg_closed", [gun_port(frame, True) for frame in range(7)]
    yield "spr_enemy_boss_sorg_lg_closed", [gun_port(frame, False) for frame in range(7)]
