"""The insides of great halls, seen through haze: the farther a thing stands, the paler and flatter it is."""
from dataclasses import dataclass

import numpy as np

from .canvas import blank, coordinates, smooth_noise
from .palette import INK, mix
from .scenery import tinted


@dataclass(frozen=True)
class Air:
    """The colours of what stands at one distance: 0 is just behind the room, 1 is lost in the haze."""
    haze: tuple
    matter: tuple
    distance: float

    def tone(self, light):
        """From -2, deep shadow, by 0, the plain face, to 3, a lit edge."""
        near = mix(self.matter, INK, -0.25 * light) if light < 0 else mix(self.matter, self.haze, 0.22 * light)
        return mix(near, self.haze, self.distance)

    def lamp(self, colour, strength=1.0):
        return mix(self.tone(0), colour, strength * (1 - 0.65 * self.distance))

    def rounded(self, width):
        """The shades across a cylinder."""
        return [self.tone(round(np.interp(x, np.multiply((0, 0.2, 0.45, 0.85, 1), width - 1), (1, 2.4, 0, -1.4, 0))))
                for x in range(width)]

    def plate(self, pen, x, y, width, height, light=0):
        pen.panel(x, y, width, height, self.tone(light), self.tone(light + 2), self.tone(light - 1))


def hazy(size, haze, glow, name):
    """Bare haze with brighter shafts in it. It repeats in both directions."""
    return tinted(blank(size, haze), glow, 0.3 * smooth_noise(size, (40, 130), name), 20)


def banked(picture, haze, thickest, share):
    """The picture behind a bank of haze that is thickest at one height, and runs round the top and bottom edges."""
    ys = coordinates(picture.shape[1::-1])[1]
    return tinted(picture, haze, share * np.cos(np.pi * (ys - thickest) / len(picture)) ** 4, 16)


def pipe(pen, air, x, y, width, height, joint=32):
    pen.columns(x, y, height, air.rounded(width))
    for top in range(y + joint // 2, y + height - 2, joint):
        pen.columns(x - 1, top, 3, air.rounded(width + 2))
        pen.box(x, top + 3, width, 1, air.tone(-2))


def gantry(pen, air, y, width, bay):
    """A railed walkway on a truss, right across the picture."""
    pen.box(0, y - bay // 2, width, 1, air.tone(0))
    for x in range(0, width, bay):
        pen.box(x, y - bay // 2, 1, bay // 2, air.tone(0))
        pen.line([(x, y + 2), (x + bay / 2, y + 2 + bay * 0.6), (x + bay, y + 2)], air.tone(-1), 1 + bay // 16)
    pen.rows(0, y, width, (air.tone(3), air.tone(0), air.tone(-1)))
    pen.rows(0, y + 2 + bay * 0.6, width, (air.tone(0), air.tone(-1)))


def chain(pen, air, x, top, bottom):
    for y in range(top, bottom, 6):
        pen.panel(x - 1, y, 3, 4, air.tone(2), air.tone(0), air.tone(-1))
        pen.box(x, y + 4, 1, 2, air.tone(-1))
