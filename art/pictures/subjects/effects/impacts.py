"""Where shots land."""
import numpy as np

from pictures.kit.bursts import lightning, scattered_angles, shock_burst, towards
from pictures.kit.canvas import grid, strip
from pictures.kit.palette import CYAN, VIOLET, WHITE

TINY = """
    ..N.. N...N M...M .....
    .NON. .ONO. ..7.. .7.6.
    NO*ON .N.N. .7.7. .....
    .NON. .ONO. ..7.. .6.7.
    ..N.. N...N M...M .....
"""
LASER = """
    ........ ...d.... d.....d. ........ ........
    ...d.... .d.e.d.. .e...e.. c..d...c ........
    ..ded... ..e*e... ...d.... ........ ...c....
    .de*ed.. de***ed. ..ded... .d.c.d.. .......b
    ..ded... ..e*e... ...d.... ........ c.....c.
    ...d.... .d.e.d.. .e...e.. ...d.... ........
    ........ ...d.... d.....d. ........ ...b....
    ........ ........ ........ c......c ........
"""
PLASMA_SPARK = """
    .x. ... ... ...
    x*x .yx .x. .w.
    .x. .x. ... ...
"""


def plasma_impact():
    for index, picture in enumerate(shock_burst(32, 9, (*CYAN[2:], WHITE), 5, "plasma")):
        for angle in scattered_angles(3, f"arcs {index}") if 0 < index < 6 else ():
            ends = towards((15.5, 15.5), angle, index), towards((15.5, 15.5), angle + np.pi / 8, 9 + index)
            picture[lightning((32, 32), *ends, 3, 2, f"arc {angle}")] = CYAN[4 if index < 4 else 3]
        yield picture


def draw():
    yield "spr_fx_plasmaImpact", list(plasma_impact())
    yield "spr_fx_railImpact", list(shock_burst(16, 9, (*VIOLET[2:], WHITE), 4, "rail"))
    yield "spr_fx_tinyImpact", strip(TINY)
    yield "spr_fx_lazerImpact", strip(LASER)
    yield "spr_fx_plasmaSpark", strip(PLASMA_SPARK)
    yield "spr_fx_spark", [grid("N")]
