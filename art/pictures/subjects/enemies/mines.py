"""What the machines throw: hover mines, the mechs' lobbed mine and wave, and the jet level's mine with its light."""
import numpy as np

from pictures.kit.canvas import blank, coordinates, ellipse, grid, line, paste, placed
from pictures.kit.palette import ACID, CRIMSON, CYAN, FIRE, STEEL, WHITE
from pictures.subjects.enemies.posing import assembled, on_circle, wave

SIZE = (16, 16)

DOZING = grid("""
    ......JI......
    .J....IH....I.
    .IJ..9998..IH.
    ..I99*99887H..
    ...99988877...
    ..98######76..
    JI8#bbbbbb#7IH
    IH7#bbbbbb#6HG
    ..87######65..
    ...JI#IH#HG...
    ..I87776665H..
    .IH..7665..HG.
""")
HUNTING = grid("""
    ......JI......
    .J...9JI8...I.
    .IJ99*99887IH.
    ..I99988877H..
    ...5#cddc#5...
    ....cdeedc....
    JJI8de**ed7IIH
    IIH7de**ed6HHG
    ....cdeedc....
    ...5#cddc#5...
    ..JI#IH#HG#G..
    .JI87776665HG.
    .I...7665...G.
    ......yx......
""")
THRUST = [grid(rows) for rows in ("yx\nw.", "xy\n.w", "yy\nxx")]
GRENADE = grid("""
    ..NOON..
    .NOONNM.
    NONNNMML
    56666555
    56666555
    NNNMMMLL
    .MMMLLL.
    ..LLLK..
""")
DART = grid("""
    H.####.G
    .#JIIH#.
    #JIIHHG#
    #IH##GF#
    #HGGGF##
    .#GFF##.
    G.####.F
""")
TIPS = ((0, 0), (7, 0), (7, 6), (0, 6))


def dozing(frame):
    """The eye sweeps its slit from side to side."""
    shell = DOZING.copy()
    x = round(6 + 2 * wave(frame, 13))
    shell[6:8, max(x - 1, 4):min(x + 3, 10)] = CRIMSON[3]
    paste(shell, grid("*e\nee"), (x, 6))
    bob = int(wave(frame, 13, 0.25) > 0)
    return paste(assembled(SIZE, (shell, (1, 1 + bob))), THRUST[frame % 3], (7, 13 + bob))


def lobbed(frame):
    shell = GRENADE.copy()
    paste(shell, grid("ed\ndc"), (frame * 2, 3))
    return assembled(SIZE, (grid("98\n76"), (7, 2)), (grid("76\n65"), (7, 12)), (shell, (4, 4)))


def armed(frame):
    picture = blank(SIZE)
    for spike in range(4):
        angle = spike * 90 + frame * 18
        picture[line(SIZE, [(7.5, 7.5), on_circle((7.5, 7.5), 6.4, angle)])] = ACID[3]
    picture[ellipse(SIZE, (7.5, 7.5), 3.6)] = CRIMSON[1]
    picture[ellipse(SIZE, (7.5, 7.5), 1.6 + frame % 2)] = FIRE[4]
    return assembled(SIZE, (picture, (0, 0)), (GRENADE[:3], (4, 2)), (GRENADE[5:], (4, 11)))


def wave_shot(frame):
    size = (32, 32)
    picture = blank(size)

    def crescent(x, height, thickness):
        return ellipse(size, (x - 9, 15.5), 9, height) & ~ellipse(size, (x - 9 - thickness, 15.5), 9, height + 0.5)

    for age in (frame + 4) / 8, frame / 8:
        picture[crescent(18 - 13 * age, 10 - 6 * age, 2.6 - 1.6 * age)] = CYAN[2 if age > 0.4 else 3]
    swell = frame % 2
    for inset, colour in enumerate((*CYAN[2:], STEEL[4])):
        picture[crescent(25.5 - inset * 0.6, 12.5 + swell - inset * 1.6, 7 - inset * 1.5)] = colour
    return picture


def dart(frame):
    """Acid in a black rim, which no colour of the dawn comes near: a spiked ball whose eye wakes and sleeps, while a
    glint runs round its spikes."""
    picture = placed((8, 8), DART)
    if wave(frame, 13) > 0:
        picture[2:4, 3:5] = grid("dc\ncb")
    x, y = TIPS[frame * 4 // 13]
    picture[y, x] = WHITE
    return picture


def glow(frame):
    xs, ys = coordinates((64, 64))
    falloff = (1 - np.hypot(xs - 31.5, ys - 31.5) / (29 + 2.5 * wave(frame, 4, 0.1))).clip(0)
    picture = blank((64, 64), ACID[3])
    picture[..., 3] = falloff ** 1.8 * (225 + 30 * wave(frame, 4, 0.1))
    return picture


def draw():
    yield "spr_enemy_hoverMine_closed", [dozing(frame) for frame in range(13)]
    yield "spr_enemy_hoverMine_open", [assembled(SIZE, (HUNTING, (1, 1)))]
    yield "spr_enemy_mMech_prox_closed", [lobbed(frame) for frame in range(4)]
    yield "spr_enemy_mMech_prox_open", [armed(frame) for frame in range(5)]
    yield "spr_enemy_mMech_wavFly", [wave_shot(frame) for frame in range(4)]
    yield "spr_jl_enemy_hoverMine", [dart(frame) for frame in range(13)]
    yield "spr_jl_enemy_hoverMineGlow", [glow(frame) for frame in range(4)]
