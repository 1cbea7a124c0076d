"""The jelly, its egg and the anemone that lays it."""
from pictures.kit.canvas import blank, grid, outlined, paste
from pictures.kit.palette import CYAN, VIOLET
from pictures.subjects.enemies.posing import assembled, squashed, swayed, wave
from pictures.subjects.enemies.relief import Relief

NEST = (32, 32)

BELL = grid("""
    ..xyyx..
    .xyxxww.
    xyxJIwwv
    xxwIHwvv
    wxwwwvwv
    y.xy.x.w
""")
STINGERS = grid("""
    ...w.xw.v..
    ...w.wv.v..
    ...x.xw.w..
    ...w.w..v..
    ...I.x..w..
    .....w..H..
    .....J.....
""")
EMBRYO = grid("""
    ..vvv..
    .vJIHv.
    vIIHHGv
    .uvuvu.
    .v.v.v.
    v..v..v
""")


def jelly(frame, frames, spread, reach):
    stingers = swayed(STINGERS, [wave(frame, frames, row / 8) * min(row, 2) / 2 for row in range(7)])
    bell = squashed(BELL, 2 * spread, -min(spread, 1))
    return assembled((16, 16), (squashed(stingers, 0, reach), (2, 7)), (bell, (4 - spread, 2 + (spread > 0))))


def nest(frame):
    relief = Relief(NEST)
    tips = []
    for index, (x, y) in enumerate(((3, 15), (28, 14), (5, 7), (26, 6), (9, 12), (22, 11))):
        tip = (x + 1.4 * wave(frame, 9, index * 0.37), y + wave(frame, 9, index * 0.37 + 0.25))
        relief.tube([(15.5, 24), (x + (x - 15.5) * 0.15, 22), tip], [2.4, 1.3, 0.8], index / 3, VIOLET, 0.7)
        tips.append(tip)
    for x in 3, 9, 22, 28:
        relief.tube([(15.5, 24), ((x + 15.5) / 2, 30), (x, 31)], [3.5, 1.2], 2, VIOLET, -0.2)
    relief.ball((15.5, 24), (6.5 + 0.5 * wave(frame, 9), 6), 3, VIOLET, 0.2)
    for x, y in (9.5, 18.5), (21.5, 18.5), (13, 20), (18, 20):
        relief.ball((x, y), (3, 2.4), 8, VIOLET, 0.7)
    for index, spot in enumerate(((12, 25), (16, 27), (19, 24))):
        relief.ball(spot, 1.3, 9, CYAN, wave(frame, 9, index / 3), glow=True)
    for tip in tips:
        relief.ball(tip, 1.5, 4, CYAN, 0.5, glow=True)
    return relief.picture()


def egg(growth, wobble):
    rx, ry = 1.6 + 4.6 * growth + wobble, 1.6 + 5 * growth - wobble
    relief = Relief(NEST)
    relief.ball((15.5, 18.4 - ry), (rx, ry), 0, CYAN, 0.9)
    picture = relief.picture(outline=False)
    embryo = squashed(EMBRYO, *[min(0, round(growth * 8 - 7))] * 2) if growth > 0.4 else blank((1, 1))
    return outlined(paste(picture, embryo, (16 - embryo.shape[1] / 2, 16.5 - ry)), CYAN[0])


def draw():
    yield "spr_enemy_jellyHive", [nest(frame) for frame in range(9)]
    yield "spr_enemy_jellyHive_egg_grow", [egg(frame / 15, 0.4 * wave(frame, 5)) for frame in range(16)]
    yield "spr_enemy_jellyHive_egg_idle", [egg(1, 0), egg(1, 0.6)]
    yield "spr_enemy_jellyHiveSpawn_idle", [jelly(frame, 6, frame // 3, 0) for frame in range(6)]
    yield "spr_enemy_jellyHiveSpawn_push", [jelly(frame, 4, *pose) for frame, pose in enumerate(
        ((1, -1), (2, -2), (0, 0), (-1, 1), (-1, 1), (0, 1), (0, 0), (1, 0)))]
