"""The menus' backdrop: the runner on a crane above the city, and five glitches of it.

The sky glows where the title's moon hangs. It is kept dark behind the menus' labels and in the right half.
"""
from dataclasses import replace

import numpy as np

from pictures.kit.canvas import (blank, coordinates, dice, ellipse, enlarged, line, paste, polygon, reduced, sagging,
                                 shifted, smooth_noise)
from pictures.kit.lettering import SMALL, write
from pictures.kit.palette import CRIMSON, CYAN, FIRE, FLESH, INK, NIGHT, VIOLET, finer, mix
from pictures.subjects.figures.runner_body import body
from pictures.subjects.figures.runner_poses import IDLE

from .scenery import add_rain, add_stars, cloud, falloff, skyline, sunk_in_mist, veil

SIZE = 480, 270
MOON_CENTRE = 94, 63
JIB_TOP = 236
DUSK = mix(VIOLET[1], FLESH[1], 0.6)


def sky():
    ys = coordinates(SIZE)[1]
    glow = (0.08 + 0.3 * ys / 270 + 0.62 * falloff(SIZE, (150, 250), 300, 135)
            + 0.4 * falloff(SIZE, MOON_CENTRE, 125) + 0.07 * smooth_noise(SIZE, (90, 7), "haze"))
    picture = reduced(glow, finer(INK, NIGHT[1], VIOLET[0], DUSK, FLESH[2], steps=3), dither=0.55)
    add_stars(picture, 150, (NIGHT[3], NIGHT[4], VIOLET[4]), "menu stars")
    for centre, length, edge in (((14, 114), 52, DUSK), ((172, 112), 44, DUSK), ((8, 40), 44, FLESH[1]),
                                 ((226, 46), 50, DUSK), ((420, 36), 76, NIGHT[3]), ((330, 122), 80, NIGHT[2])):
        paste(picture, cloud(SIZE, centre, length, (mix(VIOLET[0], NIGHT[1], 0.4), mix(VIOLET[0], edge, 0.4), edge)))
    return picture


def crane():
    """A lattice jib that reaches in from the left, with its hook swinging below the tip."""
    top, bottom, tip = JIB_TOP, JIB_TOP + 14, 200
    steel = polygon(SIZE, [(0, top), (tip, top), (tip - 2, top + 3), (0, top + 3)])
    steel[bottom:bottom + 3, :tip - 20] = True
    struts = line(SIZE, [(x, bottom + 1 if x // 11 % 2 == 0 else top + 2) for x in range(0, tip, 11)][:-1]
                  + [(tip - 22, bottom + 1), (tip - 4, top + 2)])
    steel |= struts | shifted(struts, 1, 0) | ellipse(SIZE, (tip - 4, top + 5), 3.5)
    steel |= line(SIZE, [(tip - 2, top + 5), (tip - 2, 270)]) | line(SIZE, [(tip - 6, top + 5), (tip - 6, 270)])
    steel[150:, 6:9] = steel[150:, 19:22] = steel[148:152, 3:25] = True
    mast = line(SIZE, [(7 + 13 * (y // 12 % 2), y) for y in range(150, 283, 12)])
    steel |= mast | shifted(mast, 0, 1) | polygon(SIZE, [(8, 148), (13, 128), (14, 128), (19, 148)])
    picture = blank(SIZE)
    picture[steel] = INK
    picture[steel & ~shifted(steel, 0, 1)] = NIGHT[2]
    picture[top, :tip] = FLESH[2]
    picture[top + 1, :tip] = FLESH[0]
    picture[sagging(SIZE, (20, 200), (92, top - 1), 14) | sagging(SIZE, (30, bottom + 2), (130, bottom + 2), 13)] = INK
    for lamp in ((13, 127), (tip - 1, top - 1)):
        veil(picture, falloff(SIZE, lamp, 8), CRIMSON[3], 0.6)
        picture[lamp[1], lamp[0]] = CRIMSON[4]
    return picture


def scene():
    picture = sky()
    far = finer(VIOLET[0], DUSK, steps=4)
    paste(picture, sunk_in_mist(skyline(SIZE, (170, 196, 186, 168, 140, 96, 60), (7, 17), (far[0], far[1], far[3]),
                                        (FLESH[1], VIOLET[1]), "far towers"), DUSK, 170, 80))
    paste(picture, sunk_in_mist(skyline(SIZE, (196, 228, 232, 222, 196, 170, 120), (12, 26),
                                        (NIGHT[1], mix(NIGHT[1], VIOLET[0], 0.7), DUSK),
                                        (FIRE[2], CYAN[2], FLESH[2]), "middle towers"), DUSK, 226, 60))
    paste(picture, skyline(SIZE, (262, 270, 284, 268, 250, 236, 214), (20, 34), (INK, NIGHT[1], NIGHT[3]),
                           (FIRE[3], CYAN[3]), "near towers"))
    veil(picture, falloff(SIZE, (345, 130), 190, 135) * 2, INK, 0.55)
    veil(picture, falloff(SIZE, (88, 138), 105, 75) * 1.6, INK, 0.4)
    paste(picture, crane())
    paste(picture, body(replace(IDLE[0], scarf=(178, 15, 34, 0.3))), (168, JIB_TOP - 31))
    add_rain(picture, 190, VIOLET[4])
    return picture


def glitched(picture, variant):
    """Torn scan lines, split colours, and a few words from whatever is breaking in."""
    luck = dice(f"glitch {variant}")
    result = picture.copy()
    result[..., 0] = np.roll(result[..., 0], 1 + variant % 3, 1)
    for _ in range(5 + 2 * variant):
        top = luck.randint(SIZE[1])
        band = result[top:top + luck.choice((1, 2, 3, 7, 14))]
        band[:] = np.roll(band, luck.randint(-14, 15), 1)
        if luck.rand() < 0.3:
            band[..., :3] = band[..., (1, 1, 0)]
    for _ in range(3 + variant):
        left, top, width = luck.randint(190), luck.randint(250), 4 * luck.randint(3, 12)
        block = result[top:top + 8, left:left + width]
        block[:] = enlarged(block[::4, ::4], 4)
        block[0] = VIOLET[2]
    words = ("WAKE UP", "SIGNAL LOST", "SUBJECT IS LOOSE", "RUN", "NO CARRIER")[variant]
    return paste(result, write(words, SMALL, VIOLET[3], 2), (390 + luck.randint(8), 12 + luck.randint(36)))


def draw():
    picture = scene()
    yield "backgrounds/spr_bg_ui_MenuBG", enlarged(picture)
    for variant in range(5):
        yield f"backgrounds/spr_bg_ui_MenuBG{variant}", enlarged(glitched(picture, variant))
