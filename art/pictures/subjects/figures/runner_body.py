"""The runner's drawn parts, and how a pose puts them together. Everything here faces right."""
from dataclasses import dataclass

import numpy as np

from pictures.kit.canvas import bevelled, grid, grown, limb, outlined, paste, placed, shifted, size_of, solid, swapped
from pictures.kit.palette import CRIMSON, NIGHT, STEEL

from .rig import joint, part_way, ribbon

FRAME = (32, 32)

HEADS = {
    "level": grid("""
        d..9999..
        cd999999.
        .c9998vvv
        .8c9vxyyx
        .8889wxxw
        .7788998.
        ...7788..
    """),
    "up": grid("""
        ...999v..
        ..999vyx.
        dd999xyx.
        .cc99wxw9
        .88889998
        ..778888.
        ...777...
    """),
    "none": grid("."),
    "down": grid("""
        .d.9999..
        .d999999.
        .c9999998
        .8c998vvv
        .8888vxyx
        ..7789wxw
        ....7888.
    """),
}

TORSO = grid("""
    .cdddd.
    7bccdc.
    8899999
    78899x9
    .78898.
    ..343..
    .bcddc.
    .78998.
""")
BELT_ROW = 6

BOOTS = {  # each with the pixel that meets the ankle
    "flat": (grid("899.\n7899"), (1, 0)),
    "heel": (grid("..99\n8998\n78.."), (1, 1)),
    "toe": (grid("89.\n789\n.89"), (1, 0)),
    "trailing": (grid("89\n89\n8."), (1, 0)),
    "raised": (grid(".9\n99\n98\n87"), (0, 2)),
}
PAULDRON = grid(".99\n998\n.c.")
FIST = grid("99\n88")

ARMOUR = STEEL[3], STEEL[4], STEEL[4]
SUIT = NIGHT[3], NIGHT[4], NIGHT[4]


@dataclass(frozen=True)
class Pose:
    """Joints in frame pixels. Pairs give the near limb first; a foot is an ankle's x, y and the boot's attitude."""
    feet: tuple
    hands: tuple = ((13, 20), (19, 19))
    hip: tuple = (15, 20)
    lean: int = 0  # how far the neck is ahead of the hip
    head: str = "level"
    scarf: tuple = (235, 8, 14, 0)  # direction, length, sway, phase

    @property
    def neck(self):
        return np.add(self.hip, (self.lean, -8))


def in_shadow(picture):
    return swapped(picture, (STEEL[2], STEEL[3], STEEL[4], NIGHT[3], NIGHT[4]),
                   (STEEL[1], STEEL[2], STEEL[3], NIGHT[2], NIGHT[3]))


def overlay(picture, part):
    """Lays a near part over the body, with a line of shadow where the two meet."""
    picture[grown(solid(part)) & solid(picture) & shifted(solid(part), 0, 1)] = NIGHT[2]
    paste(picture, part)


def leg(size, hip, foot):
    *ankle, attitude = foot
    knee = joint(hip, ankle, 4.8, 4.8, 1)
    picture = bevelled(limb(size, hip, knee, 1.6, 1.2), *SUIT)
    paste(picture, bevelled(limb(size, hip, part_way(hip, knee, 0.4), 1.6, 1.3), *ARMOUR))
    paste(picture, bevelled(limb(size, part_way(knee, ankle, 0.35), ankle, 1.3, 0.9), *ARMOUR))
    boot, pivot = BOOTS[attitude]
    return paste(picture, boot, np.subtract(ankle, pivot))


def arm(size, shoulder, hand):
    elbow = joint(shoulder, hand, 3.5, 3.5, -1)
    picture = bevelled(limb(size, shoulder, elbow, 1.05), *SUIT)
    paste(picture, bevelled(limb(size, part_way(elbow, hand, 0.3), hand, 1.05), *ARMOUR))
    return paste(picture, FIST, np.subtract(hand, 0.6))


def legs(pose, size=FRAME):
    near, far = pose.feet
    picture = in_shadow(leg(size, np.add(pose.hip, (0.8, 0)), far))
    overlay(picture, leg(size, np.add(pose.hip, (-0.4, 0)), near))
    return picture


def scarf(size, root, flutter):
    return bevelled(ribbon(size, root, *flutter), CRIMSON[2], CRIMSON[3], CRIMSON[3])


def add_trunk(picture, pose):
    for row, pixels in enumerate(TORSO):
        slant = pose.lean * max(0, 1 - row / BELT_ROW)
        paste(picture, pixels[None], (pose.hip[0] - 3 + slant, pose.neck[1] + row))


def add_head(picture, pose):
    paste(picture, HEADS[pose.head], pose.neck + (-4 + (pose.lean > 1), -7))


def add_near_arm(picture, pose):
    shoulder = pose.neck + (-1.5 - pose.lean / 4, 2.5)
    overlay(picture, paste(arm(size_of(picture), shoulder, pose.hands[0]), PAULDRON, shoulder - (1.4, 1)))


def body(pose, size=FRAME):
    picture = scarf(size, pose.neck + (-2, 0.4), pose.scarf)
    paste(picture, in_shadow(arm(size, pose.neck + (1.5, 2.5), pose.hands[1])))
    paste(picture, legs(pose, size))
    add_trunk(picture, pose)
    add_head(picture, pose)
    add_near_arm(picture, pose)
    return outlined(picture)


def trunk(pose):
    """Scarf and torso alone, for the aiming arms to be added to."""
    picture = placed(FRAME, scarf(FRAME, pose.neck + (-2, 0.4), pose.scarf))
    add_trunk(picture, pose)
    return picture
