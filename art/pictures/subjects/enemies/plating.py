"""Builds machines from bevelled plates, pipes and lamps, back to front. Each piece shades what lies under it."""
import numpy as np

from pictures.kit.canvas import (blank, coordinates, ellipse, grown, limb, line, polygon, shifted, smooth_noise,
                                 swapped)
from pictures.kit.palette import CRIMSON, CYAN, FIRE, INK, NIGHT, RUST, STEEL, mix

# Ramps of seven steps, whose first is as dark as a seam.
IRON = (NIGHT[1], mix(STEEL[0], NIGHT[2], 0.5), STEEL[1], STEEL[2], mix(STEEL[2], STEEL[3], 0.5), STEEL[3], STEEL[4])
OCHRE = (RUST[0], RUST[1], RUST[2], mix(RUST[2], RUST[3], 0.55), RUST[3], RUST[4], FIRE[4])
NAVY = (NIGHT[1], NIGHT[2], NIGHT[3], NIGHT[4], mix(NIGHT[4], STEEL[3], 0.45), STEEL[3], STEEL[4])
SCARLET = (CRIMSON[0], CRIMSON[0], CRIMSON[1], CRIMSON[2], mix(CRIMSON[2], CRIMSON[3], 0.5), CRIMSON[3], CRIMSON[4])
GLASS = (NIGHT[1], CYAN[0], CYAN[1], mix(CYAN[1], CYAN[2], 0.5), CYAN[2], CYAN[3], CYAN[4])
PAINTS = (IRON, OCHRE, NAVY, SCARLET, GLASS)


def box(left, top, right, bottom, chamfer=0):
    return [(left + chamfer, top), (right - chamfer, top), (right, top + chamfer), (right, bottom - chamfer),
            (right - chamfer, bottom), (left + chamfer, bottom), (left, bottom - chamfer), (left, top + chamfer)]


