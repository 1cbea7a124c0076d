"""The three difficulty badges: a shield that gains a chevron and wider wings with each rating."""
from pictures.kit.canvas import blank, centred, coordinates, outlined, paste, polygon, reduced, shifted, shrunk
from pictures.kit.lettering import BOLD, write
from pictures.kit.palette import INK, NIGHT, STEEL

from .panels import framed, glass
from .scenery import falloff, veil
from .stage_tree import RATING_RAMPS

SIZE = 96, 96


def metal(half, ramp):
    """The outline's left half and its mirror image, lit from the upper left."""
    mask = polygon(SIZE, half)
    mask |= mask[:, ::-1]
    picture = blank(SIZE)
    picture[mask] = ramp[3]
    picture[mask & (coordinates(SIZE)[0] > 47)] = ramp[2]
    picture[mask & ~shifted(mask, 0, -1)] = ramp[1]
    picture[mask & ~shifted(mask, 0, 1)] = ramp[4]
    return outlined(picture)


def badge(level, name):
    ramp = RATING_RAMPS[level]
    picture = veil(glass(SIZE, 1), falloff(SIZE, (47.5, 42), 48), ramp[1], 0.9)
    for feather in reversed(range(level + 2)):
        tip, y = 17 - 5 * level + 5 * feather, 27 + 8 * feather
        paste(picture, metal([(32, y), (tip, y - 9), (tip + 3, y), (32, y + 8)], STEEL))
    outline = [(47, 12), (40, 17), (29, 19), (29, 50), (35, 61), (47, 70)]
    paste(picture, metal(outline, STEEL))
    field = polygon(SIZE, outline)
    field = shrunk(shrunk(shrunk(field | field[:, ::-1])))
    paste(picture, reduced(falloff(SIZE, (40, 26), 50), (INK, NIGHT[1], NIGHT[2]), field, 0.5))
    for chevron in range(level + 1):
        y = 32 - 5 * level + 11 * chevron
        paste(picture, metal([(47, y), (36, y + 8), (36, y + 14), (47, y + 6)], ramp))
    return framed(centred(picture, write(name, BOLD, ramp[4], 2), 48, 78), ramp)


def draw():
    yield "spr_ui_difficultyImg", [badge(level, name) for level, name in enumerate(("EASY", "NORMAL", "HARD"))]
