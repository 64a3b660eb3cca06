"""The stage's measures, and the writing of layout files (see docs/layouts.md)."""

import json
from pathlib import Path
from typing import NamedTuple

REPO = Path(__file__).resolve().parents[2]
ASSETS = REPO / "assets"


class Box(NamedTuple):
    """A rectangle in stage units."""

    x: float
    y: float
    w: float
    h: float

    @classmethod
    def around(cls, x, y, w, h):
        return cls(x - w / 2, y - h / 2, w, h)

    @property
    def centre(self):
        return self.x + self.w / 2, self.y + self.h / 2

    @property
    def area(self):
        return self.w * self.h

    def at_least(self, size):
        return Box.around(*self.centre, max(self.w, size), max(self.h, size))

    def grown(self, margin):
        return Box.around(*self.centre, self.w + 2 * margin, self.h + 2 * margin)

    def pushed_into(self, outer):
        x = min(max(self.x, outer.x), outer.x + outer.w - self.w)
        y = min(max(self.y, outer.y), outer.y + outer.h - self.h)
        return Box(x, y, self.w, self.h)


STAGE = Box(0, 0, 1080, 540)
PICTURE = Box(108, 0, 864, 540)
BANNER = Box(380, 490, 320, 50)
BACK_ARROW = Box(9, 441, 90, 90)
CLOSE_BUTTON = Box(888, 12, 72, 72)
SMALLEST_TARGET = 72
EVERY_SCREEN = [[1, 695]]

ITEM_LAYER = 20
BACK_LAYER = 30


def slot_box(slot):
    return Box(981, 90 * (slot - 1), 90, 90)


def placed(kind, views, box, **properties):
    """One object of a layout. Properties that are None are left out."""
    properties = {key: value for key, value in properties.items() if value is not None}
    name = {"name": properties.pop("name")} if "name" in properties else {}
    return {"kind": kind, **name, "views": list(views), "box": box, **properties}


def write_layout(folder, **sections):
    """Writes one object to a line, so that a change to a layout reads well in a diff."""
    sections = {name: section for name, section in sections.items() if section}
    (folder / "layout.json").write_text(_format(_rounded(sections)) + "\n")


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(each) for key, each in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(each) for each in value]
    if isinstance(value, float):
        value = round(value, 2)
        return int(value) if value.is_integer() else value
    return value


def _format(value, indent=""):
    inner = indent + " "
    if isinstance(value, dict) and "kind" not in value:
        lines = [f'{inner}"{key}": {_format(each, inner)}' for key, each in value.items()]
        return "{\n" + ",\n".join(lines) + f"\n{indent}}}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        return "[\n" + ",\n".join(inner + json.dumps(each) for each in value) + f"\n{indent}]"
    return json.dumps(value)


def save_picture(image, path, quality=78):
    """Saves a PIL image as WebP."""
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, quality=quality, method=6)
