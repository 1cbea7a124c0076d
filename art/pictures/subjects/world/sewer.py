"""The great cistern behind the sewers: arcade behind arcade in green mist. It repeats in both directions."""
import numpy as np

from pictures.kit.canvas import blank, coordinates, dice, reduced, smooth_noise
from pictures.kit.palette import CYAN, MOSS, NIGHT, RUST, blended, mix
from pictures.kit.pen import Pen
from pictures.kit.scenery import fogged, glow_field, layered, rim, tinted

SIZE = (480, 270)
MIST = mix(mix(MOSS[2], CYAN[2], 0.25), NIGHT[4], 0.3)
STONE = mix(MOSS[0], NIGHT[3], 0.45)
WATER_LINE = 206


def arcade(bay, offset, spring, distance):
    """A wall of round arches; `spring` is the height at which they start to curve."""
    xs, ys = coordinates(SIZE)
    radius, brick = bay * 0.4, max(3, bay // 40)
    dx, rise = (xs - offset) % bay - bay / 2 + 0.5, (spring - ys).clip(0)
    beyond = np.hypot(dx, rise) - radius
    column, course = (xs + ys // brick % 2 * brick) // (2 * brick), ys // brick
    tones = dice(f"arcade {bay}").rand(100, 100)[course.astype(int), (column % (240 // brick)).astype(int)]
    light = 0.3 + 0.14 * (tones > 0.8)
    light[((ys % brick == 0) | ((xs + course % 2 * brick) % (2 * brick) == 0)) & (tones > 0.25)] = 0.2
    ring = (beyond < 2 * brick) & (ys < spring)
    light[ring] = np.where((np.arctan2(rise, dx) * radius / (1.5 * brick)) % 1 < 0.16, 0.2, 0.5)[ring]
    light[(abs(beyond - 2 * brick) < 0.6) & (ys < spring)] = 0.1
    cornice = (ys >= spring) & (ys < spring + brick)
    mask = beyond > np.where(cornice, -2, 0)
    light[cornice], light[ys == spring], light[ys == spring + brick] = 0.5, 0.7, 0.1
    light[rim(mask, 2, 0) | rim(mask, -1, -1)] = 0.9
    face = mix(STONE, MIST, distance)
    return reduced(light, (mix(face, NIGHT[0], 0.25 * (1 - distance)), mix(face, NIGHT[0], 0.14 * (1 - distance)),
                           *blended(6, face, mix(face, MIST, 0.7))), mask)


def waterfall(pen, roll, x, top, width, stone):
    pen.disc(x + width // 2, top - 1, width // 2 + 4, mix(stone, MIST, 0.4))
    pen.disc(x + width // 2, top - 1, width // 2 + 2, mix(stone, NIGHT[0], 0.4))
    pen.box(x, top, width, WATER_LINE - top, mix(MIST, MOSS[3], 0.25))
    for _ in range(width * 3):
        pen.box(x + roll.randint(width), roll.randint(top, WATER_LINE - 14), 1, roll.randint(4, 14),
                mix(MIST, MOSS[4], roll.choice((0, 0.35))))
    for dx in range(-4, width + 6, 4):
        pen.disc(x + dx, WATER_LINE, roll.randint(3, 7), mix(MIST, MOSS[4], 0.3))


def flooded(picture):
    """Still water that mirrors the hall in broken lines."""
    ripples = smooth_noise(SIZE, (26, 1.5), "ripples")
    for y in range(WATER_LINE, SIZE[1]):
        picture[y] = np.roll(picture[WATER_LINE - 1 - 2 * (y - WATER_LINE)], round(2.4 * np.sin(y * 1.7)), 0)
    ys = coordinates(SIZE)[1]
    return tinted(picture, mix(MIST, MOSS[4], 0.4), (ys >= WATER_LINE) * ((ripples > 0.84) | (ys == WATER_LINE)) * 0.4)


def pipework(pen, roll):
    metal = [mix(STONE, mix(RUST[2], MIST, 0.5), share) for share in (0.3, 0.7, 0.45, 0.3, 0.3, 0.15, 0)]
    shadow = mix(STONE, NIGHT[0], 0.35)
    for x in (-4, 236):
        pen.columns(x, 0, SIZE[1], (*metal, shadow))
        for y in range(10, SIZE[1], 45):
            pen.panel(x - 1, y, 9, 4, metal[2], metal[1], shadow)
    pen.rows(0, 17, SIZE[0], (*metal, shadow))
    for x in range(20, SIZE[0], 40):
        pen.panel(x, 16, 4, 9, metal[2], metal[1], shadow)
        for dx in range(roll.randint(9)):
            pen.box(x + 8 + dx, 24, 1, roll.randint(2, 16), mix(STONE, MOSS[2], 0.3))
    for x, length in ((78, 52), (168, 84), (178, 40), (330, 66), (415, 98)):
        for y in range(25, 25 + length, 6):
            pen.panel(x - 1, y, 3, 4, metal[1], STONE, STONE)
            pen.box(x, y + 4, 1, 2, STONE)
    pen.cable((4, 60), (236, 44), 38, STONE)
    pen.cable((244, 48), (476, 70), 26, STONE)


def draw():
    roll = dice("cistern")
    picture = tinted(blank(SIZE, MIST), MOSS[4], 0.3 * glow_field(SIZE, (250, 190), 330, 110), 20)
    picture = layered(picture, arcade(48, 10, 160, 0.82), arcade(120, 45, 142, 0.52))
    pen = Pen(fogged(picture, MIST, {130: 0, WATER_LINE: 0.5}), wrap=True)
    for x in (159, 279, 399):
        waterfall(pen, roll, x, 96 + x % 7 * 5, 12, mix(STONE, MIST, 0.5))
    picture = layered(flooded(pen.picture), arcade(240, 0, 128, 0.12))
    pen = Pen(fogged(picture, mix(STONE, MIST, 0.1), {0: 0.9, 26: 0, 225: 0, 270: 0.9}), wrap=True)
    pipework(pen, roll)
    yield "backgrounds/bgfac_sewer_backdrop", pen.picture
