"""The walking mech: a glazed cockpit on a pair of bird's legs, with a cannon at its side."""
import numpy as np

from pictures.kit.canvas import bevelled, blank, coordinates, grid, limb, mirrored, paste, paste_turned, swapped
from pictures.kit.palette import CRIMSON, CYAN, FIRE, NIGHT, STEEL

from .rig import both_facings, heading, joint, paste_inked

FRAME = (64, 64)
HIP = (29, 37)
AIMS = (0, 22.5, 45, 67.5, 90, 112.5, 135, 157.5, 180, 202.5, 225, 315, 337.5)

HULL = """
    .........R..........................
    .........7..........................
    .........7..........................
    .........7..........................
    .88.88...7...999999999..............
    .76.76..8899999ddd999998............
    .76.76.8999999ddd99995555555........
    788888789988888dc88885wxyyxw55......
    78777768988888dcc88885wxyxwwwv5.....
    67666658888888dcc88885xyxPPPwwv5....
    6MNNM658888888cc888875xxpPPPPwvv5...
    67666657888888cc888875xwpPPVVwvv5...
    6MNNM657777777bb777775wwwQPPQvvvv5..
    6766665666666666666665wwppppvvvvv5..
    6LMML65788888888888887555555555555..
    67666657888777777888888999999999998.
    56666557887666666788888888888888WW8.
    .555555787666666667888ddddddd888WW7.
    ..6776.777666666667777ccccccc77777..
    ..5665.67776666667777777777777776...
    ........666777777766665N5N5N5666....
    .........5566666666655N5N5N555......
    ...........5555555555555............
"""
PILOT = {"P": STEEL[4], "Q": STEEL[3], "V": CYAN[0], "p": CRIMSON[3]}
NO_PILOT = dict.fromkeys("PQVp", CYAN[2])
GLOWS = (*CYAN, *FIRE[1:])
UNLIT = (NIGHT[1], NIGHT[1], NIGHT[2], NIGHT[3], NIGHT[4], STEEL[0], STEEL[0], STEEL[1], STEEL[2])

CANNON = grid("""
    ..999999.....................
    .9988888677777777776.........
    99dddddc6788888887776....8887
    98ccccbb65555555566678888677M
    888888776wxyyyxw566556666566L
    78877777655555555565.....5555
    .777776666666666655..........
    ..66666...56565..............
""")
FOOT = grid("""
    .....7887.......
    ....786678......
    ..887666788998..
    .88776557888dd8.
    7776655577777cc7
    66.555555666.666
""")
BEARING = grid("""
    .887.
    86657
    86856
    75556
    .766.
""")
FLASHES = grid("""
    .N..N..
    NOONO..
    O****ON
    NOONO..
    .N..N..
"""), grid("""
    ...M...
    .M...L.
    NNM..M.
    .M...L.
    ...M...
""")

STANCE = (23, 59, 0), (34, 59, 0)  # each ankle's x and y, and the foot's tilt; the near leg first
STRIDE = ((41, 54, 15), (41, 58, 10), (38, 59, 0), (34, 59, 0), (30, 59, 0), (26, 59, 0), (22, 59, 0), (18, 59, 0),
          (15, 57, -15), (14, 54, -35), (18, 51, -35), (24, 50, -20), (31, 50, -5), (37, 51, 10))
TREAD = -1, 0, 2, 3, 1, -1, -2  # how far the hull sinks: the weight lands on frames 2 and 9
WALK = [((STRIDE[frame], STRIDE[frame - 7]), TREAD[frame % 7]) for frame in range(14)]
AIRBORNE = {"jumpUp": ((21, 57, -35), (30, 56, -30)), "jumpAir": ((22, 52, -15), (35, 51, -5)),
            "fall": ((24, 57, -10), (38, 56, 15))}
PARKED_SINK = 13


