"""What kills by touch, all of it marked with acid green."""
import numpy as np

from pictures.kit.bursts import billow, polar
from pictures.kit.canvas import (
    blank, centred, coordinates, dice, grid, limb, outlined, paste, placed, reduced, shifted, shrunk, strip)
from pictures.kit.fittings import DARK_METAL, plate, rivets, slab, swell
from pictures.kit.palette import ACID, MOSS, NIGHT, STEEL, faded

TURN = 2 * np.pi
CRUST = (NIGHT[1], STEEL[0], STEEL[1], STEEL[2])
SPIKE = """
    ...J...
    ...I...
    ..JIH..
    ..JIH..
    ..IIH..
    .JIHHG.
    .IIHHG.
    .9IH7G.
    99H877G
    9988776
    9988766
"""
SPIT = """
    ....H... ........
    ...#H#.. ...#H#..
    ...#I#.. ..#IIH#.
    ..#IIH#. .#IJIHH#
    ..#JIH#. .#IIHHG#
    ..#IHG#. .#HHHGG#
    ..#HGG#. ..#GGG#.
    ...###.. ...###..
"""
BUBBLES = """
    ..HHHG.. ........ ...HH... ..IHH...
    .I....G. ..IHHG.. .HI,,HG. .I,,,HG.
    H.JJ,,.G .IJ,,,G. .IJJ,,G. HJ,,,,,G
    H.J,,,,H .H,,,,H. H,J,,,,H H,,,,,,H
    H,,,,,,H .H,,,IH. H,,,,,,H .H,,,I,H
    G,,,,I,H .G,,IIH. .G,,,IH. .G,,II,H
    .G,,IIH. ..GHHH.. .GG,IHH. ..GG,HH.
    ..GHHH.. ........ ...GH... ....GH..
"""
# A puffball swells (frames 0 to 6), bursts (7 to 10) and withers.
PUFFBALLS = """
    ........ ........ ........ ........ ........ ..DEED.. .DEIEDC. ........ ........
    ........ ........ ........ ........ ...DD... .DEEDDC. DEEEDHCC ........ ........
    ........ ........ ........ ...DD... .DEEDDC. DEHDDGCB DIEDDDIB ........ ........
    ........ ........ ...DC... ..DEDC.. .DEGDCB. DDDDCCCB DDDHICCB .D....C. ........
    ........ ...DC... ..DEDB.. .DDDCCB. .DDCCGB. .CCHCBB. .CHCCBH. .CD.HCB. ........
    ...DC... ..DCCB.. ..CCBB.. ..CBBB.. ..CBBB.. ..BBBA.. ..BBBA.. ..CCBB.. ........
    ...CB... ...EC... ...EC... ...EC... ...EC... ...EC... ...EC... ...DB... ..CB.B..
    ..qrrq.. ..rDCq.. ..rDCq.. ..rDCq.. ..rDCq.. ..rDCq.. ..rDCq.. ..qCBq.. .qBBAAq.
"""


