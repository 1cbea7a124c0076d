"""Air and distance for backdrops. All of it runs round the left and right edges without a seam."""
import numpy as np

from .canvas import chequer, coordinates, dice, paste, reduced, size_of, smooth_noise, solid
from .palette import WHITE, blended, mix
from .pen import new_pen


def stepped(field, steps, dither=0.5):
    """A field of 0 to 1 rounded to a few levels, with chequered seams between them."""
    return np.floor(field * steps + 0.5 + chequer(field) * dither).clip(0, steps) / steps


def sky(size, stops, bands=28):
    """Bands of colour that pass through the stops, a map from heights to colours."""
    places = np.interp(coordinates(size)[1], list(stops), np.linspace(0, 1, len(stops)))
    return reduced(places, blended(bands, *stops.values()), dither=0.6)


def tinted(picture, colour, share, steps=10):
    """The picture moved towards a colour by a field of shares; what is clear stays clear."""
    share = stepped(share, steps)[..., None]
    result = picture.copy()
    result[..., :3] = (picture[..., :3] * (1 - share) + np.array(colour[:3]) * share).round()
    return result


def fogged(picture, colour, shares):
    """The picture in fog; `shares` maps heights to its thickness."""
    return tinted(picture, colour, np.interp(coordinates(size_of(picture))[1], list(shares), list(shares.values())))


def glow_field(size, centre, rx, ry=None):
    """1 at the centre, falling to 0 at the radius."""
    xs, ys = coordinates(size)
    dx = (xs - centre[0] + size[0] / 2) % size[0] - size[0] / 2
    return (1 - np.hypot(dx / rx, (ys - centre[1]) / (ry or rx))).clip(0)


def rough_noise(size, cell, name, octaves=3):
    weights = 0.5 ** np.arange(octaves)
    return sum(weight * smooth_noise(size, np.multiply(cell, weight), f"{name}{weight}")
               for weight in weights) / weights.sum()


def rim(mask, dx, dy):
    """The side of a shape that faces light travelling by (dx, dy)."""
    behind = np.roll(mask, dx, 1)[(np.arange(len(mask)) - dy).clip(0, len(mask) - 1)]
    return mask & ~behind


def add_stars(picture, name, count, lowest, colour):
    roll, width = dice(name), picture.shape[1]
    for index in range(count):
        x, y = roll.randint(2, width - 2), 2 + int(roll.rand() ** 1.5 * lowest)
        behind, strength = tuple(picture[y, x].tolist()), roll.uniform(0.2, 0.9) * (1 - y / (lowest + 2))
        if index % 14 == 0:
            picture[y, x - 1:x + 2] = picture[y - 1:y + 2, x] = mix(behind, colour, strength / 2)
        picture[y, x] = mix(behind, colour, strength + 0.1)


def add_streaks(picture, name, top, bottom, body, edge, cover=0.5, light=1):
    """Long thin clouds between two heights, lit from above (`light` 1) or below (-1)."""
    size = size_of(picture)
    band = np.sin(np.pi * ((coordinates(size)[1] - top) / (bottom - top)).clip(0, 1)) ** 0.4
    field = rough_noise(size, (150, 13), name, 4) * band
    for threshold, share in ((1 - cover, 0.4), (1.07 - cover, 0.75)):
        cloud = field > threshold
        picture[:] = tinted(picture, body, cloud * share)
        picture[:] = tinted(picture, edge, rim(cloud, 0, 2 * light) * share * 0.6)


def billows(size, puffs, ramp, reach):
    """Heaped cloud or smoke from (x, y, radius) puffs. Light from the upper left sinks `reach` pixels into it."""
    pen, roll = new_pen(size, wrap=True), dice("billows")
    for x, y, radius in puffs:
        pen.disc(x, y, round(radius * 0.85), WHITE)
        for turn in roll.uniform(0, 2 * np.pi, 5):
            pen.disc(x + radius * 0.7 * np.cos(turn), y + radius * 0.6 * np.sin(turn), round(radius * 0.4), WHITE)
    mask = solid(pen.picture)
    light = np.zeros(mask.shape)
    for depth in np.linspace(2, reach, len(ramp) - 1):
        light += rim(mask, round(depth * 0.6), round(depth))
    return reduced((light + 0.5) / len(ramp), ramp, mask)


def layered(*pictures):
    result = pictures[0].copy()
    for picture in pictures[1:]:
        if (picture[..., 3] % 255).any():
            paste(result, picture)
        else:
            result[solid(picture)] = picture[solid(picture)]
    return result
