"""The kadaver's voice: a torn, wet throat behind a mouth that moves from vowel to vowel."""
from ..synth.filters import crackle, drive, formants, highpass, lowpass
from ..synth.space import roomy
from ..synth.waves import curve, noise, saw, sine, wander
from .effect import Effect

VOWELS = {"a": (780, 1200, 2550), "e": (540, 1750, 2450), "i": (330, 2100, 2850), "o": (480, 820, 2500),
          "u": (320, 680, 2300), "r": (430, 1150, 1550)}


def _through(t, values):
    """Passes through the values at even intervals."""
    return curve(t, {t[-1] * n / (len(values) - 1): value for n, value in enumerate(values)})


def cry(t, word, pitches, fury, seed):
    pitch = _through(t, pitches) * (1 + 0.05 * wander(t, 40, seed) + 0.06 * fury * wander(t, 300, seed + 1))
    rasp = 1 + 0.55 * sine(t, pitch / 2) + 0.45 * sine(t, 27 + 14 * fury)
    throat = saw(t, pitch) * rasp + (0.15 + 0.35 * fury) * noise(t, seed) * rasp
    mouth = [_through(t, centres) for centres in zip(*(VOWELS[letter] for letter in word))]
    voice = drive(formants(throat, mouth), 1.5 + 3 * fury) + 0.2 * highpass(lowpass(throat, 260), 70)
    spit = crackle(t, 70, 1300, 8, seed)
    breath = _through(t, (0, 0.9, 1, 1, 0.9, 0.85, 0.7, 0.5, 0.25, 0.08, 0))
    return roomy(lowpass(voice + 0.3 * spit, 5500) * breath, 0.5, 0.3)


EFFECTS = {
    "snd_enemy_kadaver_idle2": Effect(1.15, -23, cry, ("uoaoru", (68, 92, 84, 88, 62, 50), 0.1, 1)),
    "snd_enemy_kadaver_rage": Effect(0.85, -17.5, cry, ("raaaor", (130, 245, 260, 215, 150, 90), 1.0, 2)),
    "snd_enemy_kadaver_rage1": Effect(0.75, -17.5, cry, ("ieaaar", (190, 330, 290, 300, 190, 120), 1.0, 3)),
    "snd_enemy_kadaver_rage2": Effect(0.95, -17.5, cry, ("uraeaou", (105, 170, 150, 235, 180, 80), 0.85, 4)),
}
