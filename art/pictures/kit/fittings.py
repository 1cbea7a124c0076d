"""What built things are put together from. All paint in place; a box is (x, y, width, height)."""
import numpy as np

from .canvas import bevelled, coordinates, grown, paste, reduced, sagging, shifted, size_of
from .palette import FIRE, INK, NIGHT, STEEL

METAL = STEEL[1:4]
DARK_METAL = STEEL[0:3]


def slab(picture, box, cut=0):
    """The mask of a box with its corners cut."""
    xs, ys = coordinates(size_of(picture))
    x, y, width, height = box
    across, down = np.minimum(xs - x, x + width - 1 - xs), np.minimum(ys - y, y + height - 1 - ys)
    return (across >= 0) & (down >= 0) & (across + down >= cut)


def fill(picture, box, colour):
    picture[slab(picture, box)] = colour


def bevel(picture, mask, shades=METAL, outline=INK):
    """A flat outlined shape in three shades (shadow, face, light)."""
    picture[grown(mask)] = outline
    picture[mask] = bevelled(mask, *shades[:3])[mask]


def plate(picture, box, shades=METAL, cut=1):
    bevel(picture, slab(picture, box, cut), shades)


def recess(picture, box, colour=NIGHT[1], lip=STEEL[2], cut=0):
    """A hollow, with a shadow above and a lit lip below."""
    mask = slab(picture, box, cut)
    picture[shifted(mask, 0, 1) | shifted(mask, 1, 0)] = lip
    picture[mask] = INK
    picture[mask & shifted(mask, 1, 1)] = colour


def swell(picture, mask, ramp, depth=3, outline=INK):
    """A rounded outlined shape, whose edge curves away over `depth` pixels."""
    offsets = range(-depth, depth + 1)
    height = np.mean([shifted(mask, dx, 0) for dx in offsets], 0)
    height = np.mean([shifted(height, 0, dy) for dy in offsets], 0)
    down, across = np.gradient(height)
    picture[grown(mask)] = outline
    paste(picture, reduced(0.2 + height * 0.36 + (across * 0.7 + down) * depth * 0.95, ramp, mask))


def pipe(picture, box, ramp=STEEL[:4], joints=()):
    """A pipe along the box's longer side, with a collar at each distance of `joints`."""
    x, y, width, height = box
    xs, ys = coordinates(size_of(picture))
    across = (ys - y + 0.5) / height if width > height else (xs - x + 0.5) / width
    mask = slab(picture, box)
    picture[grown(mask)] = INK
    paste(picture, reduced(np.interp(across, (0, 0.25, 0.5, 1), (0.45, 0.95, 0.6, 0.05)), ramp, mask))
    for far in joints:
        collar = (x + far, y - 1, 3, height + 2) if width > height else (x - 1, y + far, width + 2, 3)
        plate(picture, collar, ramp[-3:], 0)


def stripes(picture, box, colours=(FIRE[3], STEEL[0]), width=3):
    xs, ys = coordinates(size_of(picture))
    paste(picture, reduced((xs + ys) // width % 2, colours, slab(picture, box)))


def vent(picture, box, lip=STEEL[2]):
    x, y, width, height = box
    for row in range(y, y + height - 1, 3):
        fill(picture, (x, row, width, 1), INK)
        fill(picture, (x, row + 1, width, 1), lip)


def rivets(picture, xs, ys, light=STEEL[3], shadow=STEEL[0]):
    for x in xs:
        for y in ys:
            picture[y, x], picture[y + 1, x] = light, shadow


def cable(picture, start, end, sag, shades=STEEL[:2]):
    mask = sagging(size_of(picture), start, end, sag)
    picture[shifted(mask, 0, 1)] = shades[0]
    picture[mask] = shades[1]