class Hull:
    def __init__(self, size):
        self.size = size
        self.picture = blank(size)
        self.xs, self.ys = coordinates(size)

    @property
    def covered(self):
        return self.picture[..., 3] > 0

    def plate(self, shape, ramp, tone=3):
        """A bevelled plate; `shape` is a mask or a list of corners. A tall one darkens towards its foot."""
        mask = self._mask(shape)
        rows = self.ys[mask]
        steps = np.full(mask.shape, tone)
        if np.ptp(rows) > 6:
            foot = shifted(mask, 0, -max(2, int(np.ptp(rows) / 4)))
            steps[~foot] -= 1
        steps[~shifted(mask, 0, -1) | ~shifted(mask, -1, 0)] = tone - 2
        steps[~shifted(mask, 1, 0)] = tone + 1
        steps[~shifted(mask, 0, 1)] = tone + 1
        steps[~shifted(mask, 0, 1) & ~shifted(mask, 3, 1)] = tone + 2
        self._lay(mask, ramp, steps)

    def pipe(self, start, end, radius, ramp, tone=3, end_radius=None):
        """A cylinder, or with `end_radius` a cone, with flat ends."""
        dx, dy = np.subtract(end, start) / np.hypot(*np.subtract(end, start))
        along = ((self.xs - start[0]) * dx + (self.ys - start[1]) * dy) / np.hypot(*np.subtract(end, start))
        across = ((self.ys - start[1]) * dx - (self.xs - start[0]) * dy) * (1 if dx >= dy else -1)
        across = across / np.interp(along, (0, 1), (radius, end_radius or radius))
        steps = tone + np.array([0, 2, 1, 0, -1, -2])[np.digitize(across, (-0.8, -0.5, -0.15, 0.35, 0.75))]
        self._lay((abs(across) <= 1) & (along > -1e-6) & (along < 1 + 1e-6), ramp, steps)

    def dome(self, centre, radius, ramp, tone=3):
        glint = np.hypot(self.xs - centre[0] + radius * 0.35, self.ys - centre[1] + radius * 0.4) / radius
        self._lay(ellipse(self.size, centre, radius), ramp, tone + 2 - np.digitize(glint, (0.22, 0.55, 0.95, 1.25)))

    def cable(self, points, radius, ramp, tone=3):
        mask = np.any([limb(self.size, *ends, radius) for ends in zip(points, points[1:])], axis=0)
        self._lay(mask, ramp, tone + ~shifted(mask, 1, 1) * 1 - ~shifted(mask, -1, -1))

    def lamp(self, centre, radius, ramp, power=4):
        """A round light in one of the palette's five-step ramps."""
        distance = np.hypot(self.xs - centre[0], self.ys - centre[1]) / radius
        self._lay(distance <= 1, ramp, power - np.digitize(distance, (0.38, 0.7, 0.92)), shadow=False)

    def slit(self, shape, ramp, power=4):
        """A light of any shape, brightest inside."""
        mask = self._mask(shape)
        self._lay(mask, ramp, power - 1 + ~grown(~mask) - ~shifted(mask, 0, -1), shadow=False)

    def recess(self, shape, slats=0):
        """A hollow with a lit lower lip, and a slat on every `slats`-th row."""
        mask = self._mask(shape)
        self.tint(shifted(mask, 0, 1) & ~mask, 1)
        self.picture[mask] = INK
        if slats:
            self.picture[mask & ~grown(~mask) & ((self.ys - self.ys[mask].min()) % slats == 1)] = IRON[2]

    def seam(self, *points):
        mask = line(self.size, points)
        self.tint(mask, -2)
        self.tint(shifted(mask, 1, 1) & ~mask, 1)

    def rivets(self, points):
        mask = np.any([line(self.size, [point, point]) for point in points], axis=0)
        self.tint(mask, 2)
        self.tint(shifted(mask, 0, 1), -2)

    def repaint(self, shape, old, new):
        mask = self._mask(shape)
        self.picture[mask] = swapped(self.picture[mask], old, new)

    def chevrons(self, shape, width=2):
        mask = self._mask(shape) & self.covered
        self.picture[mask] = NIGHT[1]
        self.picture[mask & ((self.xs + self.ys) // width % 2 == 0)] = FIRE[3]

    def weather(self, name, amount=0.25):
        """Grime in short downward streaks."""
        self.tint(smooth_noise(self.size, (2, 11), name) * smooth_noise(self.size, 14, name) > 0.75 - amount, -1)

    def scorch(self, centre, radius):
        ragged = np.hypot(self.xs - centre[0], self.ys - centre[1]) / (0.6 + smooth_noise(self.size, 4, "soot") * 0.7)
        for share in 1, 0.6:
            self.tint(ragged < radius * share, -1)

    def tear(self, shape):
        """Rips a piece away and leaves a bright, bent edge."""
        mask = self._mask(shape)
        self.tint(grown(grown(mask)), 1)
        self.picture[grown(mask) & self.covered] = INK
        self.picture[mask] = 0

    def tint(self, mask, steps):
        """Moves the paint under `mask` up or down its ramp."""
        old = [colour for paint in PAINTS for colour in paint]
        new = [paint[np.clip(step + steps, 0, 6)] for paint in PAINTS for step in range(7)]
        self.picture[mask] = swapped(self.picture[mask], old[::-1], new[::-1])

    def _mask(self, shape):
        return shape if isinstance(shape, np.ndarray) else polygon(self.size, shape)

    def _lay(self, mask, ramp, steps, shadow=True):
        if shadow:
            self.tint(shifted(mask, 1, 2 + (mask.sum() > 400)), -1)
        rim = grown(mask) & ~mask
        self.picture[rim] = np.where(self.covered[rim][:, None], ramp[0], INK)
        self.picture[mask] = np.array(ramp, np.uint8)[steps[mask].clip(0, len(ramp) - 1)]
