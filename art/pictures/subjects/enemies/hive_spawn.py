"""The large hive's spawn: a plated runner with a scythe for an arm."""
from pictures.kit.canvas import blank, grid, line, outlined, paste
from pictures.kit.palette import CRIMSON, RUST, STEEL, VIOLET
from pictures.subjects.enemies.posing import assembled, on_circle, rimmed, stroke, wave

SIZE = (32, 32)
BLADE = STEEL[1:]

BODY = grid("""
    ........9.......
    ....9...98......
    ....98.nOonn....
    .9..8nOoonnmm...
    .98.noonnmmml...
    ..8mnnmkkkkll...
    ..nonmknoonmk...
    9.nnmknonmmlhg..
    98nmlknmmllihg..
    .mmlkkmmllkhgg..
    nmknonkllkihgf..
    mkonmmlkkxwgf...
    lknmmllkiwvf....
    .kmmllkhhgf.....
    ..lllkggf.......
    ...kkff.........
""")
HEAD = grid("""
    Oo..........
    .noOOon.....
    ..mnooOoon..
    .lmmnnnnooon
    llm#yx#mnnnm
    .kll#xxw#mml
    ..gkllllllk.
    ..gha9a9a9..
""")
JAW = grid("""
    gha8a8a8.
    .ghiiiih.
    ..fggg...
""")
STRIDE = (((18, 24), (16, 27), (21, 30)), ((16, 25), (13, 27), (17, 30)), ((14, 25), (10, 27), (12, 30)),
          ((11, 24), (6, 26), (7, 30)), ((10, 24), (5, 24), (3, 28)), ((13, 25), (7, 23), (6, 27)),
          ((17, 23), (12, 25), (12, 28)), ((19, 21), (17, 25), (20, 27)))
PLANTED = (STRIDE[2], STRIDE[0])


def leg(hip, joints, tone):
    knee, hock, toe = joints
    picture = stroke(SIZE, [knee, hock, toe, (toe[0] + 2, toe[1])], [1.2, 1, 0.9, 0.5], VIOLET[tone + 1:])
    return outlined(paste(picture, stroke(SIZE, [hip, knee], [2.8, 1.6], RUST[tone + 1:])))


def scythe(shoulder, lift, blade, tone):
    """`lift` is the arm's direction and `blade` the blade's, in degrees."""
    wrist = on_circle(shoulder, 6, lift)
    belly, tip = on_circle(wrist, 5, blade + 20), on_circle(wrist, 10, blade)
    picture = stroke(SIZE, [shoulder, wrist], [1.7, 1], VIOLET[tone:])
    return outlined(paste(picture, stroke(SIZE, [wrist, belly, tip], [1.1, 1.3, 0.4], BLADE[tone - 1:])))


def spawn(dip=0, lunge=0, gape=0, arm=(-80, -25), far_arm=(-25, -55), legs=PLANTED, slash=False):
    picture = assembled(
        SIZE,
        (scythe((15 + lunge, 15 + dip), *far_arm, 1), (0, 0)),
        (leg((12, 19 + dip), legs[1], 0), (0, 0)),
        (BODY, (4 + lunge // 2, 4 + dip)),
        (leg((10, 20 + dip), legs[0], 1), (0, 0)),
        (blank((5, 2 + gape), CRIMSON[1]), (18 + lunge, 11 + dip)),
        (JAW, (17 + lunge, 12 + dip + gape)),
        (rimmed(HEAD)[:-1], (14 + lunge, 4 + dip)),
        (scythe((13 + lunge, 13 + dip), *arm, 2), (0, 0)))
    for inset, colour in enumerate(CRIMSON[:1:-1] * slash):
        arc = [on_circle((15 - inset, 15), 16, angle) for angle in range(80 - 20 * inset, -50, -15)]
        picture[line(SIZE, arc)] = colour
    return picture


def draw():
    yield "spr_enemy_largeHiveSpawn_idle", [
        spawn(dip=round(0.5 + 0.5 * wave(frame, 8)), gape=(0, 0, 1, 2, 2, 1, 0, 0)[frame],
              arm=(-80 + 10 * wave(frame, 8, 0.2), -25), far_arm=(-25, -55 + 12 * wave(frame, 8)))
        for frame in range(8)]
    yield "spr_enemy_largeHiveSpawn_walk", [
        spawn(dip=(1, 2, 1, -1)[frame % 4], lunge=2, gape=1 + frame % 4 // 2, legs=(STRIDE[frame], STRIDE[frame - 4]),
              arm=(-90 - 40 * wave(frame, 8, -0.25), -10), far_arm=(-45 + 25 * wave(frame, 8, -0.25), -58))
        for frame in range(8)]
    yield "spr_enemy_largeHiveSpawn_attack", [
        spawn(1, -1, 1, arm=(-160, 60)), spawn(0, -2, 2, arm=(140, 35), far_arm=(10, 20)),
        spawn(0, 0, 3, arm=(95, 10), far_arm=(20, 30)),
        spawn(3, 3, 3, arm=(-25, -40), far_arm=(-120, -150), slash=True), spawn(2, 2, 1, arm=(-50, -115))]
