"""What scripts/bake runs inside Blender."""

import argparse
import importlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

from kit.baker import RoomBaker
from kit.layout import ASSETS, REPO
from kit.photographer import FINAL, LARGE_SKETCH, SKETCH
from kit.renderer import Renderer


def parse_options():
    parser = argparse.ArgumentParser("scripts/bake", description="Makes assets/ from art/.")
    parser.add_argument("what", help="room01 to room20, shell or sounds")
    mode = parser.add_mutually_exclusive_group().add_argument
    mode("--preview", action="store_true", help="only contact sheets, small, in build/art")
    mode("--draft", action="store_true", help="preview pictures in assets/, to play but not commit")
    mode("--check", action="store_true", help="only build the scene")
    parser.add_argument("--large", action="store_true", help="a preview of twice the size")
    parser.add_argument(
        "--only", type=lambda text: text.split(","), help="views, close-ups, items: 536,c74,key"
    )
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1 :])
    sketch = LARGE_SKETCH if options.large else SKETCH
    options.quality = sketch if options.preview or options.draft else FINAL
    options.workshop = REPO / "build" / "art" / options.what
    options.assets = options.workshop / "preview" if options.preview else ASSETS
    return options


def bake_room(options):
    room = importlib.import_module("rooms." + options.what).room
    if options.check:
        Renderer(room.backdrop)
        return []
    return RoomBaker(room, options.quality, options.assets, options.workshop).bake(options.only)


def main():
    options = parse_options()
    bake = importlib.import_module("shell").bake if options.what == "shell" else bake_room
    faults = bake(options)
    for fault in faults:
        print(f"{options.what}: {fault}", file=sys.stderr)
    if faults:
        sys.exit(1)


main()