def leg(hip, foot):
    *ankle, tilt = foot
    knee = np.add(hip, (5, 7)) + (np.subtract(ankle, hip) - (0, 22)) * (0.35, 0.3)
    hock = joint(knee, ankle, 10, 10, -1)
    picture = blank(FRAME)
    paste_inked(picture, bevelled(limb(FRAME, knee, hock, 2.6, 2), *STEEL[:3]))
    paste_inked(picture, bevelled(limb(FRAME, hock, ankle, 3, 2), *STEEL[2:]))
    paste_inked(picture, paste_turned(blank(FRAME), FOOT, (6, 2), ankle, tilt))
    paste(picture, BEARING, hock - 2)
    thigh = limb(FRAME, hip, knee, 5.2, 3)
    armour = bevelled(thigh, *STEEL[2:])
    xs, ys = coordinates(FRAME)
    downwards = (knee - hip) / np.hypot(*(knee - hip))
    past_knee = (xs - knee[0]) * downwards[0] + (ys - knee[1]) * downwards[1]
    band = thigh & (abs(past_knee + 1) < 1.2)
    armour[band] = bevelled(thigh, CRIMSON[1], CRIMSON[2], CRIMSON[3])[band]
    armour[thigh & (abs(past_knee - 0.7) < 0.5)] = STEEL[1]
    paste_inked(picture, armour)
    return paste(picture, BEARING, np.subtract(hip, 2))


def legs(feet, sink=0):
    near, far = (leg((HIP[0] + offset, HIP[1] + sink), foot) for offset, foot in zip((-2, 2), feet))
    far = swapped(far, (*STEEL[1:], *CRIMSON[1:4]), (*STEEL[:4], *CRIMSON[:3]))
    paste_inked(far, bevelled(limb(FRAME, (24, 33 + sink), (35, 33 + sink), 4), *STEEL[:3]))
    return paste(far, near)


def upper(sink=0, aim=0, recoil=0, crew=PILOT, beacon=True):
    picture = blank(FRAME)
    hull = grid(HULL, crew | {"R": CRIMSON[3 if beacon else 1], "W": FIRE[4]})
    paste_inked(picture, hull, (15, 9 + sink))
    shoulder = (np.array([27, 27 + sink]) - heading(aim) * recoil).round()
    return paste_inked(picture, paste_turned(blank(FRAME), CANNON, (4, 3), shoulder + (0, 2), aim))


def whole(feet, sink=0, **look):
    return paste(legs(feet, sink), upper(sink, **look))


def idle(count):
    return [whole(STANCE, round(1 - np.cos(2 * np.pi * frame / count)), beacon=frame % 8 < 3)
            for frame in range(count)]


def powering_up():
    """The lights stutter on, the legs lift the hull a little too far, and the cannon comes level."""
    sinks = (13, 13, 13, 13, 13, 14, 13, 11, 8, 5, 2, -1, -2, -1, 1, 0)
    droops = (-22,) * 9 + (-18, -12, -5, 4, 8, 3, 0)
    frames = [whole(STANCE, sink, aim=droop) for sink, droop in zip(sinks, droops)]
    return [swapped(frame, GLOWS, UNLIT) if index in (0, 1, 3) else frame for index, frame in enumerate(frames)]


def aims(recoil=0, flash=None):
    def aiming_right(degrees):
        picture = upper(aim=degrees, recoil=recoil)
        if flash is not None:
            paste_turned(picture, flash, (0, 2), ((27, 29) + heading(degrees) * (26 - recoil)).round(), degrees)
        return picture

    return [mirrored(aiming_right(180 - aim)) if 90 < aim < 270 else aiming_right(aim) for aim in AIMS]


def draw():
    parked = whole(STANCE, PARKED_SINK, aim=-22, crew=NO_PILOT, beacon=False)
    yield "spr_ixla_mech_inactive", [swapped(parked, GLOWS, UNLIT)]
    yield "spr_ixla_mech_full_loadUp", powering_up()
    yield "spr_ixla_mech_full_idleR", idle(16)
    yield "spr_ixla_mech_full_idleL", [mirrored(frame) for frame in idle(15)]
    yield from both_facings("spr_ixla_mech_full_walk{}", [whole(feet, sink) for feet, sink in WALK])
    yield from both_facings("spr_ixla_mech_lower_walk{}", [legs(feet) for feet, _ in WALK])
    yield from both_facings("spr_ixla_mech_lower_idle{}", [legs(STANCE)])
    for name, feet in AIRBORNE.items():
        yield from both_facings(f"spr_ixla_mech_full_{name}{{}}", [whole(feet)])
        yield from both_facings(f"spr_ixla_mech_lower_{name}{{}}", [legs(feet)])
    yield "spr_ixla_mech_upper_idle", aims()
    yield "spr_ixla_mech_upper_shoot", aims(3, FLASHES[0]) + aims(1, FLASHES[1])
