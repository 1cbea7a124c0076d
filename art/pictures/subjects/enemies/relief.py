"""Models living things from balls and tubes in shallow relief, and lights them from the upper left."""
import numpy as np

from pictures.kit.canvas import blank, curve, outlined, shifted

LIGHT = np.array([-0.5, -0.65, 0.57])


class Relief:
    def __init__(self, size):
        self.size = size
        self.height = np.full(size[::-1], -np.inf)
        self.shade = np.zeros(size[::-1])
        self.part = np.zeros(size[::-1], int)
        self.ramps = [None]
        self.glowing = [False]

    def ball(self, centre, radii, z, ramp, tone=0.0, glow=False):
        """A ball with one radius or two. `tone` moves it along its ramp; a glowing one is lit from within."""
        self._begin(ramp, glow)
        self._press(centre, np.broadcast_to(radii, 2), z, tone)

    def tube(self, points, radii, z, ramp, tone=0.0, ribs=0, glow=False):
        """A tube along a curve. Radius and z run through the values given; `ribs` is the length of a segment."""
        self._begin(ramp, glow)
        length = np.hypot(*np.diff(curve(points, 16), axis=0).T).sum()
        path = curve(points, int(length * 1.6) + 2)
        travelled = np.append(0, np.hypot(*np.diff(path, axis=0).T).cumsum())
        radii, heights = (np.interp(travelled, np.linspace(0, length, np.size(values)), np.atleast_1d(values))
                          for values in (radii, z))
        if ribs:
            radii = radii * (0.72 + 0.28 * abs(np.sin(np.pi * travelled / ribs)))
        for point, radius, height in zip(path, radii, heights):
            self._press(point, (radius, radius), height, tone)

    def picture(self, outline=True):
        covered = self.part > 0
        height = np.where(covered, self.height + 100, 0)
        overhung = np.any([shifted(height, step, step) - height > step * 1.4 + 1 for step in (1, 2, 3)], axis=0)
        creased = np.any([(shifted(self.part, *side) != self.part) & (shifted(height, *side) > height + 0.7)
                          for side in ((1, 0), (-1, 0), (0, 1), (0, -1))], axis=0)
        dimming = np.maximum(overhung * 0.8, creased * 1.8) * ~np.array(self.glowing)[self.part]
        steps = np.floor(self.shade - dimming).astype(int).clip(0, 4)
        picture = blank(self.size)
        picture[covered] = np.array(self.ramps[1:], np.uint8)[self.part[covered] - 1, steps[covered]]
        return outlined(picture) if outline else picture

    def _begin(self, ramp, glow):
        self.ramps.append(ramp)
        self.glowing.append(glow)

    def _press(self, centre, radii, z, tone):
        (left, right), (top, bottom) = (np.clip([int(middle - radius) - 1, int(middle + radius) + 2], 0, limit)
                                        for middle, radius, limit in zip(centre, radii, self.size))
        window = np.s_[top:bottom, left:right]
        ys, xs = np.mgrid[window]
        nx, ny = (xs - centre[0]) / radii[0], (ys - centre[1]) / radii[1]
        nz = np.sqrt((1 - nx * nx - ny * ny).clip(0))
        height = z + nz * min(radii)
        nearer = (nz > 0) & (height > self.height[window])
        lit = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]
        if self.glowing[-1]:
            shade = 1.2 + 2.6 * nz ** 2 + 0.7 * lit.clip(0) ** 3
        else:
            shade = 1.45 + 1.75 * lit + 1.1 * (lit > 0.965)
        self.height[window][nearer] = height[nearer]
        self.shade[window][nearer] = shade[nearer] + tone
        self.part[window][nearer] = len(self.ramps) - 1
