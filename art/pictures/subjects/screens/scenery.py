"""Skies, moons and skylines for the menus' pictures."""
import numpy as np

from pictures.kit.canvas import (blank, coordinates, dice, ellipse, line, paste, polygon, reduced, shifted, size_of,
                                 smooth_noise, solid)
from pictures.kit.palette import faded


def falloff(size, centre, rx, ry=None):
    """1 at the centre, 0 from the rim outwards."""
    xs, ys = coordinates(size)
    return (1 - np.hypot((xs - centre[0]) / rx, (ys - centre[1]) / (ry or rx))).clip(0, 1)


def veil(picture, field, colour, opacity):
    """Lays light or mist over the picture in a few dithered steps."""
    return paste(picture, reduced(field, [faded(colour, opacity * step / 5) for step in range(6)], dither=0.5))


def add_stars(picture, count, ramp, name):
    luck = dice(name)
    width, height = size_of(picture)
    for star in range(count):
        x, y = luck.randint(1, width - 1), 1 + int(luck.rand() ** 1.6 * height * 0.6)
        if star % 14 == 0:
            picture[y, x - 1:x + 2] = picture[y - 1:y + 2, x] = ramp[0]
        picture[y, x] = ramp[-1 if star % 7 == 0 else star % 2]


def moon(size, centre, radius, ramp):
    """A cratered globe, lit from the upper left."""
    xs, ys = coordinates(size)
    nx, ny = (xs - centre[0]) / radius, (ys - centre[1]) / radius
    nz = np.sqrt((1 - nx * nx - ny * ny).clip(0))
    seas = smooth_noise(size, radius / 2.6, "seas") * 0.65 + smooth_noise(size, radius / 8, "shores") * 0.35
    light = 0.47 - 0.3 * nx - 0.32 * ny + 0.16 * nz - 0.13 * (seas > 0.53)
    luck = dice("craters")
    for _ in range(int(radius * 0.6)):
        spot, across = centre + luck.uniform(-0.9, 0.9, 2) * radius, 1.4 + luck.rand() ** 3 * radius / 6
        bowl = ellipse(size, spot, across, across * 0.85)
        light += 0.13 * (shifted(bowl, 1, 1) & ~bowl) - 0.07 * bowl - 0.12 * (bowl & ~shifted(bowl, 1, 2))
    return reduced(light, ramp, nz > 0, 0.35)


def cloud(size, centre, length, ramp):
    """A long, flat cloud of heaped puffs with a lit upper edge."""
    luck = dice(f"cloud {centre}")
    mask = ellipse(size, centre, length, 1.6)
    for _ in range(length // 4):
        along = luck.uniform(-0.75, 0.75)
        swell = (1 - abs(along)) * luck.uniform(0.4, 1) * length / 9 + 1
        mask |= ellipse(size, (centre[0] + along * length, centre[1] - swell / 2), swell * 3, swell)
    picture = blank(size)
    picture[mask] = ramp[2]
    picture[mask & shifted(mask, 1, 1)] = ramp[1]
    picture[mask & shifted(mask, 4, 3)] = ramp[0]
    return picture


def tower_shape(size, left, width, top, luck):
    """A tower whose roof is stepped, sheared off, spired or fallen in."""
    right, bottom = left + width, size[1]
    step, roof = width // 4, luck.randint(4)
    profile = ([(left, top + 9), (left + step, top + 9), (left + step, top), (right - step, top),
                (right - step, top + 5), (right, top + 5)],
               [(left, top), (left + step, top), (right, top + width - step)],
               [(left, top + 8), (left + step, top + 3), (left + 2 * step, top - width), (right - step, top + 3),
                (right, top + 8)],
               [(left + width * part / 5, top + part // 2 * 3 + luck.randint(7)) for part in range(6)])[roof]
    mast = line(size, [(left + step, top + 9), (left + step, top - luck.randint(9))])
    return polygon(size, [(left, bottom), *profile, (right, bottom)]) | mast


def skyline(size, tops, widths, ramp, lamps, name):
    """A row of towers. `tops` gives the mean roof height at even steps across; the ramp is shade, wall, lit edge."""
    luck = dice(name)
    picture = blank(size)
    xs, ys = coordinates(size)
    left = -luck.randint(widths[0])
    while left < size[0]:
        width = luck.randint(*widths)
        top = int(np.interp(left, np.linspace(0, size[0], len(tops)), tops) + luck.uniform(-1, 1) * widths[1] * 0.7)
        tower = tower_shape(size, left, width, top, luck)
        storey = luck.randint(4, 7)
        picture[tower] = ramp[1]
        picture[tower & ((xs > left + width * 0.66) | ((ys - top) % (storey * 4) == 2))] = ramp[0]
        picture[tower & ~(shifted(tower, 1, 0) & shifted(tower, 0, 1))] = ramp[2]
        windows = shifted(tower, 2, 6) & shifted(tower, -2, 0) & ((xs - left) % 3 == 0) & ((ys - top) % storey < 2)
        awake = luck.rand(size[1] // storey + 2, size[0] // 7 + 1)[((ys - top % storey) // storey).astype(int),
                                                                   (xs // 7).astype(int)]
        picture[windows] = ramp[0]
        picture[windows & (awake > 0.87)] = lamps[luck.randint(len(lamps))]
        left += width + luck.randint(-3, 6)
    return picture


def sunk_in_mist(layer, colour, start, depth):
    """The layer fading into the colour from row `start` downwards."""
    shape = solid(layer)
    return veil(layer, (coordinates(size_of(layer))[1] - start) / depth * shape, colour, 0.85)


def add_rain(picture, count, colour):
    luck = dice("rain")
    size = size_of(picture)
    for opacity, length in ((0.1, 6), (0.2, 12)):
        streaks = blank(size)
        for x, y in luck.randint(0, size, (count // 2, 2)):
            streaks[line(size, [(x, y), (x - length / 3, y + length)])] = faded(colour, opacity)
        paste(picture, streaks)
