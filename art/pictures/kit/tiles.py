"""Cutting and laying out 16-pixel cells, and the stonework that ground and walls share."""
import tomllib
from pathlib import Path

import numpy as np

from .canvas import blank, coordinates, enlarged

CELL = 16
LEGEND = Path(__file__).resolve().parents[3] / "assets" / "backgrounds" / "tiles.toml"


def cell_of(picture, column, row):
    return picture[row * CELL:(row + 1) * CELL, column * CELL:(column + 1) * CELL]


def cut(picture, characters):
    """Maps characters to a picture's cells; spaces part the rows."""
    return {character: cell_of(picture, column, row)
            for row, line in enumerate(characters.split()) for column, character in enumerate(line)}


def laid_out(table, size, cells):
    """A tile set with each character's cell where that table of the rooms' legend looks for it."""
    sheet = blank(size)
    for character, place in tomllib.loads(LEGEND.read_text())[table].items():
        cell_of(sheet, *place)[:] = cells[character]
    return sheet


def courses(width, height, stagger=0):
    """Numbers the bricks of one cell, every other course moved along by `stagger`."""
    xs, ys = (axis.astype(int) for axis in coordinates((CELL, CELL)))
    return ys // height * CELL + (xs + ys // height % 2 * stagger) % CELL // width


def plates(*rows):
    """Numbers the plates of one cell from a map of 4x4 blocks."""
    return enlarged(np.array([[int(digit) for digit in row] for row in rows]), 4)


def cobbles(centres):
    """Numbers the stones of one cell, each grown from a centre; they run round the cell's edges."""
    xs, ys = coordinates((CELL, CELL))
    return np.argmin([((xs - x + 8) % CELL - 8) ** 2 + 1.4 * ((ys - y + 8) % CELL - 8) ** 2 for x, y in centres], 0)


def relief(pieces, rounded=False, framed=False):
    """Gives numbered pieces joints and lit upper edges, as two masks. `framed` adds joints along the cell's edges."""
    joints = (pieces != np.roll(pieces, -1, 0)) | (pieces != np.roll(pieces, -1, 1))
    if framed:
        joints[-1], joints[:, -1] = True, True
    if rounded:
        joints |= (np.roll(joints, 1, 0) | np.roll(joints, -1, 0)) & (np.roll(joints, 1, 1) | np.roll(joints, -1, 1))
    return joints, np.roll(joints, 1, 0) & ~joints
