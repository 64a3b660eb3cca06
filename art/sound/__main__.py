"""Bakes the sounds into assets/sounds."""

import argparse
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from numpy import random

from . import meter
from .effects import EFFECTS
from .master import write_ogg
from .music import music

SOUNDS = {**EFFECTS, "sndmusic": music}
FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"


def sound_names(text):
    names = ["snd" + word.removeprefix("snd") for word in text.lower().split(",")]
    if unknown := [name for name in names if name not in SOUNDS]:
        raise argparse.ArgumentTypeError(f"no such sound: {', '.join(unknown)}")
    return names


def bake(name):
    random.seed(zlib.crc32(name.encode()))
    write_ogg(FOLDER / f"{name}.ogg", SOUNDS[name]())


def main():
    parser = argparse.ArgumentParser(prog="sound", description=__doc__)
    parser.add_argument(
        "--only", type=sound_names, default=list(SOUNDS), help="for example: getitem,music"
    )
    names = parser.parse_args().only
    FOLDER.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        list(pool.map(bake, names))
    print(f"Baked {len(names)} of {len(SOUNDS)} sounds. The meter reads, as the game plays them:")
    if not meter.report(FOLDER):
        raise SystemExit("Some sounds are out of their bands")


main()
