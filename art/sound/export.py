"""Renders the effects and the tracks into assets/."""
import importlib
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from . import sheets, vorbis
from .effects import ambience, blasts, kadaver, menus, runner, weapons

PROCESSES = 3


@dataclass(frozen=True)
class Kind:
    folder: str
    channels: int
    quality: int
    panel_width: int


SOUNDS = Kind("sounds", channels=1, quality=6, panel_width=sheets.SHEET_WIDTH // 9)
MUSIC = Kind("music", channels=2, quality=3, panel_width=sheets.SHEET_WIDTH)


def effects():
    families = (runner, weapons, blasts, kadaver, ambience, menus)
    return {name: effect for family in families for name, effect in family.EFFECTS.items()}


def tracks():
    """Every file in music/tracks/ is a score, and names its track."""
    names = sorted(score.stem for score in (Path(__file__).parent / "music" / "tracks").glob("*.py"))
    return {f"music_{name}": importlib.import_module(f"sound.music.tracks.{name}").TRACK for name in names}


def _export_one(assets, kind, inspect, name, subject):
    path = assets / kind.folder / f"{name}.ogg"
    vorbis.write(path, subject.render(), kind.quality, subject.loop() if kind == MUSIC else None)
    if not inspect:
        return None
    decoded = vorbis.read(path, kind.channels)
    print(sheets.levels(name, decoded), flush=True)
    return sheets.panel(name, decoded, kind.panel_width)


def export(assets, words, sheet_folder):
    if sheet_folder:
        print(sheets.HEADING, flush=True)
    for kind, subjects in ((SOUNDS, effects()), (MUSIC, tracks())):
        names = [name for name in subjects if not words or any(word in name for word in words)]
        with ProcessPoolExecutor(PROCESSES) as pool:
            job = partial(_export_one, assets, kind, bool(sheet_folder))
            panels = list(pool.map(job, names, map(subjects.get, names)))
        if sheet_folder and panels:
            sheets.save(panels, sheet_folder, kind.folder)
