"""Crates and barrels that blow up, the push block, and the bit boxes."""
from pictures.kit.canvas import blank, grid, line, paste, polygon, strip
from pictures.kit.fittings import DARK_METAL, bevel, cable, fill, pipe, plate, recess, rivets, stripes, vent
from pictures.kit.palette import CRIMSON, CYAN, FIRE, INK, RUST, STEEL

CRATES = """
    ################ ..############..
    #988ooooooon887# .#999888888887#.
    #87lmmmmmmmml76# #97666655666677#
    #8lkkkkkkkkkkl6# #87777#98#77776#
    #nknnnnnnnnnnkm# #55555#87#55555#
    #nkmmm888m88mkm# #8dddddbbddddc6#
    #nkll9lk9ll9lkm# #8dcccccNccccb6#
    #nknedbedbedbkm# #7dccccNNccccb6#
    #nkmdcbdcbdcbkm# #7dcccNNONcNcb6#
    #nkl555566555km# #7dcccNO*ONNcb6#
    #nkndcbdcbdcbkm# #7dcccMNONMccb6#
    #nkmcbacbacbakl# #7cbbbbMMMbbbb5#
    #8lkkkkkkkkkkl6# #76666666666665#
    #87nnnnnnnnnm76# #NN55NN55NN55MM#
    #766mmmlmmlm665# #N55NN55NN55MM5#
    ################ ################
"""
BARRELS = """
    ...##########... .....##.####....
    ..#8998887776#.. ...##98#8776#...
    ..#5666555555#.. ..#8998887776#..
    ..#cdeddcccba#.. ..#KLLLLKKKKK#..
    ..#cdedccccba#.. ..#MNONNMMMLK#..
    .#cdeedddcccba#. ..#MNONMMMMLK#..
    ..#abbbbNbaaa#.. .#789988877665#.
    ..#cddcNNccba#.. ..#N55NN55MM5#..
    ..#cdcNNONcba#.. ..#55NO55MM55#..
    ..#cdcNO*Ncba#.. ..#5NO55NM55L#..
    ..#cddMNNMcba#.. .#789988877665#.
    .#cdeedddcccba#. ..#KLLLLKKKKK#..
    ..#abbbbbbaaa#.. ..#MNONMMlMLK#..
    ..#cddcclcbba#.. ..#LNNMMMlLLK#..
    ..#7887776655#.. ..#7887776655#..
    ...##########... ...##########...
"""
FACES = """
    .xx......xx. .yy......yy. d..d...ddd..
    .xx......xx. .yx......yx. .ee....d.e..
    .xx......xx. .xx......xx. .ee....ddd..
    ............ ............ d..d........
    ..x......x.. ............ ....dd..d...
    ...xxxxxx... ...xxxxxx... ..dd..dd.d..
"""


def push_block():
    picture = blank((32, 32))
    plate(picture, (1, 1, 30, 30))
    recess(picture, (5, 5, 22, 22), STEEL[1], STEEL[3], 2)
    for brace in ([(6, 8), (8, 6), (25, 23), (23, 25)], [(23, 6), (25, 8), (8, 25), (6, 23)]):
        bevel(picture, polygon((32, 32), brace), outline=STEEL[0])
    plate(picture, (11, 12, 10, 8))
    stripes(picture, (12, 14, 8, 4), width=2)
    rivets(picture, (3, 28), (3, 15, 27), STEEL[4], STEEL[1])
    return picture


def bit_box(face, light):
    """A computer with a face, between two coolant tubes."""
    picture = blank((32, 32))
    for x in (1, 28):
        pipe(picture, (x, 8, 3, 19), light[1:])
        for y in (6, 24):
            plate(picture, (x, y, 3, 3), cut=0)
    for x, top in ((9, 1), (21, 0)):
        fill(picture, (x, top, 1, 4), STEEL[3])
        picture[top, x] = CRIMSON[3]
    plate(picture, (5, 4, 22, 25), cut=2)
    recess(picture, (7, 6, 18, 12), light[0], STEEL[3], 1)
    picture[8:17:2, 8:24] = light[1]
    paste(picture, face, (10, 9))
    vent(picture, (8, 20, 7, 6), STEEL[3])
    recess(picture, (17, 20, 7, 5), lip=STEEL[3])
    for x, y, colour in ((18, 21, light[3]), (20, 21, FIRE[3]), (22, 21, light[3]), (18, 23, CRIMSON[3]),
                         (22, 23, light[4])):
        picture[y, x] = colour
    plate(picture, (2, 27, 28, 4), DARK_METAL)
    stripes(picture, (4, 28, 24, 2), width=2)
    return picture


def cracked(picture):
    picture[line((32, 32), [(24, 7), (20, 10), (21, 13), (17, 16)])] = STEEL[4]
    picture[line((32, 32), [(12, 4), (13, 6)]) | line((32, 32), [(16, 18), (15, 21), (17, 26)])] = INK
    picture[polygon((32, 32), [(21, 3), (27, 3), (27, 8), (24, 6)])] = INK
    picture[:4, 20:] = 0
    return paste(picture, grid("..N.\nM.O.\n.NMN\n..L."), (22, 2))


def wreck():
    picture, size = blank((32, 32)), (32, 32)
    bevel(picture, polygon(size, [(7, 27), (8, 14), (13, 17), (17, 13), (20, 18), (24, 16), (25, 27)]),
          (INK, RUST[0], STEEL[0]))
    paste(picture, grid("..L.....\n.LML..L.\nKMNMKLML"), (12, 19))
    cable(picture, (14, 17), (29, 22), -6, CRIMSON[:2])
    cable(picture, (12, 18), (3, 14), -4, CYAN[:2])
    shell = [(5, 28), (5, 11), (7, 9), (8, 15), (10, 21), (14, 23), (17, 22), (20, 25), (23, 20), (26, 18), (26, 28)]
    bevel(picture, polygon(size, shell), DARK_METAL)
    pipe(picture, (1, 20, 3, 7), CYAN[:3])
    vent(picture, (7, 24, 6, 3))
    plate(picture, (2, 27, 28, 4), DARK_METAL)
    stripes(picture, (4, 28, 24, 2), (RUST[2], STEEL[0]), 2)
    return picture


def draw():
    yield "spr_ent_crateSmall", strip(CRATES)
    yield "spr_ent_expBarrel", strip(BARRELS)
    yield "spr_sol_PushBlock", [push_block()]
    smiling, wary, hurt = strip(FACES)
    yield "spr_lvl_ent_bitBoxBig", [bit_box(smiling, CYAN), bit_box(wary, CYAN), cracked(bit_box(hurt, CRIMSON))]
    yield "spr_lvl_ent_bitBoxBig_broke", [wreck()]
