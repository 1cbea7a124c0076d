"""The gates between rooms, the tear that leads out of the first one, and the great door."""
import numpy as np

from pictures.kit.bursts import polar
from pictures.kit.canvas import blank, coordinates, dice, grid, grown, mirrored, paste, polygon, reduced, shifted
from pictures.kit.fittings import DARK_METAL, bevel, fill, pipe, plate, recess, rivets, slab, stripes, vent
from pictures.kit.palette import CRIMSON, CYAN, FIRE, INK, NIGHT, RUST, STEEL, VIOLET, WHITE, faded
from pictures.kit.scenery import stepped

SIZE = (64, 64)
FIELD = tuple(faded(VIOLET[shade], alpha) for shade, alpha in ((1, 0.35), (1, 0.55), (2, 0.6), (3, 0.75), (4, 0.9)))
SIGN = """
    hh..ii..jj..
    .hh..ii..jj.
    ..hh..ii..**
    .hh..ii..jj.
    hh..ii..jj..
"""
DOOR_LOCK = """
    .###.
    #edc#
    #ddc#
    #ccb#
    .###.
"""


def gate_field(opening):
    """It is drawn over the runner, so it thins to nothing on the open side."""
    xs, ys = coordinates(SIZE)
    forward = xs - 31.5
    rim = np.maximum(forward.clip(0) / 16, (38 - ys) / 24) ** 4
    ripple = (forward + abs(ys - 38) * 0.6) % 9 / 9
    picture = reduced(rim * 0.75 + ripple ** 3 * 0.4 + (ys / 60) ** 8 * 0.4, FIELD, opening, 0.7)
    picture[..., 3] = picture[..., 3] * np.maximum(stepped((forward + 20) / 26, 4), (ys < 22))
    for tip, colour in ((3, VIOLET[3]), (12, VIOLET[4])):
        behind = tip - forward - abs(ys - 29.5)
        chevron = (behind >= 0) & (behind < 4) & (abs(ys - 29.5) < 7)
        picture[shifted(chevron, 0, 1)] = faded(VIOLET[0], 0.7)
        picture[chevron] = faded(colour, 0.9)
    return picture


def gate(live):
    """A hood on one pillar, passed to the right. The near side is open: the runner arrives there and must be seen."""
    picture = blank(SIZE)
    xs, ys = coordinates(SIZE)
    opening = slab(picture, (12, 14, 36, 60), 7)
    light = VIOLET[2:] if live else NIGHT[1:4]
    if live:
        paste(picture, gate_field(opening))
    pipe(picture, (57, 20, 3, 34), RUST[:4], (6,))
    arch = slab(picture, (8, 5, 48, 70), 11) & ~grown(opening) & ((xs > 32) | (ys < 22))
    bevel(picture, arch, DARK_METAL)
    picture[arch & grown(grown(opening))] = light[1]
    shoulder = polygon(SIZE, [(5, 17), (17, 4), (21, 4), (21, 9), (14, 17), (14, 22), (5, 22)])
    bevel(picture, shoulder | shoulder[:, ::-1])
    bevel(picture, polygon(SIZE, [(62, 62), (62, 57), (57, 48), (50, 48), (48, 51), (48, 62)]))
    bevel(picture, polygon(SIZE, [(7, 24), (12, 24), (10, 27), (9, 27)]), light)
    for y in (26, 33, 40):
        recess(picture, (51, y, 4, 5), light[0])
        fill(picture, (52, y + 1, 1, 3), light[2])
    for box in ((50, 57, 11, 4), (6, 19, 8, 3)):
        stripes(picture, box, (FIRE[3], STEEL[0]), 2)
    rivets(picture, (55,), (18, 52), STEEL[4], STEEL[1])
    rivets(picture, (17, 46), (7,), STEEL[4], STEEL[1])
    plate(picture, (22, 1, 20, 11), cut=2)
    recess(picture, (24, 3, 16, 7), VIOLET[0], STEEL[3])
    if live:
        paste(picture, grid(SIGN), (26, 4))
    plate(picture, (9, 63, 38, 2), light, 0)
    return picture


def tear(time):
    """A whirl with a ragged rim: its rows slip, and loose blocks are drawn in."""
    radius, angle = polar(SIZE, (31.5, 34))
    teeth = dice("teeth").uniform(0.84, 1, 20)[((angle / (2 * np.pi) + time / 4) % 0.25 * 20).astype(int)]
    distance = radius / 27 / teeth ** (radius / 27).clip(0, 1) ** 3
    whirl = (angle * 3 / (2 * np.pi) + distance * 2.2 + time) % 1
    field = np.where(distance > 0.88, 2.55 - distance * 1.9, distance * (0.2 + whirl ** 2 * 0.85))
    picture = blank(SIZE)
    for offset, colour in ((-2, CRIMSON[3]), (2, CYAN[3])):
        picture[shifted(distance < 1, offset, 0)] = faded(colour, 0.6)
    paste(picture, reduced(field, (INK, *VIOLET, WHITE), distance < 1, 0.4))
    roll = dice("blocks")
    for _ in range(18):
        heading, far = roll.uniform(0, 2 * np.pi), 1 - (roll.rand() + time) % 1
        side = 1 + int(far * 2.6)
        box = (round(31 + np.cos(heading) * 29 * far), round(31 + np.sin(heading) * 29 * far), side, side)
        fill(picture, box, (VIOLET[3], VIOLET[4], CYAN[3])[roll.randint(3)])
    roll = dice(f"slip {int(time * 8)}")
    for top in roll.randint(4, 58, 4):
        rows = slice(top, top + roll.randint(1, 4))
        picture[rows] = shifted(picture[rows], roll.choice((-5, -3, 3, 5)), 0)
    return picture


def door():
    """Three red locks, one for each bit box."""
    picture = blank((31, 100))
    plate(picture, (1, 1, 29, 98), DARK_METAL)
    for x in (2, 26):
        pipe(picture, (x, 10, 3, 80), joints=(12, 64))
    for y in (1, 89):
        plate(picture, (1, y, 29, 10))
        stripes(picture, (2, y + 2, 27, 6), width=4)
    for y in (13, 70):
        plate(picture, (8, y, 15, 17), cut=2)
        vent(picture, (11, y + 5, 9, 9), STEEL[3])
        rivets(picture, (10, 20), (y + 2,), STEEL[4], STEEL[1])
    plate(picture, (4, 33, 23, 34), cut=6)
    recess(picture, (11, 37, 9, 26), CRIMSON[0], STEEL[3], 2)
    for y in (40, 48, 56):
        paste(picture, grid(DOOR_LOCK), (13, y))
    rivets(picture, (7, 23), (41, 49, 57), STEEL[4], STEEL[1])
    for x, y, length in ((9, 27, 3), (21, 60, 5), (22, 60, 3), (19, 83, 3)):
        fill(picture, (x, y, 1, length), RUST[2])
    return picture


def draw():
    yield "spr_lvl_ent_portal", [gate(live=False), gate(live=True), mirrored(gate(live=True))]
    yield "spr_lvl_ent_noisePortal", [tear(index / 24) for index in range(24)]
    yield "spr_lvl_ent_doorLarge", [door()]
