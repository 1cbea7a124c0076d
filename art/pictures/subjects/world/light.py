"""What lies over every frame: the drifting shadows of the light map, and the vignette."""
import numpy as np

from pictures.kit.canvas import blank, coordinates
from pictures.kit.palette import INK
from pictures.kit.scenery import rough_noise


def cloud_shadows():
    picture = blank((256, 256), INK)
    grey = 0.43 + 0.2 * (rough_noise((256, 256), (64, 52), "cloud shadows") - 0.5)
    picture[..., :3] = (255 * grey[..., None]).round()
    return picture


def vignette():
    xs, ys = coordinates((960, 540))
    reach = (abs(xs / 479.5 - 1) ** 2.6 + abs(ys / 269.5 - 1) ** 2.6) ** (1 / 2.6)
    picture = blank((960, 540), INK)
    picture[..., 3] = (255 * np.interp(reach, (0.55, 1.25), (0, 1)) ** 1.7).round()
    return picture


def draw():
    yield "backgrounds/bg_clouds01", cloud_shadows()
    yield "spr_uiFX_vinL", [vignette()]
