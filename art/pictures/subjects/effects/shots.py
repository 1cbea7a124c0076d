"""What the weapons fire."""
import numpy as np

from pictures.kit.bursts import lightning, polar, towards
from pictures.kit.canvas import blank, coordinates, grid, grown, line, outlined, paste, reduced, strip
from pictures.kit.palette import CRIMSON, CYAN, FIRE, NIGHT, STEEL, VIOLET, WHITE, faded, mix

ARC = mix(VIOLET[3], CYAN[3], 0.35)

ROCKET = """
    ........ ........ ........ ........
    ........ ........ ........ ........
    ..cd.... ..cd.... L.cd.... ..cd....
    .M7999d. MN7999d. .M7999d. .N7999d.
    NO7888de O*7888de NO7888de M*7888de
    .M6777c. MN6777c. .L6777c. LM6777c.
    ..bc.... ..bc.... ..bc.... ..bc....
    ........ ........ ........ ........
"""
MINE = """
    9.NN.8 ..99.. 9.NN.8 ..99..
    .N998. .N99N. .N998. .N99N.
    N9*e8M 99ed88 N9dc8M 99ed88
    N9ed7M 98dd77 N9cb7M 98dd77
    .887L. .M77L. .887L. .M77L.
    8.MM.7 ..77.. 8.MM.7 ..77..
"""
PLASMA = """
    ........ ........ ..v..... ........
    ....ww.. .v..ww.. ....ww.. ...vww..
    .vwwxxw. ...wxyx. v.wwxxw. ..wxxyx.
    vwxxy*yw wwxyy**x .wxxy*yw vwxyy**x
    .vwxy*yw vwxyy**x wwxxy*yw wxxyy**x
    ..vwxxw. ..wwxyx. ...wxxw. v.wwxyx.
    ....ww.. ....ww.. .v..ww.. ....ww..
    ........ ........ ........ ..v.....
"""
NAIL = """
    .N.
    N*N
    .N.
"""
JET_SHOT = """
    ......LMMNNM..
    LLMMMNNOO***N.
    ......LMMNNM..
    ..............
    ...L.LLMMNO*ON
    ..............
    ......LMMNNM..
    LLMMMNNOO***N.
    ......LMMNNM..
"""
SAW = """
    ..*..*.. *..**..9
    ..*999.. .*9999*.
    **96689* .986689.
    .96NM67. *96NM679
    .96ML67. *96ML679
    *9866788 .986678.
    ..9778.. .*97788.
    ..9..8.. 9..98..8
"""
DRONE = """
    ..9998..
    .998887.
    998uu877
    98uyxu76
    98uxwu76
    887uu766
    .777666.
    ..6666..
"""


def drone(count, blades_out):
    """The drone spins three blades on its way out, and comes home with them folded and a light running round."""
    for index in range(count):
        picture = blank((16, 16))
        distance, angle = polar((16, 16))
        sweep = (angle * 3 / (2 * np.pi) - index / count + distance * 0.07) % 1
        if blades_out:
            paste(picture, reduced(sweep * 2 - 1, (CRIMSON[2], CRIMSON[3], STEEL[4]), (sweep > 0.5) & (distance < 7)))
        picture = outlined(paste(picture, grid(DRONE), (4, 4)))
        if not blades_out:
            lap = (angle / (2 * np.pi) - index / count) % 1
            paste(picture, reduced(lap * 2 - 1, CYAN[1:], (lap > 0.5) & (abs(distance - 5.8) < 0.6)))
        yield picture


def electric(mask):
    picture = blank(mask.shape[::-1])
    picture[grown(grown(mask))] = faded(NIGHT[4], 0.4)
    picture[grown(mask)] = faded(ARC, 0.9)
    picture[mask] = WHITE
    return picture


def blitz_spark():
    arms = [lightning((16, 16), (8, 7), towards((8, 7), turn * 1.26, 6), 2, 1.4, f"arm {turn}") for turn in range(5)]
    return electric(np.any(arms, 0))


def blitz_bolt(index):
    picture = electric(lightning((16, 64), (8, 0), (8, 63), 8 + index, 5, f"bolt {index}"))
    picture[lightning((16, 64), (8, 0), (8, 63), 5, 7, f"fork {index}") & (picture[..., 3] < 255)] = ARC
    return picture


def trail(ramp, faintest):
    picture = reduced(np.linspace(0, 1, 12)[:, None], ramp)
    picture[:, 0, 3] = np.linspace(faintest, 1, 12) * 255
    return picture


def rail_coil():
    """A spiral round the rail's line, bright where it passes in front."""
    _, ys = coordinates((6, 128))
    coil = line((6, 128), [(2.5 + 2.6 * np.sin(y * np.pi / 4), y) for y in range(128)])
    picture = blank((6, 128))
    picture[:, 2:4] = faded(VIOLET[2], 0.45)
    return paste(picture, reduced(0.5 + 0.5 * np.cos(ys * np.pi / 4), VIOLET[2:], coil))


def draw():
    yield "spr_fx_Rocket", strip(ROCKET)
    yield "spr_fx_Prox", strip(MINE)
    yield "spr_fx_bullet_plasma", strip(PLASMA)
    yield "spr_fx_bullet_nail", [grid(NAIL)]
    yield "spr_fx_nailerHull", strip("mno nNO")
    yield "spr_fx_bullet_JetShot", [grid(JET_SHOT)]
    yield "spr_fx_bullet_drone_open", list(drone(7, True))
    yield "spr_fx_bullet_drone_closed", list(drone(8, False))
    yield "spr_fx_bullet_saw", strip(SAW) * 5
    yield "spr_fx_blitzSpark", [blitz_spark()]
    yield "spr_fx_bullet_blitz", [blitz_bolt(index) for index in range(5)]
    yield "spr_fx_bullettrail", [trail(FIRE[2:], 0.35)]
    yield "spr_fx_railTrail", [trail((VIOLET[4], WHITE), 0.9)]
    yield "spr_fx_railTrailOver1", [rail_coil()]
    yield "spr_fx_lazerBeam", [grid("cde**edc\n" * 4, {"c": faded(CRIMSON[2], 0.55)})]
