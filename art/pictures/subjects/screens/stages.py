"""A picture of each stage, painted wide; the stage menu shows its middle."""
import numpy as np

from pictures.kit.canvas import (centred, coordinates, dice, ellipse, enlarged, grid, limb, line, outlined, paste,
                                 polygon, reduced, sagging, shifted, smooth_noise)
from pictures.kit.lettering import BOLD, SMALL, write
from pictures.kit.palette import ACID, CRIMSON, CYAN, FIRE, FLESH, INK, NIGHT, STEEL, VIOLET, finer
from pictures.subjects.figures.runner_body import body
from pictures.subjects.figures.runner_poses import AIRBORNE, IDLE, RUN

from .panels import framed, glass
from .scenery import add_rain, add_stars, cloud, falloff, moon, skyline, sunk_in_mist, veil

SIZE = 200, 96
XS, YS = coordinates(SIZE)
PADLOCK = grid("""
    ....999988....
    ...98777787...
    ..987....877..
    ..98......87..
    ..98......87..
    ..87......76..
    .edddddddddcb.
    .dcccccccccbb.
    .dccc####ccbb.
    .dccc####ccbb.
    .dcccc##cccbb.
    .dcccc##cccbb.
    .dcccccccccbb.
    .cbbbbbbbbbba.
""")


def box(left, top, right, bottom):
    return (XS >= left) & (XS <= right) & (YS >= top) & (YS <= bottom)


def add_mass(picture, mask, ramp):
    """A solid with a lit top and a shaded underside; the ramp is shade, body, light."""
    picture[mask] = ramp[1]
    picture[mask & ~shifted(mask, -1, -2)] = ramp[0]
    picture[mask & ~shifted(mask, 0, 1)] = ramp[2]


def add_tube(picture, centre, radius, top, bottom, ramp):
    light = 0.95 - abs((XS - centre) / radius + 0.35) * 0.65
    paste(picture, outlined(reduced(light, ramp, box(centre - radius, top, centre + radius, bottom), 0.3)))


def laboratory():
    picture = reduced(0.15 + 0.8 * falloff(SIZE, (100, 48), 90, 75), finer(INK, NIGHT[1], CYAN[0], CYAN[1]), dither=0.4)
    picture[(XS % 24 == 4) | (YS % 30 == 12)] = NIGHT[1]
    for centre in (22, 60, 140, 178):
        add_tube(picture, centre, 8, 34, 72, (NIGHT[1], CYAN[0], CYAN[0], CYAN[1]))
        picture[limb(SIZE, (centre, 50), (centre + 1, 62), 3.5, 1.5) | ellipse(SIZE, (centre - 1, 45), 3)] = NIGHT[1]
        for top in (28, 72):
            add_tube(picture, centre, 10, top, top + 6, NIGHT[1:4])
    for end in ((30, -2), (62, -2), (134, -2), (176, -2)):
        hose = sagging(SIZE, (100, 10), end, 13)
        add_mass(picture, hose | shifted(hose, 0, 1) | shifted(hose, 0, 2), (INK, INK, NIGHT[4]))
    add_tube(picture, 100, 18, 20, 72, finer(*CYAN[1:4]))
    paste(picture, body(AIRBORNE["jfall"]), (84, 30))
    for x, y in dice("bubbles").randint((85, 24), (115, 70), (16, 2)):
        picture[y:y + 1 + x % 2, x:x + 1 + x % 2] = CYAN[4]
    picture[box(86, 24, 87, 52) | box(86, 56, 87, 59)] = CYAN[4]
    picture[line(SIZE, [(118, 40), (111, 45), (113, 51), (108, 58)]) | line(SIZE, [(111, 45), (107, 43)])] = CYAN[4]
    for radius, top, bottom in ((12, 4, 14), (21, 14, 21), (21, 70, 76), (26, 76, 83)):
        add_tube(picture, 100, radius, top, bottom, (NIGHT[1], *STEEL[1:4]))
    picture[box(90, 79, 110, 80) & (XS % 4 < 2)] = CRIMSON[3]
    add_mass(picture, YS > 83, (INK, NIGHT[1], NIGHT[4]))
    return veil(picture, falloff(SIZE, (100, 86), 44, 10) * (YS > 83) * (YS % 2 == 0), CYAN[3], 0.8)


