"""The flight from Vudevuzi, and where it ends."""
from dataclasses import replace

import numpy as np

from pictures.kit.canvas import (dice, ellipse, grown, limb, line, paste, paste_turned, placed, polygon, reduced,
                                 shifted, solid)
from pictures.kit.palette import (CRIMSON, CYAN, FIRE, FLESH, INK, MOSS, NIGHT, STEEL, VIOLET, WHITE, blended, faded,
                                  finer, hazed, mix)
from pictures.kit.scenery import stepped

from .jet import airframe, jet
from .painting import (PAGE, XS, YS, cloud, distance, fern, fill, fireball, framed, glow, land, mountain, orb, smoke,
                       stars, streaks, stroke, wash, wobble)
from .rig import part_way, ribbon
from .story_intro import TEEMING, flock, spire, toadstools, tree

STARLIGHT = NIGHT[4], STEEL[3], WHITE


def space():
    band = np.exp(-((YS - 95 + XS * 0.17) / 36) ** 2)
    page = reduced(0.1 + band * (0.55 + 0.3 * wobble((50, 30), "nebula") + 0.14 * wobble(12, "wisps")),
                   finer(INK, NIGHT[1], VIOLET[0], VIOLET[1], VIOLET[2]), dither=0.6)
    stars(page, 190, STARLIGHT)
    return page


def contrail(page, points, girth):
    for colour, alpha, share in ((CYAN[2], 0.4, 1.8), (CYAN[3], 1, 0.9), (CYAN[4], 1, 0.4)):
        wash(page, stroke(points, 0.1, girth * share), colour, alpha)


