"""The runner's moves, pose by pose."""
from .runner_body import Pose

STANCE = (12, 29, "flat"), (18, 29, "flat")
BREATH = 0, 0, 0, 0, 1, 1, 1, 1, 1, 0
IDLE = [Pose(STANCE, ((11, 21 + BREATH[frame - 1]), (20, 21 + BREATH[frame - 1])), (15, 20 + sink),
             scarf=(230, 9, 20, frame / 10))
        for frame, sink in enumerate(BREATH)]

# One leg through a whole stride: contact, down, pass, push, lift, then the swing forward. The other is six behind.
STRIDE = ((21, 29, "heel"), (17, 29, "flat"), (13, 29, "flat"), (9, 28, "toe"), (7, 25, "trailing"),
          (7, 22, "trailing"), (8, 22, "trailing"), (11, 24, "trailing"), (14, 25, "toe"), (18, 24, "toe"),
          (22, 24, "flat"), (23, 26, "heel"))
SWING = ((10, 18), (12, 20), (16, 20), (20, 18), (22, 14), (23, 13), (23, 15), (21, 19), (17, 20), (13, 19), (10, 16),
         (9, 16))
BOUNCE = 21, 22, 21, 20, 19, 20
RUN = [Pose((STRIDE[frame], STRIDE[frame - 6]), (SWING[frame], (SWING[frame - 6][0] + 1, SWING[frame - 6][1])),
            (15, BOUNCE[frame % 6]), 3, scarf=(176, 14, 34, frame / 6))
       for frame in range(12)]

AIRBORNE = {
    "jup": Pose(((12, 28, "toe"), (18, 24, "toe")), ((9, 18), (23, 11)), lean=1, head="up", scarf=(232, 13, 22, 0.2)),
    "jair": Pose(((11, 24, "trailing"), (19, 25, "flat")), ((8, 15), (24, 16)), lean=2, scarf=(180, 12, 38, 0.6)),
    "jfall": Pose(((13, 27, "toe"), (19, 28, "toe")), ((7, 12), (23, 13)), head="down", scarf=(125, 13, 26, 0.1)),
}

# Sliding down a wall on the left: one hand and one sole drag along it.
WALL = [Pose(((12, 24, "trailing"), (13, 28, "toe")), ((11, 17), (25, 18)), (17, 21), 2, "down", (112, 13, 20, phase))
        for phase in (0.1, 0.55)]

KICK = [
    Pose(((10, 27, "toe"), (18, 29, "flat")), ((20, 19), (11, 20)), (15, 24), 2, scarf=(200, 10, 25, 0)),
    Pose(((29, 28, "raised"), (17, 29, "flat")), ((11, 27), (23, 19)), (20, 26), -4, scarf=(165, 13, 20, 0.2)),
    Pose(((30, 28, "raised"), (18, 29, "flat")), ((11, 28), (23, 20)), (21, 27), -5, scarf=(155, 13, 30, 0.4)),
    Pose(((29, 28, "raised"), (17, 29, "flat")), ((11, 28), (22, 21)), (20, 27), -4, scarf=(160, 12, 34, 0.6)),
    Pose(((26, 29, "heel"), (16, 29, "flat")), ((11, 27), (22, 21)), (18, 26), -2, scarf=(175, 11, 34, 0.8)),
    Pose(((21, 29, "flat"), (15, 29, "flat")), ((11, 24), (22, 21)), (16, 24), 1, scarf=(190, 10, 30, 1)),
    Pose(((15, 27, "toe"), (18, 29, "flat")), ((12, 22), (21, 20)), (15, 22), 2, scarf=(205, 9, 28, 0.2)),
    Pose(STANCE, ((12, 21), (20, 20)), (15, 21), 1, scarf=(218, 9, 26, 0.4)),
]

THROW = [
    Pose(((11, 29, "flat"), (20, 29, "heel")), ((7, 10), (21, 15)), (14, 21), -2, scarf=(235, 9, 20, 0)),
    Pose(((9, 28, "toe"), (20, 29, "flat")), ((25, 14), (11, 18)), (16, 21), 3, scarf=(180, 12, 25, 0.3)),
    Pose(((10, 28, "toe"), (20, 29, "flat")), ((22, 20), (11, 19)), (16, 21), 2, scarf=(195, 11, 32, 0.6)),
]

# Struck, thrown back, down on the knees.
KNEELING = (10, 29, "trailing"), (12, 29, "trailing")
COLLAPSE = [
    Pose(((17, 27, "toe"), (21, 26, "heel")), ((7, 11), (21, 10)), (16, 19), -3, "up", (150, 10, 35, 0)),
    Pose(((17, 28, "toe"), (21, 27, "heel")), ((6, 14), (20, 9)), (15, 19), -4, "up", (135, 10, 35, 0.3)),
    Pose(((13, 29, "flat"), (19, 29, "heel")), ((8, 18), (21, 15)), (15, 21), -2, "up", (150, 11, 35, 0.6)),
    Pose(((12, 28, "toe"), (16, 29, "flat")), ((11, 22), (21, 21)), (14, 23), 1, "level", (140, 11, 30, 0.9)),
    Pose(KNEELING, ((13, 26), (20, 25)), (14, 26), 2, "down", (160, 11, 30, 0.2)),
    Pose(KNEELING, ((17, 29), (21, 29)), (13, 27), 4, "down", (195, 11, 25, 0.5)),
]
