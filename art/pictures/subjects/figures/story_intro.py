"""One valley of Vudevuzi in three ages: teeming, invaded and ruined."""
from dataclasses import dataclass

import numpy as np

from pictures.kit.canvas import dice, ellipse, grid, limb, line, paste, polygon, reduced, shifted, smooth_noise
from pictures.kit.palette import (ACID, CRIMSON, CYAN, FIRE, FLESH, INK, MOSS, NIGHT, RUST, STEEL, VIOLET, finer, hazed,
                                  mix)

from .painting import (PAGE, XS, YS, cloud, distance, fern, fill, framed, glow, heap, land, mountain, orb, puffs, smoke,
                       stars, stroke, wash, wobble)

SHORE = 88
MOON = (318, 27)


@dataclass(frozen=True)
class Age:
    sky: tuple  # from the zenith to the horizon
    rock: tuple
    growth: tuple
    water: tuple
    air: tuple


TEEMING = Age(finer(CYAN[1], CYAN[2], CYAN[3], mix(CYAN[4], RUST[4], 0.4), FIRE[4], steps=3),
              (NIGHT[3], NIGHT[4], FLESH[3], FLESH[4]), MOSS, CYAN[2:], mix(CYAN[4], FIRE[4], 0.4))
INVADED = Age(finer(NIGHT[1], VIOLET[0], VIOLET[1], FLESH[2], FIRE[2], FIRE[3]),
              (NIGHT[2], VIOLET[1], FLESH[1], FLESH[2]), (INK, MOSS[0], MOSS[1], mix(MOSS[2], RUST[2], 0.5), RUST[3]),
              (VIOLET[1], VIOLET[2], FLESH[3]), FLESH[2])
RUINED = Age(finer(INK, CRIMSON[0], CRIMSON[1], FIRE[1], FIRE[2], steps=3),
             (INK, NIGHT[1], CRIMSON[0], CRIMSON[1]),
             (INK, NIGHT[1], RUST[0], STEEL[0], RUST[1]), ACID[:3], mix(CRIMSON[1], FIRE[1], 0.5))

SKY_RAY = """
    ..LL.........
    ...LLL.......
    ....LLLL.....
    .LLLLLLLDD...
    LLDDDDDD..DDD
    ....DDD......
    .....DD......
"""
TREES = ((48, 100, 74, 50), (112, 96, 40, 24), (420, 104, 62, 38))  # root x and y, height, half the crown's width


def sky(age):
    return reduced(YS / SHORE - distance((170, 70)) / 1900 + 0.06 + wobble((150, 7), "sky") * 0.04, age.sky, dither=0.5)


def mountains(page, age):
    for peak in ((20, 44), (135, 46), (205, 55), (300, 50), (445, 38)):
        mountain(page, peak, 0.6, hazed(age.rock, age.air, 0.5), age.air, SHORE - 4)
    for peak in ((368, 36), (248, 30), (85, 42)):
        mountain(page, peak, 0.95, hazed(age.rock, age.air, 0.1), age.air, SHORE + 2)


def lake(page, age):
    """Mirrors whatever stands on the far shore."""
    ripple = wobble((26, 1.5), "ripple")
    source = (2 * SHORE - 1 - YS - (YS - SHORE) * 0.8).clip(0, SHORE).astype(int)
    page[SHORE:] = page[source, (XS + ripple * 3).clip(0, PAGE[0] - 1).astype(int)][SHORE:]
    wash(page, YS >= SHORE, age.water[0], 0.55)
    page[(YS >= SHORE) & (ripple > 0.62)] = age.water[1]
    page[(YS == SHORE) & (ripple > -0.3)] = age.water[2]


def woods(page, age, stretches):
    for x, width, height in stretches:
        crowns = heap((x, SHORE - 1), width, height, f"woods {x}", 24)
        puffs(page, crowns, hazed(age.growth[:4], age.air, 0.25), 2, SHORE)


def banks(page, age):
    land(page, (0, 110, 175, 215, 290, 335, 460), (88, 93, 104, 124, 124, 103, 94), age.growth, "banks", 30)


