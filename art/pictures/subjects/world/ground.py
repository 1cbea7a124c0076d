"""The ground's tile sets, slopes and masks. Every shape is shaded by its depth below the surface, so all join."""
import numpy as np

from pictures.kit.canvas import blank, coordinates, mirrored, solid, strip
from pictures.kit.palette import CLEAR, INK, VIOLET, WHITE, faded
from pictures.kit.tiles import CELL, cell_of, laid_out, relief

from .materials import MATERIALS

# The filled neighbours of each style, as the autotiler numbers them.
SHAPES = """
    N | E | S | W | N E | E S | S W | N W | N E NE | E S SE | S W SW | N W NW | N E S | E S W | N S W | N E W |
    N E S NE | N E S SE | N E S NE SE | E S W SE | E S W SW | E S W SE SW | N S W SW | N S W NW | N S W SW NW |
    N E W NE | N E W NW | N E W NE NW | + | + NE | + SE | + SW | + NW | + NE SE | + SE SW | + SW NW | + NE NW |
    + NE SW | + SE NW | + NE SE SW | + NE SE NW | + NE SW NW | + SE SW NW | + NE SE SW NW | | N S | E W
""".replace("+", "N E S W").split("|")
VARIED = (21, 27, 24, 18)  # floor, ceiling, right face, left face: three more pictures of each follow the shapes
STYLES = [(shape, 0) for shape in SHAPES] + [(SHAPES[style], variant) for style in VARIED for variant in (1, 2, 3)]
SLOPES = {1: ("soil", "sewer", "fac"), 2: ("soil", "conc", "fac")}
DEFINING = {"c": "conc", "a": "soilsteel", "f": "fac", "s": "soil", "w": "wood", "b": "sewer"}

DEEP = 99
CUT = (1, 1, 1, 1)
XS, YS = (axis.astype(int) for axis in coordinates((CELL, CELL)))


def edge(material, text, variant, darker=0):
    letters = {str(digit): material.shades[max(digit - darker, min(digit, 1))] for digit in range(10)}
    return strip(text, letters | {"_": CUT})[variant]


def body(material, depth):
    """The pieces, each as dark as it lies deep; the deepest are only just told from their joints."""
    joints, lit = relief(material.pieces, material.rounded)
    light = np.zeros((CELL, CELL), int)
    for piece in np.unique(material.pieces):
        within = material.pieces == piece
        light[within] = np.interp(np.median(depth[within]), (4, 8, 12, 16), (5.4, 4.6, 3.4, 2.2)).round()
    light = np.minimum(light, np.interp(depth, (8, 12, 18), (5, 4, 2)).round().astype(int))
    shades = np.array(material.body or material.shades)
    face, highlight = shades[light], shades[light + 1]
    highlight = np.where((light > 2)[..., None], highlight, face + (4, 4, 5, 0))
    return np.select([joints[..., None], lit[..., None]], [shades[1 + (light > 3)], highlight], face).astype(np.uint8)


def lay_edge(picture, strip, depth, along, where=True):
    colours = strip[depth.clip(0, len(strip) - 1), along]
    covered = where & (depth >= 0) & (depth < len(strip)) & solid(colours)
    picture[covered] = colours[covered]


def depths(filled):
    """How far each pixel lies from open air above, left, right and below; inner corners are cut diagonally."""
    reach = {"N": YS, "W": XS, "E": CELL - 1 - XS, "S": CELL - 1 - YS}
    depth = {side: np.full_like(XS, DEEP) if side in filled else reach[side] for side in reach}
    for corner in ("NW", "NE", "SW", "SE"):
        upright, level = corner
        if upright in filled and level in filled and corner not in filled:
            depth[upright] = np.minimum(depth[upright], reach[upright] + reach[level] + 1)
    return depth.values()


def tile(material, shape, variant=0):
    above, left, right, below = depths(shape.split())
    beside = np.minimum(left, right)
    picture = body(material, np.minimum(above, np.minimum(beside, below) + 2))
    rim = edge(material, material.rim, variant)
    lay_edge(picture, rim, left, YS, left <= below)
    lay_edge(picture, rim, right, YS, right <= below)
    lay_edge(picture, edge(material, material.rim, variant, 1), below, XS, below < beside)
    lay_edge(picture, edge(material, material.top, variant), above, XS, (above < 6) | (beside > 4))
    picture[(beside == 0) & (above < 6)] = INK
    rounding = 3 if material.rounded else 1
    picture[beside + below == rounding] = INK
    picture[(beside + below < rounding) | (beside + above == 0)] = CLEAR
    picture[(picture == CUT).all(-1)] = CLEAR
    return picture


def slope_depth(length, high_side):
    xs, ys = (axis.astype(int) for axis in coordinates((length * CELL, CELL)))
    depth = ys - (CELL - 1 - xs // length)
    return depth if high_side == "R" else mirrored(depth)


def slope(material, depth):
    cells = []
    for part in np.hsplit(depth, depth.shape[1] // CELL):
        cells.append(body(material, part))
        lay_edge(cells[-1], edge(material, material.top, 0), part, XS)
    return np.hstack(cells) * (depth >= 0)[..., None]


def mask(where):
    return np.array(WHITE, np.uint8) * where[..., None]


def draw():
    for name, material in MATERIALS.items():
        sheet = blank((256, 64))
        for style, (shape, variant) in enumerate(STYLES):
            cell_of(sheet, style % 16, style // 16)[:] = tile(material, shape, variant)
        yield f"backgrounds/tiles_m_sort_{name}", sheet
    samples = {character: tile(MATERIALS[name], "") for character, name in DEFINING.items()}
    yield "backgrounds/tiles_define", laid_out("ground", (64, 128), samples | {"x": faded(VIOLET[2], 0.4)})

    yield "spr_sol_Block", [mask(YS < CELL)]
    yield "spr_sol_JumpThru", [mask(YS < 8)]
    for length, names in SLOPES.items():
        for side in "LR":
            depth = slope_depth(length, side)
            yield f"spr_sol_Slope{length}{side}", [mask(depth >= 0)]
            for name in names:
                yield f"spr_slope{length}_{name}_{side}", [slope(MATERIALS[name], depth)]
