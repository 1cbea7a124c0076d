"""The spitter: a barnacle on the ceiling, with a bead of venom always on its lip."""
from pictures.kit.canvas import grid
from pictures.subjects.enemies.posing import assembled, squashed

SHELL = grid("""
    lmmlmmnmlmlmlk
    .nJIlnonlIHmlk
    .JIHlonmlHGGlk
    .oHGkonmlkGmlk
    .nmkBnnmlBAml.
    .I..CBnlBBA.H.
""")
GULLET = grid("""
    DEEDDCB
    EJJ#IIC
    DDEDDCB
    .DDCCB.
    EEEDDCB
    9FGHGF8
""")
BEADS = [grid(rows) for rows in ("JIH\n.H.", "JIH\nIHG", "IJH\nJIH\n.H.", ".I.\nJJH\nIHG")]


def draw():
    yield "spr_enemy_spittah_idle", [
        assembled((16, 16), (squashed(GULLET, 2 * swell, 0), (5 - swell, 6 + sag)), (GULLET[:1], (5, 5 + max(sag, 0))),
                  (SHELL, (1, 0)), (bead, (7, 11 + sag)))
        for swell, sag, bead in zip((0, 1, 0, 0), (0, -1, 0, 1), BEADS)]
