"""The character of each of the eight wall sets: its colours, its masonry and its showpiece."""
from dataclasses import dataclass
from typing import Callable

from pictures.kit.canvas import grid
from pictures.kit.palette import CRIMSON, CYAN, FIRE, FLESH, INK, MOSS, NIGHT, RUST, STEEL, VIOLET, blended, mix
from pictures.kit.tiles import courses, plates


@dataclass(frozen=True)
class WallSet:
    build: str  # "metal", "masonry", "rock" or "timber"
    face: tuple
    highlight: tuple
    layouts: tuple  # ways to divide a cell into pieces; the first is the commonest; rock has none
    glow: tuple
    paint: tuple  # of pipes and bands
    showpiece: Callable  # draws on 32x48 pixels of wall

    @property
    def shades(self):
        """Seven, darkest first; the wall's face is the fourth."""
        return (*(mix(INK, self.face, share) for share in (0.2, 0.48, 0.76)), *blended(4, self.face, self.highlight))

    def painted(self, shade):
        return mix(self.shades[shade], self.paint, 0.06 * shade)

    def lit(self, share):
        """The wall in the light of its own lamps."""
        return blended(11, self.shades[1], self.glow[1], self.glow[2], self.glow[3])[round(share * 10)]


def specimen_tank(pen, wall):
    s = wall.shades
    pen.box(4, 6, 24, 36, s[0])
    pen.columns(5, 7, 34, [wall.lit(share / 10) for share in (2, 3, 7, 4, 4, 5, *[5] * 9, 4, 4, 4, 3, 3, 2, 2)])
    pen.stamp(grid("""
        ......1.....
        ......1.....
        ....1111....
        ...122111...
        ..12211111..
        ..11111111..
        ..1x111111..
        ...1111111..
        .....11111..
        ..1.1121111.
        ..111121111.
        .....121111.
        ...11111111.
        ..121111111.
        ..11.11111..
        ..11..111...
        ...1...11...
        ...11...1...
        ........1...
        ......11....
        .....1......
    """, {"1": wall.lit(0.1), "2": wall.lit(0.3)}), 10, 11)
    pen.line([(16, 7), (16, 11)], wall.lit(0.1))
    for x, y in ((9, 33), (10, 27), (23, 14), (22, 20), (24, 35)):
        pen.dot(x, y, wall.lit(0.9))
    for y in (1, 40):
        pen.box(1, y, 30, 8, s[0])
        pen.panel(2, y, 28, 7, s[4], s[6], s[2])
        pen.box(5, y + 3, 12, 1, s[1])
        pen.box(23, y + 2, 3, 2, wall.lit(0.9))


def neon_sign(pen, wall):
    s = wall.shades
    for y in (8, 38):
        pen.rows(0, y, 32, (s[5], s[1]))
    pen.panel(5, 1, 22, 46, wall.shades[0], s[5], s[1])
    strokes = ([(10, 8), (21, 8), (18, 15), (12, 17)], [(15, 5), (15, 12)], [(10, 21), (10, 28), (21, 28), (21, 21)],
               [(15, 20), (15, 25)], [(10, 33), (21, 33), (11, 42), (21, 42)], [(11, 37), (20, 38)])
    for colour, width in ((VIOLET[0], 5), (VIOLET[1], 3), (VIOLET[3], 1)):
        for stroke in strokes:
            pen.line(stroke, colour, width)


def furnace(pen, wall):
    s = wall.shades
    pen.columns(10, 0, 12, [s[shade] for shade in (0, 4, 6, 5, 5, 4, 4, 4, 3, 3, 2, 0)])
    pen.shape([(8, 9), (23, 9), (31, 17), (31, 47), (0, 47), (0, 17)], s[0])
    pen.shape([(9, 10), (22, 10), (29, 17), (2, 17)], s[5])
    pen.panel(1, 18, 30, 30, s[4], s[6], s[2])
    pen.oval(6, 23, 20, 14, s[0])
    pen.box(6, 30, 20, 11, s[0])
    for inset, share in enumerate((0.3, 0.5, 0.7, 1)):
        pen.oval(7 + inset, 24 + 3 * inset, 18 - 2 * inset, 15 - 3 * inset, wall.lit(share))
    for x in range(9, 24, 4):
        pen.box(x, 24, 2, 16, s[0])
    pen.rows(4, 40, 24, (wall.lit(0.5), s[5], s[1]))
    for x in range(4, 30, 4):
        pen.dot(x, 20, s[2])
        pen.dot(x, 45, s[2])


def outfall(pen, wall):
    s = wall.shades
    for x, y, radius, shade in ((16, 15, 14, 0), (16, 14, 13, 6), (17, 15, 12, 4), (16, 15, 10, 2), (16, 15, 9, 0)):
        pen.disc(x, y, radius, s[shade])
    for x in (11, 15, 19):
        pen.columns(x, 7, 15, (s[3], s[1]))
    pen.columns(11, 21, 27, [wall.lit(share / 10) for share in (3, 5, 6, 5, 4, 5, 6, 4, 4, 3)])
    for x, y, length in ((12, 23, 5), (17, 26, 7), (14, 33, 6), (19, 37, 4), (12, 40, 4)):
        pen.box(x, y, 1, length, wall.lit(0.8))
    for x, y, radius in ((8, 48, 3), (23, 48, 4), (13, 47, 4), (18, 48, 3)):
        pen.disc(x, y, radius, wall.lit(0.8))
        pen.disc(x + 1, y + 2, radius, wall.lit(0.5))


