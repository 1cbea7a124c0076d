"""The spitter: a hunched pod that clings to the ceiling by its roots and hooks its beak down at whoever passes.

It looks at nothing and never moves. It hunches to draw its venom up, throws its beak open on a bead of acid and
shuts it again, a string of venom still on its lip. Its seams curve round its lobes from the roots down to the beak.
"""
from pictures.kit.canvas import strip
from pictures.subjects.enemies.posing import assembled

# At rest, hunched, gaping and shutting again.
POSES = strip("""
    #mlk#.#nml#.#klm #mlk#.#nml#.#klm #mlk#.#nml#.#klm #mlk#.#nml#.#klm
    .#kl#.#ml#.#lk#. .#kl#.#ml#.#lk#. .#kl#.#ml#.#lk#. .#kl#.#ml#.#lk#.
    ..#kk##ml##kk#.. ..#kk##ml##kk#.. ..#kk##ml##kk#.. ..#kk##ml##kk#..
    ....##CDCBB##... ....##CDCBB##... ....##CDCBB##... ....##CDCBB##...
    ...#DEBEDBCB#... ..#DEBEDBCB#.... ...#DEBEDBCB#... ...#DEBEDBCB#...
    ..#DEBEEDCACB#.. .#DEBEEDCACB#... ..#DEBEEDCACB#.. ..#DEBEEDCACB#..
    .#DEBEDDCCABA#.. #DEBEDDCCABA#... .#DEBEDDCCABA#.. .#DEBEDDCCABA#..
    .#CDBDDCCBABA#.. #CDBDDCCBABA#... .#CDBDDCCBABA#.. .#CDBDDCCBABA#..
    .#CCADCCBBABA#.. #CCADCCBBABA#... .#CCADCCBBABA##. .#CCADCCBBABA#..
    .#BCACCBBABA#... .#BCACCBBABA#... .#BCACCBBABA#dd# .#BCACCBBABA#...
    .#BBCACBABA#db#. ..#BCACBAA#db#.. .#BBCACBAA#Gdba# .#BBCACBABA#db#.
    ..#BBCABAA#dbba# ...#BCAAA#dba#.. ..#BBCABA#GJIda# ..#BBCABAA#dbba#
    ..#BBAAB#GHdbaa# ....#AAA#dbaa#.. ..#BBAA#GJ*IG#a# ..#BBAAB#GHdbaa#
    ...#EDA#GIdba#.. .....###Gdba#... ...#EDC#HJIG##.. ...#EDA#G#dba#..
    ....###.#Hba#... ........#ba#.... ....#EDB#HIG#... ....###.#H#a#...
    .........#a#.... .........##..... ......###.H#.... .........#H#....
""")


def draw():
    yield "spr_enemy_spittah_idle", [assembled((16, 16), (pose, (0, 0))) for pose in POSES]
