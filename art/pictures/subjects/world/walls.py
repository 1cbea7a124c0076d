"""The eight wall sets: one kit of cells, built in each set's character."""
import numpy as np

from pictures.kit.bursts import polar
from pictures.kit.canvas import blank, coordinates, dice, grid, grown, mirrored, paste, shifted, solid, strip, swapped
from pictures.kit.palette import CLEAR, MOSS, WHITE, faded, mix
from pictures.kit.pen import Pen, new_pen
from pictures.kit.tiles import CELL, cell_of, cut, laid_out, relief

from .wall_sets import WALL_SETS

SQUARE = (CELL, CELL)
CRAG = (0, 0, 0, 0, 0, -1, -2, -1, -1, -1, 0, 1, 1, 1, 1, 1)  # how far a rock's edge juts, along one cell
VARIED_CELLS = [(column, row) for row in (0, 1, 2, 4, 5, 6) for column in (5, 6, 7)]

# Small things fixed to a wall, side by side. Digits are the wall's shades; a, b and c its glow, dim to bright.
FITTINGS = """
    ................ ................ ................ ................ ................ ................
    .66666666666665. .......1........ .......1........ ................ ......0.0....... ................
    .60000000000002. ......565....... ...........2.... ..222222222222.. ......0.0....... ................
    .60aaaaaaaaaa02. .....56541...... .....2.c...2.... ..21111bb11114.. ...6666666665... ......2222......
    .60accabbbaaa02. .....0aba0...... ....21cb1....... ..2111b11b1114.. ...64444444420.. ....22566522....
    .60aaaaaaaaaa02. .....0bcb0...... ....1acba1...... ..211b1cc1b114.. ...64222222420.. ...2561111562...
    .60abbbbabbaa02. .....0ccc0...... ..c.1acba1.c.... ..211b1cc1b114.. ...64444444420.. ..251156611561..
    .60aaaaaaaaaa02. .....0bcb0...... ..cb1acba1cb.... ..2111b11b1114.. ...644c4a44620.. ..261561151161..
    .60abbacaaaaa02. .....0aba0...... ..1cb1bba1ba1... ..21111bb11114.. ...64444444620.. ..251611651151..
    .60000000000002. .....55441...... ..1bba1baaba1... ..211a1bb1a114.. ...64111144420.. ..261156511611..
    .64444444c45452. ......111....... ...1ba1aa1a1.... ..211aabbaa114.. ...64444444420.. ...2561111561...
    .52222222222222. ................ ...245545542.... ..211111111114.. ...52222222220.. ....115656115651
    ..11111111111111 ................ ....1111111..... ..444444444444.. ....0000000000.. ......1111.1111.
    ................ ................ ................ ................ .......0........ ................
"""
SCREEN, LANTERN, CRYSTAL, GLYPH, FUSE_BOX, FOSSIL = range(6)
CRACK = """
    ................
    ....1...........
    ....14..........
    .....14.....1...
    .....114...14...
    ......10111.....
    .....1004.......
    ...114.104......
    ..14....14......
    ..1......14.....
    .........114....
    ........14.14...
    ........1...1...
"""
ARROW = """
    ......00......
    ......0d0.....
    ......0dd0....
    0000000dcd0...
    0dddddddccd0..
    0cccccccccdd0.
    0ccccccccccc0.
    0bbbbbbcccb0..
    0000000ccb0...
    ......0cb0....
    ......0b0.....
    ......00......
"""
MOSS_PATCH = """
    ................
    ................
    ....qrr.........
    ..qrrqqr..rr....
    .qrqqpqqrrqqr...
    .qqpqp.pqqpqqq..
    ..p.qp..qp.pqp..
    ....q...q...p...
    ....p...q.......
    ........p..rq...
    ..rq......qqpq..
    ..qp.......p.p..
"""


def letters(wall):
    return {str(digit): shade for digit, shade in enumerate(wall.shades)} | {
        "a": wall.lit(0.2), "b": wall.lit(0.6), "c": wall.lit(0.9)} | {
        letter: mix(wall.shades[2], MOSS[step], 0.5) for step, letter in enumerate("pqr")}


