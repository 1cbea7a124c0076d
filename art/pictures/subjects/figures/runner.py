"""The runner with the gun put away: on foot, kicking, rolled up and dying."""
from dataclasses import replace

import numpy as np

from pictures.kit.canvas import (blank, coordinates, dice, enlarged, grid, mirrored, outlined, paste, paste_turned,
                                 placed, reduced, solid, strip, swapped)
from pictures.kit.palette import CRIMSON, CYAN, NIGHT, STEEL, WHITE

from .rig import both_facings, heading, paste_inked
from .runner_body import FRAME, HEADS, body, scarf
from .runner_poses import AIRBORNE, COLLAPSE, IDLE, KICK, RUN, THROW, WALL

KICK_FRAME = (40, 32)
# The sweep of the three frames in which the leg is out. It runs on to the frame's edge, for the kick reaches beyond.
KICK_TRAILS = strip("""
    ...wwxxyy......... .......wwxx....... ..................
    .......xyy**...... ..........xyy..... ............w.....
    ..........y***.... ............xy*... ..............w...
    ...........x****.. .............xy**. ...............xw.
    ............y****. ..............y**. ................x.
    ............x***** .......wwxxy..x*** .................x
    .......wxxyy.***** ...............*** ...........wwx...y
    .............***** ...............*** .................y
    ............x***** ..............x*** .................y
    ............y***** ..............y*** ............wwx..x
    ..........xy*****. ........wwxy.xy**. ................x.
    ..wwxxxyyy******.. ...........xyy*... ..............wx..
    wxxxyyyy******.... .....wwxxxyyy..... ...........ww.....
""")

BALL_CENTRE = (15.5, 25.5)
FALLEN_SCARF = grid("""
    .....ddd....
    dd.dddccdd..
    .ccccb.bcccb
""")


def kick():
    frames = [body(pose, KICK_FRAME) for pose in KICK]
    for frame, trail in enumerate(KICK_TRAILS, 1):
        frames[frame] = paste(placed(KICK_FRAME, trail, (22, 19)), frames[frame])
    return frames


def ball(degrees, flutter):
    """The shell's plates, its crimson band and the visor turn, while the light stays where it is."""
    xs, ys = coordinates(FRAME)
    xs, ys = xs - BALL_CENTRE[0], ys - BALL_CENTRE[1]
    (ax, ay), (bx, by) = heading(degrees), heading(degrees + 90)
    ahead, above = xs * ax + ys * ay, xs * bx + ys * by
    shell = np.hypot(xs, ys) < 5.2
    light = 1.05 - np.hypot(xs + 1.8, ys + 2) / 9
    picture = scarf(FRAME, (12, 23.4), flutter)
    paste(picture, reduced(light, (STEEL[1], STEEL[2], STEEL[3], STEEL[4], STEEL[4]), shell))
    paste(picture, reduced(light, CRIMSON[1:4], shell & (abs(ahead + 2) < 1)))
    picture[shell & (np.hypot(ahead - 3.2, above - 0.5) < 2.9)] = NIGHT[2]
    picture[shell & (np.hypot(ahead - 3.2, above - 0.5) < 2.1)] = CYAN[3]
    picture[shell & (np.hypot(ahead - 3, above - 0.8) < 1.1)] = CYAN[4]
    return outlined(picture)


def dissolving(kneeling, share):
    """The suit breaks into rising motes from the top down."""
    xs, ys = coordinates(FRAME)
    luck = enlarged(dice("dissolving").rand(16, 16))
    gone_for = share * 26 - (ys - 17) - luck * 5
    picture = kneeling * (gone_for < 0)[..., None]
    picture[solid(picture) & (gone_for > -2)] = CYAN[4]
    motes = solid(kneeling) & (gone_for >= 0) & (gone_for < 11) & (xs % 2 + ys % 2 == 0) & (share < 1)
    for y, x in np.argwhere(motes):
        picture[int(y - gone_for[y, x] * (0.8 + luck[y, x])), x] = CYAN[4 - int(gone_for[y, x] / 3)]
    return picture


def death():
    frames = [body(pose) for pose in COLLAPSE]
    flash = blank(FRAME)
    flash[solid(frames[0])] = WHITE
    headless = body(replace(COLLAPSE[-1], head="none"))
    tumble = ((19, 16, -10), (20, 18, -35), (21, 22, -70), (22, 27, -90), (23, 25, -60), (23, 27, -20), (23, 27, 0),
              (23, 27, 0))
    for step, (x, y, degrees) in enumerate(tumble, 1):
        frame = dissolving(headless, step / len(tumble))
        paste_inked(frame, FALLEN_SCARF, (6, min(28, 17 + 2 * step)))
        helmet = paste_turned(blank(FRAME), HEADS["level"], (4, 3), (x, y), degrees)
        if step in (6, 8):
            helmet = swapped(helmet, CYAN[1:], (NIGHT[1], NIGHT[1], NIGHT[2], NIGHT[3]))
        frames.append(paste_inked(frame, helmet))
    return [outlined(flash, CRIMSON[3]), *frames]


def draw():
    moves = {"idle": IDLE, "run": RUN, "throw": THROW} | {name: [pose] for name, pose in AIRBORNE.items()}
    for name, poses in moves.items():
        yield from both_facings("spr_ixla_{}_" + name, [body(pose) for pose in poses])
    yield "spr_ixla_L_wall", [body(WALL[0])]
    yield "spr_ixla_R_wall", [mirrored(body(pose)) for pose in WALL]
    yield from both_facings("spr_ixla_{}_kick", kick())
    yield from both_facings("spr_ixla_ball_{}_idle", [ball(0, (235, 7, 25, 0.4))])
    rolling = [ball(-90 * frame, (178, 10, 36, frame / 4)) for frame in range(4)]
    yield from both_facings("spr_ixla_ball_{}_move", rolling)
    yield "spr_ixla_death", death()
