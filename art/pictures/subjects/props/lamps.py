"""Lamps and glowing plants. The last frame of each is the broken one."""
import numpy as np

from pictures.kit.canvas import blank, centred, grid, line, outlined, paste, placed, shifted, strip
from pictures.kit.fittings import DARK_METAL, fill, pipe, plate
from pictures.kit.palette import CRIMSON, CYAN, INK, MOSS, NIGHT, STEEL

# Glass is drawn in the letters of its light; when the lamp is shot these go dark.
DEAD_GLASS = (dict.fromkeys("Mhws", NIGHT[1]) | dict.fromkeys("Nixt", NIGHT[2]) | dict.fromkeys("Ojy", NIGHT[3])
              | {"*": INK})
WALL_LAMPS = {
    "sewer": """
        .......10.......
        .......65.......
        ......#76#......
        ...####76####...
        ..#8877777666#..
        ..#6655555555#..
        ...#NO6**6ON#1..
        ...#O*6**6*O#1..
        ...#O*6**6*O#1..
        ...#66666555#1..
        ...#NO5OO5ON#1..
        ...#MN5NN5NM#1..
        ..#7777666655#..
        ...##665555##1..
        .....######11...
        ................
    """,
    "temple": """
        .......##.......
        ......#ji#......
        .....#j*ih#.....
        ..#..#j*ih#..#..
        .#4##jj**ih##3#.
        .#4##j***ih##3#.
        .#43#jj**ih#33#.
        .#33##j*ih##32#.
        ..#33#iihh#32#..
        ..#433#ih#332#..
        ...#44333332#...
        ....##3332##....
        .....#4332#.....
        ......#32#......
        ......#32#......
        .......##.......
    """,
    "factory": """
        ....#877766#....
        .....##76##.....
        ......#76#......
        ....###87###....
        ..##99888776##..
        .#998877777665#.
        #98oo55nn55mm65#
        #87777777666655#
        #5#xy******yx#5#
        .#.#xyy**yyx#.#.
        ....#wxxxxw#....
        .....######.....
    """,
    "bulb": """
        .......65.......
        .......65.......
        .......65.......
        ......#87#......
        .....#8876#.....
        .....#onml#.....
        .....#nmml#.....
        .....#NOON#.....
        ....#NO**ON#....
        ...#NO****ON#...
        ...#NO*NN*ON#...
        ...#NO****OM#...
        ....#NOOONM#....
        .....#MNNM#.....
        ......####......
    """,
}
LANTERNS = """
    .......##....... ................ ......####......
    ......#87#...... ...##########... ....##8877##....
    ....##8876##.... ..#9888877776#.. ...#98877766#...
    ..##98877766##.. .#887777776665#. ...#########5#..
    .#988777776665#. .##############. ..#NOO****ON#...
    ..###########5.. .#6NOO****OON5#. .#NO********N#..
    ...#NO*6**ON#... .#6NO******ON5#. .#NO********N#..
    ...#N**6***N#... .#6MNO****ONM5#. .#NO*******ON#..
    ...#N**6***N#... ..#6MNOOOONM5#.. .#MNO*****ONM#..
    ...#MO*6**OM#... ...#66555555#... ..#MNOOOOONM#...
    ....#NO6OON#.... ...#7#.##.#6#... ...#MNNNNNM#....
    ....#877665#.... ....#7#76#6#.... ....#877665#....
    .....##76##..... .....#7766#..... .....##76##.....
"""
PODS = """
    ..xyx.. ..y.. .vv.v
    .xy*yx. .y*x. vu.vu
    xy***yw xy*yw .uu..
    xy**yxw wxyxw .....
    wxyyxwv .wwv. .....
    .wxxwv. ..... .....
    ..vvv.. ..... .....
"""
# Each stalk is a row of points from its root; a pod, large (0) or small (1), sits at the end.
STANDING = (
    [([(8, 31), (6, 22), (9, 14), (8, 7)], 0), ([(8, 30), (11, 24), (12, 19)], 1)],
    [([(7, 31), (9, 21), (10, 13), (9, 6)], 0), ([(7, 29), (4, 21), (3, 15)], 1), ([(8, 31), (12, 25)], 1)],
    [([(8, 31), (8, 22), (5, 15), (5, 9)], 0), ([(8, 23), (12, 15), (12, 6)], 1)],
)
HANGING = (
    [([(7, 0), (9, 4), (8, 10)], 0), ([(6, 0), (3, 5)], 1)],
    [([(7, 0), (5, 4), (5, 9)], 0), ([(9, 0), (11, 5), (12, 12)], 1)],
)
LEAVES = """
    s..........r
    rs...s....rq
    .rs..r...rq.
    .qrs.rq.rrq.
    ..qrrrqrrq..
    ...qrqqqp...
"""


def shot_out(picture):
    """Dark glass with its lower right knocked away."""
    xs, ys = np.meshgrid(*map(np.arange, picture.shape[1::-1]))
    picture[(abs(xs - 8) + abs(ys - 10) + xs % 2 < 4)] = INK
    return paste(picture, grid("8...\n.8.8"), (6, 8))


def street_lamp(lantern, dressing):
    picture = blank((16, 64))
    pipe(picture, (7, 12, 2, 40), STEEL[1:3] + STEEL[3:4])
    pipe(picture, (6, 46, 4, 14), joints=(0,))
    plate(picture, (4, 60, 8, 4), DARK_METAL)
    plate(picture, (6, 18, 4, 2), cut=0)
    if dressing == "banner":
        paste(picture, grid("776667\n.dccb.\n.dceb.\n.deeb.\n.dceb.\n.dccb.\n.dcbb.\n.cb.b.\n.c...."), (10, 22))
    elif dressing == "sign":
        plate(picture, (4, 27, 8, 8), CRIMSON[1:4], 2)
        fill(picture, (5, 30, 6, 2), CRIMSON[4])
    else:
        vine = line((16, 64), [(7.5 + np.sin(y * 0.6) * 2.4, y) for y in range(30, 63)])
        picture[vine] = MOSS[2]
        picture[::4][shifted(vine, -1, 0)[::4]] = MOSS[3]
    return paste(picture, lantern, (0, 1))


def plant(size, stalks, burst=False):
    picture, pods = blank(size), strip(PODS)
    for points, _ in stalks:
        stalk = line(size, points)
        picture[shifted(stalk, 1, 0)] = MOSS[1]
        picture[stalk] = MOSS[2 if burst else 3]
    hanging = stalks[0][0][0][1] == 0
    centred(picture, grid(LEAVES)[:2:-1] if hanging else grid(LEAVES), 8, 0 if hanging else 26)
    for points, kind in stalks:
        centred(picture, pods[2 if burst else kind], points[-1][0], points[-1][1] - (1 if burst else 3 - kind))
    return outlined(picture, CYAN[0])


def draw():
    for name, art in WALL_LAMPS.items():
        lit, dead = (placed((16, 16), grid(art, letters)) for letters in (None, DEAD_GLASS))
        yield f"spr_light_{name}", [lit, shot_out(dead)]
    lamps = [street_lamp(*parts) for parts in zip(strip(LANTERNS), ("banner", "sign", "vine"))]
    yield "spr_light_city1", lamps + [street_lamp(shot_out(strip(LANTERNS, DEAD_GLASS)[0]), "vine")]
    for name, size, looks in (("glowPlant", (16, 32), STANDING), ("plant_top", (16, 16), HANGING)):
        yield f"spr_light_{name}", [plant(size, stalks) for stalks in looks] + [plant(size, looks[0], burst=True)]