def bedded_stones(wall, roll):
    s, pen = wall.shades, new_pen(SQUARE, wall.shades[3])
    for width in sorted(roll.choice((3, 4, 5, 7, 9, 12), roll.randint(1, 4))) if roll else (4,):
        height = width * 2 // 3
        x, y = (roll.randint(CELL - width + 1), roll.randint(CELL - height - 1)) if roll else (3, 9)
        pen.oval(x, y + 2, width, height, s[2])
        pen.oval(x, y, width, height, mix(s[3], s[4], 0.9))
        pen.oval(x + 1, y + 1, width - 1, height, mix(s[3], s[4], 0.3))
    return pen.picture


def surface(wall, roll=None):
    """One cell of wall; with dice, a few of its pieces differ."""
    if wall.build == "rock":
        return bedded_stones(wall, roll)
    s = wall.shades
    pieces = wall.layouts[roll.randint(len(wall.layouts)) if roll and roll.rand() < 0.5 else 0]
    joints, lit = relief(pieces, framed=wall.build == "metal")
    picture = blank(SQUARE, s[3])
    picture[lit] = mix(s[3], s[4], 0.6)
    for piece in np.unique(pieces) if roll else ():
        within = pieces == piece
        whole = wall.build == "metal" or not (within[:, 0] & within[:, -1] | within[0] & within[-1]).any()
        if whole and wall.build != "timber" and roll.rand() < 0.3:
            picture[within & ~lit] = mix(s[3], s[roll.choice((2, 4))], 0.25 if wall.build == "metal" else 0.55)
    picture[joints] = s[1] if wall.build == "timber" else s[2]
    pen = Pen(picture)
    if wall.build == "timber":
        for x in (0, 8):
            pen.box(x, 0, 1, CELL, mix(s[3], s[4], 0.6))
            pen.box(x + (roll.randint(2, 6) if roll else 3), roll.randint(8) if roll else 4, 1, 7, s[2])
    if roll and roll.rand() < 0.3:
        add_wear(pen, wall, roll)
    return pen.picture


