"""The runner with the gun out: legs and upper body, which meet at the belt whatever each is doing."""
from dataclasses import replace

import numpy as np

from pictures.kit.canvas import blank, grid, grown, mirrored, outlined, paste, paste_turned, solid
from pictures.kit.palette import NIGHT

from .rig import both_facings, heading
from .runner_body import FRAME, TORSO, add_head, add_near_arm, arm, in_shadow, legs, trunk
from .runner_poses import AIRBORNE, IDLE, RUN, WALL

HIP = (15, 20)
# The gun at 0, 22.5, 45 and 67.5 degrees, each with the pixel it turns about. Quarter turns give the other aims.
GUNS = (grid("""
    ..78888887...
    7776xyyx66889
    .666666666677
"""), (2, 1)), (grid("""
    ..........89
    ........8887
    ......88x66.
    ....88yy66..
    ..776x666...
    7776666.....
    .666........
"""), (2, 5)), (grid("""
    ........9.
    .......887
    .....8867.
    ....8x66..
    ...8y66...
    ..8x66....
    .7766.....
    7766......
    76........
"""), (1, 7)), (grid("""
    .....98
    .....87
    ....886
    ....866
    ...8x6.
    ...8y6.
    ..8y66.
    ..8x6..
    .7766..
    .776...
    776....
    76.....
"""), (1, 9))
FLASHES = grid("""
    .N...
    .ON..
    O**ON
    .ON..
    .N...
"""), grid("""
    ...M.
    .....
    .NM.M
    .....
    ...M.
""")


def lower(pose, flex=0):
    picture = legs(replace(pose, hip=(HIP[0], HIP[1] + flex)))
    return outlined(paste(picture, TORSO[-1:], (HIP[0] - 3, HIP[1] - 1)))


def aiming_right(degrees, recoil, flash):
    forward, up = heading(degrees), heading(degrees + 90)
    stock = np.array([16 + 3.4 * abs(forward[1]), 14.4]) - forward * recoil
    head = "up" if forward[1] < -0.5 else "down" if forward[1] > 0.5 else "level"
    hands = stock + forward * 3 - up * 2, stock + forward * 4 - up
    lean = -1 if recoil > 1 or forward[1] < -0.8 else 0
    pose = replace(IDLE[0], hands=hands, head=head, lean=lean, scarf=(205 - 10 * recoil, 10, 26, 0.4 + recoil / 5))
    picture = paste(in_shadow(arm(FRAME, pose.neck + (1, 2.5), pose.hands[1])), trunk(pose))
    add_head(picture, pose)
    quarters, slant = divmod(round(degrees / 22.5), len(GUNS))
    gun = paste_turned(blank(FRAME), *GUNS[slant], stock.round(), 90 * quarters)
    picture[grown(solid(gun)) & solid(picture)] = NIGHT[1]
    paste(picture, gun)
    add_near_arm(picture, pose)
    inked = outlined(picture)
    hips = np.s_[HIP[1], HIP[0] - 3:HIP[0] + 4]
    inked[hips] = picture[hips]  # no outline across the hips, where the legs go on
    if flash is not None:
        paste_turned(inked, flash, (0, 2), (stock + forward * 11).round(), degrees)
    return inked


def aims(recoil=0, flash=None):
    """A frame for every 22.5 degrees, counter-clockwise from the right."""
    return [mirrored(aiming_right(180 - degrees, recoil, flash)) if 90 < degrees < 270
            else aiming_right(degrees, recoil, flash) for degrees in np.arange(16) * 22.5]


def draw():
    yield "spr_ixla_upper_idle", aims()
    yield "spr_ixla_upper_shooting", aims(2, FLASHES[0]) + aims(1, FLASHES[1])
    yield from both_facings("spr_ixla_lower_{}_idle", [lower(IDLE[0]), lower(IDLE[0], flex=0.2)])
    moves = {"runF": RUN} | {name: [pose] for name, pose in AIRBORNE.items()}
    for name, poses in moves.items():
        yield from both_facings("spr_ixla_lower_{}_" + name, [lower(pose) for pose in poses])
    yield "spr_ixla_lower_L_wall", [lower(WALL[0])]
    yield "spr_ixla_lower_R_wall", [mirrored(lower(WALL[0]))]
