"""An assembly bay with a half-built giant, and a laboratory bench. Both are dim, to stay behind the play."""
import numpy as np

from pictures.kit.bursts import billow, polar
from pictures.kit.canvas import (blank, centred, coordinates, dice, ellipse, grid, grown, line, paste, polygon, reduced,
                                 shifted, size_of, smooth_noise, solid)
from pictures.kit.fittings import bevel, cable, fill, pipe, plate, recess, rivets, slab, stripes, swell, vent
from pictures.kit.lettering import BOLD, HEADING, write
from pictures.kit.palette import CRIMSON, CYAN, FIRE, INK, NIGHT, RUST, STEEL, hazed, mix

BAY = (512, 256)
FRAME = NIGHT[1:4]
CASING = NIGHT[2:5]
ARMOUR = hazed((NIGHT[1], *STEEL[:4]), NIGHT[2], 0.35)
PAINT = hazed((NIGHT[1], *RUST[:4]), NIGHT[2], 0.4)
WARNING = (RUST[2], NIGHT[1])
KEYS = (NIGHT[1], CYAN[2], NIGHT[1], NIGHT[1], CRIMSON[3], NIGHT[1], CYAN[2])
SPECIMENS = ("""
    ....uuuu....
    ..uuuuuuuu..
    .uuuuuuuuuu.
    .uuyuuuuyuu.
    .uuuuuuuuuu.
    ..uuuuuuuu..
    ..u.uu.u.u..
    .u..u..u..u.
    .u..u...u.u.
    ..u..u..u..u
    ..u..u.u...u
    .u..u..u..u.
    ....u...u...
""", """
    .....uuuu...
    ....uuuuuu..
    ...uuyuuuu..
    ...uuuuuuu..
    ....uuuuuuu.
    .......uuuuu
    ..uu..uuuuuu
    ...uuuuuuuuu
    ......uuuuuu
    ...uuuuuuuu.
    ..uuuuuuuu..
    ..uu..uuu...
    .uu..uu.....
    .....u..u...
    ......uu....
""")


def truss(picture, box):
    x, y, width, height = box
    lying = width > height
    steps = range(0, max(width, height), min(width, height) - 2)
    zigzag = line(size_of(picture), [(x + far, y + (height - 1) * (index % 2)) if lying else
                                     (x + (width - 1) * (index % 2), y + far) for index, far in enumerate(steps)])
    bevel(picture, zigzag | shifted(zigzag, 1, 0), FRAME)
    for rail in ((x, y, width, 3), (x, y + height - 3, width, 3)) if lying else (
            (x, y, 3, height), (x + width - 3, y, 3, height)):
        plate(picture, rail, CASING, 0)