def cloud_bank(ramp):
    """Level mist, with rows of heaped clouds afloat on it that grow larger and darker as they come near."""
    bank = reduced(0.85 - (YS - 86) / 48 + wobble((60, 3), "mist") * 0.1, ramp[:5], YS > 86, dither=0.6)
    for row, (y, width, height) in enumerate(((88, 24, 15), (103, 34, 21), (121, 48, 27))):
        for x in range(-row * 27, PAGE[0] + width, width * 9 // 4):
            cloud(bank, (x, y + x % 5), width, height * (0.75 + x % 7 / 18), ramp[3 - row:7 - row])
    return bank


def cloud_sea(page):
    """Pale under the moon, and warmed by the fire on the left."""
    cool = cloud_bank(blended(7, NIGHT[3], mix(NIGHT[4], VIOLET[3], 0.2), mix(STEEL[3], VIOLET[4], 0.4), STEEL[4]))
    warm = cloud_bank(blended(7, FLESH[1], FLESH[2], FLESH[3], mix(FLESH[4], FIRE[3], 0.4)))
    near_fire = stepped((1.3 - abs(XS - 80) / 150).clip(0, 1), 8, 1)[..., None]
    paste(page, (cool + (warm.astype(int) - cool) * near_fire).round().astype(np.uint8))


def escape():
    page = reduced(YS / 130 + 0.32 - distance((80, 95)) / 900,
                   finer(INK, NIGHT[1], NIGHT[2], VIOLET[1], FLESH[1], FIRE[1], steps=3), dither=0.6)
    stars(page, 70, STARLIGHT, 50)
    paste(page, orb((372, 42), 33, finer(NIGHT[3], NIGHT[4], STEEL[3], STEEL[4]), "moon"))
    streaks(page, (408, 68), 44, NIGHT[2], NIGHT[4])
    smoke(page, (84, 60), -50, 66, (NIGHT[1], STEEL[0], FIRE[0]), 20)
    glow(page, (92, 62), 78, FIRE[2], 0.7)
    for x, width, height in ((30, 8, 34), (142, 7, 30), (54, 9, 52), (118, 9, 46), (86, 14, 72)):
        spire(page, x, width, height, (INK, NIGHT[1], FIRE[1]), FIRE[3], broken=x in (86, 118))
    fireball(page, (88, 36), 19)
    fireball(page, (120, 60), 10)
    for x, y in dice("sparks").normal((96, 36), (26, 14), (22, 2)):
        page[line(PAGE, ((x, y), (x + (x - 90) / 12, y + (y - 50) / 10)))] = FIRE[3]
    cloud_sea(page)
    contrail(page, ((126, 70), (220, 84), (316, 52)), 3)
    return paste_turned(page, jet(2, "down"), (36, 24), (342, 44), 18)


def rounded(page, mask, centre, radius, ramp):
    """An outlined, domed plate, lit from the stars ahead, with the fire's glow on its back edge."""
    page[grown(mask)] = INK
    paste(page, reduced(1.08 - distance(centre) / radius, ramp, mask, dither=0.25))
    page[mask & ~shifted(mask, 2, 0)] = mix(ramp[1], FLESH[2], 0.6)


def portrait(page):
    armour = (NIGHT[2], NIGHT[3], NIGHT[4], STEEL[3], mix(STEEL[3], STEEL[4], 0.5), STEEL[4])
    cloth = CRIMSON[:4]
    rounded(page, polygon(PAGE, ((110, 120), (124, 96), (176, 94), (194, 106), (200, 120))), (190, 104), 70, armour)
    tail = (128, 88), (96, 70), (90, 118), (44, 96)
    rounded(page, stroke(tail, 10, 1.5), (120, 76), 110, cloth)
    page[stroke(np.add(tail, (0, 2)), 1.4, 0) & stroke(tail, 9, 0)] = cloth[1]
    for points in (((124, 92), (150, 112), (180, 96)), ((124, 84), (150, 100), (180, 88))):
        rounded(page, stroke(points, 8, 7), (172, 88), 70, cloth)
    rounded(page, ellipse(PAGE, (124, 122), 27, 21), (140, 106), 52, armour)
    page[ellipse(PAGE, (124, 126), 24, 15) & ~ellipse(PAGE, (124, 129), 24, 15)] = CRIMSON[2]
    shell = ellipse(PAGE, (153, 46), 39, 36) | polygon(PAGE, ((122, 64), (190, 48), (192, 74), (180, 88), (150, 84)))
    rounded(page, shell, (176, 26), 82, armour)
    seams = stroke(((140, 12), (158, 18), (162, 34)), 0.6, 0.6) | line(PAGE, ((138, 62), (152, 74), (156, 84)))
    for x in (174, 179, 184):
        seams |= limb(PAGE, (x, 73), (x - 2, 80), 0.9)
    page[seams & shell] = NIGHT[2]
    visor = polygon(PAGE, ((150, 40), (158, 35), (192, 34), (196, 44), (195, 58), (190, 66), (170, 64), (154, 54)))
    page[grown(grown(visor))] = NIGHT[1]
    paste(page, reduced(1.05 - distance((188, 56)) / 40 - (YS < 39) * 0.2, CYAN, visor, dither=0.4))
    page[visor & (stroke(((187, 38), (193, 46), (191, 54)), 1.2, 0.6) | (distance((182, 39)) < 1.3))] = WHITE
    for x, y in ((163, 42), (171, 49), (176, 41), (166, 54)):
        page[y, x] = CYAN[4]
    rounded(page, polygon(PAGE, ((126, 52), (98, 8), (106, 10), (142, 42))), (128, 26), 50, cloth)
    rounded(page, distance((134, 52)) < 12, (142, 44), 30, armour)
    rounded(page, distance((134, 52)) < 6, (138, 48), 16, cloth)


def cockpit():
    page = space()
    glow(page, (392, 40), 18, CYAN[3], 0.4)
    paste(page, orb((392, 40), 6, MOSS[1:], "haven"))
    glow(page, (-10, 130), 130, FIRE[1], 0.6)
    metal = NIGHT[1], NIGHT[2], NIGHT[4]
    fill(page, stroke(((196, -8), (300, 10), (344, 112)), 4, 6) | stroke(((70, -6), (30, 40), (22, 124)), 5, 8), *metal)
    seat = limb(PAGE, (96, 50), (88, 124), 15, 22)
    fill(page, seat, INK, NIGHT[1], NIGHT[3], rim=2)
    page[seat & (YS % 16 == 0)] = INK
    fill(page, polygon(PAGE, ((0, 114), (226, 114), (252, 94), (340, 92), (460, 108), (460, 120), (0, 120))), *metal)
    glow(page, (276, 100), 48, CYAN[2], 0.4)
    page[polygon(PAGE, ((258, 99), (300, 98), (298, 115), (244, 115)))] = CYAN[0]
    page[line(PAGE, ((254, 108), (264, 108), (267, 102), (271, 112), (274, 107), (294, 107)))] = CYAN[3]
    for index, x in enumerate(range(308, 368, 8)):
        page[102 + index // 3:104 + index // 3, x:x + 4] = (CYAN[2], FIRE[3], NIGHT[3], CRIMSON[3])[index % 4]
        page[109:115, x + 1] = NIGHT[3]
    portrait(page)
    return page


def new_world():
    page = space()
    paste(page, orb((44, 30), 11, (INK, CRIMSON[0], CRIMSON[1], FIRE[1]), "left behind"))
    centre, radius, sun = (380, 250), 205, (318, 53)
    height = distance(centre) - radius
    dawn = 1 - distance(sun) / 190
    paste(page, reduced((1 - height / 11).clip(0) * (0.4 + 0.6 * dawn), [faded(CYAN[3], step / 6) for step in range(6)],
                        height >= 0, dither=0.6))
    glow(page, sun, 70, FIRE[3], 0.6)
    page[distance(sun) < 9] = FIRE[4]
    curved = (np.sqrt((-height).clip(0)) * 13).astype(int).clip(0, PAGE[1] - 1), XS.astype(int)
    light = dawn * 0.75 + 0.25 + height / 150
    for ramp, cover in ((CYAN[:4], True), (MOSS, wobble((46, 26), "lands")[curved] > 0.05),
                        ((*NIGHT[3:], STEEL[3], STEEL[4], FIRE[4]), wobble((40, 9), "weather")[curved] > 0.42)):
        paste(page, reduced(light, finer(*ramp), (height < 0) & cover, dither=0.5))
    page[(abs(height) < 0.8) & (dawn > 0.35)] = CYAN[4]
    glow(page, sun, 26, FIRE[4], 0.9)
    for reach in ((64, -5), (-64, 5), (-2, -26), (1, 14)):
        page[limb(PAGE, sun, np.add(sun, reach), 1.6, 0.2)] = WHITE
    contrail(page, ((58, 32), (100, 34), (146, 46)), 2.2)
    return paste_turned(page, jet(2), (36, 24), (172, 51), -11)


def watcher(page, feet):
    """The runner, seen close and against the sunrise."""
    def part(start, end, girth, taper, ramp=(NIGHT[4], STEEL[3], FIRE[4])):
        shape(limb(PAGE, np.add(feet, start), np.add(feet, end), girth, taper), ramp)

    def shape(mask, ramp):
        page[grown(mask)] = NIGHT[1]
        page[mask] = ramp[1]
        page[mask & ~shifted(mask, 2, -1)] = ramp[0]
        page[mask & ~shifted(mask, -1, 0)] = ramp[2]

    suit, cloth = NIGHT[2:], (CRIMSON[1], CRIMSON[2], FIRE[2])
    shape(ribbon(PAGE, np.add(feet, (-3, -43)), 176, 42, 34, 0.35, 3.2), CRIMSON[1:4])
    for hip, knee, ankle in (((2, -25), (6, -14), (6, -3)), ((-2, -25), (-4, -14), (-8, -3))):
        part(hip, knee, 3.2, 2.2, suit)
        part(hip, part_way(hip, knee, 0.6), 3.4, 2.7)
        part(np.add(ankle, (0, 1)), np.add(ankle, (4, 2)), 2, 1.4)
        part(part_way(knee, ankle, 0.2), ankle, 2.7, 1.7)
    part((0, -34), (0, -28), 3.6, 3.2, suit)
    part((-3, -27), (3, -27), 1.6, 1.6, cloth)
    part((1, -38), (0, -35), 5.4, 4.2)
    part((-3, -38), (-8, -31), 2, 1.8, suit)
    part((-8, -31), (-3, -27), 2, 1.7)
    part((-3, -38), (-4, -37), 3.2, 2.8)
    part((-3, -44), (4, -43), 2.2, 2.2, cloth)
    part((1, -52), (3, -49), 6.2, 4.4)
    part((4, -52), (7, -51), 1.8, 2.2, CYAN[2:])
    part((-2, -52), (-8, -60), 1.9, 0.5, cloth)


def landfall():
    heavens = finer(NIGHT[3], VIOLET[1], FLESH[2], FLESH[3], FIRE[3], FIRE[4], steps=3)
    sun, horizon = (322, 70), 84
    page = reduced(YS / 110 + 0.3 - distance(sun) / 800 + wobble((150, 7), "sky") * 0.03, heavens, dither=0.5)
    stars(page, 24, (VIOLET[3], VIOLET[4]), 20)
    glow(page, sun, 56, FIRE[4], 0.8)
    page[distance(sun) < 17] = FIRE[4]
    for centre, width, shade in (((410, 30), 56, FLESH[1]), ((190, 22), 50, VIOLET[1]), ((368, 58), 30, FLESH[3])):
        streaks(page, centre, width, shade, FIRE[3])
    for peak in ((440, 56), (400, 66), (236, 66), (150, 50)):
        mountain(page, peak, 0.55, (FLESH[2], FLESH[3], FLESH[1], FLESH[2]), FLESH[3], horizon + 6)
    glitter = 0.75 - abs(XS - sun[0]) / (70 + abs(YS - horizon) * 5) + wobble((18, 1.5), "sea") * 0.35
    paste(page, reduced(glitter.clip(0.2 - (YS - horizon) / 150), (VIOLET[1], *FLESH[2:4], *FIRE[3:]), YS >= horizon))
    flock(page, ((286, 42), (304, 30), (346, 36)), FLESH[1], VIOLET[1])
    meadow = (INK, *MOSS[:3], mix(MOSS[3], FIRE[3], 0.4))
    land(page, (0, 170, 215, 240), (84, 87, 96, 125), hazed(meadow[1:4], VIOLET[1], 0.35), "shore")
    for x in (112, 142):
        page[limb(PAGE, (x, 82), (x - 1, 88), 0.8) | (distance((x - 1, 88)) < 1.8)] = NIGHT[1]
    parked = airframe("0")
    paste(page, parked, (86, 53))
    wash(page, solid(placed(PAGE, parked, (86, 53))), VIOLET[1], 0.2)
    land(page, (0, 120, 200, 282, 294, 310), (100, 108, 105, 103, 112, 126), meadow, "headland", 20)
    tree(page, replace(TEEMING, growth=meadow), (36, 104, 84, 52), 4)
    watcher(page, (252, 106))
    toadstools(page, ((196, 110, 6), (206, 111, 4), (80, 110, 5)), CYAN)
    for x, reach in ((10, 26), (130, 18)):
        fern(page, (x, 122), reach, INK)
    return page


def draw():
    yield "spr_ui_storyOut_01", [framed(page()) for page in (escape, cockpit, new_world, landfall)]
