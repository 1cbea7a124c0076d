"""Weeds, jelly weeds, corals and tall mushrooms."""
import numpy as np

from pictures.kit.bursts import billow, towards
from pictures.kit.canvas import (blank, centred, coordinates, ellipse, grid, limb, line, outlined, paste, reduced,
                                 shifted, size_of)
from pictures.kit.fittings import swell
from pictures.kit.palette import CYAN, FIRE, FLESH, MOSS, NIGHT, RUST, VIOLET, mix
from pictures.kit.scenery import tinted

SIZE = (32, 32)
EDGE = NIGHT[1]

# A weed's rows from the tip down, and the heights of its two stubs.
WEEDS = {
    "FG_1": ("..t .s. .s. ts. sr. srs rrr qrq", 4, 2),
    "FG_2": ("t. s. ss rr", 2, 1),
    "BG_1": ("s... r... .r.. .r.s .r.r .rr. rqr. rqq. .rq. .rqq .qq. .qqp", 8, 5),
    "BG_2": ("..o. .on. .nm. .nm. ..r. ..r. s.r. r.r. r.q. .rq. .rq. .rqr .rqr .qq. .qq. qqq. pqqp", 11, 7),
}
# On a mushroom's cap: across, up and radius, as shares of the cap's radius.
SPOTS = ((-0.55, 0.3, 0.12), (-0.15, 0.52, 0.14), (0.15, 0.27, 0.1), (0.45, 0.45, 0.1), (0.72, 0.2, 0.08))
BELL = """
    ..jjii..
    .j*jiih.
    jjjiiihh
    iiihhhhg
    .h.gh.g.
"""


def stem(root, length, lean, phase, sway=2.0):
    """The points of a stem that a wave runs up."""
    along = np.linspace(0, 1, length)
    return np.column_stack([root + lean * along ** 1.5 + np.sin(phase - along * 4) * sway * along,
                            31 - along * length])


def paint_stem(picture, points, shades):
    mask = line(size_of(picture), points)
    picture[shifted(mask, 1, 0)] = shades[0]
    picture[mask] = shades[1]


def bell_weed(phase):
    picture = blank(SIZE)
    for root, length, lean in ((14, 14, -7), (17, 18, 7), (15, 25, -1)):
        points = stem(root, length, lean, phase + length)
        paint_stem(picture, points, VIOLET[1:3])
        x, y = points[-1].round()
        for side in (-3, 3):
            picture[line(SIZE, [(x + side, y), (x + side - np.sin(phase + length) * 1.4, y + 5)])] = VIOLET[2]
        centred(picture, grid(BELL), x + 1, y - 4)
    return picture


def ribbon_weed(phase):
    picture = blank(SIZE)
    for root, length, lean in ((12, 17, -7), (19, 20, 7), (15, 28, 0)):
        points = stem(root, length, lean, phase + root, 3)
        girths = 0.6 + np.sin(np.linspace(0, 1, length) ** 1.3 * np.pi) * 1.9
        swell(picture, np.any([ellipse(SIZE, *part) for part in zip(points, girths)], 0), CYAN[:3], 1, EDGE)
        for x, y in points[5::4].round().astype(int):
            picture[y, x] = CYAN[4 if np.sin(phase + y / 3) > 0.4 else 3]
    return picture


def bead_weed(phase):
    picture = blank(SIZE)
    for root, length, lean in ((13, 13, -8), (18, 15, 8), (15, 21, -4), (16, 26, 3)):
        points = stem(root, length, lean, phase + length)
        paint_stem(picture, points, FLESH[:2])
        for number, point in enumerate(points[:4:-6].round()):
            billow(picture, point + 0.5, 2.8 - number * 0.55, FLESH[:4])
    return picture


def fiddle_weed(phase):
    picture = blank(SIZE)
    for root, length, side in ((13, 13, -1), (17, 21, 1)):
        points = stem(root, length, side * 2, phase + length)
        eye = points[-1] + (side * 5, 0)
        turns = np.linspace(0, 7.5 + np.sin(phase), 24)
        curl = eye + np.column_stack([-side * np.cos(turns), -np.sin(turns)]) * (5 - turns * 0.45)[:, None]
        for x, y in points[3:-2:3]:
            picture[line(SIZE, [(x - 3, y - 2), (x, y), (x + 4, y - 2)])] = MOSS[2]
        paint_stem(picture, np.vstack([points, curl]), MOSS[2:4])
        billow(picture, eye.round(), 1.6, CYAN[2:])
    return picture


