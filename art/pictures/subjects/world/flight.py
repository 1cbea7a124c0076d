"""The jet's escape: dawn over mountains and the drowned city, with clouds streaming past."""
import numpy as np

from pictures.kit.buildings import Look, skyline
from pictures.kit.canvas import coordinates, dice, reduced, solid
from pictures.kit.palette import CYAN, FLESH, NIGHT, RUST, STEEL, VIOLET, blended, mix
from pictures.kit.scenery import add_stars, add_streaks, billows, fogged, layered, rim, rough_noise, sky

DAWN = mix(FLESH[3], RUST[4], 0.55)
ROSE = mix(FLESH[2], FLESH[3], 0.35)
LILAC = mix(NIGHT[4], VIOLET[2], 0.3)
CLOUD = blended(5, mix(NIGHT[4], LILAC, 0.5), mix(LILAC, FLESH[3], 0.45), FLESH[4])


def cloud_bank(size, name, level, swell, ramp):
    roll, puffs = dice(name), []
    for x in range(0, size[0], 8):
        heap = swell * (1 + np.sin(x * 2 * np.pi / 320 + level) * np.sin(x * 2 * np.pi / 192)) * roll.uniform(0.7, 1)
        puffs += [(x, y, roll.uniform(8, 15)) for y in np.arange(level - heap, level + 24, 9)]
    picture = billows(size, puffs, ramp, 15)
    picture[level + 16:] = ramp[0]
    return picture


def backdrop():
    size = (960, 540)
    picture = sky(size, {0: mix(NIGHT[2], CYAN[0], 0.5), 90: mix(NIGHT[3], CYAN[1], 0.2), 170: LILAC, 235: ROSE,
                         290: DAWN}, 36)
    add_stars(picture, "dawn", 200, 130, STEEL[4])
    add_streaks(picture, "cirrus", 50, 230, mix(LILAC, NIGHT[3], 0.3), ROSE, 0.44, -1)
    return layered(picture, cloud_bank(size, "bank", 280, 36, blended(4, mix(ROSE, DAWN, 0.2), DAWN)),
                   cloud_bank(size, "low bank", 297, 24, blended(4, mix(ROSE, LILAC, 0.2), mix(ROSE, DAWN, 0.6))))


def range_of_mountains(size, name, level, height, face, lit):
    xs, ys = coordinates(size)
    peaks = abs(2 * rough_noise((size[0], 1), (110, 1), name, 5)[0] - 1)
    ridge = level + height * peaks
    mask = ys >= ridge
    slant = np.roll(ridge, -3) - np.roll(ridge, 3)
    wander = ((rough_noise(size, (30, 12), name) - 0.5) * (ys - ridge) * 1.6 + xs).astype(int) % size[0]
    light = 0.45 * ((slant[wander] < 0) & (ys - ridge < 34)) + 0.5 * rim(mask, 0, 1)
    return reduced(light, blended(3, face, lit), mask)


def horizon():
    size = (960, 310)
    mist = mix(LILAC, ROSE, 0.45)
    return layered(fogged(range_of_mountains(size, "far range", 22, 70, mist, mix(ROSE, DAWN, 0.4)), ROSE,
                          {45: 0, 100: 0.7}),
                   fogged(range_of_mountains(size, "near range", 58, 70, LILAC, ROSE), mist, {80: 0, 135: 1}))


def far_towers():
    size = (960, 300)
    look = Look(mix(LILAC, NIGHT[3], 0.35), ROSE, 1, 0.45)
    fog = blended(7, mix(LILAC, ROSE, 0.7), mix(LILAC, NIGHT[4], 0.5), mix(NIGHT[4], NIGHT[3], 0.6))
    banks = [cloud_bank(size, "fog", 200 + 36 * row, 13, fog[2 * row:2 * row + 3][::-1]) for row in range(3)]
    return layered(fogged(skyline(size, "drowned", look, (85, 150), (13, 30), (-2, 20)), fog[1], {130: 0, 205: 0.6}),
                   *banks)


def near_towers():
    size = (960, 257)
    look = Look(mix(NIGHT[2], NIGHT[3], 0.5), mix(LILAC, ROSE, 0.6), 2, 0.55)
    return fogged(skyline(size, "rooftops", look, (115, 215), (34, 62), (8, 60)), NIGHT[4], {190: 0, 257: 0.4})


def cloud(size, name, opacity):
    """Heaped at its head and drawn out into streaks by the wind."""
    roll, (width, height) = dice(name), size
    base, peak, puffs = height * 0.8, roll.uniform(0.3, 0.5), []
    for share in np.linspace(0.09, 0.92, 46):
        bulk = np.interp(share, (0, peak, 0.75, 1), (0.2, 1, 0.35, 0.1))
        radius = 3 + height * 0.2 * bulk * roll.uniform(0.6, 1)
        puffs.append((share * width, base - height * 0.45 * bulk * roll.rand() ** 0.8, radius))
    front = [(x + 4, (y + 2 * base) / 3, radius * 0.8) for x, y, radius in puffs[4:-6:2]]
    picture = layered(billows(size, puffs, CLOUD, height // 3), billows(size, front, CLOUD[:4], height // 6))
    picture[int(base) + 2:] = 0
    for row in range(int(base) - 3, int(base) + 5, 2):
        left, right = int(width * roll.uniform(0.02, 0.3)), int(width * roll.uniform(0.7, 0.99))
        streak = picture[row:row + 2, left:right]
        streak[~solid(streak)] = CLOUD[1 if row < base else 0]
    picture[..., 3] = solid(picture) * round(255 * opacity)
    return picture


def draw():
    yield "backgrounds/bgfac_jetlevel_backdrop", backdrop()
    yield "backgrounds/bgfac_jetlevel_hoizon", horizon()
    yield "backgrounds/bgfac_jetlevel_buildings_dist", far_towers()
    yield "backgrounds/bgfac_jetlevel_buildings_close", near_towers()
    yield "spr_jl_Clouds_L", [cloud((192, 64), f"large cloud {index}", 0.8) for index in range(3)]
    yield "spr_jl_Clouds_M", [cloud((96, 32), f"medium cloud {index}", 0.6) for index in range(4)]
