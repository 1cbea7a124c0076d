"""The two great nests and their mouths. The nests are dimmed so that what fights in front of them stands out."""
import numpy as np

from pictures.kit.canvas import coordinates, dice, size_of
from pictures.kit.palette import CRIMSON, CYAN, FIRE, FLESH, INK, NIGHT, RUST, STEEL, VIOLET, hazed, mix
from pictures.kit.scenery import tinted
from pictures.subjects.enemies.posing import on_circle
from pictures.subjects.enemies.relief import Relief


def dimmed(ramp, share):
    return hazed(ramp, NIGHT[1], share)


BONE = (FLESH[0], RUST[2], mix(RUST[3], FLESH[3], 0.5), FLESH[4], FIRE[4])
OLD_BONE = dimmed((VIOLET[0], mix(FLESH[1], STEEL[1], 0.5), mix(FLESH[3], STEEL[2], 0.5), *BONE[3:]), 0.45)
WAX = dimmed(VIOLET, 0.42)
DEEP_WAX = dimmed(VIOLET, 0.66)
MEAT = dimmed(FLESH, 0.3)
DEEP_MEAT = dimmed(FLESH, 0.55)
COLD_EGG = dimmed(CYAN, 0.62)
EMBER = dimmed(FIRE, 0.2)
HOLLOW = (CRIMSON[0], CRIMSON[0], mix(CRIMSON[0], INK, 0.5), INK, INK)
THROAT = (CRIMSON[2], CRIMSON[1], CRIMSON[0], INK, INK)


def ring(relief, centre, radii, thickness, z, ramp, tone=0.0, ribs=0):
    for start in range(0, 360, 90):
        corners = [on_circle((0, 0), reach, start + turn) for reach, turn in ((1, 0), (1.14, 29), (1.14, 61), (1, 90))]
        relief.tube(np.add(centre, np.multiply(corners, radii)), thickness, z, ramp, tone, ribs)


def clutch(relief, centre, count, radius, z, ramp):
    """A heap of eggs, lit from within."""
    roll = dice(f"clutch {centre}")
    for index in range(count):
        spot = on_circle(centre, radius * 1.05 * np.sqrt(index), index * 137.5 + centre[0])
        size = radius * roll.uniform(0.7, 1.05)
        relief.ball(spot, size + 1, z - index * 0.6 - 1.5, DEEP_MEAT, -1)
        relief.ball(spot, (size, size * 1.1), z - index * 0.6, ramp, roll.uniform(-0.9, 0.2), glow=True)


def chimney(relief, foot, top, radius, z, ramp):
    relief.tube([foot, (foot[0], (foot[1] + top[1]) / 2), top], [radius * 1.7, radius, radius * 0.85], z, ramp, ribs=8)
    relief.ball((top[0], top[1] - radius * 0.4), (radius * 1.15, radius * 0.7), z + radius, ramp, 0.5)
    relief.ball((top[0], top[1] - radius * 0.5), (radius * 0.7, radius * 0.32), z + radius * 2, EMBER, -1, glow=True)


