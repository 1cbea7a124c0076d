"""Brushes for the story's pages. Light comes from the upper left."""
import numpy as np

from pictures.kit.canvas import blank, coordinates, curve, dice, ellipse, limb, paste, reduced, shifted, smooth_noise
from pictures.kit.palette import FIRE, INK, faded

PAGE = WIDTH, HEIGHT = 460, 120
XS, YS = coordinates(PAGE)


def wobble(cell, name):
    """A field of about -1 to 1, with finer detail on top of its large shapes."""
    return sum((smooth_noise(PAGE, np.divide(cell, 2 ** octave), f"{name} {octave}") * 2 - 1) / 2 ** octave
               for octave in range(3)) * 0.8


def distance(centre):
    return np.hypot(XS - centre[0], YS - centre[1])


def stroke(points, first, last):
    """The mask of a smooth curve pulled by `points`, tapering from one radius to the other."""
    path, radii = curve(points, 11), first + (last - first) * np.linspace(0, 1, 11)
    return np.any([limb(PAGE, *ends) for ends in zip(path, path[1:], radii, radii[1:])], 0)


def fill(page, mask, shadow, base, light, rim=1):
    page[mask] = base
    page[mask & ~shifted(mask, -2 * rim, -rim)] = shadow
    page[mask & ~shifted(mask, rim, rim)] = light


def wash(page, mask, colour, alpha):
    paste(page, blank(PAGE, faded(colour, alpha)) * mask[..., None])


def glow(page, centre, radius, colour, strength=0.5):
    rings = [faded(colour, strength * (step / 5) ** 1.6) for step in range(6)]
    paste(page, reduced(1 - distance(centre) / radius, rings, dither=0.6))


def stars(page, count, ramp, floor=HEIGHT):
    luck = dice("stars")
    for index in range(count):
        x, y = luck.randint(2, WIDTH - 2), luck.randint(2, floor - 2)
        if index % 14 == 0:
            page[y, x - 1:x + 2] = page[y - 1:y + 2, x] = ramp[0]
        page[y, x] = ramp[-1] if index % 7 == 0 else ramp[luck.randint(len(ramp) - 1)]


def orb(centre, radius, ramp, name):
    """A mottled moon."""
    across, down = (XS - centre[0]) / radius, (YS - centre[1]) / radius
    bulge = np.sqrt((1 - across ** 2 - down ** 2).clip(0))
    light = 0.3 - 0.5 * across - 0.3 * down + 0.35 * bulge - 0.17 * (wobble((radius * 0.6, radius * 0.3), name) > 0.15)
    return reduced(light, ramp, bulge > 0, dither=0.4)


def puffs(page, blobs, ramp, ragged=0.0, floor=HEIGHT):
    """Billows of cloud, smoke or leaves: each blob is (x, y, radius)."""
    fray = smooth_noise(PAGE, (3, 2), "fray") * ragged
    whole = np.any([distance((x, y)) + fray < radius for x, y, radius in blobs], 0) & (YS < floor)
    for level, colour in enumerate(ramp):
        share = level / len(ramp)
        lit = [distance((x - radius * share * 0.4, y - radius * share * 0.75)) + fray < radius * (1 - share * 0.45)
               for x, y, radius in blobs]
        page[np.any(lit, 0) & whole] = colour


def heap(centre, width, height, name, count=16):
    """Blobs that pile up highest in the middle."""
    luck = dice(name)
    return [(centre[0] + across * width, centre[1] - luck.rand() * height * (1 - across ** 2) * 0.6,
             height * (0.55 - 0.33 * abs(across)) * luck.uniform(0.7, 1.1)) for across in np.linspace(-1, 1, count)]


def cloud(page, centre, width, height, ramp):
    puffs(page, heap(centre, width, height, f"cloud {centre}"), ramp, floor=centre[1] + 2)


def streaks(page, centre, width, shade, underside):
    """Long, thin clouds lit from below by a low sun."""
    luck = dice(f"streaks {centre}")
    mask = np.any([ellipse(PAGE, np.add(centre, (luck.uniform(-0.6, 0.6) * width, row * 2)),
                           width * luck.uniform(0.3, 0.7), luck.uniform(1.4, 2.8)) for row in range(-2, 3)], 0)
    page[mask] = shade
    page[mask & ~shifted(mask, 0, -1)] = underside


def fireball(page, centre, radius):
    luck = dice(f"fireball {centre}")
    blobs = [(np.add(centre, luck.uniform(-0.7, 0.7, 2) * radius), luck.uniform(0.35, 0.6) * radius) for _ in range(14)]
    billow = np.max([1 - distance(at) / size for at, size in blobs], 0)
    paste(page, reduced(billow * 0.6 + 0.75 - distance(centre) / radius * 0.62, FIRE, billow > 0))


def smoke(page, foot, drift, height, ramp, girth=14):
    luck = dice(f"smoke {foot}")
    for share in np.linspace(1, 0, 14):
        radius = 2 + girth * share
        x, y = foot[0] + drift * share ** 2, foot[1] - height * share
        puffs(page, [(x + luck.uniform(-0.7, 0.7) * radius, y + luck.uniform(-2, 2), radius * luck.uniform(0.6, 1))
                     for _ in range(2)], ramp)


def mountain(page, peak, slope, ramp, air, foot):
    """`ramp` runs from gully to sunlit face; the mountain sinks into `air` towards the row `foot`."""
    name = f"mountain {peak}"
    across, down = XS - peak[0], YS - peak[1]
    mask = down > abs(across) * slope + wobble(22, name)[0] * (abs(across) / 3).clip(0, 5)
    spine = wobble(12, name)[:, :1] * down * 0.4 + down * 0.15
    folds = np.sin(np.arctan2(across, down + 8) * 13 + wobble(16, name) * 3.2) > 0.45
    shade = np.where(across < spine, 3 - folds, 1 - folds)
    page[mask] = np.array(ramp)[shade][mask]
    paste(page, reduced((YS - foot) / 26 + 1, [faded(air, step / 5) for step in range(5)], mask, dither=0.7))


def land(page, xs, ys, ramp, name, depth=22):
    """Ground through the given points, brightest along its top; returns the height of each column."""
    top = np.interp(XS[0], xs, ys) + wobble(26, name)[0] * 2
    tufted = YS > top - 2.5 * smooth_noise(PAGE, 1.5, name)[0] ** 3
    light = 0.9 - ((YS - top).clip(0) / depth) ** 0.6 * 0.8 + wobble((30, 4), name) * 0.16
    paste(page, reduced(light, ramp, tufted))
    return top


def fern(page, root, reach, colour):
    for lean in (-1, -0.55, -0.1, 0.4, 0.9):
        for share in np.linspace(0.1, 1, reach // 3):
            x = root[0] + lean * reach * share ** 1.5
            y = root[1] - reach * (1.7 * share - (0.6 + 0.5 * abs(lean)) * share ** 2)
            leaf = reach / 5 * (1.15 - share)
            for side in (-1, 1):
                page[limb(PAGE, (x, y), (x + side * leaf + lean * 2, y + side * lean * leaf - 1), 1, 0.4)] = colour


def framed(page):
    """Rounds the corners off against the black screen."""
    corner = ellipse((12, 12), (5.5, 5.5), 6.2)
    inside = np.pad(corner[:6, :6], ((0, HEIGHT - 6), (0, WIDTH - 6)), constant_values=True)
    inside = inside & inside[::-1] & inside[:, ::-1] & inside[::-1, ::-1]
    return paste(blank(PAGE, INK), page) * inside[..., None]
