"""Light, as it is added to the light map. Each strength allows for the opacity that its object is drawn with."""
import numpy as np

from pictures.kit.bursts import polar
from pictures.kit.canvas import blank, coordinates
from pictures.kit.palette import CRIMSON, CYAN, FIRE, VIOLET, mix

# Light can only add to a wall's own colour, so on blue walls anything paler than amber comes out grey.
AMBER = mix(FIRE[2], FIRE[3], 0.2)
WARM = mix(FIRE[3], FIRE[4], 0.12)
COLD = mix(CYAN[3], CYAN[4], 0.35)


def halo(size, radius=None, centre=None):
    """A bright heart on a wide skirt that reaches nothing at the radius."""
    distance, _ = polar(size, centre)
    share = np.minimum(distance / (radius or min(size) / 2 - 0.5), 1)
    return 0.7 * (1 - share ** 2) ** 3 + 0.3 * (1 - share) ** 4


def beam(size, source, reach, spread):
    """A cone of light falling from `source`, `spread` radians to each side, and the halo of its lamp."""
    distance, angle = polar(size, (source[0], source[1] - 4))
    _, ys = coordinates(size)
    edge = ((spread - abs(angle - np.pi / 2)) / 0.22).clip(0, 1) * ((ys - source[1]) / 3).clip(0, 1)
    cone = edge * edge * (3 - 2 * edge) * (1 - np.minimum(distance / reach, 1) ** 2) ** 2
    return 1 - (1 - cone) * (1 - halo(size, 15, source)) * (1 - halo(size, 31, source) * 0.5)


def light(field, colour, *strengths):
    """One frame for each strength."""
    frames = [blank(field.shape[::-1], colour) for _ in strengths]
    for frame, strength in zip(frames, strengths):
        frame[..., 3] = (field * strength * 255).round()
    return frames


def draw():
    lamp = (128, 128)
    _, angle = polar(lamp)
    spokes = halo(lamp, 58) * (0.9 + 0.1 * np.cos(angle * 6) * (1 - halo(lamp, 14)))
    yield "spr_light_city1_glow", light(beam(lamp, (63.5, 63.5), 62, 0.8), AMBER, 1, 0.97, 1, 0.94)
    yield "spr_light_factory_glow", light(beam((96, 128), (47.5, 31.5), 84, 0.66), COLD, 1, 0.96, 1, 0.98)
    yield "spr_light_sewer_glow", light(halo(lamp, 56), AMBER, 0.96, 0.9, 0.98, 0.86)
    yield "spr_light_temple_glow", light(spokes, mix(VIOLET[3], VIOLET[4], 0.3), 0.72, 0.76, 0.8, 0.76)
    yield "spr_light_bulb_glow", light(halo(lamp, 54), AMBER, 1, 0.95, 0.98, 0.92)
    yield "spr_light_plant_glow", light(halo(lamp, 50), CYAN[3], 0.66, 0.72, 0.78, 0.72)
    yield "spr_fx_bulletDrone_glow", light(halo((64, 64)), COLD, 0.5, 0.55, 0.6, 0.55)
    yield "spr_fx_xplosionMedDisk", light(halo((96, 96)), FIRE[3], 0.8)
    yield "spr_fx_deathLight", light(halo((128, 96)), mix(CRIMSON[3], CRIMSON[4], 0.3), 0.8, 0.7, 0.6, 0.5)
    yield "spr_fx_flashDiskS", light(halo((48, 48)), WARM, 0.65)
    yield "spr_fx_flashDiskXS", light(halo((24, 24)), WARM, 0.55)
    yield "spr_fx_plasmaDiskS", light(halo((36, 36)), CYAN[3], 0.55)
    yield "spr_fx_plasmaDiskXS", light(halo((24, 24)), CYAN[3], 1)
    yield "spr_fx_blitzSparkDisk", light(halo((36, 36)), VIOLET[4], 0.6)
