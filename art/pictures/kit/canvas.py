"""Pictures are RGBA arrays indexed [y, x]; masks are boolean arrays. Sizes and points are given as (x, y)."""
import textwrap
import zlib

import numpy as np
from PIL import Image, ImageDraw

from .palette import INK, LETTERS

BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


def dice(name):
    """A random generator that rolls the same for the same name."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def blank(size, colour=(0, 0, 0, 0)):
    return np.full((size[1], size[0], 4), colour, np.uint8)


def size_of(picture):
    return picture.shape[1::-1]


def grid(text, letters=None):
    """A picture drawn as rows of palette letters; `letters` adds to them or overrides them."""
    key = LETTERS | (letters or {})
    rows = textwrap.dedent(text).strip("\n").rstrip().split("\n")
    width = max(map(len, rows))
    return np.array([[key[letter] for letter in row.ljust(width)] for row in rows], np.uint8)


def strip(text, letters=None):
    """The pictures of a grid whose columns are parted by spaces."""
    rows = [row.split() for row in text.strip().splitlines()]
    return [grid("\n".join(column), letters) for column in zip(*rows, strict=True)]


def paste(picture, part, at=(0, 0)):
    """Lays `part` over `picture` in place, its top left corner at `at`."""
    ys, xs = np.nonzero(part[..., 3])
    over = part[ys, xs].astype(float)
    xs, ys = xs + int(np.floor(at[0] + 0.5)), ys + int(np.floor(at[1] + 0.5))
    width, height = size_of(picture)
    inside = (xs >= 0) & (xs < width) & (ys >= 0) & (ys < height)
    xs, ys, over = xs[inside], ys[inside], over[inside]
    under = picture[ys, xs].astype(float)
    showing = under[:, 3:] * (1 - over[:, 3:] / 255)
    alpha = over[:, 3:] + showing
    picture[ys, xs] = np.hstack([(over[:, :3] * over[:, 3:] + under[:, :3] * showing) / alpha, alpha]).round()
    return picture


def centred(picture, part, x, y):
    """Lays `part` with the middle of its top edge at (x, y)."""
    return paste(picture, part, (x - size_of(part)[0] // 2, y))


def placed(size, part, at=(0, 0)):
    """A new picture that holds only `part`."""
    return paste(blank(size), part, at)


def enlarged(array, times=2):
    return array.repeat(times, 0).repeat(times, 1)


def mirrored(picture):
    return picture[:, ::-1].copy()


def shifted(array, dx, dy):
    """A picture or mask moved by whole pixels; what leaves it is lost."""
    height, width = array.shape[:2]
    margin = [(abs(dy),) * 2, (abs(dx),) * 2] + [(0, 0)] * (array.ndim - 2)
    return np.pad(array, margin)[abs(dy) - dy:, abs(dx) - dx:][:height, :width]


def solid(picture):
    return picture[..., 3] > 0


def grown(mask):
    return mask | shifted(mask, 1, 0) | shifted(mask, -1, 0) | shifted(mask, 0, 1) | shifted(mask, 0, -1)


def shrunk(mask):
    return mask & shifted(mask, 1, 0) & shifted(mask, -1, 0) & shifted(mask, 0, 1) & shifted(mask, 0, -1)


def bevelled(mask, shadow, base, light):
    """A shape lit along its upper left edge and shaded along its lower right one."""
    picture = blank(size_of(mask))
    picture[mask] = base
    picture[mask & ~(shifted(mask, 0, -1) & shifted(mask, -1, 0))] = shadow
    picture[mask & ~shifted(mask, 1, 0) & shifted(mask, 0, -1)] = light
    picture[mask & ~shifted(mask, 0, 1)] = light
    return picture


def rounded_off(mask, shadow, base, light):
    """A soft shape, lit and shaded across its diagonal."""
    picture = blank(size_of(mask))
    picture[mask] = base
    picture[mask & ~shifted(mask, -1, -1)] = shadow
    picture[mask & ~shifted(mask, 1, 1)] = light
    return picture


def outlined(picture, colour=INK):
    result = picture.copy()
    result[grown(solid(picture)) & ~solid(picture)] = colour
    return result


def swapped(picture, old, new):
    """The picture with each colour of `old` replaced by its fellow in `new`."""
    result = picture.copy()
    for before, after in zip(old, new):
        result[(picture == before).all(-1)] = after
    return result


def _doubled(picture):
    """Doubles a picture and rounds its stair steps, so that it can be turned without fraying."""
    pixels = np.pad(np.ascontiguousarray(picture).view(np.uint32)[..., 0], 1)
    centre, up, down = pixels[1:-1, 1:-1], pixels[:-2, 1:-1], pixels[2:, 1:-1]
    left, right = pixels[1:-1, :-2], pixels[1:-1, 2:]
    result = enlarged(centre)
    for y, vertical in enumerate((up, down)):
        for x, horizontal in enumerate((left, right)):
            result[y::2, x::2] = np.where((up != down) & (left != right) & (vertical == horizontal), vertical, centre)
    return result[..., None].view(np.uint8)


def paste_turned(picture, part, pivot, at, degrees):
    """Lays `part` over `picture` with its pixel `pivot` on `at`, turned counter-clockwise about it."""
    fine = np.pad(_doubled(_doubled(part)), [(1, 1), (1, 1), (0, 0)])
    xs, ys = coordinates(size_of(picture))
    dx, dy = xs - at[0], ys - at[1]
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    us = np.floor((dx * cos - dy * sin + pivot[0] + 0.5) * 4 + 1e-6).astype(int) + 1
    vs = np.floor((dx * sin + dy * cos + pivot[1] + 0.5) * 4 + 1e-6).astype(int) + 1
    return paste(picture, fine[vs.clip(0, fine.shape[0] - 1), us.clip(0, fine.shape[1] - 1)])


def coordinates(size):
    return np.meshgrid(np.arange(size[0], dtype=float), np.arange(size[1], dtype=float))


def polygon(size, points):
    image = Image.new("1", tuple(size))
    ImageDraw.Draw(image).polygon([(round(x), round(y)) for x, y in points], 1, 1)
    return np.array(image)


def line(size, points):
    image = Image.new("1", tuple(size))
    ImageDraw.Draw(image).line([(round(x), round(y)) for x, y in points], 1)
    return np.array(image)


def ellipse(size, centre, rx, ry=None):
    xs, ys = coordinates(size)
    return ((xs - centre[0]) / rx) ** 2 + ((ys - centre[1]) / (ry or rx)) ** 2 <= 1


def limb(size, start, end, start_radius, end_radius=None):
    """The mask of a rounded stroke that tapers from one radius to the other."""
    xs, ys = coordinates(size)
    dx, dy = end[0] - start[0], end[1] - start[1]
    along = (((xs - start[0]) * dx + (ys - start[1]) * dy) / max(dx * dx + dy * dy, 1e-9)).clip(0, 1)
    radius = start_radius + ((start_radius if end_radius is None else end_radius) - start_radius) * along
    return np.hypot(xs - start[0] - dx * along, ys - start[1] - dy * along) <= radius


def curve(points, samples):
    """Points along the Bézier curve that `points` control."""
    along = np.linspace(0, 1, samples)[:, None]
    points = [np.array(point, float) for point in points]
    while len(points) > 1:
        points = [first + (second - first) * along for first, second in zip(points, points[1:])]
    return points[0]


def sagging(size, start, end, sag):
    """The mask of a cable hung between two points."""
    along = np.linspace(0, 1, 14)
    return line(size, np.linspace(start, end, 14) + np.outer(4 * along * (1 - along), (0, sag)))


def chequer(field):
    """An ordered dither of -0.5 to 0.5, as large as the field."""
    height, width = field.shape
    return np.tile(BAYER, (height // 4 + 1, width // 4 + 1))[:height, :width] - 0.5


def reduced(field, ramp, mask=None, dither=0.0):
    """Turns a field of 0 to 1 into a ramp's colours; `dither` (0 to 1) widens the chequered seam between them."""
    steps = np.floor(field * len(ramp) + chequer(field) * dither).astype(int).clip(0, len(ramp) - 1)
    picture = np.array(ramp, np.uint8)[steps]
    return picture if mask is None else picture * mask[..., None]


def smooth_noise(size, cell, name):
    """A seamless field of 0 to 1 with features about `cell` pixels (a number, or x and y) across."""
    counts = [max(1, round(length / step)) for length, step in zip(size, np.broadcast_to(cell, 2))]
    knots = dice(name).rand(counts[1], counts[0])
    for axis, length, count in ((1, size[0], counts[0]), (0, size[1], counts[1])):
        share, whole = np.modf(np.arange(length) * count / length)
        share = np.expand_dims(share * share * (3 - 2 * share), 1 - axis)
        first, second = (knots.take((whole.astype(int) + step) % count, axis) for step in (0, 1))
        knots = first + (second - first) * share
    return knots