def rooted(picture):
    """On its stones, and a little sunk into the dark: full colour is kept for what can hurt."""
    for x, radius in ((11, 3), (20, 3.5), (15.5, 4.5)):
        swell(picture, ellipse(SIZE, (x, 32), radius + 1, radius), NIGHT[2:], 2, EDGE)
    return tinted(picture, NIGHT[2], np.full(SIZE, 0.3))


def fan_coral(opened):
    picture = blank(SIZE)
    for rib in (-3, 3, -2, 2, -1, 1, 0):
        tip = towards((15.5, 29), -np.pi / 2 + rib * (0.08 + opened * 0.27), 12 + opened * 6 - abs(rib) * 1.4)
        swell(picture, limb(SIZE, (15.5, 29), tip, 1, 2.2 + opened * 0.7), FLESH[1:4], 1, FLESH[0])
        if opened > 0.3:
            billow(picture, np.round(tip), opened * 1.6, FIRE[3:])
    return picture


def tube_coral(opened):
    picture = blank(SIZE)
    for root, top in ((15, (15, 14)), (19, (23, 19)), (12, (8, 22))):
        for feeler in range(-2, 3) if opened else ():
            tip = towards(top, -np.pi / 2 + feeler * 0.5 * opened, 2 + opened * 6.5)
            picture[line(SIZE, [top, tip])] = CYAN[3]
            picture[round(tip[1]), round(tip[0])] = CYAN[4]
        swell(picture, limb(SIZE, (root, 31), (top[0], top[1] + 2), 1.8, 2.8), VIOLET[:3], 2, EDGE)
        picture[ellipse(SIZE, top, 3.6, 1.8)] = VIOLET[3]
        picture[ellipse(SIZE, top, 2.4, 0.9)] = CYAN[4] if opened else VIOLET[0]
    return picture


def pearl_coral(opened):
    picture = blank(SIZE)
    paint_stem(picture, [(15, 31), (15, 20 - opened * 5)], CYAN[1:3])
    billow(picture, (15.5, 20.5 - opened * 6), 2 + opened * 2, FIRE[2:])
    for spread in (0.4, 1):
        for side in (-1, 1):
            belly = towards((15.5, 28), -np.pi / 2 + side * spread * (0.5 + opened * 0.8), 7)
            tip = towards(belly, -np.pi / 2 + side * (opened * (0.7 + spread) - 0.4), 9 - opened * 2.5)
            petal = limb(SIZE, (15.5, 28), belly, 1, 2.8) | limb(SIZE, belly, tip, 2.8, 0.6)
            swell(picture, petal, CYAN[1:4], 1, CYAN[0])
    return picture


def antler_coral(opened):
    wood, buds = np.zeros(SIZE, bool), []

    def branch(start, angle, length, forks):
        end = towards(start, angle, length)
        wood[limb(SIZE, start, end, 1 + forks * 0.4, 0.8 + forks * 0.3)] = True
        if not forks:
            buds.append(np.round(end))
        for turn, share in ((-1, 0.85), (0.9, 1.05)) if forks else ():
            branch(end, angle + turn * (0.42 + opened * 0.2), length * share, forks - 1)

    branch((15.5, 30), -np.pi / 2, 6.5 + opened * 1.2, 2)
    picture = blank(SIZE)
    swell(picture, wood, RUST[1:], 1, EDGE)
    for bud in buds:
        for petal in range(5):
            billow(picture, towards(bud, petal * 1.257 - 1.57, opened * 2.3), 1.5, VIOLET[2:])
        if opened > 0.5:
            billow(picture, bud, 1.2, FIRE[3:])
    return picture


