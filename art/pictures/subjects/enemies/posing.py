"""Small helpers for putting drawn parts together and bending them from frame to frame."""
import numpy as np

from pictures.kit.canvas import blank, grown, limb, outlined, paste, rounded_off, shifted, size_of, solid
from pictures.kit.palette import INK


def assembled(size, *parts):
    """Lays (part, corner) pairs over each other, the first at the back, and outlines what has no outline yet."""
    picture = blank(size)
    for part, corner in parts:
        paste(picture, part, corner)
    picture[grown(solid(picture) & (picture != INK).any(-1)) & ~solid(picture)] = INK
    return picture


def rimmed(part):
    """The part with an outline of its own; it grows by a pixel on every side."""
    return outlined(np.pad(part, [(1, 1), (1, 1), (0, 0)]))


def squashed(part, dx, dy):
    """The part made wider and taller (or less so) by repeating or dropping whole columns and rows."""
    width, height = size_of(part)
    columns = ((np.arange(width + dx) + 0.5) * width / (width + dx)).astype(int)
    rows = ((np.arange(height + dy) + 0.5) * height / (height + dy)).astype(int)
    return part[rows][:, columns]


def swayed(part, offsets):
    """The part with each row moved sideways by its offset."""
    return np.vstack([shifted(row[None], round(offset), 0) for row, offset in zip(part, offsets)])


def wave(frame, frames, lag=0.0):
    return np.sin(2 * np.pi * (frame / frames - lag))


def on_circle(centre, radius, degrees):
    return centre[0] + radius * np.cos(np.radians(degrees)), centre[1] - radius * np.sin(np.radians(degrees))


def stroke(size, joints, radii, colours):
    """A limb through its joints, in `colours` (shadow, body, light)."""
    mask = np.any([limb(size, *ends) for ends in zip(joints, joints[1:], radii, radii[1:])], axis=0)
    return rounded_off(mask, *colours[:3])
