"""Labelled tiles that stand for things with no picture of their own."""
from pictures.kit.canvas import blank, centred
from pictures.kit.fittings import plate
from pictures.kit.lettering import write
from pictures.kit.palette import CRIMSON, CYAN, MOSS, RUST, STEEL, VIOLET

MARKERS = {
    "dev_par_entity": (32, "ENTITY", STEEL),
    "dev_par_bullet": (16, "HIT", STEEL),
    "editor_CTRL": (16, "KEY", CYAN),
    "editor_BGFac": (16, "BG", CYAN),
    "editor_grid": (16, "MAP", CYAN),
    "editor_particleLoder": (16, "FX", CYAN),
    "editor_LvLEnD": (32, "END", CRIMSON),
    "editor_RoomJump": (32, "EXIT", VIOLET),
    "editor_portalInv": (32, "MECH", VIOLET),
    "editor_par_shootableDeco": (32, "DECOR", RUST),
    "editor_fx_rain": (32, "RAIN", CYAN),
    "editor_fx_acidRain": (32, "ACID", MOSS),
}


def draw():
    for name, (side, label, ramp) in MARKERS.items():
        picture = blank((side, side))
        plate(picture, (1, 1, side - 2, side - 2), ramp[:3], 0)
        yield f"spr_{name}", [centred(picture, write(label), side // 2, side // 2 - 3)]
