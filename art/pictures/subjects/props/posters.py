"""Billboards, the covers that glitch off them when someone passes, and the blank signs that the game types on."""
import numpy as np

from pictures.kit.bursts import billow, polar
from pictures.kit.canvas import blank, centred, coordinates, dice, ellipse, grid, line, paste, placed, polygon, reduced
from pictures.kit.fittings import DARK_METAL, bevel, cable, fill, pipe, plate, recess, rivets, stripes, swell, vent
from pictures.kit.lettering import BOLD, MENU, SMALL, write
from pictures.kit.palette import CRIMSON, CYAN, FIRE, FLESH, INK, MOSS, NIGHT, RUST, STEEL, VIOLET, mix

BOARD = (128, 96)
SCREEN = (112, 72)
SCREEN_AT = (8, 10)
PAPER = (mix(STEEL[3], RUST[4], 0.3), mix(STEEL[4], RUST[4], 0.45))
GRIN = """
    .##....##.
    .#*....#*.
    .##....###
    ..........
    #........#
    .########.
    .#*#**#*#.
    ..#dddd#..
    ...####...
"""


def caption(picture, text, x, y, colour, face=SMALL, shadow=None, gap=None):
    if shadow:
        centred(picture, write(text, face, shadow, gap), x + 1, y + 1)
    centred(picture, write(text, face, colour, gap), x, y)


def sunburst(centre, shades):
    distance, angle = polar(SCREEN, centre)
    return reduced((np.sin(angle * 12) > 0) * 0.34 + 0.62 - distance / 130, shades, dither=0.4)


def billboard(screen):
    """A steel frame with hoods above and a service ledge below."""
    picture = blank(BOARD)
    cable(picture, (30, 86), (70, 86), 8)
    cable(picture, (52, 86), (100, 86), 5, CRIMSON[:2])
    for x in (18, 106):
        pipe(picture, (x, 84, 4, 11), joints=(7,))
    plate(picture, (2, 5, 124, 82), DARK_METAL, 3)
    recess(picture, (7, 9, 114, 74))
    paste(picture, screen, SCREEN_AT)
    for x in (22, 58, 94):
        plate(picture, (x, 1, 12, 6), cut=2)
        fill(picture, (x + 2, 7, 8, 1), FIRE[4])
    rivets(picture, (4, 123), (12, 34, 56, 78))
    plate(picture, (1, 85, 126, 3))
    for x, length in ((13, 3), (14, 2), (84, 3), (117, 2)):
        fill(picture, (x, 85, 1, length), RUST[2])
    return picture


def drink_advert():
    picture = sunburst((22, 40), (VIOLET[0], VIOLET[1], mix(VIOLET[1], VIOLET[2], 0.5)))
    for x, y, radius in ((7, 30, 2), (38, 27, 1.6), (40, 52, 2.4), (5, 47, 1.4)):
        billow(picture, (x, y), radius, CYAN[2:])
    pipe(picture, (12, 25, 21, 35), CYAN[:4])
    for y in (23, 58):
        plate(picture, (13, y, 19, 3), STEEL[2:])
    swell(picture, ellipse(SCREEN, (22, 41), 8.5, 9), FIRE[2:], 2, CYAN[0])
    centred(picture, grid(GRIN), 22, 37)
    caption(picture, "QUARNEX", 56, 4, FIRE[3], MENU, VIOLET[0])
    caption(picture, "NOW WITH", 77, 26, VIOLET[4], SMALL, VIOLET[0])
    caption(picture, "FEWER", 77, 35, STEEL[4], BOLD, VIOLET[0])
    caption(picture, "RECALLS", 77, 45, STEEL[4], BOLD, VIOLET[0])
    fill(picture, (0, 63, 112, 9), VIOLET[0])
    caption(picture, "ALSO REMOVES PAINT", 56, 65, VIOLET[3])
    return picture


def standby_notice():
    picture = blank(SCREEN, NIGHT[1])
    picture[::2] = NIGHT[2]
    for index, ramp in enumerate((STEEL, FIRE, CYAN, MOSS, VIOLET, CRIMSON, NIGHT)):
        fill(picture, (index * 16, 0, 16, 22), ramp[2])
        fill(picture, (96 - index * 16, 22, 16, 4), ramp[1])
    swell(picture, ellipse(SCREEN, (55.5, 19), 14), STEEL[2:], 3)
    paste(picture, grid("#...#....#...#\n.###......###.\n\n\n......##\n.....#11#\n......##"), (49, 17))
    for text, x, y in (("z", 73, 9), ("Z", 80, 3)):
        caption(picture, text, x, y, STEEL[4], BOLD, INK)
    caption(picture, "PLEASE WAIT", 56, 39, CYAN[3], BOLD, INK)
    caption(picture, "LAST CUSTOMER SEEN", 56, 53, STEEL[3])
    caption(picture, "214 YEARS AGO", 56, 61, FIRE[3])
    return picture


