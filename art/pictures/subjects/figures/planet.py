"""The opening room's vision: a globe of static tunes itself in, and becomes Vudevuzi."""
import numpy as np

from pictures.kit.canvas import coordinates, dice, paste, reduced, shifted, smooth_noise
from pictures.kit.palette import CYAN, FIRE, INK, MOSS, NIGHT, RUST, STEEL, VIOLET, faded, finer

FRAME = (360, 360)
RADIUS = 138
FRAMES = 33
CHART = (720, 360)  # one pixel for each half degree
XS, YS = (axis - 179.5 for axis in coordinates(FRAME))
OUTWARDS = np.hypot(XS, YS)


def chart(cell, name):
    octaves = (smooth_noise(CHART, np.divide(cell, 2 ** octave), f"{name} {octave}") for octave in range(5))
    return sum((field - 0.5) * 0.55 ** octave for octave, field in enumerate(octaves))


def globe(radius, turn=0):
    """For every pixel of a tilted globe: its row and column on a chart, and how much it faces the viewer."""
    across, down = (XS * 0.95 + YS * 0.312) / radius, (YS * 0.95 - XS * 0.312) / radius
    facing = np.sqrt((1 - across ** 2 - down ** 2).clip(0))
    latitude = np.arcsin((down * 0.95 - facing * 0.312).clip(-1, 1))
    longitude = np.arctan2(across, facing * 0.95 + down * 0.312)
    rows = (np.degrees(latitude) * 2 + 180).astype(int).clip(0, CHART[1] - 1)
    return (rows, (np.degrees(longitude) * 2 + 360 + turn).astype(int) % CHART[0]), facing


def edges(field):
    return (field != shifted(field, 1, 0)) | (field != shifted(field, 0, 1))


def halo(radius, width, colour, strength):
    rings = [faded(colour, 0.7 * (step / 6) ** 2) for step in range(7)]
    return reduced((1 - (OUTWARDS - radius) / width) * strength, rings, OUTWARDS >= radius, dither=0.6)


def planet():
    places, facing = globe(RADIUS)
    disc = facing > 0
    sun = (-0.62 * XS - 0.5 * YS) / RADIUS + 0.55 * facing
    light = sun * 0.72 + 0.18
    height = chart(80, "continents")[places]
    relief = np.sign(np.round((height - shifted(height, 2, 2)) * 26)) * 0.09
    picture = halo(RADIUS, 20, CYAN[2], 0.65 - (XS + YS) / 520)
    paste(picture, reduced(light + (height > -0.04) * 0.12, finer(INK, *CYAN[:3]), disc, dither=0.5))
    for ramp, above in (((INK, *MOSS[:4]), 0.02), ((INK, *RUST[:4]), 0.17)):
        paste(picture, reduced(light + relief, finer(*ramp), disc & (height > above), dither=0.3))
    cities = (chart(26, "cities")[places] > 0.2) & (dice("lamps").rand(*FRAME) > 0.86)
    picture[disc & cities & (height > 0.02) & (sun < 0.12)] = FIRE[3]
    wound = np.hypot(XS - 48, YS - 36) + chart(30, "wound")[places] * 46
    rifts = np.minimum(*(abs(chart(56, name)[places]) for name in ("rifts", "cracks")))
    heat = 1.15 - wound / 105 - rifts * 15
    paste(picture, reduced(heat, VIOLET, disc & (heat > 0), dither=0.3))
    clouds = chart((60, 16), "clouds")[places] + chart((14, 4), "wisps")[places] * 0.3
    clouds -= (wound < 70) * (70 - wound) / 120
    overcast = disc & (clouds > 0.24)
    paste(picture, reduced(light, [faded(INK, 0.35)], shifted(overcast, 2, 3) & disc))
    paste(picture, reduced(light + (clouds > 0.36) * 0.14, (*NIGHT, *STEEL[3:]), overcast, dither=0.4))
    return paste(picture, reduced((1 - facing * 3) * (sun + 0.5), [faded(CYAN[3], step / 5) for step in range(5)], disc,
                                  dither=0.5))


def sphere(frame, continents):
    share = frame / (FRAMES - 1)
    luck = dice(f"sphere {frame}")
    radius = 3 + (RADIUS - 3) * (1 - (1 - min(share * 1.35, 1)) ** 2) * min(share * 5, 1)
    (rows, columns), facing = globe(radius, (FRAMES - 1 - frame) * 5)
    disc = facing > 0
    picture = halo(radius, 8 + radius / 9, VIOLET[2], 1)
    paste(picture, reduced(0.7 - facing, (INK, VIOLET[0], VIOLET[1]), disc, dither=0.8))
    static = luck.rand(180, 90).repeat(2, 0).repeat(4, 1)
    paste(picture, reduced(static ** 3, VIOLET[1:], disc & (static > 0.35 + share * 0.8)))
    picture[disc & (edges(rows // 30) | edges(columns // 30))] = VIOLET[2]
    land = continents[rows, columns] & disc
    scanned = YS < radius * (share * 3.4 - 2.2)
    picture[land & scanned & ((YS + 0.5) % 3 == 0)] = CYAN[1]
    picture[edges(land) & disc & scanned] = CYAN[3]
    picture[edges(scanned) & (OUTWARDS < radius + 14)] = CYAN[4]
    picture[abs(OUTWARDS - radius) < 1] = VIOLET[4]
    pulse = frame % 8 / 8
    picture[(abs(OUTWARDS - radius - pulse * 40) < 0.6) & (static > pulse)] = VIOLET[3]
    for top in luck.randint(180 - radius, 180 + radius, round(12 * (1 - share))):
        band = np.s_[top:top + luck.randint(1, 8)]
        picture[band] = shifted(picture[band], luck.randint(-16, 17), 0)
    return picture


def draw():
    continents = chart(80, "continents") > 0.02
    yield "spr_cutscene_sphere", [sphere(frame, continents) for frame in range(FRAMES)]
    yield "spr_cutscene_planet", [planet()]
