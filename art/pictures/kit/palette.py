"""The game's one palette, in ramps from shadow (0) to light (4). Shadows lean violet, lights lean warm."""


def _ramp(colours):
    return tuple((*bytes.fromhex(colour), 255) for colour in colours.split())


NIGHT = _ramp("0d0b1a 1a1730 2a2748 3d3f66 5a6390")  # outlines, skies, far things
STEEL = _ramp("312731 4a4658 676976 a3a8ba e5e5f9")  # concrete, machines, the runner's armour
CRIMSON = _ramp("3d0a1e 720f26 aa0017 e8453c ffe2df")  # the runner's accent, blood, menus
VIOLET = _ramp("2b1240 5a2679 9c42a9 c97be0 e9befd")  # portals, glitches, the hive
RUST = _ramp("2e1a1f 573026 8a5232 bf8446 ecc27c")  # soil, wood, pipes
MOSS = _ramp("10262b 1d4a3c 35784a 6aab55 bfe08a")  # weeds, sewers
CYAN = _ramp("0e2747 14557d 1f93b0 52d8dc d2fff5")  # lamps, screens, plasma, cave life
FLESH = _ramp("3f1730 7a2c47 b5566a e28f8c fbd0b8")  # creatures
ACID = _ramp("2c3d0b 5c8210 9fcf1c dcf74a fcffc2")  # only what kills by touch
FIRE = _ramp("5c1410 b8340f f2761b ffc23d fff8d6")  # shots, blasts, warnings

CLEAR = (0, 0, 0, 0)
INK = NIGHT[0]
WHITE = (255, 255, 255, 255)

# The letters of text grids: five to a ramp, shadow first.
LETTERS = {".": CLEAR, " ": CLEAR, "#": INK, "*": WHITE}
for _letters, _colours in {
    "01234": NIGHT, "56789": STEEL, "abcde": CRIMSON, "fghij": VIOLET, "klmno": RUST,
    "pqrst": MOSS, "uvwxy": CYAN, "ABCDE": FLESH, "FGHIJ": ACID, "KLMNO": FIRE,
}.items():
    LETTERS.update(zip(_letters, _colours))


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`, for haze and half steps."""
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


def faded(colour, alpha):
    return (*colour[:3], round(255 * alpha))


def blended(count, *stops):
    """A ramp of `count` colours that passes evenly through the stops."""
    places = [index * (len(stops) - 1) / (count - 1) for index in range(count)]
    return tuple(mix(stops[int(place)], stops[min(int(place) + 1, len(stops) - 1)], place % 1) for place in places)


def hazed(ramp, air, share):
    """The ramp seen through air of this colour."""
    return tuple(mix(colour, air, share) for colour in ramp)


def finer(*colours, steps=2):
    """A ramp through the colours, with `steps` from each to the next."""
    return (*(mix(a, b, step / steps) for a, b in zip(colours, colours[1:]) for step in range(steps)), colours[-1])