def add_wear(pen, wall, roll):
    s, x, y = wall.shades, roll.randint(2, 10), roll.randint(2, 11)
    if wall.build == "metal":
        for corner in ((2, 2), (12, 2), (2, 12), (12, 12)):
            pen.columns(*corner, 1, (s[4], s[2]))
    elif wall.build == "timber":
        pen.rows(x // 6 * 8, y, 7, (s[1], s[4]))
        pen.dot(x // 6 * 8 + 3, y + 3, s[5])
    else:
        pen.line([(x, y), (x + 1, y + 1), (x + 3, y + 1), (x + 4, y + 3)], s[2])


def ground(wall, columns=1, rows=1):
    return np.tile(surface(wall), (rows, columns, 1))


def shadowed(picture, wall, share):
    """The picture sunk towards the wall's darkest shade by a number or a field."""
    share = np.asarray(share, float)[..., None]
    return (picture * (1 - share) + np.array(wall.shades[0]) * share).round().astype(np.uint8)


def mounted(wall, part):
    """A part on the wall, with its shadow. Parts that run on into the next cell go on casting it there."""
    height, width = part.shape[:2]
    shadow = shifted(np.pad(solid(part), 2, "edge"), 1, 2)[2:-2, 2:-2]
    return paste(shadowed(ground(wall, width // CELL, height // CELL), wall, 0.45 * shadow), part)


def inset(wall, margin, corner):
    """How far each pixel of 3x3 cells lies inside a frame, and whether it is on the frame's upper left."""
    xs, ys = coordinates((48, 48))
    across, down = np.minimum(xs, 47 - xs) - margin, np.minimum(ys, 47 - ys) - margin
    depth = np.minimum(across, down)
    if wall.build == "rock":
        depth = np.where((across < 11) & (down < 11), 11 - np.hypot(11 - across, 11 - down), depth)
        depth += np.array(CRAG)[np.where(across < down, ys, xs).astype(int) % CELL]
    elif corner and wall.build == "masonry":
        depth = np.where((across < 14) & (ys - margin < 14), 14 - np.hypot(14 - across, 14 - down), depth)
    elif corner and wall.build == "metal":
        depth = np.minimum(depth, across + down - 4)
    upper_left = np.where(across < down, xs < 24, ys < 24)
    return np.floor(depth + 0.5), upper_left, np.where(across < down, ys, xs)


def framed(wall, picture, frame, light, dark):
    """Lays rings of shades inwards from a frame's outer edge; masonry gets joints and metal rivets."""
    depth, upper_left, along = frame
    for ring, shades in enumerate(zip(light, dark)):
        for side, shade in zip((upper_left, ~upper_left), shades):
            picture[(depth == ring) & side] = wall.shades[shade]
    if wall.build == "masonry":
        picture[(depth > 0) & (depth < len(light)) & (along % 8 == 7)] = wall.shades[2]
    elif wall.build != "rock":
        picture[(depth == 2) & (along % 8 == 4)] = wall.shades[2]
    return picture


def block(wall):
    frame = inset(wall, wall.build == "rock", corner=False)
    rings = ((0, 5, 4), (0, 2, 2)) if wall.build == "rock" else ((0, 6, 5, 4, 1), (0, 2, 4, 4, 2))
    return cut(framed(wall, ground(wall, 3, 3), frame, *rings) * (frame[0] >= 0)[..., None], "789 456 123")


def opening(wall, inside, characters):
    frame = inset(wall, 1, corner=True)
    rings = ((2, 1, 1, 0), (3, 4, 5, 5)) if wall.build == "rock" else ((2, 6, 4, 4, 0), (1, 3, 4, 5, 6))
    picture = np.where((frame[0] >= len(rings[0]))[..., None], inside, ground(wall, 3, 3))
    return cut(framed(wall, picture, frame, *rings), characters)


def glazing(wall):
    pen = new_pen(SQUARE)
    if wall.build == "metal":
        pen.box(0, 0, 16, 16, faded(wall.shades[6], 0.14))
        pen.line([(0, 15), (15, 0)], faded(wall.shades[6], 0.3), 2)
    elif wall.build != "rock":
        pen.columns(7, 0, 16, (wall.shades[4], wall.shades[1]))
        if wall.build == "timber":
            pen.rows(0, 7, 16, (wall.shades[4], wall.shades[1]))
    return np.tile(pen.picture, (3, 3, 1))


def pipe(wall, sides):
    """A pipe that leaves its cell by these sides, shaded by each pixel's offset from its axis."""
    xs, ys = (axis - 7.5 for axis in coordinates(SQUARE))
    if wall.build == "rock":
        xs, ys = xs + 1.4 * np.sin(ys * np.pi / 7.5), ys + 1.4 * np.sin(xs * np.pi / 7.5)
    if len(sides) == 2 and sides not in ("NS", "EW"):
        dx, dy = xs - (8 if "E" in sides else -8), ys - (8 if "S" in sides else -8)
        offset = (np.hypot(dx, dy) - 8) * (1 if sides == "NW" else -1 if sides == "SE" else np.sign(dx + dy + 0.1))
    else:
        upright = np.where(("N" in sides) & (ys < 0) | ("S" in sides) & (ys >= 0), xs, 99)
        offset = np.where(("E" in sides) & (abs(ys) <= abs(upright)), ys, upright)
    profile = [wall.painted(int(shade)) for shade in ("15420" if wall.build == "rock" else "04654320")]
    if wall is WALL_SETS["temple"]:
        profile = [wall.shades[1], wall.lit(0.2), wall.lit(0.7), wall.lit(0.3), wall.shades[5]]
    steps = np.floor(offset + len(profile) / 2).astype(int)
    pen = Pen(np.array([CLEAR, *profile, CLEAR], np.uint8)[steps.clip(-1, len(profile)) + 1])
    collars = {"N": (3, 0, 10, 3), "S": (3, 13, 10, 3), "W": (0, 3, 3, 10), "E": (13, 3, 3, 10)}
    if len(profile) == 8:
        for side in sides[0].replace("E", "W") if sides in ("NS", "EW") else sides:
            pen.panel(*collars[side], wall.painted(5), wall.painted(6), wall.painted(1))
    return pen.picture


def pipework(wall):
    joins = {"|": "NS", "-": "EW", "r": "SE", "n": "SW", "L": "NE", "J": "NW", "T": "SEW", "+": "NSEW"}
    parts = {character: pipe(wall, sides) for character, sides in joins.items()}
    valve = Pen(parts["-"])
    if wall.build == "rock":
        valve.stamp(fitting(wall, CRYSTAL))
    else:
        for radius, colour in ((6, wall.shades[0]), (5, wall.lit(0.5)), (3, wall.shades[0])):
            valve.disc(9, 8, radius, colour)
        valve.box(8, 4, 2, 8, wall.lit(0.4))
        valve.box(5, 7, 8, 2, wall.lit(0.4))
        valve.box(8, 7, 2, 2, wall.lit(0.8))
    return {character: mounted(wall, part) for character, part in (parts | {"@": valve.picture}).items()}


def pillar(wall):
    s, pen = wall.shades, new_pen((16, 48))
    profile = {"metal": "065122333540", "masonry": "056545443320", "timber": "065545444320", "rock": "145544332210"}
    pen.columns(2, 0, 48, [s[int(shade)] for shade in profile[wall.build]])
    for y in range(0, 48, 16):
        if wall.build == "metal":
            pen.line([(5, y), (10, y + 7), (5, y + 15)], s[5])
        elif wall.build == "masonry":
            pen.rows(3, y + 7, 10, (s[2], s[5]))
        else:
            pen.line([(7, y + 2), (8, y + 6), (8, y + 11)], s[2])
    if wall.build == "rock":
        for y, way in ((0, 1), (47, -1)):
            pen.shape([(0, y), (5, y), (3, y + 9 * way)], s[4])
            pen.shape([(15, y), (11, y), (12, y + 9 * way)], s[2])
    else:
        for x, y, height in ((1, 4, 3), (0, 0, 4), (1, 40, 3), (0, 43, 5)):
            pen.panel(x, y, 16 - 2 * x, height, s[5], s[6], s[1])
    return cut(mounted(wall, pen.picture), "^ I U")


def beam(wall):
    """Let into the wall and shaded from above: a lit top edge would promise a floor."""
    s, pen = wall.shades, new_pen((48, 16))
    profile = {"metal": "1123222234", "masonry": "1123313324", "timber": "1123333324", "rock": "2112222334"}
    pen.rows(1, 3, 46, [s[int(shade)] for shade in profile[wall.build]])
    for x in range(4, 48, 8):
        if wall.build == "metal":
            pen.line([(x - 4, 10), (x, 7), (x + 4, 10)], s[4])
        elif wall.build == "masonry":
            pen.box(x, 9, 2, 3, s[1])
        else:
            pen.box(x - 2, 6 + x % 16 // 4, 5, 1, s[1])
    for x in (0, 46):
        pen.columns(x, 3, 10, (s[1], s[2]))
    return cut(paste(ground(wall, 3), pen.picture), "[=]")


def free_standing(wall):
    s = wall.shades
    truss, fence, brace, pole = (new_pen(SQUARE) for _ in range(4))
    for dy, shade in ((1, 1), (0, 4)):
        truss.line([(2, dy), (13, 7 + dy), (2, 14 + dy)], s[shade])
    for x in (1, 12):
        truss.columns(x, 0, 16, (s[6], s[4], s[1]))
    lying = swapped(truss.picture.swapaxes(0, 1), (s[6], s[4]), (s[3], s[3]))
    for start in range(-16, 32, 8):
        if wall.build == "timber":
            fence.columns(start, 0, 16, (s[5], s[4], s[4], s[4], s[2]))
        else:
            fence.line([(start, 0), (start + 15, 15)], s[2])
            fence.line([(start, 0), (start - 15, 15)], s[4])
    fence.columns(0, 0, 16, (s[5], s[2]))
    for offset, shade in enumerate((6, 4, 4, 1)):
        brace.line([(offset - 1, 15), (14 + offset, 0)], s[shade])
    pole.columns(6, 0, 16, (s[1], s[6], s[4], s[1]))
    pole.panel(5, 6, 6, 3, s[4], s[6], s[1])
    return {"H": truss.picture, "N": lying, "%": fence.picture, "/": brace.picture,
            "`": mirrored(brace.picture), "!": pole.picture}


def fitting(wall, index):
    return strip(FITTINGS, letters(wall))[index]


def small_window(wall, pen, lit):
    s = wall.shades
    top, bottom = (wall.lit(0.7), wall.lit(0.5)) if lit else (s[0], s[1])
    if wall.build == "rock":
        pen.oval(2, 4, 12, 10, s[5])
        pen.oval(2, 3, 12, 10, s[0])
        pen.oval(4, 7, 8, 6, wall.lit(0.3) if lit else s[1])
        pen.oval(6, 9, 4, 4, top)
        return
    pen.panel(2, 1, 12, 13, s[0], s[1], s[4])
    pen.rows(4, 3, 8, [top] * 5 + [bottom] * 5)
    if wall.build == "metal":
        for y in (5, 8, 11):
            pen.box(4, y, 8, 1, s[2])
    else:
        pen.box(8, 3, 1, 10, s[2])
        pen.box(4, 7, 8, 1, s[2])
    pen.rows(1, 13, 14, (s[6], s[4], s[1]))


def single_cells(wall):
    s = wall.shades
    pens = {character: Pen(ground(wall)) for character in "_oviuk~:;*m$<>MV"}
    pens["_"].rows(0, 4, 16, (s[1], wall.painted(2), *[wall.painted(3)] * 3, s[2], wall.painted(2), s[2]))
    for offset, radius, colour in ((0, 8, s[1]), (0, 7, s[6]), (1, 6, s[4]), (0, 5, s[0]), (0, 4, CLEAR)):
        pens["o"].disc(8 + offset, 8 + offset, radius, colour)
    pens["v"].panel(1, 2, 14, 12, s[4], s[5], s[1])
    pens["v"].rows(3, 4, 10, (s[0], s[1], s[5]) * 2 + (s[0], s[1]))
    small_window(wall, pens["i"], lit=True)
    small_window(wall, pens["u"], lit=False)
    pens["k"].stamp(grid(CRACK, letters(wall)))
    pens["*"].stamp(grid(MOSS_PATCH, letters(wall)), 1, 1)
    for y, sag, colour in ((4, 5, s[0]), (3, 5, wall.painted(5)), (3, 2, s[1])):
        pens["~"].cable((0, y), (16, y), sag, colour)
    pens["~"].panel(0, 1, 3, 5, s[5], s[6], s[1])
    pens[":"].columns(4, 0, 16, (s[4], s[0], wall.painted(5), wall.painted(3), s[0], s[5], s[1]))
    pens[":"].panel(3, 6, 9, 3, s[4], s[6], s[1])
    for x, width, length in ((3, 2, 7), (5, 1, 14), (6, 3, 9), (9, 1, 5), (10, 2, 12), (12, 1, 4)):
        pens[";"].stamp(blank((width, length), faded(s[0], 0.35)), x, 0)
    lamp = GLYPH if wall is WALL_SETS["temple"] else {"metal": SCREEN, "rock": CRYSTAL}.get(wall.build, LANTERN)
    pens["m"].stamp(fitting(wall, lamp), 0, 1)
    pens["$"].stamp(fitting(wall, FOSSIL if wall.build == "rock" else FUSE_BOX))
    arrow = grid(ARROW, letters(wall) | {"c": wall.lit(1), "d": mix(wall.lit(1), WHITE, 0.45)})
    pens[">"].stamp(arrow, 1, 2)
    pens["<"].stamp(mirrored(arrow), 1, 2)
    pens["M"].stamp(np.rot90(arrow), 2, 1)
    pens["V"].stamp(arrow.swapaxes(0, 1), 2, 1)
    overhang = np.floor(np.interp(coordinates(SQUARE)[1], (0, 13), (3.9, 0))) / 5
    return {character: pen.picture for character, pen in pens.items()} | {
        "#": ground(wall), "0": shadowed(ground(wall), wall, 0.6), ",": shadowed(ground(wall), wall, overhang)}


def door(wall):
    s, pen = wall.shades, Pen(ground(wall, 2, 2))
    pen.box(2, 0, 28, 32, s[1])
    pen.panel(3, 1, 26, 32, s[5], s[6], s[2])
    pen.box(6, 5, 20, 27, s[0])
    for x in (7, 16):
        pen.panel(x, 7, 9, 26, wall.painted(3), wall.painted(4), s[1])
        pen.panel(x + 2, 22, 5, 8, wall.painted(2), s[1], wall.painted(4))
        pen.box(x + 2, 10, 5, 6, wall.lit(0.2))
    pen.columns(14, 18, 2, (s[6], s[1], s[1], s[6]))
    pen.box(13, 2, 6, 2, wall.lit(0.8))
    return cut(pen.picture, "() {}")


def fan(wall):
    xs, ys = (axis - 15.5 for axis in coordinates((32, 32)))
    radius, turn = np.hypot(xs, ys), np.arctan2(ys, xs) / (2 * np.pi)
    blade = (turn * 5 + radius / 22) % 1
    inside = np.select([blade < 0.14, blade < 0.55], [5, 3], 0) if wall.build == "metal" else np.select(
        [xs % 5 < 1, xs % 5 < 2, ys % 8 < 1], [5, 2, 3], 0)
    lit = xs + ys < 0
    levels = np.select([radius < 3, radius < 11, radius < 12, radius < 13.6, radius < 15],
                       [4 + 2 * lit, inside, 5 - 5 * lit, 4, 2 + 4 * lit], 1)
    return cut(mounted(wall, np.array(wall.shades, np.uint8)[levels] * grown(radius < 14.6)[..., None]), "fF gG")


def cave_mouth(wall):
    """A way deeper into the rock, in rings that darken, under a few stone teeth."""
    s, pen = wall.shades, Pen(ground(wall, 2, 2))
    mouth = np.array([(-15, 0), (-14, 9), (-11, 13), (-11, 20), (-6, 27), (0, 30), (6, 28), (9, 22), (13, 17), (13, 8),
                      (15, 0)]) * (1, -1)
    for scale, shift, shade in ((1, 0, 5), (0.94, -0.5, 2), (0.8, 0, 1), (0.58, 1, 0)):
        pen.shape(mouth * scale + (15.5 + shift, 31), s[shade])
    for x, y, length in ((9, 8, 8), (15, 4, 9), (20, 6, 6)):
        pen.shape([(x - 2, y), (x + 2, y), (x, y + length)], s[3])
        pen.line([(x - 2, y), (x, y + length)], s[5])
    for x, width in ((1, 8), (23, 7), (19, 5)):
        pen.oval(x, 32 - width * 0.6, width, width, s[5])
        pen.oval(x + 1, 33 - width * 0.6, width, width, s[3])
    return pen.picture


def great_shell(wall):
    """A ribbed spiral, half dug out of the rock."""
    radius, angle = polar((32, 32), (15, 14.5))
    turn = angle / (2 * np.pi) % 1
    coil = np.sqrt(radius / 14.5) * 3.6 - 2.6 - turn
    across = coil % 1
    levels = np.select([across < 0.3, (turn * 14 % 1 < 0.25) & (radius > 6)], [1, 3],
                       4 + 2 * (np.cos(angle + 2.3) * (across - 0.65) > 0))
    return mounted(wall, np.array(wall.shades, np.uint8)[levels] * (coil < 0)[..., None])


def burrows(wall):
    s, pen = wall.shades, Pen(ground(wall))
    for x, y, width in ((1, 2, 6), (9, 4, 5), (4, 9, 7), (12, 11, 3)):
        pen.oval(x, y + 1, width, width - 1, s[5])
        pen.oval(x, y, width, width - 1, s[0])
    return pen.picture


def natural_features(wall):
    """What rock has where built walls have a door, a fan and a vent."""
    return cut(cave_mouth(wall), "() {}") | cut(great_shell(wall), "fF gG") | {"v": burrows(wall)}


def showpiece(wall):
    pen = Pen(ground(wall, 2, 3))
    wall.showpiece(pen, wall)
    return cut(pen.picture, "pP bB yY")


def draw():
    for name, wall in WALL_SETS.items():
        cells = opening(wall, glazing(wall), "qwe asd zxc")
        cells |= opening(wall, shadowed(ground(wall, 3, 3), wall, 0.6), "QWE ASD ZXC")
        for kit in (block, pipework, pillar, beam, free_standing, single_cells, door, fan, showpiece):
            cells |= kit(wall)
        if wall.build == "rock":
            cells |= natural_features(wall)
        sheet, roll = laid_out("wall", (128, 256), cells), dice(name)
        for place in VARIED_CELLS[1:]:
            cell_of(sheet, *place)[:] = surface(wall, roll)
        yield f"backgrounds/tiles_wall_{name}", sheet
