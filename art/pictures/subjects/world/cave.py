"""The caves: galleries of stone in a cold glow, a forest of giant mushrooms, and crystal-grown spires."""
import numpy as np

from pictures.kit.canvas import blank, coordinates, dice, reduced, smooth_noise, solid
from pictures.kit.palette import CYAN, MOSS, NIGHT, VIOLET, blended, mix
from pictures.kit.pen import Pen, new_pen
from pictures.kit.scenery import fogged, glow_field, layered, rim, rough_noise, tinted

WIDTH = 960
AIR = mix(CYAN[1], NIGHT[3], 0.3)
SHINE = mix(CYAN[2], MOSS[3], 0.2)


def across(xs, x):
    return (xs - x + WIDTH / 2) % WIDTH - WIDTH / 2


def rock(mask, name, face, edge):
    """Stone in upright flutes and level beds, lit along its upper left."""
    size = mask.shape[::-1]
    flutes = rough_noise(size, (11, 70), name, 2) + 0.3 * smooth_noise(size, (40, 7), name)
    light = 0.3 + 0.2 * (flutes > 0.74) - 0.2 * rim(mask, -6, -3) + 0.2 * (rim(mask, 7, 4) & (flutes > 0.5))
    light[rim(mask, 1, 2)] = 0.9
    return reduced(light, (mix(face, NIGHT[1], 0.13), *blended(4, face, edge)), mask)


def galleries(size, name, levels, columns, girth):
    """Shelves of stone that drip into points, held apart by waisted columns."""
    xs, ys = coordinates(size)
    roll, pen = dice(name), new_pen(size, wrap=True)
    swell = smooth_noise(size, (170, 260), name) - 0.5
    ledges = smooth_noise(size, (30, 9), name) - 0.5
    mask, warped = np.zeros(size[::-1], bool), ys + 70 * swell
    for level, next_level in zip(levels, levels[1:]):
        mask |= abs(warped - level) < girth * (1.1 + ledges)
        share = (warped - level) / (next_level - level)
        for x in (np.arange(columns) + roll.rand(columns) * 0.7) * WIDTH / columns:
            half = girth * (roll.uniform(0.1, 0.8) + 2.6 * abs(2 * share - 1) ** 3) + 5 * ledges
            mask |= (abs(across(xs + 24 * swell, x)) < half) & (share >= 0) & (share < 1)
        for x in roll.randint(0, WIDTH, 110):
            y = abs(warped[:, x] - level).argmin()
            reach = (girth + 8 + 65 * roll.rand() ** 3) * roll.choice((1, 1, -0.8))
            half = 3 + abs(reach) / 9
            pen.shape([(x - half * 1.5, y), (x - half / 2, y + reach / 2), (x, y + reach),
                       (x + half / 2, y + reach * 0.6), (x + half * 1.5, y)], AIR)
    return mask | (pen.picture[..., 3] > 0)


def backdrop():
    size = (WIDTH, 800)
    xs, ys = coordinates(size)
    picture = tinted(blank(size, AIR), SHINE, 0.75 * smooth_noise(size, (240, 130), "cave air") ** 1.5, 14)
    far = rock(galleries(size, "far", (-10, 170, 390, 600, 830), 9, 9), "far", mix(AIR, NIGHT[2], 0.12),
               mix(AIR, SHINE, 0.35))
    near = rock(galleries(size, "near", (0, 310, 570, 830), 5, 17), "near", mix(AIR, NIGHT[2], 0.5),
                mix(AIR, SHINE, 0.25))
    shafts = np.sin((xs + ys * 0.45) * 2 * np.pi / 320) + 0.5 * np.sin((xs + ys * 0.45) * 2 * np.pi / 60)
    picture = tinted(layered(picture, far), SHINE, (shafts > 0.85) * 0.2 * np.sin(ys / 95) ** 2, 20)
    pen, roll = Pen(layered(picture, near), wrap=True), dice("spores")
    for x, y in roll.rand(70, 2) * size:
        for dx, dy in roll.randn(5, 2) * (16, 8):
            pen.dot(x + dx, y + dy, mix(AIR, CYAN[3], roll.uniform(0.2, 0.6)))
    return pen.picture


