"""The main menu's diagrams of the default controls."""
import numpy as np

from pictures.kit.canvas import (blank, centred, coordinates, ellipse, grid, limb, line, outlined, paste, polygon,
                                 reduced, shifted)
from pictures.kit.lettering import BOLD, write
from pictures.kit.palette import CRIMSON, CYAN, FIRE, INK, MOSS, NIGHT, STEEL, WHITE, mix
from pictures.subjects.figures.runner import ball, kick
from pictures.subjects.figures.runner_body import body
from pictures.subjects.figures.runner_poses import AIRBORNE, IDLE, RUN

from .panels import border_of, framed, glass
from .selectors import cursor

PAD_SIZE = 500, 86
MOUSE = grid("""
    ...LLL#RRR...
    .LLLLL#RRRRR.
    .LLLL#7#RRRR.
    LLLLL#8#RRRRR
    LLLLL#7#RRRRR
    LLLLLL#RRRRRR
    LLLLLL#RRRRRR
    #############
    9999999999998
    9999999999998
    9999999999988
    8999999999988
    .89999999988.
    .88899998888.
    ...8888888...
""", {"L": CRIMSON[3], "R": STEEL[4]})


def keycap(legend):
    label = write(legend, BOLD, INK)
    width = max(15, label.shape[1] + 10)
    picture = blank((width, 16), STEEL[3])
    picture[:12, 1:-1] = WHITE
    picture[14:] = STEEL[2]
    picture[(0, 0, -1, -1), (0, -1, 0, -1)] = 0
    return paste(picture, label, ((width - label.shape[1] + 1) // 2, 3))


def right_click():
    picture = MOUSE.copy()
    picture[:7] = MOUSE[:7, ::-1]
    return picture


def lens():
    size = 32, 32
    picture = blank(size)
    picture[limb(size, (18, 19), (25, 26), 1.8)] = CRIMSON[3]
    picture[ellipse(size, (13.5, 14.5), 8.6)] = STEEL[4]
    picture[ellipse(size, (13.5, 14.5), 6.6)] = CYAN[1]
    picture[14:16, 10:18] = picture[11:19, 13:15] = CYAN[4]
    return outlined(picture)


def pause_sign():
    picture = blank((32, 32))
    for left in (9, 18):
        picture[9:26, left:left + 5] = STEEL[3]
        picture[9:24, left:left + 4] = STEEL[4]
    return outlined(picture)


def keyboard():
    """A column for each action: the runner doing it, its name and its keys."""
    actions = ((58, body(RUN[4]), "RUN", [keycap("A"), keycap("D")]),
               (66, body(AIRBORNE["jup"]), "JUMP", [keycap("SPACE")]),
               (52, ball(0, (180, 12, 25, 0.4)), "BALL", [keycap("S")]),
               (78, body(IDLE[0]), "STAND/USE", [keycap("W")]),
               (62, kick()[1], "KICK", [keycap("E"), right_click()]),
               (72, cursor(), "AIM/FIRE", [MOUSE]),
               (50, lens(), "ZOOM", [keycap("Z")]),
               (56, pause_sign(), "PAUSE", [keycap("ESC")]))
    picture = glass((500, 78), 1)
    left = 3
    for width, figure, name, keys in actions:
        centre = left + width // 2
        picture[8:70:2, left - 1] = NIGHT[3]
        centred(picture, figure, centre, 5)
        centred(picture, write(name, BOLD), centre, 41)
        row = np.hstack([np.pad(key, ((0, 16 - len(key)), (2, 2), (0, 0))) for key in keys])
        centred(picture, row, centre, 54)
        left += width
    return framed(picture)


def pad_shell():
    ys = coordinates(PAD_SIZE)[1]
    picture = blank(PAD_SIZE)
    half = (polygon(PAD_SIZE, [(250, 22), (230, 22), (224, 19), (208, 21), (200, 40), (216, 64), (250, 62)])
            | limb(PAD_SIZE, (211, 33), (200, 68), 12, 11) | limb(PAD_SIZE, (220, 52), (202, 70), 10, 9))
    shell = half | half[:, ::-1]
    for mask, ramp in ((polygon(PAD_SIZE, [(208, 18), (210, 8), (219, 7), (222, 18)]), CRIMSON[2:4]),
                       (limb(PAD_SIZE, (208, 21), (225, 18), 3.2), STEEL[1:3])):
        paste(picture, outlined(reduced(1 - (ys - 6) / 20, ramp, mask | mask[:, ::-1])))
    face = blank(PAD_SIZE)
    face[shell] = STEEL[2]
    face[shell & shifted(shell, -1, -3)] = STEEL[3]
    face[shell & shifted(shell, -3, -8)] = STEEL[4]
    face[41:43, 245:255] = CYAN[2]
    return paste(picture, outlined(face))


def add_button(picture, centre, radius, ramp):
    picture[ellipse(PAD_SIZE, centre, radius + 1)] = INK
    picture[ellipse(PAD_SIZE, centre, radius)] = ramp[2]
    picture[ellipse(PAD_SIZE, np.subtract(centre, 0.6), radius - 0.9)] = ramp[3]


def gamepad():
    picture = paste(glass(PAD_SIZE, 1), pad_shell())
    for stick in ((217, 35), (266, 51)):
        picture[ellipse(PAD_SIZE, stick, 9.5)] = STEEL[3]
        add_button(picture, stick, 6.5, NIGHT)
        picture[border_of(ellipse(PAD_SIZE, stick, 4.5))] = NIGHT[4]
    picture[ellipse(PAD_SIZE, (233, 51), 9.5)] = STEEL[3]
    picture[49:54, 226:241] = picture[44:59, 231:236] = INK
    picture[50:53, 227:240] = picture[45:58, 232:235] = NIGHT[3]
    for centre, radius, ramp in (((283, 42), 3.4, MOSS), ((276, 35), 3.4, CYAN), ((283, 28), 3.4, STEEL),
                                 ((290, 35), 3.4, STEEL), ((242, 34), 2.3, STEEL), ((257, 34), 2.3, FIRE)):
        add_button(picture, centre, radius, ramp)
    callouts = (("JUMP", "left trigger", [(208, 12), (178, 12)]),
                ("RUN", "stick or d-pad", [(209, 35), (186, 35), (182, 31), (178, 31)]),
                ("BALL", "push down", [(224, 51), (178, 51)]),
                ("STAND/USE", "push up", [(185, 51), (185, 67), (181, 71), (178, 71)]),
                ("FIRE", "right trigger", [(291, 12), (322, 12)]),
                ("KICK", "left button", [(276, 31), (276, 26), (280, 22), (305, 22), (314, 31), (322, 31)]),
                ("JUMP", "bottom button", [(286, 45), (292, 51), (322, 51)]),
                ("AIM", "right stick", [(269, 58), (282, 71), (322, 71)]))
    picture[16:31, 257] = CRIMSON[3]
    centred(picture, write("PAUSE", BOLD), 251, 8)
    for action, control, path in callouts:
        picture[line(PAD_SIZE, path)] = CRIMSON[3]
        x, y = path[-1]
        picture[y - 1:y + 2, x - 1:x + 2] = CRIMSON[3]
        name, detail = write(action, BOLD), write(control, BOLD, mix(CYAN[3], CYAN[4], 0.7))
        if x < PAD_SIZE[0] / 2:
            paste(picture, name, (x - 6 - name.shape[1], y - 3))
            paste(picture, detail, (x - 14 - name.shape[1] - detail.shape[1], y - 3))
        else:
            paste(picture, name, (x + 7, y - 3))
            paste(picture, detail, (x + 44, y - 3))
    return framed(picture)


def draw():
    yield "spr_ui_keys", [keyboard()]
    yield "spr_ui_gamepad", [gamepad()]
