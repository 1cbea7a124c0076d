"""The sprite fonts and the bitmap fonts. Ink is light, since the game tints it; a dark rim spaces the large ones."""
import numpy as np

from pictures.kit.canvas import blank, paste, placed, shifted
from pictures.kit.glyphs import CHARACTERS
from pictures.kit.lettering import BODY, BOLD, HEADING, MENU, SMALL, TITLE, write
from pictures.kit.palette import INK, STEEL, WHITE, mix

SHEET_COLUMNS = 16


def shadowed(character, face):
    picture = blank((face.glyph(character).shape[1] + 1, face.height + 1))
    paste(picture, write(character, face, INK), (1, 1))
    return paste(picture, write(character, face))


def embossed(character, face):
    """Polished metal: a bright upper half, shaded lower edges and a dark rim that is thicker below."""
    mask = np.pad(face.glyph(character), ((1, 2), (1, 1)))
    picture = blank(mask.shape[::-1])
    picture[np.any([shifted(mask, dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1, 2)], 0)] = INK
    lower_half = np.arange(len(mask))[:, None] > face.rows[3] + face.pen[1]
    picture[mask] = WHITE
    picture[mask & lower_half] = mix(STEEL[4], STEEL[3], 0.25)
    picture[mask & ~shifted(mask, 0, -1)] = STEEL[3]
    picture[mask & ~shifted(mask, 0, 1)] = WHITE
    return picture


def cells(size, face, finish):
    return [placed(size, finish(character, face)) for character in CHARACTERS]


def sheet(size, face, finish):
    """Characters 32 to 127 in rows of sixteen."""
    glyphs = [blank(size), *cells(size, face, finish), blank(size)]
    return np.vstack([np.hstack(glyphs[start:start + SHEET_COLUMNS]) for start in range(0, len(glyphs), SHEET_COLUMNS)])


def draw():
    yield "spr_ui_fnt_pp2s_6px_gray", cells((13, 11), BOLD, write)
    yield "spr_ui_fnt_pp2s_12px_gray", cells((26, 22), MENU, shadowed)
    yield "spr_ui_fnt_pp2s_16px", cells((32, 26), HEADING, embossed)
    yield "spr_ui_fnt_pp2s_21px", cells((41, 34), TITLE, embossed)
    yield "fonts/fnt_cb", sheet((5, 6), SMALL, write)
    yield "fonts/fnt_tiny", sheet((8, 9), BOLD, write)
    yield "fonts/fnt_pp2s", sheet((8, 10), BODY, write)
    yield "fonts/fn_message_end", sheet((8, 10), BODY, shadowed)
    yield "fonts/fn_message_main", sheet((18, 19), MENU, shadowed)
    yield "fonts/fn_message_title", sheet((20, 26), HEADING, embossed)
