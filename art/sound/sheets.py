"""Sound for the eye: a line of levels and a spectrogram for each exported file."""
import numpy as np
from PIL import Image, ImageDraw

from .synth.dynamics import decibels, loudness, punch
from .synth.waves import RATE

HEIGHT, WAVE_HEIGHT, LABEL_HEIGHT, SHEET_WIDTH, SHEET_ROWS = 150, 44, 14, 1800, 6
BANDS = (20, 120, 500, 2000, 6000, 20000)
HEAT = np.array([(8, 6, 20), (60, 20, 100), (180, 40, 80), (245, 130, 30), (255, 250, 210)])
HEADING = f"{'':28} seconds   LUFS  punch   peak  offset   seam  % of power from {BANDS[:-1]} Hz"


def levels(name, sound):
    """`seam` is the step from the last sample to the first."""
    power = np.abs(np.fft.rfft(sound.mean(axis=0), 1 << sound.shape[1].bit_length())) ** 2
    bands = np.histogram(np.linspace(0, RATE / 2, len(power)), BANDS, weights=100 * power / power.sum())[0]
    return (f"{name:28} {sound.shape[1] / RATE:7.2f} {loudness(sound):6.1f} {punch(sound):6.1f} "
            f"{decibels(np.max(sound**2)):6.1f} {sound.mean():7.4f} {np.abs(sound[:, 0] - sound[:, -1]).max():6.3f} "
            + "".join(f"{share:6.1f}" for share in bands))


def _spectrogram(mono, width):
    """40 Hz to 18 kHz, an octave the same height everywhere, tilted so that pink noise looks flat."""
    window = 4096 if len(mono) > 8 * RATE else 512
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(mono, window // 2), window)
    frames = frames[np.linspace(0, len(mono), width).astype(int)] * np.hanning(window)
    power = np.abs(np.fft.rfft(frames, 8192)) ** 2
    rows = (np.geomspace(40, 18000, HEIGHT) * 8192 / RATE).astype(int)
    heat = decibels(np.maximum.reduceat(power, rows, axis=1) * rows).T[::-1]
    stops = np.linspace(heat.max() - 55, heat.max(), len(HEAT))
    return Image.fromarray(np.dstack([np.interp(heat, stops, ramp) for ramp in HEAT.T]).astype(np.uint8))


def panel(name, sound, width):
    image = Image.new("RGB", (width, LABEL_HEIGHT + HEIGHT + WAVE_HEIGHT))
    image.paste(_spectrogram(sound.mean(axis=0), width - 4), (0, LABEL_HEIGHT))
    draw = ImageDraw.Draw(image)
    draw.text((2, 2), f"{name} {sound.shape[1] / RATE:.2f} s")
    for x, piece in enumerate(np.array_split(sound, width - 4, axis=1)):
        for level, colour in ((np.abs(piece).max(), "#1f93b0"), (piece.std(), "#d2fff5")):
            draw.line((x, image.height, x, image.height - level * WAVE_HEIGHT), colour)
    return image


def save(panels, folder, title):
    columns = SHEET_WIDTH // panels[0].width
    for page, first in enumerate(range(0, len(panels), columns * SHEET_ROWS), 1):
        shown = panels[first:first + columns * SHEET_ROWS]
        sheet = Image.new("RGB", (SHEET_WIDTH, -(-len(shown) // columns) * shown[0].height))
        for n, image in enumerate(shown):
            sheet.paste(image, (n % columns * image.width, n // columns * image.height))
        sheet.save(folder / f"{title}{page}.png")
