"""The complex from outside: a walled city in a cavern, its searchlights feeling along the roof."""
from pictures.kit.buildings import Look, skyline
from pictures.kit.canvas import dice, polygon
from pictures.kit.halls import Air, gantry
from pictures.kit.palette import CYAN, MOSS, NIGHT, mix
from pictures.kit.pen import new_pen
from pictures.kit.scenery import fogged, layered, sky, tinted

SIZE = (720, 400)
HAZE = mix(mix(MOSS[2], CYAN[2], 0.5), NIGHT[3], 0.42)
ROCK = mix(NIGHT[1], MOSS[0], 0.6)


def roof(air, reach):
    pen, roll = new_pen(SIZE, wrap=True), dice(f"roof {reach}")
    for x in range(0, SIZE[0], 12):
        half, tip = roll.randint(8, 17), reach * (0.3 + roll.rand() ** 2)
        left = [(x - half, 0), (x - half * 0.6, tip * 0.5), (x - 2, tip * 0.7), (x, tip)]
        pen.shape([*left, (x + half * 0.4, tip * 0.55), (x + half, 0)], air.tone(0))
        pen.line(left[1:], air.tone(1))
    return pen.picture


def quarter(air, scale, tops, widths, gaps):
    pen = new_pen(SIZE, wrap=True)
    gantry(pen, air, tops[1] + 16, SIZE[0], 4 + 4 * scale)
    look = Look(air.tone(0), air.tone(3), scale, 0.75 - 0.45 * air.distance)
    return layered(pen.picture, skyline(SIZE, f"fortress {scale}", look, tops, widths, gaps))


def draw():
    far, middle, near = (Air(HAZE, ROCK, distance) for distance in (0.68, 0.42, 0.16))
    picture = sky(SIZE, {0: mix(HAZE, ROCK, 0.6), 130: HAZE, 230: mix(HAZE, MOSS[4], 0.16), 400: HAZE})
    picture = layered(picture, roof(far, 100), quarter(far, 1, (110, 190), (16, 30), (0, 12)))
    for x, lean in ((90, 90), (300, -70), (470, 50), (650, -90)):
        for half in (22, 11):
            beam = polygon(SIZE, [(x, 300), (x + lean - half, 0), (x + lean + half, 0)])
            picture = tinted(picture, CYAN[4], 0.05 * beam, 20)
    picture = layered(fogged(picture, HAZE, {190: 0, 320: 0.8}), roof(middle, 62),
                      quarter(middle, 2, (150, 250), (30, 50), (14, 50)))
    picture = layered(fogged(picture, HAZE, {260: 0, 380: 0.7}), quarter(near, 3, (250, 320), (46, 66), (60, 130)))
    yield "backgrounds/bg_far_fortress", fogged(picture, mix(HAZE, MOSS[3], 0.2), {320: 0, 400: 0.7})
