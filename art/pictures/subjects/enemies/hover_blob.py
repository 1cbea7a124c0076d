"""The hover blob: a bloated, bleary bag of sewer gas."""
from pictures.kit.canvas import blank, grid, paste
from pictures.subjects.enemies.posing import assembled, squashed, swayed, wave

SIZE = (16, 16)

BAG = grid("""
    ..IH..JI....
    ..HGDDIHC...
    .CDEEDDCCCI.
    CDEEDDDCCBHG
    DDDDDCCCCBB.
    IHDCCCCCBBBA
    HGCCCCCBBBBA
    .BCCCBBBBIHA
    ..BBBBBBAHG.
    ....ABBA....
""")
EYES = [grid(rows) for rows in (".AAA.\nA9*9A\nB9#8A\n.B8A.", ".DDC.\nAAAAA\nB9#8A\n.B8A.", ".DDC.\nCDCCB\nAAAAA\n.CBB.")]
TENDRILS = grid("""
    .C..C.B..
    .C..D.B..
    .D..C.C..
    .I..D.H..
    ....I....
""")


def blob(frame, frames, effort):
    swell = round(wave(frame, frames) * effort)
    eye = EYES[(0, 1, 2, 1)[frame] if frame < 4 else 0]
    tendrils = swayed(TENDRILS, [wave(frame, frames, row / 7) * row / 3 for row in range(5)])
    bag = paste(paste(blank((12, 10)), BAG), eye, (4, 3))
    return assembled(SIZE, (tendrils, (4, 10)), (squashed(bag, 2 * min(swell, 1), -swell), (2 - swell, 2 + swell / 2)))


def draw():
    yield "spr_enemy_hoverBlob_idle", [blob(frame, 6, 0.6) for frame in range(6)]
    yield "spr_enemy_hoverBlob_move", [blob(frame, 12, 1) for frame in range(12)]
