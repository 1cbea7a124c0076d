"""Exports the game's pictures and sound into assets/, the same bytes every time."""
import argparse
import importlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
KINDS = ("pictures", "sound")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", nargs="?", choices=KINDS, help="export only this kind")
    parser.add_argument("subjects", nargs="*", help="export only the subjects whose names hold one of these words")
    parser.add_argument("--sheets", type=Path, metavar="DIR", help="also draw contact sheets and spectrograms there")
    options = parser.parse_args()
    if options.sheets:
        options.sheets.mkdir(parents=True, exist_ok=True)
    for kind in [options.kind] if options.kind else KINDS:
        importlib.import_module(f"{kind}.export").export(ASSETS, options.subjects, options.sheets)


if __name__ == "__main__":
    main()
