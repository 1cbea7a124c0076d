"""What the jointed figures share: bending limbs, bevelled plates, ribbons and facings."""
import numpy as np

from pictures.kit.canvas import limb, mirrored, outlined, paste, placed, size_of


def joint(root, tip, upper, lower, bend):
    """Where a two-boned limb from `root` to `tip` bends: a hanging limb forwards for 1, backwards for -1."""
    reach = np.subtract(tip, root, dtype=float)
    distance = np.hypot(*reach)
    along = min((upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance), distance)
    aside = np.sqrt(max(upper ** 2 - along ** 2, 0)) * bend
    return root + (reach * along + np.array([reach[1], -reach[0]]) * aside) / distance


def part_way(start, end, share):
    return np.add(start, np.subtract(end, start) * share)


def heading(degrees):
    return np.array([np.cos(np.radians(degrees)), -np.sin(np.radians(degrees))])


def ribbon(size, root, degrees, length, sway, phase, radius=1.15):
    """The mask of a cloth that streams from `root`, with a wave running down it; `phase` counts whole waves."""
    mask, point = np.zeros(size[::-1], bool), np.array(root, float)
    for step in range(length):
        share = step / length
        after = point + heading(degrees + sway * (0.35 + share) * np.sin(2 * np.pi * (share * 1.1 - phase)))
        mask |= limb(size, point, after, radius * (1 - 0.45 * share ** 2))
        point = after
    return mask


def paste_inked(picture, part, at=(0, 0)):
    """Lays `part` over `picture` with an outline of its own."""
    return paste(picture, outlined(placed(size_of(picture), part, at)))


def both_facings(pattern, frames):
    """Names frames that face right, and their mirror images, by putting R and L into `pattern`."""
    yield pattern.format("R"), frames
    yield pattern.format("L"), [mirrored(frame) for frame in frames]
