"""Red blood, green sap and the machines' blue coolant: drops, stains and splashes."""
from pictures.kit.bursts import braked, scattered_angles, towards
from pictures.kit.canvas import dice, ellipse, grid, limb, placed, rounded_off, strip
from pictures.kit.palette import CRIMSON, CYAN, MOSS

DROP = """
    ........
    ...cc...
    ..cddc..
    .cdedcb.
    .cddccb.
    ..cccb..
    ...bb...
    ........
"""
STAINS = """
    ........ ........ ......c. ........
    ........ ........ ........ .c......
    ...cc... ........ ..cdc... ...dc...
    ..cddc.. ...dc... .cddcc.. ..cdcc.b
    ..cdcb.. ...cb... ..cccbb. ...cb...
    ...bb... ........ ...bb... ...b....
    ........ .....b.. b....... ........
    ........ ........ ........ ........
"""


def splash(ramp, name):
    """A blob bursts into strings, which thin, snap and fall as beads."""
    size = (32, 32)
    for index in range(8):
        time, roll = (index + 1) / 8.5, dice(name)
        mask = ellipse(size, (15.5, 15.5), max(0.1, 6.5 - abs(index - 1) * 2.2))
        for angle in scattered_angles(11, name):
            reach, girth = roll.uniform(7, 13.5) * braked(time), roll.uniform(1.5, 2.7) * (1.15 - time * 0.8)
            centre = 15.5, 15.5 + time * time * 3
            tail = towards(centre, angle, reach * min(0.97, max(0, time * 1.7 - 0.45)))
            mask |= limb(size, tail, towards(centre, angle, reach), 0.6, girth)
        picture = rounded_off(mask, *ramp[1:4])
        if index < 2:
            picture[ellipse(size, (15, 15), 3.2 - index)] = ramp[4]
        yield picture


def draw():
    for suffix, flying, ramp in (("", "_Fly", CRIMSON), ("B", "B_Fly", CYAN), ("G", "G_fly", MOSS)):
        letters = dict(zip("abcde", ramp))
        yield f"spr_fx_bloodDrop{suffix}", [grid(DROP, letters)]
        yield f"spr_fx_bloodDrop{flying}", [placed((16, 16), stain, (4, 4)) for stain in strip(STAINS, letters)]
        yield f"spr_fx_bloodSplatMed{suffix}", list(splash(ramp, f"splash {suffix}"))
