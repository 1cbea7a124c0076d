"""The training dummy: a padded target on a spring."""
from pictures.kit.canvas import blank, grid, outlined, paste, paste_turned
from pictures.kit.palette import FIRE, RUST

FRAME = (32, 32)

BODY = """
    ....ooonn....
    ...ooonnnm...
    ...oEnnEnm...
    ...onnnnnm...
    ...nnlllmm...
    ....nmmmm....
    .....676.....
    .oooonnnnnnm.
    oonnodddnnnmm
    onlod999dnlmm
    nmlnd9d9cmlml
    77.nd999cm.76
    ...nncccmm...
    ...nnnmmmm...
    ...8877766...
    ....nmmml....
"""
SPRING = grid("""
    .8987.
    ..56..
    .8987.
    ..56..
    .8987.
    ..56..
""")
BASE = grid("""
    ..88888877..
    .NN55NN55MM.
    777766666655
""")


def dummy(degrees):
    picture = paste_turned(blank(FRAME), SPRING, (2, 6), (15, 28), degrees / 2)
    eyes = {"E": FIRE[4] if degrees else RUST[0]}
    paste_turned(picture, grid(BODY, eyes), (6, 20), (16, 26), degrees)
    return outlined(paste(picture, BASE, (10, 28)))


def draw():
    yield "spr_actor_dummy", [dummy(0)]
    yield "spr_actor_dummy_wobble", [dummy(degrees) for degrees in (-26, 21, -15, 10, -6, 3)]
