"""The small blobs and the cocoon they spill from."""
from pictures.kit.canvas import grid, paste
from pictures.kit.palette import ACID, RUST, STEEL
from pictures.subjects.enemies.posing import assembled
from pictures.subjects.enemies.relief import Relief

POD = (16, 32)
BROOD = ((8.5, 12), (4.5, 16), (10.5, 18), (5, 22), (10, 24), (7, 27))
BANDS = (((4, 6), (11, 8)), ((2, 13), (12, 10)), ((2, 17), (13, 21)), ((3, 26), (13, 21)))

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


def cocoon(swell, torn, brood, pulse=0):
    """`torn` is how many of the silk bands have snapped, from below; `brood` how many eggs are left."""
    relief = Relief(POD)
    for x in 1, 7, 14:
        relief.tube([(7.5, 8), (7.5, 3), (x, 0)], [1.5, 0.6], 0, STEEL, 0.4)
    relief.ball((7.5, 12), (4.5, 7), -3, RUST, -0.2)
    for index, (x, y) in enumerate(BROOD[:brood]):
        relief.ball((x, y + swell * index / 5), 2.7 + swell / 2, 1, ACID, 0.7 * (index % 4 == pulse) - 0.4, glow=True)
    for index, (left, right) in enumerate(BANDS):
        if index < len(BANDS) - torn:
            relief.tube([left, (7.5, max(left[1], right[1]) + 1 + swell), right], 1.1, 4, RUST, 1.1)
        else:
            for (x, y), side in (left, -1), (right, 1):
                relief.tube([(7.5 + side * 3, 12), (x + side * swell, y - 3), (x - side, y + 2)], [1.2, 0.6], index,
                            RUST, 0.6)
    picture = relief.picture()
    if torn and brood:
        for x, y in (3, 19 + 2 * torn), (12, 15 + 3 * torn), (7, 25 + torn):
            paste(picture, grid("J\nH"), (x, y))
    return picture


def draw():
    yield "spr_enemy_smallBlobHive_idle", [cocoon(swell, 0, 6, pulse) for pulse, swell in enumerate((0, 0.4, 0.8, 0.4))]
    yield "spr_enemy_smallBlobHive_burst", [cocoon(*pose) for pose in
                                            ((1.3, 0, 6), (1.3, 1, 5), (1, 2, 4), (0.6, 2, 3), (0.2, 3, 1), (0, 3, 0))]
    yield "spr_enemy_smallBlobHive_empty", [cocoon(-0.4, 3, 0)]
    yield "spr_enemy_smallBlobSpawn_idle", [blob(rows) for rows in FALLING]
    yield "spr_enemy_smallBlobSpawn_move", [blob(rows) for rows in RUNNING]