def tree(page, age, place, leafy):
    x, y, height, spread = place
    fork = (x + 2, y - height * 0.45)
    wood = stroke(((x - 2, y), (x + 7, y - height * 0.2), fork), height / 13, height / 22)
    wood |= stroke(((x + 1, y - 9), (x - 2, y), (x - spread / 3, y + 3)), height / 20, 0.7)
    tips = [(x + across * spread, y - height * (0.95 - 0.2 * across ** 2)) for across in (-0.75, 0.7, -0.3, 0.25)]
    for tip in tips:
        wood |= stroke((fork, (tip[0] * 0.8 + x * 0.2, fork[1] - 3), tip), height / 26, 0.6)
        wood |= stroke(((tip[0] * 0.8 + x * 0.2, fork[1] * 0.6 + tip[1] * 0.4), (x * 0.6 + tip[0] * 0.4, tip[1] + 7),
                        (x * 0.5 + tip[0] * 0.5, tip[1] - 2)), height / 70, 0.5)
    fill(page, wood, *hazed(RUST[:3], age.growth[0], 0.1 if leafy == 4 else 0.65))
    for tip in tips[:leafy]:
        for hang in dice(f"vines {tip}").uniform(-1, 1, 4):
            top = (tip[0] + hang * spread * 0.4, tip[1])
            page[line(PAGE, (top, (top[0], top[1] + height * (0.3 - abs(hang) * 0.15))))] = age.growth[1]
        puffs(page, heap(tip, spread * 0.46, height * 0.22, f"crown {tip}", 11), age.growth, 3)


