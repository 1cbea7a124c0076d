"""The weapon station, the guns in its case and the icons of all nine weapons."""
import numpy as np

from pictures.kit.canvas import (blank, centred, coordinates, grid, mirrored, outlined, paste, reduced, size_of, solid,
                                 strip)
from pictures.kit.fittings import DARK_METAL, fill, pipe, plate, recess, rivets, slab, stripes, vent
from pictures.kit.lettering import SMALL, write
from pictures.kit.palette import CRIMSON, CYAN, FIRE, WHITE, faded

STATION = (46, 72)
GUNS = {
    "Nailer": """
        ........88......8.......
        ....9999999999999998....
        988.8dddddddc88888879998
        87778cccccccb75757576776
        8766777777777777776.....
        76...566.7.5NMN5........
        .....566777.NMN.........
        ....566.....NMN.........
        ....555.....666.........
    """,
    "SG": """
        .........8.............99
        .......999999999999999998
        oonn..8877887777777777787
        nnnnnn87557d8888888888898
        nmmmmm7777776666666666676
        mmml..lm.7..onnonnonn...6
        mll...lm77..mlmmlmmll....
        l....lml.................
    """,
    "Prox": """
        .........99998..........
        ....999.9NNNNM7.....998.
        98.988889M5M5L799999987d
        8778777779NNNM788888877c
        87667777786565677777776b
        76..566.78NMMML76666665.
        ....566778L5L5L6..56....
        ...566....77666...56....
        ...555..................
    """,
    "Rox": """
        ..........9998x...........
        98.........66......998....
        987tttttNNtttttttt9887dd..
        877sssssMMssssssss8877edd.
        877rrrrrMMrrrrrrrr8776dccc
        766rrrrrLLrrrrrrrr7766ccb.
        665qqqqqKKqqqqqqqq7665bb..
        65......566.7..56..665....
        ........56677..56.........
        ........555...............
    """,
}
# In the weapons' order: drone, nail, spray, proximity, rocket, plasma, rail, saw, blitz.
ICONS = ("""
    .....ddde..... .............. ...........ON. ......88......
    ....cdd....... N.99.......... ...........NM. ..8...77...8..
    ....cd........ .M98999999*... ......99.N.... ...8.9988.7...
    ....99988..... ..8777777..... ....9988....ON ....998887....
    ...9988877.... ..76.......... 9999888NO.N.NM ...99888776...
    ...98uyx76.... ....N.99...... 888887NO*O.... .8798cddc766..
    ...98uxw76cd.. .....M9899999* 757577NO*ON.ON 88788deed76776
    e..887uu66ddc. ......877777.. 777776MNO...NM ...87cddc66...
    dd.877766..dd. ..99..76...... 66667766..N... ...77766665...
    dddcc666...dd. N.98999999*... 566...66.M..ON ....766655....
    .ddc.......e.. .M8777777..... 566.........NM ...7.6555.6...
    .............. ..76.......... 55........N... ..7...66...6..
    .............. .............. .............. ......66......
""", """
    ..........ded. .......wxxw... .............. .....9...9.... .......j**j...
    ........9dddc. .....wxyyyxw.. ....i...i..... ..9..99.99.... ......j**i....
    .......999dcc. ..v.wxyy**yxw. ...i.h.i.h.... ..999999988..9 .....j**i.....
    ......99987b.. ...wxxy****yx. 98.i.h.i.h.i.. ...9988888888. ....j**i......
    .....99887.... vwwxxyy****yx. 987jjjjjjjj**j ...988766887.. ...j****jji...
    ..dd99887..... ..wwxxyy**yxw. 876i.h.i.h.i.. 99998#MN#877.. ...ijjj**j....
    .ddc9887...... v..vwwxyyyxw.. 76.i.h.i.h.... .9888#LM#87777 ......j*j.....
    ...7877....... ..v..vwxxww... 56..hh..hh.... ..88876687777. .....j*i......
    ..NO77cb...... ........v..... 56............ ..888888777... ....j*i.......
    .MO*N.cb...... ....v......x.. .............. .8888877776... ....ji...h....
    .MNNM.b....... .............. .............. 8..77777.66... ...ji.........
    LMML.......... .......w...... .............. ....77.77..6.. ...i..........
    LL............ .............. .............. ....7...7..... ..............
""")
HINT = """
    ......**......
    .....*yy*.....
    ....*yxxy*....
    ...*yxxxxy*...
    ..*yxxxxxxy*..
    .*yxxxxxxxxy*.
    .wwwwxxxxwwww.
    .....xxxw.....
    .....wwww.....
    ..............
    .....xxxw.....
    ..............
    .....wwww.....
"""
BROWSE = """
    ...e.
    ..ed.
    .edd.
    .ddc.
    ..dc.
    ...c.
"""


