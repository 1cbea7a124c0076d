"""The runner of the opening room: a signal that has not yet found its body, torn by static."""
import numpy as np

from pictures.kit.canvas import blank, dice, paste, shifted, solid, swapped
from pictures.kit.palette import CRIMSON, CYAN, INK, NIGHT, STEEL, VIOLET, WHITE, faded

from .rig import both_facings
from .runner_body import FRAME, body
from .runner_poses import AIRBORNE, IDLE, RUN

FLESH_AND_STEEL = (*STEEL[1:], *NIGHT[2:], *CRIMSON[1:4], *CYAN[1:], INK)
SIGNAL = (VIOLET[2], VIOLET[3], VIOLET[4], WHITE, VIOLET[2], VIOLET[3], VIOLET[4], *CYAN[2:], *[VIOLET[0]] * 3, WHITE,
          VIOLET[1])


def apparition(pose, name):
    luck = dice(name)
    figure = swapped(body(pose), FLESH_AND_STEEL, SIGNAL)
    for row in luck.randint(13, 29, 2):
        figure[row] = np.roll(figure[row], luck.choice((-2, -1, 1)), 0)
    picture = blank(FRAME)
    picture[shifted(solid(figure), -2, 0)] = faded(CYAN[3], 0.5)
    picture[shifted(solid(figure), 1, 0)] = faded(CRIMSON[3], 0.5)
    picture[luck.randint(2)::2] = 0
    for _ in range(4):
        paste(picture, blank((luck.randint(1, 4), 1), VIOLET[luck.randint(2, 5)]), luck.randint((4, 3), (22, 30)))
    return paste(picture, figure)


def draw():
    for name, poses in ({"idle": IDLE, "run": RUN} | {name: [pose] for name, pose in AIRBORNE.items()}).items():
        frames = [apparition(pose, f"{name} {frame}") for frame, pose in enumerate(poses)]
        yield from both_facings("spr_ixla_n_{}_" + name, frames)