def corrosion(size):
    """A clump of slag, bristling with crystals, on acid that throbs in the cracks."""
    roll, (xs, ys) = dice(f"corrosion {size}"), coordinates(size)
    width, height = size
    body = slab(blank(size), (4, 4, width - 8, height - 8), 3)
    seeds = [np.divide(size, 2) + (2, -1)]
    for spot in roll.uniform((5, 5), (width - 6, height - 6), (300, 2)):
        if all(np.hypot(*(spot - seed)) > 9 for seed in seeds):
            seeds.append(spot)
    distances = np.array([np.hypot(xs - x, ys - y) + roll.uniform(0, 2) for x, y in seeds])
    nearest, second = np.sort(distances, 0)[:2]
    thorns, lumps = blank(size), blank(size)
    rim = [(x, y) for x in np.linspace(7, width - 8, width // 8) for y in np.linspace(7, height - 8, height // 8)]
    for x, y in rim:
        outward = np.array([int(x == width - 8) - int(x == 7), int(y == height - 8) - int(y == 7)])
        if outward.any():
            tip = (x, y) + outward * roll.uniform(5.5, 7) + outward[::-1] * roll.uniform(-2, 2) * (not outward.all())
            swell(thorns, limb(size, (x, y), tip, 3.4, 0.5), ACID[1:], 1)
    for index in range(len(seeds)):
        swell(lumps, (distances.argmin(0) == index) & (second - nearest > 3) & body, CRUST, 2, ACID[0])
    for index in range(8):
        throb = 0.5 + 0.28 * np.sin((xs + ys) / 32 * TURN - index / 8 * TURN)
        picture = paste(paste(thorns.copy(), reduced(throb, ACID[1:], body)), lumps)
        for number, (x, y) in enumerate(seeds[::3]):
            billow(picture, (round(x) + 0.5, round(y) + 0.5), 1 + (index + number * 3) % 8 * 0.25, ACID[:4])
        yield picture


def spikes(index):
    picture = blank((32, 16))
    for x in range(0, 32, 8):
        paste(picture, grid(SPIKE), (x, 1))
    paste(picture, grid(".J.\nJ*J\n.J."), (index // 2 * 8 + 2, 1 + index % 2 * 3))
    picture = outlined(picture)
    plate(picture, (0, 13, 32, 4), DARK_METAL, 0)
    rivets(picture, range(3, 32, 8), (14,))
    return picture


def spike_saw(index):
    distance, angle = polar((32, 16), (15.5, 15))
    tooth = (angle / TURN * 10 - index / 4) % 1
    picture = reduced(0.5 + 0.45 * np.cos(angle * 2 + 4.4 + index % 2 * 0.3), STEEL[2:], distance < 10)
    paste(picture, reduced(0.2 + tooth * 0.7, ACID[1:], (distance >= 10) & (distance < 10.4 + tooth * 4)))
    picture[abs(distance - 9.3) < 0.5] = STEEL[1]
    picture[(abs(distance - 6.3) < 0.9) & ((angle / TURN * 4 - index / 4) % 1 < 0.4)] = STEEL[0]
    picture = outlined(picture)
    plate(picture, (1, 14, 30, 3), DARK_METAL)
    plate(picture, (12, 12, 8, 6), cut=2)
    return picture


def pool(index):
    """It joins itself side by side."""
    xs, ys = coordinates((64, 16))
    phase = index / 8 * TURN
    depth = ys - np.round(3.5 + np.sin(xs / 32 * TURN + phase) * 0.8 + np.sin(xs / 64 * 3 * TURN - phase) * 0.6)
    current = np.sin(xs / 32 * TURN - phase + ys * 1.9) * 0.045
    picture = reduced(np.interp(depth, (0, 1, 3, 13), (0.95, 0.72, 0.52, 0.2)) + current, ACID, depth >= 0)
    for number, x in enumerate((6, 19, 29, 44, 56)):
        age = (index + number * 3) % 8
        bubble = (".I.\nI.H\n.H.", ".JI.\nJ..I\nI..H", "J...I\n.....\n.I.I.")[max(0, age - 5)]
        centred(picture, grid(bubble if age > 1 else "H"), x, max(0, 13 - age * 2))
    return picture


def fall(index):
    """It joins itself end to end."""
    xs, ys = coordinates((16, 16))
    flow = (ys - index * 4) / 16
    streaks = (flow + dice("fall").rand(8).repeat(2)) % 1
    inside = 6 + np.sin(flow * TURN + (xs > 8) * 2) * 0.8 - abs(xs - 7.5)
    field = np.where(inside < 1, 0.3, 0.45 + streaks ** 3 * 0.5 + (abs(xs - 5) < 1) * 0.17)
    return reduced(field, ACID, inside > 0)


# The billows of a deadly cloud: where they sit, as shares of its spread, and their radii. The first lie behind.
LOBES = ((0.95, 0.75, 3), (-0.9, 0.9, 3.1), (1.05, -0.45, 3.2), (-0.5, -0.55, 4.2))
LIGHT = np.array([-0.55, -0.65, 0.52]) / np.linalg.norm([-0.55, -0.65, 0.52])


def fumes(spread, eaten, centre):
    """A cloud of billows lit from the upper left, parted by seams of shadow inside a dark rim. As it is `eaten`
    (0 to 1), its billows shrink and dim."""
    xs, ys = coordinates((16, 16))
    light, owner = np.zeros(xs.shape), np.full(xs.shape, -1)
    for index, (dx, dy, radius) in enumerate(LOBES):
        radius *= 1 - eaten * 0.2
        across = (xs - centre[0] - dx * spread) / radius
        down = (ys - centre[1] - dy * spread) / radius
        inside = across ** 2 + down ** 2 <= 1
        facing = np.sqrt((1 - across ** 2 - down ** 2).clip(0)) * LIGHT[2] + across * LIGHT[0] + down * LIGHT[1]
        light[inside], owner[inside] = facing[inside], index
    cloud = owner >= 0
    picture = reduced(0.3 + light.clip(0) * 0.75 - eaten * 0.25, ACID[1:], cloud)
    behind = np.zeros_like(cloud)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        behind |= cloud & (owner < shifted(owner, dx, dy))
    picture[behind] = ACID[1]
    picture[cloud & ~shrunk(cloud)] = ACID[0]
    return picture


def spores():
    *growing, burst, withered = (outlined(placed((16, 16), ball, (4, 8))) for ball in strip(PUFFBALLS))
    clouds = [paste(burst.copy(), fumes(spread, eaten, (7.5, y)))
              for spread, eaten, y in ((1.5, 0, 10), (3, 0, 9), (3.8, 0, 8), (4.2, 0.35, 7.5))]
    last = fumes(4.4, 0.82, (7.5, 7))
    last[last[..., 3] > 0] = faded(MOSS[2], 0.7)
    return [*growing, *clouds, paste(burst, last), withered]


def draw():
    for shape, size in (("1x1", (32, 32)), ("2x1", (64, 32)), ("1x2", (32, 64))):
        yield f"spr_lvl_ent_hz_cor_raw_{shape}", list(corrosion(size))
    yield "spri_lvl_ent_hz_spikes", [spikes(index) for index in range(8)]
    yield "spr_lvl_ent_hz_spikeSaw", [spike_saw(index) for index in range(4)]
    yield "spr_lvl_ent_hz_acid", [pool(index) for index in range(8)]
    yield "spr_lvl_ent_hz_acidFall", [fall(index) for index in range(4)]
    yield "spr_fx_hazardSpit", strip(SPIT)
    yield "spr_fx_hazardBubbles", strip(BUBBLES, {",": faded(ACID[2], 0.3)})
    yield "spri_fx_hazardShroomz", spores()
    yield "spr_fx_hazardSmoke", [fumes(*age, (7.5, 7.5)) for age in ((2, 0), (3.1, 0), (3.4, 0.3), (3.6, 0.6))]