def mushroom(picture, root, top, radius, ramp):
    size, (x, y) = size_of(picture), top
    xs, ys = coordinates(size)
    along = ((ys - y) / (127 - y)).clip(0, 1)
    spine = x + (root - x) * along + np.sin(along * np.pi * 1.6) * radius * 0.22
    girth = radius * (0.13 + along ** 5 * 0.15) + 0.8
    across = (xs - spine) / girth
    skirt = (ys - y - radius * 0.75) / (radius * 0.3)
    stalk = (abs(across) < 1) & (ys > y)
    shade = 0.55 - across * 0.33 - (ys - y < radius * 0.55) * 0.4 - ((ys + across ** 2 * 2) % 11 < 1) * 0.25
    paste(picture, outlined(reduced(shade, (*NIGHT[2:], mix(NIGHT[4], ramp[4], 0.35)), stalk), EDGE))
    frill = (skirt > 0) & (skirt < 1 + np.sin(xs * 2) * 0.2) & (abs(across) < 1 + skirt * 0.8)
    swell(picture, frill, ramp[:3], 1, EDGE)
    gills = np.sin(np.arctan2(xs - x, (ys - y + radius * 0.3) * 2.5) * radius * 1.3)
    paste(picture, outlined(reduced(0.5 + gills * 0.4, ramp[1:4], ellipse(size, top, radius - 1, radius * 0.27)), EDGE))
    cap = ellipse(size, top, radius, radius * 0.72) & (ys < y + 1 - (1 - ((xs - x) / radius) ** 2) * radius * 0.1)
    lit = 1 - np.hypot((xs - x) / radius + 0.35, (ys - y) / radius * 1.3 + 0.75) * 0.68
    paste(picture, outlined(reduced(lit, ramp[:3], cap, 0.5), EDGE))
    for dx, dy, share in SPOTS:
        spot = ellipse(size, (round(x + dx * radius), y - dy * radius), radius * share + 0.4, radius * share / 2 + 0.5)
        picture[spot & cap] = ramp[3]
        picture[spot & cap & ~shifted(spot, 1, 1)] = ramp[4]
    for dx in (-0.8, -0.5, 0.6, 0.85):
        drop, column = int(y + radius * (0.4 + dx * 7 % 1 * 0.7)), round(x + dx * radius)
        picture[int(y + radius * 0.2):drop, column] = ramp[1]
        picture[drop, column] = ramp[4]


# Each mushroom's root, the middle of its cap, its radius and its colour.
GROVES = (
    [(30, (32, 22), 27, VIOLET), (42, (48, 84), 12, VIOLET), (20, (14, 106), 8, CYAN)],
    [(36, (40, 18), 20, CYAN), (26, (19, 58), 16, CYAN), (44, (50, 104), 9, VIOLET)],
    [(28, (27, 40), 24, FLESH), (40, (48, 92), 13, FLESH)],
    [(28, (20, 16), 16, VIOLET), (36, (44, 46), 17, CYAN), (24, (16, 86), 12, FLESH)],
)


def grove(mushrooms):
    picture = blank((64, 128))
    for each in mushrooms:
        mushroom(picture, *each)
    return picture


def draw():
    for name, (rows, *stubs) in WEEDS.items():
        weed = grid(rows.replace(" ", "\n"))
        yield f"spr_weed_{name}", [weed]
        for letter, height in zip("BC", stubs):
            yield f"spr_weed_{name}{letter}", [weed[-height:]]
    yield "spr_fx_weedFG", [grid("..t\n.ss\nrr.")]
    yield "spr_fx_weedBG", [grid("...s\n.rsr\n.rq.\nq...")]
    for number, weed in enumerate((bell_weed, ribbon_weed, bead_weed, fiddle_weed), 1):
        yield f"spr_lvl_deco_jellyWeed{number}", [rooted(weed(index * np.pi / 4)) for index in range(8)]
    for number, coral in enumerate((fan_coral, tube_coral, pearl_coral, antler_coral), 1):
        yield f"spr_lvl_deco_coral{number}", [rooted(coral(opened)) for opened in (0, 0.15, 0.5, 0.85, 1.1, 1)]
    yield "spr_lvl_static_tallShrooms", [grove(mushrooms) for mushrooms in GROVES]
