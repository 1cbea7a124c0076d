"""What effects are made of: distances from a centre, billows of smoke, rays and lightning."""
import numpy as np

from .canvas import blank, coordinates, dice, ellipse, line, paste, reduced


def middle(size):
    return (size[0] - 1) / 2, (size[1] - 1) / 2


def polar(size, centre=None):
    """Each pixel's distance from the centre, and its angle in radians, clockwise from the right."""
    xs, ys = coordinates(size)
    x, y = centre or middle(size)
    return np.hypot(xs - x, ys - y), np.arctan2(ys - y, xs - x)


def towards(start, angle, distance):
    return start[0] + np.cos(angle) * distance, start[1] + np.sin(angle) * distance


def braked(time):
    """How far, from 0 to 1, something thrown against drag has come at a time from 0 to 1."""
    return 1 - (1 - time) ** 3


def scattered_angles(count, name):
    """Angles all round the circle, uneven but without clumps."""
    return (np.arange(count) + dice(name).rand(count) * 0.8) * 2 * np.pi / count


def billow(picture, centre, radius, ramp, eaten=0.0, angle=1.0):
    """A ball of smoke lit from the upper left. It is `eaten` (0 to 1) to a crescent on the side of `angle`."""
    size = picture.shape[1::-1]
    mask = ellipse(size, centre, max(radius, 0.1))
    if eaten > 0:
        mask &= ~ellipse(size, towards(centre, angle, -radius * 2 * (1 - eaten)), radius * 1.05)
    distance, _ = polar(size, (centre[0] - radius * 0.35, centre[1] - radius * 0.45))
    return paste(picture, reduced(1.3 - distance / max(radius, 1) * 0.8, ramp, mask))


def ray(size, angle, near, far, width):
    """A sliver pointing away from the middle, thickest near its root."""
    distance, angles = polar(size)
    along, across = distance * np.cos(angles - angle), distance * np.sin(angles - angle)
    return abs(across) < np.interp(along, (near, near + (far - near) * 0.3, far), (0.4, 0.5 + width, 0.4), 0, 0)


def lightning(size, start, end, kinks, sway, name):
    points = np.linspace(start, end, kinks + 2)
    across = np.array([start[1] - end[1], end[0] - start[0]]) / np.hypot(*np.subtract(end, start))
    points[1:-1] += np.outer(dice(name).uniform(0.2, 1, kinks) * (-1) ** np.arange(kinks) * sway, across)
    return line(size, points)


def shock_burst(side, count, ramp, rays, name):
    """A flash that hollows into a ring, tears into arcs and throws rays. The ramp has four colours."""
    size, reach = (side, side), side / 2 - 1
    distance, angles = polar(size)
    lengths = dice(name + " lengths").uniform(0.75, 1, rays)
    tears = (np.sin(angles * 5 + 1) + np.sin(angles * 3) + 2) / 4
    for index in range(count):
        time = (index + 0.6) / count
        picture = blank(size)
        radius = reach * (0.1 + 0.58 * braked(time))
        thickness = radius if index < 2 else 0.6 + reach * 0.42 * (1 - time) ** 3
        ring = (distance <= radius) & (distance >= radius - thickness) & (tears > time * 1.4 - 0.7)
        depth = (radius - distance) / thickness
        paste(picture, reduced(0.5 + depth if index < 2 else 1.3 - depth * 0.7 - time * 0.8, ramp, ring))
        for angle, length in zip(scattered_angles(rays, name), lengths):
            far = reach * length * (0.6 + 0.4 * braked(time))
            if time < length:
                sliver = ray(size, angle, far * (time / length) ** 0.45, far, side / 40 * (1 - time) ** 3)
                picture[sliver] = ramp[3 if time < 0.55 else 2]
        yield picture
