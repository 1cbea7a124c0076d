"""The laboratory tank in which the runner sleeps."""
import numpy as np

from pictures.kit.canvas import coordinates, grid, outlined, paste, reduced, swapped
from pictures.kit.palette import CRIMSON, CYAN, mix

from .runner_body import Pose, body

FRAME = (22, 29)
FRAMES = 8
LID = grid("""
    ..8999988888777766..
    788dd8777x7x77766655
    56666666666666665555
""")
PLINTH = grid("""
    78888888887777776665
    6N55NN55NN55MM55MM55
""")


def tank(frame):
    xs, ys = coordinates(FRAME)
    glass = (xs >= 1) & (xs <= 20) & (ys >= 3) & (ys <= 26)
    picture = reduced(0.35 + ys / 60 - abs(xs - 9) / 26, CYAN[:4], glass, dither=0.5)
    asleep = Pose(((13, 25, "trailing"), (16, 26, "toe")), ((18, 19), (20, 18)), (14, 21), 1, "down",
                  (240, 7, 30, frame / FRAMES))
    sleeper = body(asleep)
    sleeper[..., :3] = sleeper[..., :3] * 0.65 + np.multiply(CYAN[2][:3], 0.35)
    paste(picture, sleeper, (-4, -2 + (frame >= FRAMES // 2)))
    for x, start in ((3, 0), (18, 9), (16, 17), (5, 13)):
        picture[26 - (start + frame * 3) % 24, x + frame // 2 % 2] = CYAN[4]
    picture[5:15, 2] = picture[17:20, 2] = mix(CYAN[3], CYAN[4], 0.5)
    paste(picture, swapped(LID, [CRIMSON[3]], [CRIMSON[1]]) if frame % 4 > 1 else LID, (1, 1))
    return outlined(paste(picture, PLINTH, (1, 27)))


def draw():
    yield "spr_ui_story_introTankAniS", [tank(frame) for frame in range(FRAMES)]
