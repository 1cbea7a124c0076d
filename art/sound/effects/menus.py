"""The menus' glassy blips and the logo, in the key of the menu's track."""
from ..synth.filters import hiss, lowpass
from ..synth.space import roomy
from ..synth.waves import curve, decay, fm, glide, hertz, later, ring, saw, sine, swell
from .effect import Effect
from .layers import burst, thump

D4, A4, D5, E5, F5, G5, A5, C6, D6 = (hertz(note) for note in (62, 69, 74, 76, 77, 79, 81, 84, 86))


def blips(t, pitches, gap, ratio):
    notes = (later(fm(t, pitch, ratio, 1.3 * decay(t, 0.02)) * swell(t, 0.002, gap * 0.8), gap * n)
             for n, pitch in enumerate(pitches))
    return roomy(sum(notes) + 0.25 * burst(t, 3500, 0.003), 0.3, 0.25)


def letter(t):
    """Typed on every step, so hardly longer than one."""
    return sine(t, D6) * decay(t, 0.004) + 0.6 * burst(t, 2800, 0.002)


def logo(t):
    """A breath, then the four notes of the title's tune over a warm chord."""
    breath = hiss(t, glide(t, 400, 5000, 0.4), 2) * curve(t, {0: 0, 0.3: 0.3, 0.48: 1, 0.5: 0})
    tune = sum(later(ring(t, pitch, (1, 2, 3.01, 4.2), 0.55), 0.19 * n) for n, pitch in enumerate((D5, A5, G5, D6)))
    chord = sum(saw(t, pitch * 0.997) + saw(t, pitch * 1.004, 0.2) for pitch in (D4 / 2, A4 / 2, D4, E5 / 2))
    chord = lowpass(chord, curve(t, {0: 300, 0.6: 2000, 2.5: 300})) * swell(t, 0.35, 0.8)
    return roomy(0.25 * breath + later(0.45 * tune + 0.2 * chord + thump(t, 150, D4 / 4, 0.3), 0.5), 2.2, 0.9)


EFFECTS = {
    "snd_ui_button_up": Effect(0.14, -22, blips, ((A5, D6), 0.022, 2)),
    "snd_ui_button_down": Effect(0.14, -22, blips, ((A5, D5), 0.022, 2)),
    "snd_ui_button_left": Effect(0.12, -22, blips, ((F5,), 0.03, 3)),
    "snd_ui_button_right": Effect(0.12, -22, blips, ((C6,), 0.03, 3)),
    "snd_ui_button_submit": Effect(0.42, -19, blips, ((D5, F5, A5, D6), 0.05, 2)),
    "snd_ui_button_tab": Effect(0.36, -19, blips, ((A5, D5, A4), 0.055, 1)),
    "snd_ui_button_tabRet": Effect(0.34, -19, blips, ((A4, D5, A5), 0.045, 1)),
    "snd_ui_button_tick": Effect(0.022, -35, letter),
    "snd_ui_plmLogo": Effect(3.7, -21, logo),  # both words of the logo play it at once, which adds 6 dB
}