def city():
    picture = reduced(YS / 130 + 0.6 * falloff(SIZE, (108, 32), 70), finer(*NIGHT, steps=3), dither=0.5)
    paste(picture, moon(SIZE, (108, 32), 25, finer(NIGHT[4], STEEL[3], STEEL[4], CYAN[4])))
    paste(picture, cloud(SIZE, (134, 50), 34, NIGHT[2:]))
    paste(picture, sunk_in_mist(skyline(SIZE, (30, 44, 66, 52, 30), (7, 14), NIGHT[2:], (CYAN[2], FIRE[3]), "stage"),
                                NIGHT[4], 62, 50))
    roofs = polygon(SIZE, [(0, 58), (44, 58), (44, 64), (80, 64), (80, 69), (76, 71), (76, 96), (0, 96)])
    roofs |= polygon(SIZE, [(122, 74), (158, 74), (158, 48), (200, 48), (200, 96), (125, 96), (125, 79), (122, 78)])
    add_mass(picture, roofs, (INK, NIGHT[1], STEEL[3]))
    windows = roofs & shifted(roofs, 5, 9) & shifted(roofs, -5, 0) & (XS % 8 < 3) & (YS % 10 < 5)
    picture[windows] = INK
    picture[windows & ((XS // 8 * 2 + YS // 10) % 5 == 0)] = FIRE[3]
    picture[box(60, 30, 60, 63) | box(56, 36, 64, 36) | box(58, 41, 62, 41) | sagging(SIZE, (60, 44), (0, 40), 9)] = INK
    veil(picture, falloff(SIZE, (132, 66), 20, 14), FLESH[2], 0.6)
    picture[box(123, 60, 141, 70) | box(126, 70, 126, 73) | box(138, 70, 138, 73)] = FLESH[0]
    paste(picture, write("EXIT", SMALL, FLESH[4]), (125, 63))
    paste(picture, body(RUN[4]), (85, 27))
    add_rain(picture, 70, CYAN[4])
    return picture


def add_mushroom(picture, x, y, radius, ramp):
    veil(picture, falloff(SIZE, (x, y), radius * 2.2), ramp[2], 0.45)
    stalk = limb(SIZE, (x, y), (x + radius / 4, 92), radius / 7 + 0.5, radius / 4 + 0.5)
    picture[stalk] = ramp[1]
    picture[stalk & ~shifted(stalk, 2, 0)] = ramp[3]
    gills = ellipse(SIZE, (x, y), radius * 0.9, radius / 4)
    picture[gills] = ramp[1]
    picture[gills & (np.arctan2(XS - x, YS - y + radius / 2) * radius // 2 % 2 == 0)] = ramp[3]
    cap = ellipse(SIZE, (x, y), radius, radius * 0.75) & (YS < y)
    light = falloff(SIZE, (x - radius / 3, y - radius / 2), radius * 1.7)
    paste(picture, reduced(light, ramp[:4], cap, 0.4))
    for dx, dy in ((-0.5, 0.3), (0, 0.55), (0.45, 0.25)):
        picture[ellipse(SIZE, (x + dx * radius, y - dy * radius), radius / 8 + 0.4, radius / 12 + 0.4)] = ramp[4]


def cave():
    picture = reduced(0.1 + falloff(SIZE, (104, 56), 120, 62), finer(NIGHT[1], VIOLET[0], CYAN[0], CYAN[1]), dither=0.5)
    for name, reach, ramp in (("deep", 52, (NIGHT[1], VIOLET[0], NIGHT[3])), ("near", 24, (INK, INK, NIGHT[3]))):
        teeth = smooth_noise(SIZE, (4, 999), name) ** 3 + smooth_noise(SIZE, (18, 999), name) * 0.5
        add_mass(picture, (YS < teeth * reach * 0.8 + 3) | (YS > 92 - teeth[:, ::-1] * reach * 0.6), ramp)
    for x, y, radius, ramp in ((28, 56, 15, VIOLET), (172, 48, 17, CYAN), (122, 44, 21, VIOLET), (139, 68, 9, CYAN),
                               (60, 62, 9, CYAN), (106, 72, 6, CYAN)):
        add_mushroom(picture, x, y, radius, ramp)
    picture[YS > 85] = ACID[1]
    picture[YS == 86] = ACID[3]
    picture[(YS > 87) & (smooth_noise(SIZE, (7, 1), "ripples") > 0.66)] = ACID[2]
    ledge = polygon(SIZE, [(0, 80), (52, 80), (64, 75), (94, 75), (96, 78), (88, 84), (84, 96), (0, 96)])
    add_mass(picture, ledge, (INK, NIGHT[1], CYAN[2]))
    picture[ledge & shifted(ledge, 0, 4) & (smooth_noise(SIZE, (7, 3), "strata") > 0.62)] = NIGHT[2]
    for x, y in dice("spores").randint((0, 20), (200, 80), (36, 2)):
        picture[y, x] = (CYAN[3], VIOLET[3])[x % 2]
    return paste(picture, body(IDLE[0]), (66, 44))


def control_complex():
    """The runner sprints under the lasers for a gate that is open on the dawn."""
    picture = reduced(falloff(SIZE, (104, 60), 120, 80), finer(INK, NIGHT[1], CRIMSON[0], CRIMSON[1]), dither=0.4)
    dx, dy = abs(XS - 104), 80 - YS
    arch = np.maximum(np.maximum(dx, dy - 26), (dx + dy - 26) * 0.62)
    for distance in (46, 62, 82):
        add_mass(picture, (arch > distance) & (arch < distance + 5), (INK, NIGHT[1], CRIMSON[1]))
    dawn = reduced((YS - 18) / 58, finer(VIOLET[1], FLESH[2], FIRE[2], FIRE[3], FIRE[4]), dither=0.5)
    add_stars(dawn, 30, (VIOLET[2], VIOLET[3], VIOLET[4]), "dawn")
    dawn[ellipse(SIZE, (114, 68), 9)] = FIRE[4]
    paste(dawn, cloud(SIZE, (120, 48), 20, (FLESH[2], FLESH[3], FIRE[4])))
    dawn[YS > 77 - 10 * smooth_noise(SIZE, (9, 999), "hills")] = FLESH[2]
    picture[arch < 34] = INK
    picture[(arch < 33) & ((YS - dx) % 10 < 5)] = FIRE[3]
    picture[arch < 30] = INK
    picture[arch < 28] = dawn[arch < 28]
    add_mass(picture, YS > 79, (INK, NIGHT[1], FIRE[3]))
    veil(picture, (dx < 28 + (YS - 80) * 1.4) * (YS > 80) * (1 - (YS - 80) / 20) * (YS % 3 > 0), FIRE[2], 0.8)
    for muzzle, target in (((62, 14), (128, 80)), ((142, 14), (70, 80))):
        beam = line(SIZE, [muzzle, target])
        picture[shifted(beam, 1, 0) | shifted(beam, -1, 0)] = CRIMSON[3]
        picture[beam] = CRIMSON[4]
        veil(picture, falloff(SIZE, target, 7), FIRE[4], 0.9)
        turret = ellipse(SIZE, np.subtract(muzzle, (0, 3)), 6) | box(muzzle[0] - 3, 0, muzzle[0] + 3, 8)
        paste(picture, outlined(reduced(falloff(SIZE, np.subtract(muzzle, (2, 5)), 12), STEEL[:4], turret)))
        picture[ellipse(SIZE, muzzle, 2)] = CRIMSON[3]
    return paste(picture, body(RUN[1]), (82, 49))


def locked():
    size = 96, 96
    static = smooth_noise(size, (14, 1), "static") * 0.6 + falloff(size, (48, 44), 60) * 0.4
    picture = reduced(static, (INK, INK, NIGHT[1], NIGHT[2]))
    centred(picture, enlarged(outlined(np.pad(PADLOCK, ((1, 1), (0, 0), (0, 0))))), 48, 22)
    return framed(centred(picture, write("LOCKED", BOLD, STEEL[3], 2), 48, 64), NIGHT)


def empty_slot():
    picture = glass((96, 96), 0.8)
    picture[47:49, 42:54] = picture[42:54, 47:49] = NIGHT[3]
    return framed(picture, NIGHT)


def draw():
    scenes = [laboratory(), city(), cave(), control_complex()]
    yield "spr_ui_lvlimg", [framed(scene[:, 52:148]) for scene in scenes]
    yield "spr_ui_menuimg_01", [framed(scene[3:93]) for scene in scenes]
    yield "spr_ui_lvlimgLocked", [locked()]
    yield "spr_ui_lvlImgBlank", [empty_slot()]
