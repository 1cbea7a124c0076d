"""Several small pictures drawn side by side in one text grid."""
from .canvas import grid


def strip(text, letters=None):
    """The pictures of a grid whose columns are parted by spaces."""
    rows = [row.split() for row in text.strip().splitlines()]
    return [grid("\n".join(column), letters) for column in zip(*rows, strict=True)]
