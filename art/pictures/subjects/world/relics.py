"""Large things buried in the ground. They are too dim to be taken for a ledge."""
import numpy as np

from pictures.kit.bursts import polar
from pictures.kit.canvas import outlined, reduced
from pictures.kit.palette import CYAN, INK, MOSS, NIGHT, RUST, STEEL, VIOLET, blended, mix
from pictures.kit.pen import new_pen
from pictures.kit.tiles import cut, laid_out

from .materials import BEDROCK

HOLLOW = mix(BEDROCK, INK, 0.6)
BONE = blended(4, BEDROCK, mix(BEDROCK, mix(STEEL[3], RUST[4], 0.4), 0.3))
IRON = blended(4, BEDROCK, mix(BEDROCK, NIGHT[4], 0.48))
RUSTED = blended(4, BEDROCK, mix(BEDROCK, RUST[2], 0.46))


def around(centre, radius, turn):
    return centre + radius * np.cos(turn), centre + radius * np.sin(turn)


def skeleton():
    pen = new_pen((96, 32))
    for index, x in enumerate(range(24, 93, 4)):
        y, rib = 11 + 4 * np.sin(index / 3 + 2.6) + index / 3, round(15 * np.sin(np.pi * min(index, 11) / 11))
        if rib > 3:
            pen.line([(x, y), (x + 3, y + rib * 0.5), (x + 2, y + rib * 0.8), (x, y + rib)], BONE[2])
        pen.line([(x + 1, y), (x + 3, y - 5 + index / 5)], BONE[2])
        pen.panel(x, y - 1, 3, 4 - index // 7, BONE[2], BONE[3], BONE[1])
    pen.shape([(2, 13), (6, 9), (13, 8), (17, 5), (23, 7), (24, 15), (19, 17), (14, 14)], BONE[2])
    pen.line([(2, 12), (6, 9), (13, 8), (17, 5), (22, 6)], BONE[3])
    pen.line([(21, 18), (15, 22), (4, 23)], BONE[2], 2)
    pen.oval(15, 8, 5, 4, HOLLOW)
    pen.box(6, 11, 2, 1, HOLLOW)
    for x in range(3, 15, 3):
        pen.box(x, 14, 1, 3, BONE[3])
        pen.box(x + 2, 20, 1, 2, BONE[3])
    return pen.picture


def shell():
    radius, angle = polar((32, 32), (17.5, 17.5))
    turns = angle / (2 * np.pi) % 1
    coil = np.log2(radius / 16.5) - turns + 0.5
    ribs = turns * 22 % 1 < 0.3
    return reduced(np.where(coil % 1 < 0.2, 0, 0.55 + 0.3 * np.sin(np.pi * (coil % 1)) - 0.3 * ribs), BONE,
                   np.log2(radius / 16.5) < (turns - 0.5) % 1 - 1)


def geode():
    pen = new_pen((32, 32))
    pen.shape([(1, 19), (5, 9), (13, 6), (19, 2), (27, 6), (30, 16), (28, 26), (17, 30), (6, 27)], IRON[1])
    pen.shape([(4, 19), (7, 11), (14, 9), (20, 5), (25, 8), (27, 16), (25, 25), (16, 27), (8, 25)], HOLLOW)
    for foot, tip, half, ramp in (((10, 24), (7, 15), 2, VIOLET), ((22, 24), (25, 14), 2, VIOLET),
                                  ((16, 26), (17, 10), 3, VIOLET), ((20, 26), (22, 20), 2, CYAN)):
        left, right = ([(foot[0] + side, foot[1]), (tip[0] + side, tip[1] + 3), tip] for side in (-half, half))
        pen.shape(left + right[::-1], mix(BEDROCK, ramp[2], 0.3))
        pen.shape([*left, foot], mix(BEDROCK, ramp[2], 0.55))
        pen.line(left[1:], mix(BEDROCK, ramp[3], 0.65))
    return pen.picture


def cog():
    pen = new_pen((48, 48))
    for turn in np.arange(13) * 2 * np.pi / 14:
        tooth = [around(23.5, radius, turn + side)
                 for radius, side in ((17, -0.14), (22, -0.08), (22, 0.08), (17, 0.14))]
        pen.shape(tooth, RUSTED[2])
        pen.line(tooth[:2], RUSTED[3])
    for x, radius, colour in ((24, 19, RUSTED[2]), (23, 16, RUSTED[3]), (24, 16, RUSTED[1]), (24, 13, HOLLOW)):
        pen.disc(x, x, radius, colour)
    for turn in np.arange(5) * 2 * np.pi / 5 + 0.3:
        pen.line([(23.5, 23.5), around(23.5, 14, turn)], RUSTED[2], 4)
    for x, radius, colour in ((23, 6, RUSTED[3]), (24, 6, RUSTED[2]), (24, 3, HOLLOW)):
        pen.disc(x, x, radius, colour)
    return pen.picture


def mech_head():
    pen = new_pen((48, 32))
    for end, sag in (((46, 12), 5), ((45, 22), 6), ((42, 28), 2)):
        pen.cable((30, 17), end, sag, RUSTED[3])
    pen.line([(23, 6), (29, 1), (35, 3)], IRON[2])
    pen.shape([(3, 14), (8, 6), (23, 3), (31, 8), (34, 21), (27, 28), (11, 30), (6, 24)], IRON[1])
    pen.shape([(3, 14), (8, 6), (23, 3), (31, 8), (31, 11), (5, 16)], IRON[2])
    pen.line([(3, 14), (8, 6), (23, 3)], IRON[3])
    pen.shape([(5, 16), (24, 13), (23, 18), (7, 21)], HOLLOW)
    pen.disc(18, 17, 2, mix(BEDROCK, CYAN[2], 0.55))
    pen.line([(18, 4), (16, 8), (19, 10), (18, 13)], HOLLOW)
    pen.disc(29, 18, 4, IRON[3])
    pen.disc(29, 18, 2, IRON[1])
    for x in range(11, 24, 3):
        pen.box(x, 25 - x // 8, 1, 5, HOLLOW)
    return pen.picture


def culvert():
    pen = new_pen((32, 32))
    pen.disc(16, 16, 14, IRON[2])
    for turn in np.arange(14) * np.pi / 7:
        pen.line([(15.5, 15.5), around(15.5, 13, turn)], IRON[0])
    pen.disc(16, 16, 9, HOLLOW)
    pen.box(10, 21, 12, 3, mix(BEDROCK, MOSS[2], 0.3))
    for x in (11, 15, 19):
        pen.columns(x, 8, 16, (RUSTED[3], RUSTED[1]))
    return pen.picture


def draw():
    drawings = {"abcdef ABCDEF": skeleton, "gh GH": shell, "ij IJ": geode, "789 456 123": cog, "klm KLM": mech_head,
                "no NO": culvert}
    cells = {character: cell for characters, drawing in drawings.items()
             for character, cell in cut(outlined(drawing(), HOLLOW), characters).items()}
    yield "backgrounds/tiles_relics", laid_out("relics", (128, 96), cells)