def framed(size, art):
    return outlined(centred(blank(size), art, size[0] // 2, (size[1] - size_of(art)[1]) // 2))


def gun(name):
    return outlined(np.pad(grid(GUNS[name]), [(1, 1), (1, 1), (0, 0)]))


def floating(art):
    """A gun bobs in the case while a glint crosses it."""
    xs, ys = coordinates(size_of(art))
    for index in range(9):
        shining = art.copy()
        shining[solid(art) & (art[..., 0] > 60) & (abs(xs + ys - index * 8 + 8) < 2)] = WHITE
        yield centred(blank((32, 32)), shining, 16, 13 + round(np.sin(index * 2 * np.pi / 9) * 1.4))


def cabinet():
    picture = blank(STATION)
    xs, ys = coordinates(STATION)
    plate(picture, (3, 6, 40, 64), DARK_METAL, 2)
    case = slab(picture, (7, 11, 32, 24), 1)
    paste(picture, reduced((ys - 9) / 30 - (abs(xs - 22.5) / 22) ** 2 * 0.6, CYAN[:3], case, 0.8))
    for x in (2, 41):
        pipe(picture, (x, 11, 3, 24), CYAN[1:])
    plate(picture, (1, 1, 44, 10), CRIMSON[1:4], 3)
    recess(picture, (9, 2, 28, 7), CRIMSON[0], CRIMSON[3])
    centred(picture, write("ARMS", SMALL, FIRE[4], 2), 23, 3)
    rivets(picture, (5, 40), (5,), CRIMSON[4], CRIMSON[1])
    plate(picture, (1, 35, 44, 4))
    fill(picture, (13, 34, 20, 1), CYAN[4])
    fill(picture, (15, 36, 16, 1), CYAN[3])
    recess(picture, (13, 41, 20, 20), CYAN[0], cut=1)
    picture[43:60:2, 14:32] = CYAN[1]
    vent(picture, (6, 43, 5, 18))
    for y, colour in ((43, CRIMSON[3]), (48, FIRE[3]), (53, CYAN[3])):
        recess(picture, (36, y, 3, 3), colour)
    plate(picture, (1, 64, 44, 7))
    stripes(picture, (3, 66, 40, 3))
    return picture


def glass():
    """All that is in front of the runner: the case's glints, the icon's corners and a step."""
    picture = blank(STATION)
    xs, ys = coordinates(STATION)
    picture[slab(picture, (7, 12, 32, 22)) & np.isin(xs + ys, (24, 25, 26, 29, 64, 65))] = faded(CYAN[4], 0.25)
    corners = slab(picture, (13, 41, 20, 20)) & ~slab(picture, (14, 42, 18, 18))
    picture[corners & (abs(xs - 22.5) > 6) & (abs(ys - 50.5) > 6)] = faded(CYAN[3], 0.85)
    plate(picture, (10, 70, 26, 3))
    return picture


def draw():
    yield "spr_ent_wpnSpawnBG", [cabinet()]
    yield "spr_ent_wpnSpawnFG", [glass()]
    yield "spr_ent_wpnSpawnFGIc", [framed((16, 16), icon) for row in ICONS for icon in strip(row)]
    yield "spr_ent_wpnPickupArrow_UP", [framed((16, 16), grid(HINT))]
    left = framed((8, 8), grid(BROWSE))
    yield "spr_ent_wpnPickupArrow_LR", [left, mirrored(left)]
    for name in GUNS:
        yield f"spr_lvl_ent_wpnPickup{name}", list(floating(gun(name)))
