"""The small blobs and the cocoon they spill from."""
from pictures.kit.canvas import grid, paste
from pictures.kit.palette import ACID, FLESH, MOSS, STEEL
from pictures.subjects.enemies.posing import assembled
from pictures.subjects.enemies.relief import Relief

POD = (16, 32)
BROOD = ((6, 12), (9.5, 15), (5.5, 18), (9, 21))

FALLING = ("""
    ..JI..
    .JIIH.
    I#I#HG
    .HHGG.
""", """
    ...J..
    ..JI..
    .JIIH.
    .#I#G.
    .HHGG.
""", """
    .JJIH.
    I#I#HG
    HHHGGG
""")
RUNNING = ("""
    .JJIH.
    II#I#H
    HHHHGG
""", """
    ...JI.
    ..J#I#
    .IIIHG
    .IHHG.
    HHG...
""", """
    ..JJI.
    .JI#I#
    IIIHHG
    .HHGG.
    ......
    ......
""", """
    .JI...
    JIIIH.
    HI#I#H
    .HHHGG
""")


def blob(rows):
    body = grid(rows)
    return assembled((8, 8), (body, (1, 8 - len(body))))


def cocoon(swell, split, brood, pulse=0):
    """`split` is how far the husk has peeled back, `brood` how many are still inside."""
    relief = Relief(POD)
    for x in 1, 7, 14:
        relief.tube([(7.5, 9), (7.5, 3), (x, 0)], [1.5, 0.6], 0, STEEL, 0.6)
        relief.tube([(7.5, 23), (7.5, 29), (x, 31)], [1.5, 0.6], 0, STEEL, 0.3)
    relief.ball((7.5, 16), (5 + swell, 10), -3, MOSS, -1.2)
    for index, spot in enumerate(BROOD[4 - brood:]):
        relief.ball(spot, 2.4, 2, ACID, 0.4 * (index == pulse) - 0.3, glow=True)
    for side in -1, 1:
        bulge = 7.5 + side * (8 + 2 * swell)
        tip = (7.5 + side * (0.8 + split), 26 - split / 2)
        relief.tube([(7.5 + side, 6), (bulge, 15), tip], [1.6, 2.2 - split / 5, 1], 4, FLESH, 0.4, ribs=4)
    for y in (10, 16, 22)[:max(0, 3 - 2 * split)]:
        relief.tube([(4, y - 1), (7.5, y + 2), (11, y - 1)], 0.7, 4.5, FLESH, 0.6)
    picture = relief.picture()
    if split and brood:
        for x, y in (3 - split, 12 + 2 * split), (11 + split, 8 + 3 * split), (7, 22 + 2 * split):
            paste(picture, grid("J\nH"), (x, y))
    return picture


def draw():
    yield "spr_enemy_smallBlobHive_idle", [cocoon(swell, 0, 4, pulse) for pulse, swell in enumerate((0, 0.4, 0.8, 0.4))]
    yield "spr_enemy_smallBlobHive_burst", [cocoon(*pose) for pose in
                                            ((1.3, 0, 4), (1.3, 1, 4), (1, 3, 3), (0.6, 4, 2), (0.2, 3, 1), (0, 3, 0))]
    yield "spr_enemy_smallBlobHive_empty", [cocoon(-0.4, 3, 0)]
    yield "spr_enemy_smallBlobSpawn_idle", [blob(rows) for rows in FALLING]
    yield "spr_enemy_smallBlobSpawn_move", [blob(rows) for rows in RUNNING]