def monitor(picture, box, kind):
    x, y, width, height = box
    plate(picture, box, CASING)
    recess(picture, (x + 2, y + 2, width - 4, height - 4), CYAN[0], NIGHT[4])
    roll = dice(f"monitor {box}")
    if kind == "pulse":
        beat = [(x + 4 + far, y + height // 2 + (0, 0, 0, -4, 3, 0, 0)[far // 2 % 7]) for far in range(0, width - 8, 2)]
        picture[line(size_of(picture), beat)] = CYAN[3]
    elif kind == "bars":
        for left in range(x + 4, x + width - 5, 3):
            tall = roll.randint(2, height - 7)
            fill(picture, (left, y + height - 3 - tall, 2, tall), CYAN[1])
            fill(picture, (left, y + height - 3 - tall, 2, 1), CYAN[3])
    else:
        for row in range(y + 4, y + height - 3, 2):
            fill(picture, (x + 4, row, roll.randint(3, width - 7), 1), CYAN[roll.randint(1, 3)])


def rack(picture, box):
    x, y, width, height = box
    plate(picture, box, CASING)
    roll = dice(f"rack {box}")
    for row in range(y + 3, y + height - 14, 6):
        recess(picture, (x + 2, row, width - 4, 4), NIGHT[1], NIGHT[4])
        fill(picture, (x + 4, row + 2, width - 16, 1), NIGHT[3])
        for column in range(x + width - 10, x + width - 3, 2):
            picture[row + 2, column] = (CYAN[2], CYAN[3], NIGHT[3], FIRE[2], NIGHT[3])[roll.randint(5)]
    vent(picture, (x + 3, y + height - 9, width - 6, 7), NIGHT[4])


def desk(picture, x, floor, width):
    plate(picture, (x + 2, floor - 15, width - 4, 15), FRAME)
    for left in range(x + 6, x + width - 14, 16):
        vent(picture, (left, floor - 10, 11, 8), NIGHT[3])
    plate(picture, (x, floor - 19, width, 6), CASING, 2)
    for index, left in enumerate(range(x + 4, x + width - 5, 3)):
        fill(picture, (left, floor - 17, 2, 1), KEYS[index % len(KEYS)])


def tank(picture, x, floor, specimen):
    """A specimen in its jar; without one, the jar has been broken from inside."""
    xs, ys = coordinates(size_of(picture))
    glass = slab(picture, (x + 2, floor - 50, 22, 40))
    if specimen:
        glow = 0.25 + (ys - floor + 50) / 70 + 0.2 - (abs(xs - x - 12.5) / 11) ** 2 * 0.45
        paste(picture, reduced(glow, CYAN[:3], glass, 0.6))
        centred(picture, grid(specimen), x + 13, floor - 35)
        for dx, dy in ((7, 42), (18, 38), (16, 45), (19, 19)):
            picture[floor - dy, x + dx] = CYAN[3]
    else:
        picture[glass] = NIGHT[1]
        glass &= abs(ys - floor + 30) > 6 + abs(xs * 2.3 % 12 - 6) + np.sin(xs / 3) * 4
        bevel(picture, glass, (CYAN[1], CYAN[0], CYAN[2]), NIGHT[1])
    picture[glass & (xs == x + 5) & (ys % 16 > 3)] = CYAN[3]
    for y, height in ((floor - 56, 7), (floor - 11, 11)):
        plate(picture, (x, y, 26, height), CASING, 2)
    stripes(picture, (x + 2, floor - 8, 22, 3), WARNING)


def bench():
    picture = blank((235, 64))
    pipe(picture, (1, 2, 233, 3), NIGHT[1:], range(0, 233, 46))
    for x in (40, 70, 100):
        pipe(picture, (x + 1, 5, 3, 5), NIGHT[1:])
    for start, end, sag in (((120, 5), (165, 5), 7), ((150, 5), (214, 10), 9), ((10, 5), (34, 12), 4)):
        cable(picture, start, end, sag, NIGHT[1:4:2])
    rack(picture, (1, 14, 24, 50))
    for x, specimen in zip((29, 59, 89), (*SPECIMENS, None)):
        tank(picture, x, 64, specimen)
    for x in (134, 170):
        pipe(picture, (x, 36, 3, 10), NIGHT[1:])
    monitor(picture, (121, 21, 30, 19), "pulse")
    monitor(picture, (153, 16, 34, 24), "text")
    desk(picture, 119, 64, 70)
    paste(picture, grid("nnnnn\nnmmmn\nnnnnn\nnmmnn\nnnnn."), (179, 35))
    rack(picture, (192, 24, 20, 40))
    rack(picture, (213, 9, 21, 55))
    plate(picture, (90, 54, 24, 7), RUST[1:4], 0)
    return centred(picture, write("BRB", colour=RUST[0]), 102, 55)


def both(points):
    """A shape of the giant, given by distances from its middle, with its mirror image."""
    mask = polygon(BAY, [(256 + x, y) for x, y in points])
    return mask | mask[:, ::-1]


def weather(picture, mask, ramp):
    """A seam round a large plate, chips along its edge and stains running down from its top."""
    inner = mask
    for _ in range(5):
        inner = ~grown(~inner)
    seam = grown(inner) & ~inner & (smooth_noise(BAY, 14, "seams") > 0.35)
    picture[shifted(seam, 0, 1) & ~seam] = ramp[3]
    picture[seam] = ramp[0]
    picture[mask & ~shifted(mask, 2, 2) & (smooth_noise(BAY, 3, "chips") > 0.72)] = ARMOUR[4]
    picture[mask & shifted(mask, 0, 2) & ~shifted(mask, 0, 9) & (smooth_noise(BAY, (2, 16), "stains") > 0.8)] = PAINT[1]


def armour(picture, mask, ramp=ARMOUR):
    """A plate that shades what lies behind it, bright along its top and darkening downwards."""
    behind = shifted(mask, 1, 4) & solid(picture)
    picture[behind] = (picture[behind] * (0.6, 0.6, 0.7, 1)).astype(np.uint8)
    bevel(picture, mask, (ramp[0], ramp[2], ramp[4]))
    _, ys = coordinates(BAY)
    top, bottom = ys[mask].min(), ys[mask].max()
    face = mask & (picture == ramp[2]).all(-1)
    paste(picture, reduced((bottom - ys) / (bottom - top), ramp[1:4], face, 0.35))
    picture[face & ~shifted(mask, -2, -3)] = ramp[0]
    picture[mask & ~shifted(mask, 0, -1) & (ys > 100)] = CYAN[1]
    weather(picture, mask, ramp)


def joint(picture, centre, radius):
    for share, ramp in ((1, ARMOUR[:4]), (0.55, NIGHT[1:4]), (0.25, ARMOUR[2:])):
        swell(picture, ellipse(BAY, centre, radius * share), ramp, 2)


def giant_legs(picture):
    for side in (-1, 1):
        for x in (29, 43):
            pipe(picture, (253 + side * x, 160, 6, 76), ARMOUR[:4], (22, 60))
    armour(picture, both([(14, 150), (40, 144), (52, 160), (52, 184), (26, 188)]))
    armour(picture, both([(24, 204), (54, 200), (62, 216), (57, 234), (24, 234), (20, 218)]))
    armour(picture, both([(26, 184), (38, 178), (52, 184), (53, 200), (40, 211), (27, 202)]), PAINT)
    armour(picture, both([(12, 246), (20, 231), (60, 231), (74, 246)]))
    for x in (14, 34, 54):
        armour(picture, both([(x, 247), (x + 3, 239), (x + 14, 239), (x + 18, 247)]), NIGHT)
    for x in (206, 284):
        vent(picture, (x + 2, 215, 18, 12))


def giant_arms(picture):
    """One arm is fitted; the other's socket trails cables."""
    pipe(picture, (170, 92, 14, 40), ARMOUR[:4], (24,))
    joint(picture, (176, 132), 11)
    for x in (166, 174, 182):
        pipe(picture, (x, 180, 5, 24), ARMOUR[:4], (12, 20))
    armour(picture, polygon(BAY, [(164, 138), (190, 138), (195, 150), (191, 184), (161, 184), (156, 152)]))
    stripes(picture, (163, 173, 27, 6), WARNING, 4)
    vent(picture, (167, 148, 18, 18))
    for start, end, sag, shades in (((326, 104), (352, 178), 20, CRIMSON[:2]), ((332, 104), (322, 150), 6, CYAN[:2]),
                                    ((338, 104), (376, 128), 30, RUST[:2]), ((329, 104), (335, 168), 0, NIGHT[2:4])):
        for thick in (0, 1):
            cable(picture, (start[0] + thick, start[1]), (end[0] + thick, end[1]), sag, shades)
    joint(picture, (331, 101), 13)
    armour(picture, both([(52, 62), (70, 54), (96, 62), (106, 82), (102, 98), (60, 94)]))
    armour(picture, both([(56, 56), (72, 46), (94, 52), (103, 68), (98, 77), (58, 72)]), PAINT)
    rivets(picture, (160, 172, 184, 327, 339, 351), (86,), ARMOUR[4], ARMOUR[0])
    centred(picture, write("M7", BOLD, PAINT[4]), 178, 59)


def giant_head(picture):
    """A low dome with one great lens and two small ones."""
    for x, top in ((273, 24), (278, 34)):
        pipe(picture, (x, top, 2, 26), ARMOUR[1:], (8,))
    armour(picture, both([(0, 40), (12, 41), (22, 47), (27, 58), (24, 68), (12, 75), (0, 75)]))
    armour(picture, both([(0, 38), (13, 39), (24, 46), (28, 53), (0, 50)]), PAINT)
    recess(picture, (236, 54, 40, 13), INK, ARMOUR[3], 4)
    for x, y, radius in ((248.5, 60.5, 6), (262, 58, 2.5), (268, 62, 2.5)):
        swell(picture, ellipse(BAY, (x, y), radius + 1.5), ARMOUR[2:], 1)
        billow(picture, (x, y), radius - 0.6, CRIMSON[:3])
    fill(picture, (246, 58, 2, 2), CRIMSON[3])


def giant_body(picture):
    for y, half in ((136, 22), (128, 25), (120, 29), (112, 34)):
        plate(picture, (256 - half, y, half * 2, 9), FRAME, 3)
    for x in (226, 281):
        pipe(picture, (x, 112, 5, 34), (NIGHT[1], *RUST[:3]), (16,))
    armour(picture, both([(0, 142), (34, 140), (36, 150), (14, 160), (9, 174), (0, 174)]))
    armour(picture, both([(0, 58), (40, 52), (60, 62), (58, 96), (36, 118), (0, 122)]), NIGHT)
    armour(picture, both([(16, 72), (30, 60), (54, 64), (55, 90), (38, 106), (22, 102)]))
    for x in (208, 286):
        vent(picture, (x, 73, 18, 15))
    distance, angle = polar(BAY, (255.5, 97))
    joint(picture, (255.5, 97), 18)
    paste(picture, reduced(1.05 - distance / 14, CYAN, distance < 12, 0.5))
    picture[(distance < 13) & (distance > 5) & (np.cos(angle * 6) > 0.85)] = NIGHT[1]
    giant_head(picture)


def back_wall(picture):
    xs, ys = coordinates(BAY)
    alcove = slab(picture, (124, 14, 264, 290), 30)
    bevel(picture, slab(picture, (116, 6, 280, 290), 34), CASING)
    recess(picture, (124, 14, 264, 290), cut=30)
    glow = 1 - np.hypot((xs - 256) / 190, (ys - 215) / 210)
    seams = ((xs - 124) % 33 == 0) | (ys % 48 == 20)
    shades = (NIGHT[1], mix(NIGHT[1], CYAN[0], 0.6), CYAN[0], mix(CYAN[0], CYAN[1], 0.35), mix(CYAN[0], CYAN[1], 0.7))
    paste(picture, reduced(glow - seams * 0.2, shades, alcove & shifted(alcove, 2, 3), 0.5))
    for x in (118, 391):
        for y in range(50, 240, 24):
            fill(picture, (x, y, 3, 8), CYAN[2])


def gantries(picture):
    """The catwalks are unlit silhouettes, so that nobody tries to land on them."""
    xs, ys = coordinates(BAY)
    for x in (24, 34, 470, 482):
        pipe(picture, (x, 12, 6, 236), NIGHT[1:] if x % 10 else (NIGHT[1], *RUST[:3]), range(20 + x % 7, 230, 52))
    for x in (96, 400):
        truss(picture, (x, 12, 16, 236))
    truss(picture, (2, 1, 508, 14))
    for x in (176, 335):
        for y in range(20, 48, 5):
            plate(picture, (x - 1, y, 3, 4), CASING)
        plate(picture, (x - 11, 11, 22, 9), (NIGHT[1], RUST[1], RUST[2]), 2)
    for x, y, width in ((4, 110, 92), (416, 130, 92), (4, 178, 92)):
        railing = slab(picture, (x, y - 12, width, 12)) & ~solid(picture)
        picture[railing & ((xs % 17 == 6) | (ys == y - 12))] = NIGHT[2]
        fill(picture, (x, y, width, 3), NIGHT[1])
    for y in range(112, 248, 5):
        fill(picture, (78, y, 10, 1), NIGHT[3])
    for x in (77, 88):
        fill(picture, (x, 98, 1, 150), NIGHT[4])
    for start, end, sag in (((40, 16), (96, 30), 22), ((416, 24), (470, 16), 18), ((112, 40), (160, 68), 16)):
        cable(picture, start, end, sag, NIGHT[1:4:2])


def workplaces(picture):
    plate(picture, (10, 48, 80, 32), CASING, 2)
    recess(picture, (13, 51, 74, 26), lip=NIGHT[4])
    for text, y in (("DAYS WITHOUT", 54), ("A RAMPAGE", 61)):
        centred(picture, write(text, colour=STEEL[3]), 50, y)
    centred(picture, write("NONE", BOLD, CRIMSON[3]), 50, 68)
    plate(picture, (424, 52, 62, 40), FRAME, 3)
    centred(picture, write("BAY", HEADING, NIGHT[4]), 455, 57)
    stripes(picture, (428, 80, 54, 6), WARNING, 4)
    rack(picture, (44, 134, 26, 44))
    monitor(picture, (424, 96, 28, 15), "bars")
    desk(picture, 420, 130, 40)
    rack(picture, (4, 192, 24, 56))
    monitor(picture, (34, 206, 36, 22), "pulse")
    desk(picture, 30, 248, 44)
    for x, specimen in zip((420, 450), SPECIMENS):
        tank(picture, x, 248, specimen)
    rack(picture, (482, 184, 26, 64))
    plate(picture, (1, 248, 510, 8), CASING)
    stripes(picture, (126, 250, 260, 4), WARNING, 5)


def bay():
    picture = blank(BAY)
    for part in (back_wall, gantries, giant_legs, giant_arms, giant_body, workplaces):
        part(picture)
    return picture


def draw():
    yield "spr_lvl_static_MechRoom", [bay()]
    yield "spr_lvl_static_MechRoomSmall", [bench()]
