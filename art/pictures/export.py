"""Runs the subjects and writes what they draw.

A subject is a module under subjects/ with a generator `draw()` that yields (name, picture) pairs. A sprite is yielded
as a list of frames and must match its description; a name under "backgrounds/" or "fonts/" is a single picture.
"""
import importlib
import tomllib
from concurrent.futures import ProcessPoolExecutor
from itertools import repeat
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

SUBJECTS = Path(__file__).with_name("subjects")
FILM_PIXELS = 1_000_000  # The frames of a larger sprite are stacked, and the game decodes them as it plays them.
SHEET_WIDTH = 1900
SHEET_HEIGHT = 1400


def sprite_descriptions(assets):
    """Maps each sprite's name to its folder and its description."""
    return {name: (listing.parent, description)
            for listing in sorted(assets.glob("sprites/**/sprites.toml"))
            for name, description in tomllib.loads(listing.read_text()).items()}


def join_frames(name, frames, description):
    drawn = len(frames), {frame.shape[1::-1] for frame in frames}
    described = description.get("frames", 1), {tuple(description["size"])}
    if drawn != described:
        raise ValueError(f"{name}: drawn with frames and size {drawn}, described with {described}")
    is_film = len(frames) * np.prod(description["size"]) > FILM_PIXELS
    return np.vstack(frames) if is_film else np.hstack(frames)


def save(picture, path):
    picture = picture * (picture[..., 3:] > 0)
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(picture, "RGBA").save(path, optimize=True)


def draw_sheets(drawn, stem):
    """Lays frames out under their names, small ones enlarged four times, on as many sheets as they need."""
    sheets, x, y, row = [], 0, SHEET_HEIGHT, 0
    for name, frames in drawn:
        for index, frame in enumerate(frames):
            height, width = frame.shape[:2]
            zoom = max(1, min(4, SHEET_WIDTH // width, SHEET_HEIGHT // height))
            image = Image.fromarray(frame, "RGBA").resize((width * zoom, height * zoom), Image.NEAREST)
            needed = max(image.width, 6 * len(name) * (len(frames) == 1)) + 6
            if x + needed > SHEET_WIDTH or (index == 0 and x + needed * len(frames) > SHEET_WIDTH):
                x, y, row = 0, y + row, 0
            if y + image.height > SHEET_HEIGHT:
                sheets.append(Image.new("RGBA", (SHEET_WIDTH + 20, SHEET_HEIGHT + 20)))
                x, y, row = 0, 0, 0
            pen = ImageDraw.Draw(sheets[-1])
            pen.rectangle((x, y + 12, x + image.width - 1, y + 11 + image.height), "#454a63")
            if index == 0:
                pen.text((x, y), name, "white")
            sheets[-1].alpha_composite(image, (x, y + 12))
            x, row = x + needed, max(row, image.height + 18)
    for number, sheet in enumerate(sheets, 1):
        page = Image.alpha_composite(Image.new("RGBA", sheet.size, "#23253a"), sheet)
        page.crop(sheet.getbbox()).save(f"{stem}-{number}.png")


def export_subject(subject, assets, sheets):
    descriptions = sprite_descriptions(assets)
    module = importlib.import_module(f"pictures.subjects.{subject}")
    drawn = []
    for name, picture in getattr(module, "draw", tuple)():
        if "/" in name:
            save(picture, assets / f"{name}.png")
            drawn.append((name, [picture]))
        else:
            folder, description = descriptions[name]
            save(join_frames(name, picture, description), folder / f"{name}.png")
            drawn.append((name, picture))
    if sheets:
        draw_sheets(drawn, sheets / subject)
    return len(drawn)


def export(assets, words, sheets):
    subjects = [".".join(path.relative_to(SUBJECTS).with_suffix("").parts) for path in sorted(SUBJECTS.rglob("*.py"))]
    subjects = [subject for subject in subjects if not words or any(word in subject for word in words)]
    with ProcessPoolExecutor(4) as pool:
        count = sum(pool.map(export_subject, subjects, repeat(assets), repeat(sheets)))
    print(f"{count} pictures exported")
