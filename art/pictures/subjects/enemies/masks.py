"""Collision masks, which are never shown."""
from pictures.kit.canvas import blank
from pictures.kit.palette import WHITE


def draw():
    for name in "spr_enemy_m_8x8", "spr_enemy_m_8x8_low":
        yield name, [blank((8, 8), WHITE)]
