"""Buttons, and the saving and placing of what the shell draws."""

import re

from kit.canvas import Canvas
from kit.layout import ASSETS, placed, save_picture

from .style import CREAM, GOLD, INK, plate

FOLDER = ASSETS / "shell"

RAIL_LAYER = 10
EXAMINE_LAYER = 40
MENU_LAYER = 50
CONTROL_LAYER = 60
PROMPT_LAYER = 70


def saved(name, canvas):
    """Saves a canvas and gives the name by which a layout knows it."""
    save_picture(canvas.image(), FOLDER / f"{name}.webp", quality=90)
    return f"shell/{name}.webp"


def button(name, views, box, picture, **properties):
    return placed("button", views, box, name=name, picture=picture, **properties)


def round_face(glyph, size=90, bright=False):
    """The picture of a round button that shows a glyph."""
    canvas = Canvas(90, 90, scale=2 * size / 90)
    plate(canvas, 8, 7, 74, 74, r=37, bright=bright)
    with canvas.at(45, 44, scale=0.9):
        glyph(canvas, INK if bright else CREAM)
    return saved(glyph.__name__, canvas)


def worded_face(words, glyph, box, bright=False):
    """The picture of a wide button that shows a glyph and a word or two."""
    canvas = Canvas(box.w, box.h, scale=2)
    plate(canvas, 4, 3, box.w - 8, box.h - 10, bright=bright)
    middle = box.h / 2 - 2
    with canvas.at(42, middle, scale=0.66):
        glyph(canvas, INK if bright else GOLD)
    canvas.text(words, 76, middle, 20, INK if bright else CREAM, "serif", "left")
    # A file name of plain words: "No, skip" is button-no-skip-255.
    slug = re.sub(r"[^a-z0-9]+", "-", words.lower()).strip("-")
    return saved(f"button-{slug}-{box.w}", canvas)