def roots(relief, name, source, spread, floor, count, radius, z, ramps):
    """Roots that arch out of `source` and creep along the floor on both sides."""
    roll = dice(name)
    for index in range(count):
        reach = (index % 2 * 2 - 1) * spread * (1 - 0.85 * index / count)
        points = [(source[0] + reach * 0.1, source[1]),
                  (source[0] + reach * 0.5, source[1] + roll.uniform(-1, 2) * radius * 3),
                  (source[0] + reach * roll.uniform(0.1, 0.6), floor + radius),
                  (source[0] + reach * 0.8, floor - radius * roll.uniform(0, 3)), (source[0] + reach, floor)]
        thick = radius * roll.uniform(0.6, 1)
        relief.tube(points, [thick, thick * 0.7, 1.2], [z + index * 1.5, z + roll.uniform(0, 14)],
                    ramps[index // 2 % len(ramps)])


def comb(relief, name, centre, radii, cell, z):
    """A patch of brood cells, some of them lived in."""
    roll = dice(name)
    for row in range(-9, 10):
        for column in range(-9, 10):
            dx, dy = (column + row % 2 / 2) * cell * 2, row * cell * 1.75
            off_centre = (dx / radii[0]) ** 2 + (dy / radii[1]) ** 2
            if off_centre < 1:
                spot = (centre[0] + dx + roll.uniform(-1, 1), centre[1] + dy + roll.uniform(-1, 1))
                height, bore = z - off_centre * 6, cell * (0.72 - 0.25 * off_centre)
                relief.ball(spot, cell * 1.25, height, WAX, 0.3)
                relief.ball(spot, bore, height + cell * 1.2, HOLLOW, glow=True)
                if roll.rand() < 0.3:
                    relief.ball((spot[0], spot[1] + 1), bore * 0.7, height + cell * 2, EMBER, -0.6, glow=True)


def wings_in_shadow(nest, centre):
    """The runner's perches stand before the wings, which therefore keep little light and contrast."""
    xs, ys = coordinates(size_of(nest))
    return tinted(nest, mix(NIGHT[1], VIOLET[0], 0.5), np.interp(np.hypot(xs - centre[0], (ys - centre[1]) / 2),
                                                                 (60, 140), (0, 0.62)))


def great_nest():
    relief = Relief((512, 196))
    centre = (255.5, 95.5)
    roll = dice("great nest")
    for side in -1, 1:
        for out, top, radius in (214, 128, 6), (190, 92, 8), (163, 66, 7), (124, 34, 9), (84, 16, 8), (34, 9, 7):
            x = centre[0] + side * out
            chimney(relief, (x - side * 16, 190), (x + roll.uniform(-6, 6), top + roll.uniform(0, 14)), radius, -70,
                    DEEP_WAX)
    for out in np.linspace(-1, 1, 31):
        for y in np.arange(40 + 150 * abs(out) ** 1.3, 206, 15):
            spot = (centre[0] + out * 222 + roll.uniform(-6, 6), y + roll.uniform(-6, 6))
            relief.ball(spot, roll.uniform(11, 16), roll.uniform(-34, -27), DEEP_MEAT, 0.2 - y / 260)
    for side in -1, 1:
        comb(relief, f"comb {side}", (centre[0] + side * 104, 122 + side * 6), (62, 40), 7, -10)
        for out, top, radius in (196, 128, 4), (158, 76, 5.5), (116, 34, 7), (70, 6, 8):
            x = centre[0] + side * out
            relief.tube([(x, 196), (x + side * radius * 5, top + 40), (x + side * radius * 2, top + 8),
                         (x - side * radius * 5.5, top)], [radius * 1.2, radius, radius * 0.7, 0.8], 6, OLD_BONE,
                        ribs=17)
    roots(relief, "great roots", (centre[0], 132), 252, 194, 18, 10, 10, (dimmed(VIOLET, 0.55), DEEP_MEAT))
    for angle in range(-30, 211, 12):
        reach = roll.uniform(58, 84)
        bends = [on_circle(centre, 30 + (reach - 30) * step / 3, angle + roll.uniform(-7, 7) * step)
                 for step in range(4)]
        relief.tube(bends, [6, 3.5, 1.2], [40, 16, -6], (MEAT, WAX)[angle // 12 % 2])
    for angle in range(0, 360, 20):
        relief.ball(on_circle(centre, roll.uniform(36, 40), angle), roll.uniform(8, 10.5), roll.uniform(42, 46), MEAT)
    for side in -1, 1:
        for angle, reach in (14, 80), (46, 76), (80, 68), (112, 60):
            horn = [on_circle(centre, out, 90 + side * (angle + turn))
                    for out, turn in ((40, 0), (62, 12), (reach, -6))]
            relief.tube(horn, [5.5, 3.6, 0.7], 50, OLD_BONE, 0.4)
    relief.ball(centre, 31, 50, HOLLOW, glow=True)
    for spot, count, radius in ((160, 180), 11, 6), ((366, 182), 9, 6.5), ((66, 186), 6, 4.5), ((446, 187), 5, 4):
        clutch(relief, spot, count, radius, 40, COLD_EGG)
    for spot in (178, 66), (338, 74):
        clutch(relief, spot, 5, 3.5, 40, dimmed(CYAN, 0.25))
    return wings_in_shadow(relief.picture(), centre)


def burst_nest():
    """The great nest from behind, where the way out was torn through it."""
    relief = Relief((240, 224))
    centre = (119.5, 111.5)
    roll = dice("burst nest")
    for angle in range(0, 360, 9):
        reach, curl = roll.uniform(76, 112), roll.uniform(-14, 14)
        relief.tube([on_circle(centre, 44, angle), on_circle(centre, 74, angle + roll.uniform(-14, 14)),
                     on_circle(centre, reach * 0.85, angle - curl), on_circle(centre, reach, angle + curl)],
                    [9, 7, 3, 0.8], [roll.uniform(0, 8), -14], (DEEP_WAX, DEEP_MEAT, WAX)[angle // 9 % 3],
                    ribs=8 * (angle % 2))
    comb(relief, "burst comb", (70, 150), (26, 20), 5, 8)
    comb(relief, "burst comb above", (166, 68), (24, 18), 5, 8)
    relief.ball(centre, 44, -20, HOLLOW, glow=True)
    for radius, ramp, z in (22, dimmed(FLESH, 0.85), 26), (32, DEEP_MEAT, 27):
        ring(relief, centre, (radius, radius * 1.1), 4, z, ramp, -0.5, ribs=7)
    for angle in range(0, 360, 30):
        turn = angle + roll.uniform(-7, 7)
        flap = [on_circle(centre, 41, turn), on_circle(centre, 58, turn + roll.uniform(-8, 8))]
        relief.tube([*flap, np.add(flap[1], (0, roll.uniform(4, 22)))], [roll.uniform(6, 10), 6, 1], [32, 36], MEAT)
        splinter = [on_circle(centre, 43, turn + 15),
                    on_circle(centre, roll.uniform(20, 32), turn + roll.uniform(4, 26))]
        relief.tube(splinter, [3.4, 0.8], 42, OLD_BONE, 0.6)
    for start, end in ((88, 92), (126, 74)), ((112, 74), (152, 98)), ((86, 118), (146, 86)):
        sag = np.add(start, end) / 2 + (0, 26)
        relief.tube([start, sag, end], [2.2, 0.7, 2.2], 36, dimmed(CRIMSON, 0.3))
    clutch(relief, (176, 158), 6, 4.5, 22, dimmed(FIRE, 0.5))
    clutch(relief, (62, 72), 4, 4, 22, dimmed(FIRE, 0.5))
    return relief.picture()


def core(gape, bulge=0.0):
    """Five plates that fold back from a toothed throat with an eye in it; `bulge` is how far a birth has come."""
    relief = Relief((64, 64))
    centre = (31.5, 31.5)
    bore = 2 + 17 * gape
    relief.ball(centre, 25, -30, THROAT if gape > 0.2 else FIRE, -0.2, glow=True)
    if gape > 0.2:
        relief.ball(centre, 8.5, -8, FIRE, 0.6, glow=True)
        relief.ball(centre, (1.6, 6), 1, HOLLOW, 2, glow=True)
        for angle in range(0, 360, 36):
            length = (6 + angle // 36 % 2 * 2) * min(gape, 1) - 3 * bulge
            fang = [on_circle(centre, bore + 2, angle), on_circle(centre, bore - length, angle + 6)]
            relief.tube(fang, [1.2 + 1.2 * gape, 0.6], 12, BONE, 1.2)
    if bulge:
        spawn_crown(relief, (31.5, 41 - 9 * bulge), 4 + 10 * bulge)
    ring(relief, centre, (25, 25), 4, 6, FLESH, 0.3, ribs=7)
    for angle in range(90, 450, 72):
        for radius, aside, z in (7.5 - 2.5 * gape, 0, 16), (6 - 2 * gape, 25, 12), (6 - 2 * gape, -25, 12):
            tip = on_circle(centre, bore + 1.5 + abs(aside) / 7 * (1 - gape), angle + aside * (0.5 + gape / 2) + 14)
            relief.tube([on_circle(centre, 20 + 4 * gape, angle + aside), tip], [radius, radius * 0.75, 1.4], z, VIOLET,
                        0.6 - abs(aside) / 36)
        relief.tube([on_circle(centre, 22, angle + 36), on_circle(centre, 30, angle + 30 + 12 * gape)], [3, 0.7], 18,
                    BONE, 0.8)
        relief.ball(on_circle(centre, 20 + 4 * gape, angle), 2.6, 24, CYAN, gape - 0.2, glow=True)
    return relief.picture()


def spawn_crown(relief, centre, radius):
    """The plated head of a spawn on its way out."""
    relief.ball(centre, radius, -2 - radius / 4, RUST, 0.8)
    relief.tube([(centre[0], centre[1] - radius * 0.8), (centre[0], centre[1] + radius * 0.6)], [radius / 3, 1],
                radius * 0.7, RUST, 1, ribs=4)
    for side in -1, 1:
        brow, eye, fang = ([np.add(centre, (side * x * radius, y * radius)) for x, y in ends] for ends in (
            ((0.85, -0.55), (0.15, -0.05)), ((0.7, -0.15), (0.3, 0.12)), ((0.6, 0.45), (0.2, 0.95))))
        relief.tube(brow, [radius / 4, radius / 8], radius * 0.7, RUST, 1)
        relief.tube(eye, radius / 8, 14, CYAN, 1, glow=True)
        relief.tube(fang, [radius / 5, 0.6], 14, STEEL, 1)


def lesser_nest():
    relief = Relief((150, 80))
    centre = (74.5, 39.5)
    roll = dice("lesser nest")
    for x, top, radius in (26, 48, 3.5), (42, 22, 4.5), (60, 6, 4), (97, 12, 5), (118, 38, 4):
        chimney(relief, ((x * 3 + centre[0]) / 4, 78), (x, top), radius, -22, DEEP_MEAT)
    for index in range(46):
        dx, dy = on_circle((0, 0), np.sqrt(index / 46), index * 137.5)
        y = 50 + dy * 28
        relief.ball((centre[0] + dx * (30 + (y - 22) * 0.45), y), roll.uniform(6, 9), -4 - index / 4, MEAT, -0.2)
    roots(relief, "lesser roots", (centre[0], 56), 73, 78, 9, 5, 5, (dimmed(RUST, 0.2), MEAT))
    relief.ball(centre, 15, 10, HOLLOW, glow=True)
    ring(relief, centre, (16, 15), 3, 24, MEAT, 0.4, ribs=5)
    for spot, count in ((42, 56), 5), ((108, 60), 6), ((96, 28), 3):
        clutch(relief, spot, count, 3.2, 16, EMBER)
    return relief.picture()


def maw(gape, bulge=0.0):
    size = (32, 32)
    relief = Relief(size)
    relief.ball((15.5, 15.5), 13, -12, FLESH, 0.2)
    for angle in range(20, 380, 40):
        relief.ball(on_circle((15.5, 15.5), 11.5, angle), 3.2 + angle % 120 / 160, -3, FLESH)
    for side in -1, 1:
        relief.tube([(15.5 + side * 9, 24), (15.5 + side * 16, 22), (15.5 + side * 12, 13 - 3 * gape)], [2.2, 0.6], 22,
                    BONE, 0.8)
    relief.ball((15.5, 15.5), (11, 2.2 + 7 * gape), 1, CRIMSON, -2.2, glow=True)
    if gape > 0.3:
        relief.ball((15.5, 17), 2.5 + 4.5 * bulge, 9, FLESH, 0.6)
        for side in -1, 1:
            relief.ball((15.5 + side * (1.5 + 1.5 * bulge), 16), 1.1, 17, FIRE, 0.8, glow=True)
    for side in -1, 1:
        for x in range(10 + side, 24, 4):
            root = 15.5 + side * (2.6 + 7 * gape * (1 - ((x - 15.5) / 13) ** 2))
            relief.tube([(x, root), (x, root - side * 3.6)], [1.5, 0.6], 17, BONE, 2)
        lip = 15.5 + side * (9.5 + 12 * gape)
        relief.tube([(3.5, 15.5), (15.5, lip), (27.5, 15.5)], [1.6, 2.8, 1.6], 18, FLESH, 0.7)
    for x, y in (9, 7), (15.5, 4.5), (22, 7):
        relief.ball((x, y - 2.5 * gape), 1.9, 22, FIRE, 0.6, glow=True)
    return relief.picture()


def draw():
    yield "spr_enemy_largeHiveBG", [great_nest()]
    yield "spr_enemy_largeHiveBG_back", [burst_nest()]
    opening = [core(gape) for gape in (0.1, 0.35, 0.65, 0.9)]
    yield "spr_enemy_largeHiveCenter_cl", [core(0)]
    yield "spr_enemy_largeHiveCenter_openUp", opening
    yield "spr_enemy_largeHiveCenter_open", [core(1)]
    yield "spr_enemy_largeHiveCenter_spit", [core(*pose) for pose in
                                             ((0.9, 0.15), (0.7, 0.3), (0.6, 0.5), (0.9, 0.8), (1.1, 1))]
    yield "spr_enemy_largeHiveCenter_clDown", opening[::-1]

    yield "spr_enemy_mediumBlobHive_BG", [lesser_nest()]
    opening = [maw(gape) for gape in (0.2, 0.5, 0.85)]
    yield "spr_enemy_mediumBlobHive_c_cl", [maw(0)]
    yield "spr_enemy_mediumBlobHive_c_opu", opening
    yield "spr_enemy_mediumBlobHive_c_open", [maw(1)]
    yield "spr_enemy_mediumBlobHive_c_spit", [maw(0.7, 0.2), maw(0.5, 0.4), maw(1.1, 0.9)]
    yield "spr_enemy_mediumBlobHive_c_cld", opening[::-1]
