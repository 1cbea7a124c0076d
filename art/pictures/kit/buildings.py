"""Towers for skylines, from far silhouettes to near facades."""
from dataclasses import dataclass

import numpy as np

from .canvas import dice
from .palette import CRIMSON, CYAN, FIRE, FLESH, INK, RUST, VIOLET, mix
from .pen import new_pen


@dataclass(frozen=True)
class Look:
    """How a row of towers appears at its distance."""
    face: tuple
    edge: tuple  # the side that the sky lights
    scale: int  # pixels to a window's width
    lamps: float  # how strongly lights come through the air

    @property
    def shade(self):
        return mix(self.face, INK, 0.1 + 0.05 * self.scale)

    @property
    def trim(self):
        return mix(self.face, self.edge, 0.4)

    def lamp(self, colour, strength=1.0):
        return mix(self.face, colour, self.lamps * strength)


def storey_block(pen, look, x, y, width, height):
    pen.box(x, y, width, height, look.face)
    pen.box(x + width - width // 5, y, width // 5, height, look.shade)
    pen.box(x, y, 1, height, look.trim)
    pen.box(x, y, width, 1, look.edge)
    if look.scale > 1:
        pen.rows(x - 1, y, width + 2, (look.edge, look.trim, look.shade))


def windows(pen, look, roll, x, y, width, bottom):
    """Rows of windows, lit in runs as if by floors that are still lived on."""
    unit, style = look.scale, roll.randint(3)
    pane = ((unit, unit + 1), (2 * unit, unit), (unit, 2 * unit))[style]
    step = pane[0] + (1 if style == 1 else unit // 2 + 1), pane[1] + unit + 1
    colour = (RUST[4], CYAN[3], FIRE[3], RUST[4])[roll.randint(4)]
    lefts = range(x + unit + 1, x + width - width // 5 - pane[0], step[0])
    for floor, top in enumerate(range(y + 3 * unit, bottom, step[1])):
        if unit > 1 and floor % 7 == 6:
            pen.rows(x - 1, top + 1, width + 2, (look.trim, look.face, look.shade))
            continue
        lit, chance = False, 0.35 if roll.rand() < 0.35 else 0.05
        for left in lefts:
            lit = roll.rand() < (0.55 if lit else chance)
            if lit or unit > 1:
                pen.box(left, top, *pane, look.lamp(colour, roll.choice((0.4, 0.7, 1))) if lit else look.shade)


def mast(pen, look, x, y, height):
    pen.box(x, y - height, 1, height, look.trim)
    pen.box(x, y - height // 2, min(2, look.scale), height // 2, look.face)
    pen.box(x - look.scale, y - height * 2 // 3, 2 * look.scale + 1, 1, look.trim)
    pen.dot(x, y - height - 1, look.lamp(CRIMSON[3], 1.4))


def water_tank(pen, look, x, y):
    unit = look.scale
    pen.line([(x, y), (x + unit, y - 3 * unit), (x + 5 * unit, y), (x + 4 * unit, y - 3 * unit), (x, y)], look.face)
    storey_block(pen, look, x, y - 8 * unit, 5 * unit + 1, 5 * unit)
    pen.shape([(x - 1, y - 8 * unit), (x + 2.5 * unit, y - 10 * unit), (x + 5 * unit + 1, y - 8 * unit)], look.trim)


def roof(pen, look, roll, x, y, width):
    unit, kind = look.scale, roll.randint(5)
    if kind == 0:  # setbacks and a spire
        for _ in range(2):
            rise = roll.randint(5, 10) * unit
            x, y, width = x + width // 5, y - rise, width - 2 * (width // 5)
            storey_block(pen, look, x, y, width, rise)
            pen.box(x + 2, y + 2 * unit, width - 4, 1, look.lamp(CYAN[3], 0.6))
            for left in range(x + unit + 1, x + width - unit, 2 * unit):
                pen.box(left, y + 3 * unit, max(1, unit - 1), rise - 4 * unit, look.shade)
        mast(pen, look, x + width // 2, y, 14 * unit)
    elif kind == 1:  # a wedge
        peak = (x + width - 1, y - width // 2)
        pen.shape([(x, y), peak, (peak[0], y)], look.face)
        for left in range(x + 4 * unit, peak[0] - 1, 2 * unit):
            rise = (left - x) // 2 - unit
            pen.box(left, y - rise, 1, rise, look.shade)
        pen.line([(x, y), peak], look.edge)
        mast(pen, look, peak[0] - 1, peak[1] + 1, 7 * unit)
    elif kind == 2:  # shelled down to its girders
        for left in range(x, x + width - 2 * unit, 3 * unit):
            rise = int(roll.randint(2, 9) * unit * (1.6 - (left - x) / width))
            pen.box(left, y - rise, max(1, unit - 1), rise, look.trim)
            pen.box(left, y - rise // 3, 3 * unit, rise // 3 + 3, look.face)
            for level in range(4 * unit, rise, 4 * unit):
                pen.box(left, y - level, 3 * unit, 1, look.face)
    elif kind == 3:  # a ribbed dome
        def meridian(reach):
            return [(x + width * (0.5 + reach * np.cos(turn)), y - 1 - width * 0.35 * np.sin(turn))
                    for turn in np.linspace(0, np.pi / 2, 8)]

        pen.shape(meridian(-0.4) + meridian(0.4)[::-1], look.face)
        for reach, colour in ((0.28, look.shade), (0.1, look.shade), (-0.1, look.trim), (-0.28, look.trim),
                              (-0.4, look.edge)):
            pen.line(meridian(reach), colour)
        mast(pen, look, x + width // 2, y - int(width * 0.35), 6 * unit)
    else:
        water_tank(pen, look, x + 2 * unit, y)
        storey_block(pen, look, x + width // 2, y - 3 * unit, width // 3, 3 * unit)
        mast(pen, look, x + width - 3 * unit, y, 10 * unit)


def signboard(pen, look, roll, x, y):
    """An upright sign in a script that nobody reads any more."""
    colour, count = (VIOLET[3], CYAN[3], FLESH[3])[roll.randint(3)], roll.randint(3, 6)
    pen.panel(x, y, 11, 8 * count + 4, look.lamp(colour, 0.12), look.lamp(colour, 0.5), look.lamp(colour, 0.3))
    for top in range(y + 3, y + 8 * count, 8):
        pen.box(x + 3, top + 2 * roll.randint(3), 5, 1, look.lamp(colour, 1.3))
        for _ in range(2):
            pen.line([(x + 3 + 2 * roll.randint(3), top), (x + 3 + 2 * roll.randint(3), top + 5)],
                     look.lamp(colour, 1.3))


def tower(pen, look, roll, x, y, width, bottom):
    storey_block(pen, look, x, y, width, bottom - y)
    roof(pen, look, roll, x, y, width)
    windows(pen, look, roll, x, y, width, bottom)
    if look.scale > 2:
        pen.box(x, y + 3, 1, bottom - y, look.edge)
        pen.columns(x + width - 7, y + 3, bottom - y, (look.trim, look.face))
        for top in range(y + roll.randint(20, 60), bottom, 190):
            signboard(pen, look, roll, x + roll.choice((-8, width - 3)), top)
            for _ in range(3):
                pen.panel(x + roll.randint(4, width - 20), top + roll.randint(150), 8, 6, look.face, look.edge,
                          look.shade)


def skyline(size, name, look, tops, widths, gaps):
    """A row of towers all round a backdrop, their roofs, widths and gaps each within a range."""
    pen, roll, x = new_pen(size, wrap=True), dice(name), 0
    while x < size[0] - widths[0]:
        width = roll.randint(*widths)
        tower(pen, look, roll, x, roll.randint(*tops), width, size[1])
        x += width + roll.randint(*gaps)
    return pen.picture
