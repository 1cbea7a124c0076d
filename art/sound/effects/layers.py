"""The layers that many effects are stacked from."""
from ..synth.filters import hiss
from ..synth.waves import decay, glide, ring, sine

STEEL = (1, 1.59, 2.32, 2.92, 4.25, 5.4)


def thump(t, start, end, seconds):
    """The weight of a hit: a sine that drops as it dies."""
    return sine(t, glide(t, start, end, seconds / 2.5)) * decay(t, seconds)


def burst(t, centre, seconds, seed=0):
    return hiss(t, centre, 0.8, seed) * decay(t, seconds)


def clack(t, pitch, seconds=0.012):
    """A small metal part snapping home."""
    return 0.5 * ring(t, pitch, STEEL, seconds) + burst(t, pitch * 2, seconds / 2, seed=7)
