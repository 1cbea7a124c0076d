"""What every effect goes through on its way to a file."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

from ..synth.dynamics import limited, punch
from ..synth.filters import highpass
from ..synth.space import cut_at_rest, wrapped
from ..synth.waves import clock, faded, gain, samples

CEILING = -6.5  # dB; many effects sound at once, on top of the music
LOOP_OVERLAP = 1.0


@dataclass(frozen=True)
class Effect:
    """`recipe(t, *settings)` makes the sound; `level` is the loudness of its loudest tenth of a second."""
    seconds: float
    level: float
    recipe: Callable
    settings: tuple = ()
    looped: bool = False

    def render(self):
        sound = self._loop() if self.looped else faded(self._play(self.seconds), 0.0006, self.seconds / 4)
        return limited(sound * gain(self.level - punch(sound)), CEILING)

    def _play(self, seconds):
        return highpass(self.recipe(clock(seconds), *self.settings), 32)

    def _loop(self):
        sound = self._play(self.seconds + LOOP_OVERLAP)
        equal_power = faded(np.ones_like(sound), LOOP_OVERLAP, LOOP_OVERLAP) ** 0.5
        return cut_at_rest(wrapped(sound * equal_power, samples(self.seconds)))