def crystals(pen, wall):
    pen.oval(1, 6, 30, 42, wall.shades[2])
    pen.oval(3, 9, 26, 38, wall.shades[1])
    for foot, tip, half in ((12, (5, 18), 3), (21, (27, 22), 3), (16, (17, 5), 5), (9, (3, 34), 2), (21, (23, 32), 3)):
        x, y = tip
        pen.shape([(foot - half, 45), (x - half, y + 6), tip, (x + half, y + 6), (foot + half, 45)], wall.lit(0.3))
        pen.shape([(foot - half, 45), (x - half, y + 6), tip, (foot, 45)], wall.lit(0.5))
        pen.line([(x - half, y + 6), tip, ((x + foot) / 2, (y + 45) / 2)], wall.lit(0.8))
    for x in (4, 19, 11):
        pen.oval(x, 41, 10, 7, wall.shades[5])
        pen.oval(x, 42, 11, 6, wall.shades[3])


def server_rack(pen, wall):
    s = wall.shades
    pen.box(1, 0, 30, 48, s[0])
    pen.panel(2, 1, 28, 47, s[4], s[6], s[2])
    pen.box(4, 3, 24, 43, s[0])
    for index, y in enumerate(range(4, 44, 6)):
        pen.panel(5, y, 22, 5, s[3], s[4], s[2])
        for x in range(7, 17, 2):
            pen.box(x, y + 1, 1, 3, s[1])
        for lamp in range(3):
            pen.dot(20 + 2 * lamp, y + 2, (wall.lit(1), wall.lit(0.3), CYAN[2], s[1])[(index * 3 + lamp * lamp) % 4])
    pen.box(5, 10, 22, 11, wall.lit(0.1))
    pen.line([(6, 16), (11, 16), (13, 12), (16, 19), (18, 15), (25, 15)], wall.lit(0.9))


def idol(pen, wall):
    s = wall.shades
    pen.box(2, 3, 28, 45, s[1])
    pen.panel(4, 6, 24, 34, s[4], s[6], s[2])
    for x, top in ((1, 4), (25, 4), (7, 2), (19, 2), (13, 0)):
        pen.panel(x, top, 6, 10 - top, s[5], s[6], s[1])
    for x in (6, 18):
        pen.rows(x - 1, 14, 10, (s[6], s[5], s[0], s[0], s[1], s[2]))
        pen.rows(x + 2, 17, 4, (wall.lit(1), wall.lit(0.5)))
        pen.box(x + 3, 20, 1, 7, wall.lit(0.3))
    pen.panel(13, 15, 6, 13, s[5], s[6], s[1])
    pen.box(9, 31, 14, 5, s[0])
    for x in range(10, 22, 3):
        pen.box(x, 31, 2, 2, s[6])
    pen.panel(0, 41, 32, 7, s[4], s[6], s[1])
    for x in range(3, 30, 6):
        pen.line([(x, 45), (x, 43), (x + 3, 43), (x + 3, 45)], s[2])


def shelves(pen, wall):
    s = wall.shades
    pen.panel(1, 0, 30, 48, s[5], s[6], s[1])
    for index, y in enumerate((3, 18, 33)):
        pen.rows(4, y, 24, (s[0], s[0], *[s[1]] * 10))
        for slot, x in enumerate(range(5, 24, 5)):
            kind = (index * 3 + slot * 5) % 7
            colour = mix(s[3], (MOSS, CYAN, CRIMSON, RUST)[kind % 4][2], 0.45)
            if kind < 3:
                pen.panel(x, y + 6, 4, 6, colour, mix(colour, STEEL[3], 0.3), s[2])
                pen.box(x + 1, y + 3, 2, 3, colour)
            elif kind < 6:
                pen.columns(x, y + kind - 1, 13 - kind, (colour, colour, s[0], s[6], s[4]))


WALL_SETS = {
    "lab": WallSet("metal", mix(mix(NIGHT[2], NIGHT[3], 0.45), CYAN[1], 0.12), NIGHT[4],
                   (plates("0000", "0000", "0000", "0000"), plates("0000", "0000", "0000", "1111")),
                   CYAN, CYAN[2], specimen_tank),
    "city": WallSet("masonry", mix(NIGHT[2], FLESH[1], 0.2), mix(NIGHT[3], FLESH[2], 0.3), (courses(8, 4, 4),),
                    (RUST[0], RUST[2], RUST[3], RUST[4]), NIGHT[4], neon_sign),
    "fac": WallSet("metal", mix(STEEL[0], STEEL[1], 0.5), mix(STEEL[2], RUST[2], 0.2),
                   (plates("0123", "0123", "0123", "0123"), plates("0123", "0123", "0123", "4444")),
                   FIRE, RUST[3], furnace),
    "sewer": WallSet("masonry", mix(MOSS[1], NIGHT[2], 0.45), mix(MOSS[2], NIGHT[4], 0.6), (courses(8, 4, 4),),
                     MOSS, RUST[2], outfall),
    "soil": WallSet("rock", mix(NIGHT[2], VIOLET[0], 0.1), mix(NIGHT[4], NIGHT[3], 0.35), (),
                    CYAN, RUST[2], crystals),
    "steel": WallSet("metal", mix(NIGHT[2], STEEL[1], 0.2), mix(NIGHT[3], STEEL[2], 0.5),
                     (plates("0000", "0000", "1111", "1111"), plates("0000", "0000", "0000", "0000"),
                      plates("0001", "0001", "2222", "2222")), CRIMSON, CRIMSON[2], server_rack),
    "temple": WallSet("masonry", mix(NIGHT[3], VIOLET[0], 0.4), mix(NIGHT[4], VIOLET[2], 0.25), (courses(16, 8, 8),),
                      VIOLET, VIOLET[3], idol),
    "wood": WallSet("timber", mix(RUST[1], NIGHT[2], 0.6), mix(RUST[2], NIGHT[3], 0.5),
                    (plates("0011", "0011", "0011", "0011"),), FIRE, MOSS[2], shelves),
}
