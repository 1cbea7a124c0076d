"""The game's lettering: `write("EXIT", BOLD, FIRE[3])` gives a picture, `text_mask` its mask.

From small to large, with the height of a capital: SMALL 5, BODY 7, BOLD 7, MENU 14, HEADING 17, TITLE 24.
"""
from dataclasses import dataclass

import numpy as np

from .glyphs import SMALL_GLYPHS, STROKES
from .palette import WHITE


class DrawnFace:
    """The smallest face, drawn pixel by pixel."""
    height = 6
    space = 2
    gap = 1

    @staticmethod
    def glyph(character):
        return SMALL_GLYPHS[character]


@dataclass(frozen=True)
class StrokedFace:
    """A face made by running a pen with cut corners along the glyphs' strokes."""
    rows: tuple  # the pixel row of each of the strokes' nine rows
    pen: tuple
    stretch: int = 0  # pixels let into the middle of a full-width glyph
    cut: int = 0
    gap: int = 1

    @property
    def height(self):
        return self.rows[-1] + self.pen[1]

    @property
    def space(self):
        return 3 * self.rows[1]

    def glyph(self, character):
        strokes = STROKES[character]
        span = max(x for stroke in strokes for x, _ in stroke)
        stretch = self.stretch * (span >= 4)
        columns = [x * self.rows[1] + stretch * (1 + np.sign(2 * x - span)) // 2 for x in range(span + 1)]
        mask = np.zeros((self.height, columns[-1] + self.pen[0]), bool)
        for stroke in strokes:
            self._run_pen(mask, [(columns[x], self.rows[y]) for x, y in stroke])
        return mask

    def _run_pen(self, mask, points):
        width, height = self.pen
        ys, xs = np.indices((height, width))
        nib = np.minimum(xs, width - 1 - xs) + np.minimum(ys, height - 1 - ys) >= self.cut
        bends = set()
        for start, end in zip(points, points[1:]):
            if start[0] != end[0] and start[1] != end[1]:
                bends |= {start, end}
            # Walked from the top, so that strokes that mirror each other get the same stair steps.
            start, end = np.array(sorted((start, end), key=lambda point: point[1]))
            for step in np.linspace(0, abs(end - start), abs(end - start).max() + 1):
                x, y = start + np.sign(end - start) * (step + 0.5).astype(int)
                mask[y:y + height, x:x + width] |= nib
        tips = {points[0], points[-1]} if points[0] != points[-1] else set()
        for x, y in (set(points) - bends) | tips:
            mask[y:y + height, x:x + width] = True


SMALL = DrawnFace()
BODY = StrokedFace(tuple(range(9)), pen=(1, 1))
BOLD = StrokedFace(tuple(range(9)), pen=(2, 1))
MENU = StrokedFace(tuple(range(0, 18, 2)), pen=(3, 2), stretch=2, gap=2)
HEADING = StrokedFace((0, 2, 4, 7, 9, 12, 14, 16, 19), pen=(4, 3), stretch=2, cut=1, gap=2)
TITLE = StrokedFace((0, 3, 6, 10, 13, 17, 20, 23, 26), pen=(6, 4), stretch=4, cut=1, gap=3)


def text_mask(text, face=SMALL, gap=None):
    """One line of text, as high as the face with its descenders; `gap` overrides the space between letters."""
    gap = gap or face.gap
    glyphs = [np.zeros((face.height, face.space), bool) if letter == " " else face.glyph(letter) for letter in text]
    return np.hstack([np.pad(glyph, ((0, 0), (0, gap))) for glyph in glyphs])[:, :-gap]


def write(text, face=SMALL, colour=WHITE, gap=None):
    return text_mask(text, face, gap)[..., None] * np.array(colour, np.uint8)
