"""Collision masks and markers, which the game never shows."""
from pictures.kit.canvas import blank
from pictures.kit.palette import CYAN

SIZES = {"spr_ixla_mask": (12, 26), "spr_ixla_maskB": (12, 12), "spr_ixla_mech_Mask": (24, 48),
         "spr_actor_dummy_m": (8, 28), "spr_hitbox_8x8": (8, 8), "spr_core": (32, 32)}


def draw():
    for name, size in SIZES.items():
        yield name, [blank(size, CYAN[2])]
