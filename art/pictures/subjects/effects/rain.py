"""Rain. A streak's texture is stretched over a thin triangle whose tip is the top; the game tints it grey-blue."""
import numpy as np

from pictures.kit.canvas import blank, grid
from pictures.kit.palette import CYAN, MOSS, WHITE, faded


def streak(colour, strength):
    picture = blank((16, 16), colour)
    picture[..., 3] = (np.interp(np.arange(16), (0, 12, 15), (0.15, 1, 0.4)) * strength * 255)[:, None]
    return picture


def draw():
    yield "spr_texture_rain", [streak(WHITE, 1)]
    yield "spr_fx_acidDrop", [streak(MOSS[4], 0.8)]
    yield "spr_fx_rainImpact", [grid("y", {"y": faded(CYAN[4], 0.9)})]
