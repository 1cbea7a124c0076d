"""The info ball and the coin."""
import numpy as np

from pictures.kit.canvas import blank, grid, mirrored, paste, strip
from pictures.kit.palette import CYAN, faded

BALL = """
    ....####....
    ..##yyxx##..
    .#y*yxxxww#.
    .#yyxwwwwv#.
    #yyxwwwwwvv#
    #xxwwwwwwvv#
    #xxwwwwwvvv#
    #xwwwwwvvvw#
    .#wwwvvvvw#.
    .#wvvvvvwx#.
    ..##vwwx##..
    ....####....
"""
LETTER = """
    .**.
    ....
    ***.
    .**u
    .**u
    ****
    .uuu
"""
COIN = """
    ..####.. ...##... ...##... ...##...
    .#OONN#. ..#ON#.. ..#ON#.. ...#O...
    #ONMMNM# .#ONMM#. ..#OM#.. ...#O...
    #ONMONM# .#OMOM#. ..#NM#.. ...#N...
    #NNMONL# .#NMOL#. ..#NL#.. ...#N...
    #NNNNML# .#NNML#. ..#NL#.. ...#M...
    .#MMLL#. ..#ML#.. ..#ML#.. ...#M...
    ..####.. ...##... ...##... ...##...
"""


def info_ball(index):
    """It bobs on the rings that it sheds."""
    picture = blank((12, 20))
    for fall in (index % 4, index % 4 + 4):
        width = 8 - fall // 2 * 2
        picture[12 + fall, 6 - width // 2:6 + width // 2] = faded(CYAN[3], 0.9 - fall * 0.09)
    ball = paste(grid(BALL), grid(LETTER), (4, 3))
    return paste(picture, ball, (0, round(1 + np.sin(index * np.pi / 4) * 1.2)))


def draw():
    yield "spr_ent_infoBall", [info_ball(index) for index in range(8)]
    turning = strip(COIN)
    yield "spr_ent_coin", turning + [mirrored(frame) for frame in turning[2:0:-1]]
