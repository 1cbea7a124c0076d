"""Smoke, dust, exhaust and the puffs of a jump."""
import numpy as np

from pictures.kit.bursts import billow, braked, scattered_angles, towards
from pictures.kit.canvas import blank, grid, line, mirrored, strip
from pictures.kit.palette import STEEL, faded

DUST = tuple(faded(colour, 0.85) for colour in STEEL[2:])

SMOKE = """
    ........ ..888... .888.... .87.....
    ...88... .89887.. 88877.8. 87....7.
    ..8998.. .8887788 8877.887 7.....76
    .889887. 88877887 .76..776 ........
    .888777. 88777877 ......6. ........
    ..7777.. .7766776 .887.... ........
    ...66... ..66.66. .7776... .7..6...
    ........ ........ ..66.... ..66....
"""
MOTE = """
    ........
    ...88...
    ..8998..
    .88988..
    .888778.
    ..77.77.
    ........
    ........
"""
EXHAUST = """
    ................
    ................
    ................
    .........LLLL...
    .....LLLLMMMML..
    ..L.LLMMMNNNNML.
    ......LMNNOOONM.
    LLLMMMNNOO***ONM
    ..LLMMMNNO***ONM
    .....LMMNNOOONM.
    .L.LLLLMMNNNNML.
    .......LLMMMML..
    ..........LLL...
    ................
    ................
    ................
"""


def poof():
    for index in range(7):
        time, picture = (index + 1) / 8, blank((32, 32))
        for number, angle in enumerate(scattered_angles(8, "poof")):
            centre = towards((15.5, 15.5), angle, (9 + number % 2 * 2) * braked(time))
            billow(picture, centre, (6.5 - number % 2 * 1.5) * (1 - time * 0.5), DUST, time * 1.3 - 0.35, angle)
        yield picture


def jump_puff(count):
    """Dust rolls out to both sides along the frame's bottom edge, under streaks that follow the jumper."""
    for index in range(count):
        time, picture = (index + 1) / (count + 0.5), blank((32, 16))
        for x, height in ((12, 8), (16, 14), (19, 10)):
            if time < 0.7:
                picture[line((32, 16), [(x, 15 - height * time), (x, 15 - height * braked(time))])] = DUST[2]
        for side in (-1, 1):
            for flight, radius in ((5, 2), (8.5, 2.8), (12.5, 3.8)):
                centre = 15.5 + side * flight * braked(time), 15.5 - radius * (0.4 + time * 0.8)
                billow(picture, centre, radius * (1.05 - time * 0.35), DUST, time * 1.2 - 0.4, -np.pi / 2 + side)
        yield picture


def draw():
    yield "spr_fx_smoke", strip(SMOKE)
    yield "spr_fx_dust", [grid(MOTE)]
    yield "spr_fx_jetBurst", [grid(EXHAUST)]
    yield "spr_fx_poof", list(poof())
    yield "spr_fx_jumpFXFloor", list(jump_puff(5))
    off_left_wall = [np.rot90(frame, -1) for frame in jump_puff(6)]
    yield "spr_fx_jumpFXWallL", off_left_wall
    yield "spr_fx_jumpFXWallR", [mirrored(frame) for frame in off_left_wall]
