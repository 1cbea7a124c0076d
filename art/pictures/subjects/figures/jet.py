"""The runner's jet, level and banked, at three throttles."""
import numpy as np

from pictures.kit.canvas import bevelled, blank, coordinates, grid, paste, polygon, reduced, shifted
from pictures.kit.palette import CRIMSON, CYAN, FIRE, STEEL, WHITE

from .rig import paste_inked

FRAME = (72, 48)
FRAMES = 7
NOZZLE = (17, 24.5)
FLAME_LENGTHS = 4, 11, 15

FUSELAGE = grid("""
    ...........................vvvvvvv.....................
    ......................9999vxyyxxwwvvv..................
    ..........99999999999999985xyx99wwwwwvv................
    .677.9999999998888888888885wxd99uwwwwvvv999............
    67886888888878888877777788855555555555559999999........
    5676688dddddddddd8755556888888888888888888888dddddd....
    5666577cccccccccc77555568888788888888887888888cccccccb7
    5565577777776777777666677777677777777776777777bbbbb....
    .555.6666666666666666666666666667777776666666..........
    .........555555566666666665555555555...................
""")
GUN = grid("""
    6788887777778
    556666555....
""")

FIN = (17, 14), (21, 14), (30, 21), (20, 22)
BEACON = (18, 15)
# For each bank: the far wing, the near wing, the shades of the side that shows, and how far the nose dips.
BANKS = {
    "0": (((26, 17), (31, 17), (42, 21), (29, 21)), ((31, 26), (47, 26), (29, 31), (22, 31)), STEEL[2:], 0),
    "up": (((21, 2), (26, 2), (44, 21), (28, 21)), ((29, 25), (48, 25), (27, 33), (21, 33)), STEEL[1:4], -1),
    "down": (((22, 3), (27, 3), (45, 21), (28, 21)), ((29, 24), (48, 24), (28, 34), (21, 34)), STEEL[2:], 1),
}


def wing(corners, shades):
    """Crimson at the tip, with a flap line along the trailing edge."""
    mask = polygon(FRAME, corners)
    picture = bevelled(mask, *shades)
    picture[mask & shifted(mask, 3, 0) & ~shifted(mask, 4, 0)] = shades[0]
    span = abs(coordinates(FRAME)[1] - NOZZLE[1])
    tip = mask & (span > span[mask].max() * 0.72)
    picture[tip] = bevelled(mask, CRIMSON[1], CRIMSON[2], CRIMSON[3])[tip]
    return picture


def airframe(bank):
    far, near, shades, _ = BANKS[bank]
    picture = paste_inked(blank(FRAME), wing(far, shades))
    paste_inked(picture, bevelled(polygon(FRAME, ((34, 17), (38, 17), (37, 22), (31, 22))), *STEEL[1:4]))
    paste_inked(picture, GUN, (33, 16))
    paste_inked(picture, wing(FIN, STEEL[2:]))
    paste_inked(picture, FUSELAGE, (16, 19))
    paste_inked(picture, GUN, (42, 28))
    return paste_inked(picture, wing(near, shades))


def flame(throttle, frame):
    xs, ys = coordinates(FRAME)
    phase = 2 * np.pi * frame / FRAMES
    # Idling, the flame gutters; under thrust it only shimmers.
    flicker = (0.75 + 0.25 * np.sin(phase)) if throttle == 0 else (0.92 + 0.14 * np.sin(3 * phase))
    along = (NOZZLE[0] - xs) / (FLAME_LENGTHS[throttle] * flicker)
    width = (2.4 + 0.8 * throttle) * (1 + 0.2 * np.sin(xs * 1.1 + 2 * phase))
    heat = 1 - along ** 2 - abs(ys - NOZZLE[1]) / width
    ramp = (*FIRE[1:], WHITE) if throttle < 2 else (*CYAN[2:], WHITE)
    return reduced(heat * 1.2, ramp, (heat > 0) & (along >= 0))


def jet(throttle=1, bank="0", frame=0):
    picture = paste(flame(throttle, frame), airframe(bank))
    if throttle == 0:  # Idling, the nozzle glows and dims.
        heat = (0, 1, 2, 3, 2, 1, 0)[frame]
        picture[23:27, 16] = (FIRE[0], FIRE[heat], FIRE[heat], FIRE[max(heat - 1, 0)])
    if frame < 2:  # The light on the fin blinks.
        picture[BEACON[1], BEACON[0]] = FIRE[4]
        picture[BEACON[1] + 1, BEACON[0]] = CRIMSON[3]
    dip = BANKS[bank][3]
    picture[:, 54:] = shifted(picture[:, 54:], 0, dip)
    picture[:, :20] = shifted(picture[:, :20], 0, -dip)
    return picture


def draw():
    for throttle in range(len(FLAME_LENGTHS)):
        for bank in BANKS:
            yield f"spr_ixla_jet_{throttle}_{bank}", [jet(throttle, bank, frame) for frame in range(FRAMES)]