def mushroom(pen, roll, x, y, radius, bottom, glow):
    face = mix(NIGHT[3], CYAN[0], 0.35)
    shade, edge = mix(face, NIGHT[1], 0.3), mix(face, glow, 0.3)
    lean, phase = roll.uniform(8, 18), roll.uniform(0, 6)
    for row in range(y, bottom):
        centre = x + lean * (np.sin((row - y) / 70 + phase) - np.sin(phase))
        half = int(radius * (0.1 + (row - y) / 4200 + 0.2 * np.exp((y - row) / 9)))
        half += int(max(0, row - y - radius * 0.6) / 2) * (row - y < radius * 0.6 + 9)
        pen.box(centre - half, row, 2 * half, 1, mix(face, glow, 0.08 * max(0, 3 - (row - y) // 12)))
        pen.box(centre + half // 3, row, half - half // 3, 1, shade)
        pen.dot(centre - half, row, edge)
        if (row + x) % 37 < 22:
            pen.dot(centre - half // 3, row, shade)
    pen.oval(x - radius, y - radius * 0.2, 2 * radius, radius * 0.4, mix(face, glow, 0.25))
    for turn in np.linspace(0, np.pi, radius // 2):
        pen.line([(x + radius * 0.2 * np.cos(turn), y - 2), (x + (radius - 2) * np.cos(turn),
                                                              y + radius * 0.19 * np.sin(turn))], mix(face, glow, 0.6))
    turns = np.linspace(0, np.pi, 24)
    lip = [(x - radius * np.cos(turn), y - radius * 0.07 * np.sin(turn)) for turn in turns]
    for scale, shift, share in ((1, 0, 0.4), (0.95, 0.04, 0.22), (0.76, 0.2, 0.1)):
        dome = [(x + radius * (shift + scale * np.cos(turn)), y - radius * 0.6 * scale * np.sin(turn))
                for turn in turns]
        pen.shape(dome + [point for point in lip if point[0] >= dome[-1][0]], mix(face, glow, share))
    pen.line(lip, mix(face, glow, 0.75))
    for dx, dy, side in ((-0.6, 0.27, 0.16), (-0.25, 0.46, 0.2), (0.1, 0.27, 0.24), (0.55, 0.28, 0.14)):
        pen.oval(x + radius * dx, y - radius * dy, radius * side + 1, radius * side / 2 + 1, mix(face, glow, 0.45))
    for dx in roll.uniform(-0.9, 0.9, radius // 6) * radius:
        length = roll.randint(6, radius)
        pen.box(x + dx, y + 3, 1, length, edge)
        pen.box(x + dx, y + 3 + length, 1, 2, mix(face, glow, 0.9))


def mushroom_forest():
    size = (WIDTH, 960)
    pen, roll = new_pen(size, wrap=True), dice("forest")
    caps = ((95, 120, 46), (560, 95, 38), (330, 215, 58), (790, 190, 52), (160, 290, 28), (625, 300, 34),
            (400, 345, 24), (890, 380, 36), (215, 480, 50), (700, 510, 56), (470, 560, 40), (30, 610, 34),
            (300, 720, 36), (835, 730, 44), (600, 790, 30))
    for index, (x, y, radius) in enumerate(caps):
        mushroom(pen, roll, x, y, radius, size[1], VIOLET[3] if index % 3 else CYAN[3])
    return fogged(pen.picture, AIR, {0: 0.1, 960: 0.2})


def crystal_cluster(pen, roll, x, y, slant, face, glow):
    for spread in (-0.5, 0.7, 0.3, -0.1):
        length, lean = roll.uniform(15, 25) * (1.3 - abs(spread)), slant * (1 + spread)
        along, side = np.array((np.sin(lean), -np.cos(lean))), np.array((np.cos(lean), np.sin(lean))) * 2.6
        foot = np.array((x, y + spread * 10))
        neck, tip = foot + along * length, foot + along * (length + 5)
        pen.shape([foot - side, neck - side, tip, neck + side, foot + side], mix(face, glow, 0.25))
        pen.shape([foot - side, neck - side, tip, foot], mix(face, glow, 0.42))
        pen.line([neck - side, tip], mix(face, glow, 0.7))


def stalagmite(size, x, y, face):
    """Drip-built tiers, each with a sagging lip, shaded as one round column."""
    xs, ys = coordinates(size)
    down, aside = (ys - y).clip(0), across(xs, x) + 6 * np.sin(ys / 47 + x)
    girth = down ** 0.56 * 1.15 + 1e-6
    tier = (down ** 0.72 / 7 + 0.3 * np.sin(down / 31 + x) + 0.22 * (aside / girth).clip(-1, 1) ** 2) % 1
    turn = aside / (girth * (0.93 + 0.14 * tier))
    flutes = 0.07 * np.sin(turn * 11 + x) * tier
    light = np.interp(turn + flutes, (-1, -0.86, -0.4, 0.45, 1), (0.95, 0.7, 0.45, 0.22, 0.1)) - 0.2 * (tier < 0.08)
    return reduced(light, (mix(face, NIGHT[1], 0.3), *blended(4, face, mix(NIGHT[3], CYAN[1], 0.7))), abs(turn) < 1)


def spires():
    size = (WIDTH, 960)
    face, roll = mix(NIGHT[2], CYAN[0], 0.45), dice("spires")
    picture = blank(size)
    for x, y in ((640, 170), (120, 230), (150, 330), (610, 350), (90, 400), (430, 410), (465, 480), (840, 560),
                 (280, 700)):
        picture = layered(picture, stalagmite(size, x, y, face))
    mask = solid(picture)
    pen = new_pen(size, wrap=True)
    for side in (-1, 1):
        rows, columns = np.nonzero(rim(mask, -side, 0))
        for index in roll.choice(len(rows), 15):
            x, y, glow = columns[index] - 4 * side, rows[index], (CYAN[3], VIOLET[3])[roll.randint(2)]
            band = slice(max(0, y - 40), y + 40)
            picture[band] = tinted(picture[band], glow, 0.3 * glow_field(size, (x + 6 * side, y - 6), 30)[band], 16)
            crystal_cluster(pen, roll, x, y, 0.8 * side, face, glow)
    return layered(pen.picture, picture)


def draw():
    yield "backgrounds/bgfac_cave_backdrop", backdrop()
    yield "backgrounds/bgfac_cave_mid", mushroom_forest()
    yield "backgrounds/bgfac_cave_front", spires()
