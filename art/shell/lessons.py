"""How to play: four cards, made of the first room's own pictures."""

import json

from PIL import Image

from kit.canvas import Canvas
from kit.layout import ASSETS, PICTURE, Box

from . import frame, glyphs
from .style import CREAM, GOLD, NIGHT, brass, plate

ROOM = ASSETS / "room15"
CARD = Box(0, 0, 252, 356)
WINDOW = Box(12, 12, 228, 208)
HAND = """M-5 4 C-5 -3 5 -3 5 4 L5 19 C7 15 14 16 14 22 C17 18 23 20 23 25 C26 22 31 24 31 30
L31 42 C31 52 27 54 26 60 L1 60 C-2 53 -11 44 -17 35 C-21 28 -13 24 -9 30 L-5 35 Z"""


def tap_mark(canvas, x, y):
    """A finger on a spot, with ripples around it."""
    for radius, width in ((15, 3.5), (27, 2.5)):
        canvas.circle(x, y, radius, None, NIGHT + "70", width + 3)
        canvas.circle(x, y, radius, None, CREAM, width)
    with canvas.at(x, y, turn=-22):
        canvas.path(HAND, CREAM, NIGHT, 2.5)


def _aim(name):
    """The point on a hotspot's thing that the bake found."""
    layout = json.loads((ROOM / "layout.json").read_text())
    objects = layout["objects"] + layout["inside"]["examine_mc"]
    return next(each["aim"] for each in objects if each.get("name") == f"s15_{name}")


def _scene(view, hotspot, width, lean=0):
    """`width` units of a view around a hotspot, which `lean` moves to the left of the middle."""
    x, y = _aim(hotspot)
    crop = Box.around(x + lean, y, width, width * WINDOW.h / WINDOW.w).pushed_into(PICTURE)
    canvas, zoom = Canvas(WINDOW.w, WINDOW.h, scale=2), WINDOW.w / width
    with canvas.at(-crop.x * zoom, -crop.y * zoom, scale=zoom):
        canvas.picture(Image.open(ROOM / f"{view}.webp"), *PICTURE)
    return canvas, ((x - crop.x) * zoom, (y - crop.y) * zoom)


def _slot(canvas, item, selected):
    """The item in its slot, and an arrow: out of the slot if it is selected, else into it."""
    box, face = Box(WINDOW.w - 76, 6, 70, 70), frame.slot_face().image()
    if selected:
        face = Image.blend(face, frame.slot_glow().image(), 0.5)
    canvas.picture(face, *box)
    canvas.picture(Image.open(ROOM / f"{item}.webp"), *box.grown(-2))
    with canvas.at(box.x + 14, box.y + 90, turn=-35 if selected else 145, scale=0.6):
        glyphs.back(canvas, NIGHT, width=15)
        glyphs.back(canvas, CREAM)


def _picture(view, hotspot, width, item=None, selected=False):
    canvas, spot = _scene(view, hotspot, width, lean=width * 0.14 if item else 0)
    if item:
        _slot(canvas, item, selected)
    with canvas.at(*spot, scale=0.8):
        tap_mark(canvas, 8, 20)
    return canvas


def _card(picture, title, *lines):
    canvas = Canvas(CARD.w, CARD.h, scale=2)
    plate(canvas, *CARD.grown(-3), r=16)
    canvas.rounded_picture(picture, *WINDOW, 9)
    canvas.rect(*WINDOW, None, brass(0, WINDOW.h), 1.5, 9)
    canvas.text(title, CARD.w / 2, 250, 22, GOLD, "serif")
    for row, line in enumerate(lines):
        canvas.text(line, CARD.w / 2, 290 + row * 29, 16, CREAM, "serif")
    return canvas


def cards():
    look = _picture(535, "fountain", 380)
    take = _picture(538, "getshovel2", 300, "shovel2")
    combine = _picture("c74", "useshovel1", 590, "shovel1", selected=True)
    use = _picture(543, "opengate", 590, "key", selected=True)
    return [
        _card(look, "Look", "Tap things", "to go closer."),
        _card(take, "Take", "What you find", "waits in the bar."),
        _card(combine, "Combine", "Open an item, then", "use another on it."),
        _card(use, "Use", "Pick an item, then", "tap where it goes."),
    ]
