"""The bubble plant: a thorny bud that swells until the acid shows through its seams, then gapes."""
from pictures.kit.canvas import grid, strip
from pictures.subjects.enemies.posing import assembled

LEAVES = grid("""
    I.....sq.....H
    sHs..srrq..rGq
    .srssrrqqrsrq.
""")
# Closed, swollen, gaping and spent.
BUDS = strip("""
    .............. ...J..JI..I... .J....JI....I. ..............
    ......JI...... ....dJJIIc.... .ed.J....I.dc. ..............
    ..J..dJIc..I.. J.edJJJIIHcc.I .edd..JI..dcb. ..............
    ...IedIHccH... .IedJJdIIHHcH. ..edJIJJIHdb.. ..............
    ...edIJIHcb... .edJJIdIIbHGb. J.edIJJJIHcb.I .....srrq.....
    JI.dIJJIHHb.IH JddIJIcIHbHGbH .IddcIJIHccbH. ....sr..dcb...
    ..IdIJ##HHbH.. .dcIIHcIHbGGb. ..dcdcIHcbcb.. ....sq.dcGbb..
    ...dcIIHHba... .IccIHbHGbGbH. ...ccdcHbbb... ....sq.dGcGba.
    ..I.ccHGba.H.. I..ccHbHGbb..H ..I.cccbba.H.. ....sq.cGbGba.
    .....cbba..... .....cbba..... .....cbba..... .....sq.cbba..
    ......sq...... ......sq...... ......sq...... ......sq.G....
""")


def draw():
    yield "spr_enemy_bubblePlant", [assembled((16, 16), (LEAVES, (1, 12)), (bud, (1, 1))) for bud in BUDS]
