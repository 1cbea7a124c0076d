"""The cavern behind the great hive: pillars of sinew hung with eggs, in a warm haze."""
from pictures.kit.canvas import coordinates, dice, reduced, smooth_noise
from pictures.kit.halls import Air
from pictures.kit.palette import FLESH, NIGHT, VIOLET, mix
from pictures.kit.pen import Pen
from pictures.kit.scenery import fogged, layered, sky

SIZE = (640, 352)
HAZE = mix(mix(VIOLET[1], NIGHT[3], 0.6), FLESH[1], 0.15)


def sinews(air, count, girth):
    """Ribbed pillars, thin at the waist and spreading into roof and floor."""
    xs, ys = coordinates(SIZE)
    sway = smooth_noise(SIZE, (160, 90), f"sway {count}") * 50
    half = girth * (0.4 + (abs(ys - 190) / 150) ** 3 + 0.5 * smooth_noise(SIZE, (90, 40), f"girth {count}"))
    across = ((xs + sway) % (SIZE[0] / count) - SIZE[0] / count / 2) / half
    ribs = (ys + girth * across ** 2) % (girth * 0.9) < 1
    return reduced(0.5 - 0.35 * across - 0.2 * ribs, [air.tone(light) for light in range(-2, 4)], abs(across) < 1)


def hang_eggs(pen, air, roll, size):
    for x in range(0, SIZE[0], 11 * size):
        x, end = x + roll.randint(8 * size), roll.randint(70, 220)
        pen.box(x, 0, 1, end, air.tone(0))
        for y in range(end, end - roll.randint(1, 4) * 4 * size, -4 * size):
            pen.oval(x - size, y, 2 * size + 1, 3 * size, air.tone(0))
            pen.oval(x - size + 1, y + size, 2 * size - 1, 2 * size - 1, air.lamp(FLESH[2], 0.4))
            pen.dot(x, y + 2 * size, air.lamp(FLESH[3], 0.6))


def draw():
    picture, roll = sky(SIZE, {0: mix(HAZE, NIGHT[1], 0.5), 170: mix(HAZE, FLESH[2], 0.2), 352: HAZE}), dice("nest")
    for distance, count, girth, egg in ((0.7, 12, 8, 2), (0.42, 7, 13, 3), (0.12, 3, 20, 5)):
        air = Air(HAZE, mix(NIGHT[1], VIOLET[0], 0.4), distance)
        pen = Pen(layered(fogged(picture, HAZE, {200: 0, 340: 0.6}), sinews(air, count, girth)), wrap=True)
        hang_eggs(pen, air, roll, egg)
        picture = pen.picture
    yield "backgrounds/bg_far_nest", picture