def weapon_advert():
    picture = sunburst((56, 32), CRIMSON[:3])
    for x in (0, 106):
        stripes(picture, (x, 0, 6, 72), (FIRE[2], STEEL[0]), 4)
    for outline, shades in (([(14, 28), (32, 26), (32, 35), (24, 36), (15, 43)], RUST[1:4]),
                            ([(37, 34), (44, 34), (41, 47), (34, 47)], DARK_METAL),
                            ([(52, 34), (61, 34), (63, 47), (54, 47)], FIRE[1:4])):
        bevel(picture, polygon(SCREEN, outline), shades)
    picture[line(SCREEN, [(43, 40), (48, 40), (49, 37)])] = INK
    pipe(picture, (72, 27, 25, 4), STEEL[1:], (22,))
    pipe(picture, (42, 19, 19, 3), STEEL[1:], (0, 17))
    plate(picture, (30, 24, 38, 12), STEEL[2:], 2)
    plate(picture, (66, 25, 18, 9), cut=2)
    vent(picture, (69, 27, 12, 6), STEEL[3])
    recess(picture, (36, 27, 16, 4), CYAN[3], STEEL[4])
    rivets(picture, (33, 57, 63), (32,), STEEL[1], STEEL[4])
    caption(picture, "BRING A GUN", 56, 6, FIRE[4], BOLD, CRIMSON[0])
    fill(picture, (6, 52, 100, 20), CRIMSON[0])
    caption(picture, "THE LOCALS ARE DYING", 56, 55, CRIMSON[4])
    caption(picture, "TO MEET YOU", 56, 63, FIRE[3])
    return picture


def tourist_advert():
    xs, ys = coordinates(SCREEN)
    picture = reduced(ys / 52, (VIOLET[1], FLESH[1], FLESH[2], FLESH[3], RUST[4]), dither=0.6)
    picture[ellipse(SCREEN, (72, 48), 16) & ((ys < 40) | (ys % 3 > 0))] = FIRE[4]
    roll = dice("skyline")
    for x in (*range(0, 46, 6), 94, 100, 106):
        top = roll.randint(33, 46)
        picture[polygon(SCREEN, [(x, 52), (x, top + roll.randint(-3, 4)), (x + 4, top), (x + 5, 52)])] = VIOLET[1]
        picture[top + 4:50:3, x + 2] = FLESH[3]
    sea = ys >= 51
    paste(picture, reduced((64 - ys) / 14, CYAN[:3], sea, 0.6))
    picture[sea & (ys % 2 == 1) & (abs(xs - 72 + np.sin(ys * 2) * 3) < (62 - ys))] = RUST[4]
    tentacle = [(56 + np.sin(y / 3.4) * 3, y) for y in range(40, 58)]
    picture[np.any([ellipse(SCREEN, (x, y), (y - 36) / 8) for x, y in tentacle], 0) & (ys < 57)] = VIOLET[0]
    caption(picture, "VISIT", 56, 3, RUST[4], BOLD, VIOLET[0])
    caption(picture, "VUDEVUZI", 56, 13, FIRE[4], MENU, VIOLET[0], gap=1)
    caption(picture, "NO QUEUES. ANYWHERE.", 56, 64, CYAN[4])
    return picture


def cover(screen):
    """Frame 0 hides the advert beneath; then its rows slip and it falls away in blocks, from the left."""
    xs, _ = coordinates(SCREEN)
    lasts = dice("blocks").rand(18, 14).repeat(4, 0).repeat(8, 1) * 3.4 + xs // 8 / 14 * 3 + 1.2
    for index in range(8):
        frame, roll = screen.copy(), dice(f"slip {index}")
        for top in roll.randint(0, 68, min(index * 4, 8)):
            frame[top:top + 3] = np.roll(frame[top:top + 3], roll.randint(-9, 10), 1)
        frame[lasts < index + 0.4] = VIOLET[3]
        frame[lasts < index + 0.15] = CYAN[4]
        frame[lasts < index] = 0
        yield placed(BOARD, frame, SCREEN_AT)


def paper(size):
    """Pale, for dark lettering; stained towards its edges."""
    xs, ys = coordinates(size)
    edge = np.minimum(np.minimum(xs, size[0] - 1 - xs), np.minimum(ys, size[1] - 1 - ys))
    return reduced(edge / 7, PAPER, dither=0.8)


def blank_board():
    picture = paper(SCREEN)
    fill(picture, (0, 0, 112, 11), CRIMSON[2])
    caption(picture, "BY ORDER", 56, 2, CRIMSON[4], BOLD)
    stripes(picture, (0, 66, 112, 6), (FIRE[3], STEEL[0]), 4)
    caption(picture, "OR DON'T. WE ARE A SIGN.", 56, 58, STEEL[2])
    return billboard(picture)


def notice_board():
    picture = blank((128, 128))
    for x in (22, 102):
        pipe(picture, (x, 100, 4, 28), joints=(24,))
    plate(picture, (9, 20, 110, 100), DARK_METAL, 4)
    recess(picture, (14, 54, 100, 62))
    paste(picture, paper((98, 60)), (15, 55))
    plate(picture, (5, 33, 118, 18), CRIMSON[1:4], 3)
    caption(picture, "NOTICE", 64, 35, CRIMSON[4], MENU, CRIMSON[0])
    caption(picture, "MINISTRY OF REASSURANCE", 64, 25, STEEL[3])
    rivets(picture, (11, 116), (41,), CRIMSON[4], CRIMSON[0])
    for side in (-1, 1):
        horn = [(63.5 + side * x, y) for x, y in ((5, 9), (14, 8), (25, 2), (25, 18), (14, 13), (5, 12))]
        bevel(picture, polygon((128, 128), horn))
    plate(picture, (58, 5, 12, 15), cut=2)
    billow(picture, (63.5, 10.5), 3, CRIMSON[2:])
    return picture


def draw():
    yield "spr_lvl_static_wallPromoQuarnex", [billboard(drink_advert())]
    yield "spr_lvl_static_wallPromoQuarnex_overlay", list(cover(standby_notice()))
    yield "spr_lvl_static_wallPromoWpn", [billboard(weapon_advert())]
    yield "spr_lvl_static_wallPromo_tov_overlay", list(cover(tourist_advert()))
    yield "spr_lvl_static_wallPromoBlank", [blank_board()]
    yield "spr_lvl_static_promoMSG", [notice_board()]