def grazer(page, at, size, ramp, head=(-17, -30)):
    """A long-necked wader, its feet at `at`."""
    def point(x, y):
        return at[0] + x * size, at[1] + y * size

    for shades, offset in ((ramp[:1] * 3, 2.5), (ramp, 0)):
        for x in (-5, 5):
            fill(page, stroke((point(x, -12), point(x + offset + 2, -6), point(x + offset, 0)), 2 * size, 0.8), *shades)
    hide = ellipse(PAGE, point(0, -14), 9 * size, 5.5 * size)
    hide |= stroke((point(-5, -15), point(-15, -16), point(head[0] + 8, head[1]), point(*head)), 3.4 * size, 1.2 * size)
    hide |= limb(PAGE, point(*head), point(head[0] - 4, head[1] + 1.5), 2 * size, 1.1 * size)
    hide |= stroke((point(6, -15), point(16, -12), point(23, -18)), 3 * size, 0.5)
    for sweep in (2, 7):
        tip = point(head[0] + sweep + 2, head[1] - 9 + sweep / 2)
        page[line(PAGE, (point(*head), point(head[0] + sweep / 3, head[1] - 5), tip))] = ramp[1]
        page[distance(tip) < 1.2 * size] = FIRE[3]
    for x, rise in ((-4, 6), (0, 8), (4, 7), (8, 4)):
        fill(page, limb(PAGE, point(x, -17), point(x + 3, -18 - rise), 2 * size, 0.4), ramp[0], ramp[0], ramp[2])
    fill(page, hide, *ramp)
    page[hide & ((XS + YS // 2) % 4 == 0) & (YS < point(0, -15)[1]) & (XS > point(-6, 0)[0])] = ramp[0]
    page[distance(point(head[0] - 1, head[1] - 0.4)) < 0.75] = INK


def flock(page, places, light, dark):
    ray = grid(SKY_RAY, {"L": light, "D": dark})
    for index, at in enumerate(places):
        paste(page, ray[::-1] if index % 2 else ray, at)


def toadstools(page, places, ramp):
    for x, y, size in places:
        fill(page, stroke(((x, y + 2), (x + size / 2, y - size), (x, y - size * 1.7)), size / 4, size / 6), *FLESH[2:])
        cap = ellipse(PAGE, (x, y - size * 1.5), size, size * 0.75) & (YS < y - size * 1.5)
        fill(page, cap, *ramp[1:4])
        page[cap & (smooth_noise(PAGE, 2, "spots") > 0.78)] = ramp[4]


def foreground(page, colour, ferns):
    land(page, (0, 120, 170, 330, 460), (110, 117, 125, 124, 112), [colour], "foreground")
    for x, reach in ferns:
        fern(page, (x, 121), reach, colour)


def spire(page, x, width, height, ramp, lamp, broken=False):
    top = SHORE - height
    across = abs(XS - x)
    mask = (across <= width * (0.45 + 0.25 * ((YS - top) // (height / 3)))) & (YS >= top) & (YS < SHORE)
    if broken:
        mask &= YS > top + height * 0.25 + (XS - x) * (x % 3 - 0.8) + smooth_noise(PAGE, 2, "breach")[0] * 9
        mask |= shifted(mask, 0, -5) & (XS % 4 == 0)  # bare girders
    else:
        mask |= (across < width * 0.9) & (abs(YS - top - height // 5) < 1.5)
        mask |= (XS == x) & (YS > top - 9) & (YS < SHORE)
    fill(page, mask, *ramp)
    lit = smooth_noise(PAGE, (3, 2), "windows") > (0.8 if broken else 0.5)
    page[mask & shifted(mask, 2, 2) & shifted(mask, -2, 0) & (YS % 4 == 0) & (XS % 3 > 0) & lit] = lamp


def teeming():
    age = TEEMING
    page = sky(age)
    paste(page, orb(MOON, 19, finer(CYAN[2], CYAN[3], CYAN[4]), "moon"))
    glow(page, (172, 44), 46, FIRE[4], 0.8)
    page[distance((172, 44)) < 8] = FIRE[4]
    for centre, width, height in (((128, 26), 30, 13), ((400, 44), 52, 24), ((215, 18), 20, 8)):
        cloud(page, centre, width, height, (CYAN[3], CYAN[4], FIRE[4]))
    mountains(page, age)
    falls = stroke(((255, 56), (259, 66), (256, SHORE)), 0.8, 3.4)
    paste(page, reduced(smooth_noise(PAGE, (1, 7), "falls"), (CYAN[3], CYAN[4], CYAN[4]), falls))
    woods(page, age, ((90, 90, 17), (205, 40, 11), (305, 42, 12), (400, 70, 19)))
    cloud(page, (256, SHORE - 2), 9, 5, CYAN[3:])
    lake(page, age)
    grazer(page, (226, 99), 0.6, FLESH[1:4], (-17, -6))
    grazer(page, (296, 108), 1.2, FLESH[1:4])
    for x, y, reach in ((227, 99, 9), (297, 108, 16)):
        page[ellipse(PAGE, (x, y + 1), reach, 2.2) & ~ellipse(PAGE, (x, y), reach - 1, 2)] = CYAN[4]
    banks(page, age)
    grazer(page, (352, 108), 0.7, FLESH[2:])
    for place in TREES:
        tree(page, age, place, 4)
    flock(page, ((196, 32), (213, 40), (228, 26), (270, 14), (286, 22)), FIRE[4], FLESH[2])
    toadstools(page, ((142, 106, 8), (154, 110, 5), (84, 108, 5), (386, 110, 6), (395, 112, 4)), VIOLET)
    luck = dice("flowers")
    for x in (*luck.randint(4, 150, 26), *luck.randint(345, 456, 18)):
        y = luck.randint(103, 115)
        page[y, x:x + 2] = (FIRE[3], CRIMSON[3], CRIMSON[4])[x % 3]
    foreground(page, MOSS[0], ((14, 30), (104, 17), (450, 26)))
    return page


def seed(page, at, size):
    """A burning seed on its way down."""
    glow(page, at, size * 8, VIOLET[3])
    for colour, length, girth in ((VIOLET[2], 17, 1.2), (VIOLET[3], 10, 0.9), (VIOLET[4], 4, 0.7)):
        page[limb(PAGE, at, np.add(at, (length * size * 0.7, -length * size * 0.7)), size * girth, 0.3)] = colour


def thorns(page, root, reach):
    luck = dice(f"thorns {root}")
    glow(page, root, reach, VIOLET[2])
    for lean in (-1, 0.9, -0.45, 0.35):
        tip = np.add(root, (lean * reach, -reach * luck.uniform(0.9, 1.3) * (1.2 - abs(lean) * 0.7)))
        bend = np.add(root, (lean * reach * 1.3, -reach * 0.2))
        mask = stroke((root, bend, tip), reach / 9, 0.4)
        for y, x in luck.permutation(np.argwhere(mask))[:5]:
            mask |= limb(PAGE, (x, y), (x + luck.choice((-4, 4)), y - 4), 1.2, 0.3)
        fill(page, mask, INK, VIOLET[0], VIOLET[2])
    paste(page, orb(np.add(root, (0, -2)), reach / 4.5, VIOLET[1:], "seed"))


def invaded():
    age = INVADED
    page = sky(age)
    stars(page, 50, (NIGHT[4], VIOLET[3], VIOLET[4]), 34)
    paste(page, orb(MOON, 19, (VIOLET[0], VIOLET[1], *FLESH[2:]), "moon"))
    mountains(page, age)
    for x in (356, 392):
        smoke(page, (x, 66), 70, 62, (NIGHT[1], NIGHT[2], VIOLET[1]), 11)
        fill(page, (abs(XS - x) < 2.5) & (YS > 65) & (YS < SHORE), INK, NIGHT[1], FLESH[2])
    for x, width, height in ((405, 8, 46), (285, 6, 36), (372, 10, 66), (340, 8, 44), (312, 5, 24)):
        spire(page, x, width, height, (INK, NIGHT[1], FLESH[2]), FIRE[3])
    woods(page, age, ((90, 90, 17), (205, 40, 11)))
    lake(page, age)
    for at, size in (((196, 44), 3), ((246, 17), 1.6), ((148, 22), 1.8)):
        seed(page, at, size)
    banks(page, age)
    for place, leafy in zip(TREES, (3, 2, 0)):
        tree(page, age, place, leafy)
    grazer(page, (196, 112), 1.1, (INK, NIGHT[1], FLESH[2]), (-22, -24))
    grazer(page, (152, 108), 0.65, (INK, NIGHT[1], FLESH[2]), (-22, -24))
    flock(page, ((150, 48), (166, 58), (128, 54)), NIGHT[1], INK)
    thorns(page, (345, 110), 32)
    thorns(page, (270, 101), 16)
    foreground(page, INK, ((14, 30), (104, 17)))
    return page


def shattered_moon(page):
    moon = orb(MOON, 19, (CRIMSON[0], CRIMSON[1], FLESH[2], FLESH[3]), "moon")
    beyond = XS - MOON[0] - (YS - MOON[1]) * 0.5 + wobble(8, "rift") * 4
    paste(page, moon * (beyond < 1)[..., None])
    for half, drift in ((YS < MOON[1] - 3, (6, -5)), (YS >= MOON[1] - 3, (9, 0))):
        paste(page, moon * ((beyond >= 1) & half)[..., None], drift)
    for x, y, radius in dice("shards").normal((338, 22, 1), (14, 8, 0.5), (16, 3)):
        fill(page, distance((x, y)) < radius, CRIMSON[1], FLESH[1], FLESH[2])


def skeleton(page):
    page[ellipse(PAGE, (325, 116), 58, 9)] = RUST[0]
    bone = (RUST[1], STEEL[2], mix(STEEL[3], RUST[4], 0.5))
    fill(page, stroke(((384, 108), (350, 70), (325, 112), (300, 104)), 1, 2), *bone)
    for x, top in ((366, 94), (359, 91), (352, 90), (345, 92), (338, 95)):
        fill(page, stroke(((x, top), (x + 8, top + 8), (x + 1, 113)), 1.8, 0.7), *bone)
    fill(page, limb(PAGE, (299, 104), (288, 108), 4.2, 2.2), *bone)
    page[(distance((298, 103)) < 1.7) | line(PAGE, ((287, 109), (296, 107)))] = INK


def fallen_war_machine(page):
    iron = (INK, NIGHT[1], CRIMSON[1])
    for leg in (((150, 96), (128, 74), (120, 100)), ((165, 98), (188, 80), (200, 112))):
        fill(page, limb(PAGE, *leg[:2], 3, 2) | limb(PAGE, *leg[1:], 2.6, 1), *iron)
    fill(page, limb(PAGE, (160, 90), (184, 60), 2, 1.5) | limb(PAGE, (182, 62), (185, 59), 2.4), *iron)
    fill(page, polygon(PAGE, ((136, 104), (138, 91), (150, 82), (166, 85), (176, 97), (174, 108))), *iron)
    page[line(PAGE, ((139, 92), (158, 93), (165, 86))) | line(PAGE, ((158, 93), (163, 106)))] = INK
    glow(page, (148, 97), 10, CRIMSON[3])
    page[limb(PAGE, (145, 97), (151, 98), 1)] = FIRE[3]


def ruined():
    age = RUINED
    page = sky(age)
    shattered_moon(page)
    mountains(page, age)
    for x in (96, 222, 392):
        smoke(page, (x, SHORE - 8), 46, 78, (NIGHT[1], STEEL[0], FIRE[0]))
        glow(page, (x, SHORE - 4), 34, FIRE[2], 0.7)
    for x, width, height in ((405, 8, 46), (285, 8, 46), (372, 11, 76), (340, 8, 44), (312, 6, 28), (240, 9, 56),
                             (204, 7, 34), (80, 8, 38), (16, 9, 44), (446, 9, 56), (262, 6, 22)):
        spire(page, x, width, height, (INK, NIGHT[1], FIRE[1]), FIRE[2], broken=True)
    blaze = sum(np.exp(-((XS - x) / 11) ** 2) for x in (96, 222, 392)) * (0.5 + smooth_noise(PAGE, (2.5, 9), "blaze"))
    heat = blaze - (SHORE - YS) / 17 - 0.15
    paste(page, reduced(heat, FIRE[1:], (heat > 0) & (YS < SHORE)))
    lake(page, age)
    fallen_war_machine(page)
    banks(page, age)
    for place in TREES[::2]:
        tree(page, age, place, 0)
    skeleton(page)
    foreground(page, INK, ())
    for x, y in dice("embers").randint((0, 20), (459, 110), (45, 2)):
        page[y, x] = FIRE[1 + x % 3]
    return page


def draw():
    yield "spr_ui_storyImg_01", [framed(page()) for page in (teeming, invaded, ruined)]
