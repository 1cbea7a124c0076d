"""The spitter: a gland rooted in the ceiling, with a bead of venom always on its lip."""
from pictures.kit.canvas import grid
from pictures.subjects.enemies.posing import assembled, squashed

SIZE = (16, 16)

ROOTS = grid("""
    BCDCBCDDCCBCCB
    .B.CBBCCBBBB.A
    .A..........B.
""")
SAC = grid("""
    ...CDCB...
    .CDEDDCCB.
    CDEEDCCIBB
    DDDCCCCHGB
    CIHCDCBBBA
    CHGCCBIHBA
    .BCCBBHGA.
    ..BCCBBA..
    ..DEDDCB..
    ..9AFFA8..
""")
BEADS = [grid(rows) for rows in ("HG", "IH\nH.", "JI\nIH", "IH\nJI\nIH")]


def draw():
    yield "spr_enemy_spittah_idle", [
        assembled(SIZE, (squashed(SAC, 2 * swell, sag), (3 - swell, 2)), (ROOTS, (1, 0)), (bead, (7, 11 + sag)))
        for swell, sag, bead in zip((0, 1, 1, 0), (0, -1, 0, 1), BEADS)]
