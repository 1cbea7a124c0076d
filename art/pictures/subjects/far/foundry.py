"""The foundry's floor: blast furnaces and pouring ladles against their own glow. One storey; they may be stacked."""
from pictures.kit.canvas import dice
from pictures.kit.halls import Air, chain, gantry, pipe
from pictures.kit.palette import FIRE, FLESH, NIGHT, RUST, mix
from pictures.kit.pen import Pen
from pictures.kit.scenery import fogged, glow_field, sky, tinted

SIZE = (480, 200)
HAZE = mix(mix(RUST[2], FLESH[1], 0.35), NIGHT[3], 0.28)
IRON = mix(RUST[0], NIGHT[1], 0.35)
POURS = (84, 318)


def blast_furnace(pen, air, x, shoulder, half):
    """A flue over a cone over a hooped belly, with a downpipe at its side."""
    neck, cone = half // 3, half * 3 // 2
    pipe(pen, air, x - neck, 0, 2 * neck, shoulder - cone, 18)
    pen.line([(x, shoulder - cone - 10), (x + half + neck, shoulder - half), (x + half + neck, SIZE[1])],
             air.tone(0), neck)
    for row in range(cone):
        reach = neck + (half - neck) * row // cone
        pen.columns(x - reach, shoulder - cone + row, 1, air.rounded(2 * reach))
    pipe(pen, air, x - half, shoulder, 2 * half, SIZE[1] - shoulder, half)
    air.plate(pen, x - half - 3, shoulder - 2, 2 * half + 6, 4)
    for left in range(x - half + 3, x + half - 3, max(4, half // 3)):
        pen.box(left, shoulder + 4, max(1, half // 9), max(2, half // 5), air.lamp(FIRE[2], 0.75))
    door = shoulder + half * 7 // 4
    for inset, colour in enumerate((air.tone(-2), air.lamp(FIRE[1], 0.8), air.lamp(FIRE[2], 0.8))):
        pen.oval(x - half // 2 + 2 * inset, door + 2 * inset, max(1, half - 4 * inset), half - 2 * inset, colour)
    for left in range(x - half // 2 + 3, x + half // 2, 4):
        pen.box(left, door, 1, half, air.tone(-1))
    air.plate(pen, x - half // 2 - 1, door + half * 3 // 4, half + 2, half // 3 + 1)


def ladle(pen, air, roll, x, y):
    """Tipped to the right; its lip is at (x, y)."""
    chain(pen, air, x - 16, 0, y)
    pen.columns(x, y, SIZE[1] - y, [air.lamp(FIRE[shade], 0.55) for shade in (1, 2, 3, 2)])
    pen.shape([(x + 2, y), (x - 20, y - 18), (x - 34, y + 3), (x - 31, y + 11), (x - 24, y + 17), (x - 15, y + 16)],
              air.tone(-1))
    pen.line([(x - 23, y - 13), (x - 2, y + 4)], air.tone(1), 2)
    pen.line([(x - 31, y), (x - 14, y + 14)], air.tone(1), 2)
    pen.line([(x - 19, y - 18), (x + 2, y - 1)], air.lamp(FIRE[2], 0.85), 2)
    pen.disc(x - 16, y, 3, air.tone(2))
    for _ in range(26):
        pen.dot(x + roll.normal(2, 9), SIZE[1] - abs(roll.normal(0, 40)), air.lamp(FIRE[3], 0.6))


def draw():
    far, middle, near = (Air(HAZE, IRON, distance) for distance in (0.66, 0.38, 0.1))
    pen = Pen(sky(SIZE, {0: mix(HAZE, IRON, 0.45), 90: HAZE, 200: mix(HAZE, FIRE[2], 0.24)}), wrap=True)
    roll = dice("foundry")
    gantry(pen, far, 112, SIZE[0], 8)
    for x in range(10, SIZE[0], 48):
        blast_furnace(pen, far, x + roll.randint(12), roll.randint(70, 130), roll.randint(9, 14))
    pen = Pen(fogged(pen.picture, mix(HAZE, FIRE[2], 0.2), {110: 0, 200: 0.8}), wrap=True)
    gantry(pen, middle, 150, SIZE[0], 12)
    for x, shoulder, half in ((12, 96, 18), (128, 118, 16), (250, 84, 20), (366, 110, 18)):
        blast_furnace(pen, middle, x, shoulder, half)
    picture = fogged(pen.picture, HAZE, {140: 0, 200: 0.5})
    for x in POURS:
        picture = tinted(picture, FIRE[2], 0.3 * glow_field(SIZE, (x, 170), 50, 120), 20)
    pen = Pen(picture, wrap=True)
    for x, y in zip(POURS, (70, 92)):
        ladle(pen, near, roll, x, y)
    for x, shoulder in ((186, 104), (430, 92)):
        blast_furnace(pen, near, x, shoulder, 27)
    gantry(pen, near, 8, SIZE[0], 16)
    yield "backgrounds/bg_far_foundry", pen.picture
