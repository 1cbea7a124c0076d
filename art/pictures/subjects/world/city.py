"""The city by night under its broken moon. The close view shows only the upper left quarter of the sky."""
import numpy as np

from pictures.kit.buildings import Look, skyline, tower
from pictures.kit.canvas import blank, coordinates, dice, ellipse, polygon, reduced, shifted
from pictures.kit.palette import CYAN, FLESH, NIGHT, RUST, STEEL, VIOLET, blended, mix
from pictures.kit.pen import new_pen
from pictures.kit.scenery import add_stars, add_streaks, fogged, glow_field, layered, rim, rough_noise, sky, stepped

HAZE = mix(NIGHT[4], VIOLET[2], 0.3)
HORIZON = mix(HAZE, FLESH[3], 0.3)
STREET_FOG = mix(NIGHT[3], CYAN[1], 0.35)


def backdrop():
    size = (960, 540)
    picture = sky(size, {0: mix(NIGHT[1], CYAN[0], 0.6), 70: mix(NIGHT[3], CYAN[0], 0.3), 140: HAZE, 215: HORIZON})
    add_stars(picture, "city", 420, 130, STEEL[4])
    add_streaks(picture, "high", 15, 110, NIGHT[3], mix(NIGHT[4], STEEL[3], 0.3), 0.42)
    add_streaks(picture, "low", 95, 200, mix(NIGHT[3], VIOLET[1], 0.3), HORIZON, 0.45, -1)
    look = Look(mix(HAZE, HORIZON, 0.25), HORIZON, 1, 0.12)
    return layered(picture, fogged(skyline(size, "farthest", look, (165, 215), (9, 22), (-2, 9)), HORIZON,
                                   {180: 0, 300: 0.8}))


def moon():
    size, centre, radius = (240, 200), (112, 72), 44
    xs, ys = coordinates(size)
    dx, dy = (xs - centre[0]) / radius, (ys - centre[1]) / radius
    light = 0.42 - 0.3 * dx - 0.2 * dy + 0.36 * np.sqrt((1 - dx * dx - dy * dy).clip(0))
    light -= 0.15 * (rough_noise(size, 22, "seas") > 0.54)
    for x, y, reach in ((96, 52, 7), (88, 84, 9), (116, 96, 5), (119, 44, 4), (109, 70, 3), (78, 64, 3)):
        crater = ellipse(size, (x, y), reach)
        light += 0.18 * rim(crater, -1, -1) - 0.1 * crater - 0.16 * rim(crater, 2, 2)
    ramp = blended(7, NIGHT[3], NIGHT[4], mix(mix(STEEL[3], NIGHT[4], 0.3), CYAN[3], 0.15),
                   mix(STEEL[3], CYAN[4], 0.45))
    whole = reduced(light, ramp, ellipse(size, centre, radius), 0.3)
    wound = polygon(size, [(148, 38), (136, 56), (140, 63), (126, 72), (133, 83), (129, 92), (141, 112), (170, 80)])
    whole[rim(~wound, -3, 0) & (whole[..., 3] > 0)] = ramp[1]
    halo = blank(size, mix(STEEL[3], CYAN[3], 0.4))
    halo[..., 3] = stepped(glow_field(size, centre, 71) * 1.8, 5) * 62
    pen = new_pen(size)
    pen.stamp(whole * ~wound[..., None])
    for corners, drift in (([(147, 44), (139, 57), (143, 63), (158, 62)], (7, -5)),
                           ([(141, 66), (131, 73), (137, 82), (158, 84), (158, 66)], (12, 1)),
                           ([(137, 86), (133, 92), (141, 106), (156, 88)], (7, 7))):
        shard = polygon(size, corners) & (whole[..., 3] > 0)
        pen.stamp(shifted(reduced(light + 0.12 + 0.3 * rim(shard, 1, 1), ramp, shard), *drift))
    roll = dice("shards")
    for _ in range(22):
        x, side = 142 + 55 * roll.rand() ** 1.4, roll.choice((1, 1, 2, 3))
        y = 76 + roll.uniform(-30, 26) - (x - 142) * 0.25
        pen.box(x, y, side, side, ramp[2])
        pen.box(x, y, max(1, side - 1), 1, ramp[4])
    return layered(halo, pen.picture)


def far_towers():
    size = (960, 576)
    back = Look(mix(HAZE, NIGHT[3], 0.45), mix(HAZE, STEEL[3], 0.25), 1, 0.4)
    front = Look(mix(NIGHT[3], NIGHT[4], 0.1), HAZE, 2, 0.45)
    return layered(fogged(skyline(size, "back", back, (28, 85), (16, 34), (0, 22)), HAZE, {60: 0, 150: 0.9}),
                   fogged(skyline(size, "low", back, (110, 150), (14, 30), (-4, 0)), STREET_FOG, {120: 0.2, 300: 1}),
                   fogged(skyline(size, "front", front, (70, 170), (28, 52), (6, 40)), STREET_FOG,
                          {150: 0, 420: 0.8}))


def near_towers():
    size = (960, 960)
    look = Look(mix(NIGHT[2], NIGHT[3], 0.2), mix(NIGHT[4], NIGHT[3], 0.3), 3, 0.5)
    pen, roll = new_pen(size, wrap=True), dice("near")
    plots = ((20, 250, 72), (110, 385, 58), (270, 340, 84), (455, 410, 62), (535, 215, 66), (715, 365, 90),
             (830, 440, 56))
    for index, ((x, y, width), (next_x, next_y, _)) in enumerate(zip(plots, (*plots[1:], (980, 250, 0)))):
        start, level = x + width - 2, max(y, next_y) + 14
        for drop, sag in ((0, 14), (5, 22), (260, 18)):
            pen.cable((start, level + drop), (next_x, level + drop - 6), sag * (next_x - start) / 100, look.face)
        for deck in range(level + 70 + 45 * (index % 3), size[1], 270):
            pen.rows(start, deck, next_x - start, (look.edge, *[look.face] * 8, look.trim, look.shade, look.shade))
            for left in range(start + 3, next_x, 6):
                pen.box(left, deck + 3, 4, 3, look.lamp(RUST[4], 0.6) if roll.rand() < 0.3 else look.shade)
    for x, y, width in plots:
        tower(pen, look, roll, x, y, width, size[1])
    return fogged(pen.picture, STREET_FOG, {380: 0, 900: 0.5})


def draw():
    yield "backgrounds/bgfac_city_backdrop", backdrop()
    yield "backgrounds/bgfac_city_moon", moon()
    yield "backgrounds/bgfac_city_skyline", far_towers()
    yield "backgrounds/bgfac_city_buildings_close", near_towers()
