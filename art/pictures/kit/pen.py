"""Ruler-and-compass drawing, for architecture and scenery."""
import numpy as np
from PIL import Image, ImageDraw

from .palette import CLEAR


class Pen:
    """Draws hard-edged shapes that replace what is under them. With `wrap` they run round the left and right edges."""

    def __init__(self, picture, wrap=False):
        self._image = Image.fromarray(picture, "RGBA").copy()
        self._draw = ImageDraw.Draw(self._image)
        self._offsets = (-self._image.width, 0, self._image.width) if wrap else (0,)

    @property
    def picture(self):
        return np.array(self._image)

    def _placed(self, points):
        return [[(int(np.floor(x + 0.5)) + offset, int(np.floor(y + 0.5))) for x, y in points]
                for offset in self._offsets]

    def box(self, x, y, width, height, colour):
        if width >= 1 and height >= 1:
            for corners in self._placed([(x, y), (x + width - 1, y + height - 1)]):
                self._draw.rectangle(corners, colour)

    def dot(self, x, y, colour):
        self.box(x, y, 1, 1, colour)

    def oval(self, x, y, width, height, colour):
        for corners in self._placed([(x, y), (x + width - 1, y + height - 1)]):
            self._draw.ellipse(corners, colour)

    def disc(self, x, y, radius, colour):
        """A disc about the corner between four pixels."""
        self.oval(x - radius, y - radius, 2 * radius, 2 * radius, colour)

    def line(self, points, colour, width=1):
        for placed in self._placed(points):
            self._draw.line(placed, colour, width, "curve")

    def shape(self, points, colour):
        for placed in self._placed(points):
            self._draw.polygon(placed, colour)

    def panel(self, x, y, width, height, face, top_left, bottom_right):
        """A bevelled box: raised when its top left is the lighter, sunk when it is the darker."""
        self.box(x, y, width, height, bottom_right)
        self.box(x, y, width - 1, height - 1, top_left)
        self.box(x + 1, y + 1, width - 2, height - 2, face)

    def columns(self, x, y, height, colours):
        """One column for each colour: an upright pipe or post."""
        for index, colour in enumerate(colours):
            self.box(x + index, y, 1, height, colour)

    def rows(self, x, y, width, colours):
        """One row for each colour: a level pipe or ledge."""
        for index, colour in enumerate(colours):
            self.box(x, y + index, width, 1, colour)

    def cable(self, start, end, sag, colour, width=1):
        shares = np.linspace(0, 1, max(5, int(abs(end[0] - start[0]) / 4)))
        self.line([(start[0] + (end[0] - start[0]) * share,
                    start[1] + (end[1] - start[1]) * share + 4 * sag * share * (1 - share)) for share in shares],
                  colour, width)

    def stamp(self, part, x=0, y=0):
        """Lays a picture over what is drawn, blending where it is translucent."""
        image = Image.fromarray(np.ascontiguousarray(part), "RGBA")
        for [(left, top)] in self._placed([(x, y)]):
            if -image.width < left < self._image.width and -image.height < top < self._image.height:
                self._image.alpha_composite(image, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))


def new_pen(size, colour=CLEAR, wrap=False):
    return Pen(np.full((size[1], size[0], 4), colour, np.uint8), wrap)
