"""The hover blob: a bloated, bleary bag of sewer gas."""
from pictures.kit.canvas import grid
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
EYES = [grid(rows) for rows in ("""
    .AAAA.
    A9**9A
    A9c#9A
    B8cc8A
    .BAAA.
""", """
    .EDDC.
    AAAAAA
    A9c#9A
    B8cc8A
    .BAAA.
""", """
    .EDDC.
    DDDCCB
    ACCCBA
    BAAAAB
    .CBBB.
""")]
TENDRILS = grid("""
    .C..C.B..
    .C..D.B..
    .D..C.C..
    .I..D.H..
    ....I....
""")


def blob(frame, frames, effort):
    swell = round(wave(frame, frames) * effort)
    eye = EYES[max(0, 2 - abs(frame - 4))]
    tendrils = swayed(TENDRILS, [wave(frame, frames, row / 7) * row / 2.2 for row in range(5)])
    bag = squashed(BAG, 2 * max(swell, 0), -swell)
    return assembled(SIZE, (tendrils, (4, 10)), (bag, (2 - max(swell, 0), 2 + swell / 2)), (eye, (5, 4 + (swell > 0))))


def draw():
    yield "spr_enemy_hoverBlob_idle", [blob(frame, 6, 0.6) for frame in range(6)]
    yield "spr_enemy_hoverBlob_move", [blob(frame, 12, 1) for frame in range(12)]
