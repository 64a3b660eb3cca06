"""The two tutorials: rooms 15 and 16 retold one tap at a time, in those rooms' own pictures."""

import functools
import json
from typing import NamedTuple, Optional

from kit.canvas import Canvas
from kit.layout import ASSETS, BACK_ARROW, CLOSE_BUTTON, PICTURE, STAGE, Box, placed, slot_box

from . import glyphs
from .frame import LEFT_RAIL, RIGHT_RAIL, examine_border
from .lessons import HAND
from .style import CREAM, GOLD, NIGHT, heading, plate
from .widgets import MENU_LAYER, button, round_face, saved, worded_face

# Within a tutorial's clip.
PICTURES, PIECES, CLOSE_UP, BAR, GUIDE = range(5)
POINTER = 280
RING = 45
CAPTION = Box.around(PICTURE.centre[0], 38, 680, 60)


class Step(NamedTuple):
    """`view` is a screen of the room or a close-up, and `tap` one of its hotspots, an item, "back"
    or "close". `bar` names the held items, the selected one with a star."""

    button: str
    view: object
    tap: str
    words: str
    bar: str = ""
    # Where the hand points, if not at `tap`: one name, or a row of several that the ring takes in.
    point_at: Optional[str] = None
    # The overlays of what this step has seen done. They stay on every later view that has them,
    # until a later state of the same thing (bottle_state3 after bottle_state1) replaces them.
    done: str = ""


# fmt: off
GARDEN = [
    Step("t1_btn1", 535, "swing", "Tap the swing to go closer."),
    Step("t1_btn2", 536, "getshovel1", "A handle! Tap it to take it."),
    Step("t1_btn3", 537, "back", "The arrow takes you back.", "shovel1"),
    Step("t1_btn4", 535, "fountain", "Now search the fountain.", "shovel1", done="shovel1_state1"),
    Step("t1_btn5", 538, "getshovel2", "Take the blade.", "shovel1"),
    Step("t1_btn6", 539, "shovel2", "Tap the blade to examine it.", "shovel1 shovel2"),
    Step("t1_btn7", "c74", "shovel1", "Now select the handle.", "shovel1 shovel2*"),
    Step("t1_btn8", "c74", "useshovel1", "Tap the blade to join the two.", "shovel1* shovel2"),
    Step("t1_btn9", "c75", "back", "Take your shovel back to the garden.", "shovel3"),
    Step("t1_btn10", 535, "plants", "Look at the flower bed.", "shovel3", done="shovel2_state1"),
    Step("t1_btn11", 540, "shovel3", "Select the shovel.", "shovel3"),
    Step("t1_btn11b", 540, "useshovel3", "Tap the loose earth to dig.", "shovel3*"),
    Step("t1_btn12", 541, "getkey", "Take the key."),
    Step("t1_btn13", 542, "back", "Go back.", "key"),
    Step("t1_btn14", 535, "gate", "Go to the gate.", "key", done="bed_state2"),
    Step("t1_btn15", 543, "key", "Select the key.", "key"),
    Step("t1_btn16", 543, "opengate", "Unlock the gate.", "key*"),
    Step("bt1_btn17", 544, "endlevel", "Step through, and you are out!"),
]

POOLSIDE = [
    Step("t1_btn1", 545, "flowers", "Search the flowers."),
    Step("t1_btn2", 546, "getstick", "Take the cane."),
    Step("t1_btn3", 547, "back", "Go back.", "stick"),
    Step("t1_btn4", 545, "pool", "Look into the pool.", "stick", done="stick_state1"),
    Step("t1_btn5", 548, "stick", "Select the cane for a longer reach.", "stick"),
    Step("t1_btn6", 548, "usestick", "Pull the float closer.", "stick*"),
    Step("t1_btn7", 549, "getglasses", "Take the glasses."),
    Step("t1_btn8", 550, "back", "Go back.", "glasses"),
    Step("t1_btn9", 545, "mower", "Look at the mower.", "glasses", done="float_state1"),
    Step("t1_btn10", 551, "openbox", "Try the box.", "glasses"),
    Step("t1_btn11", 554, "glasses", "Examine the glasses for a clue.", "glasses"),
    Step("t1_btn11b", "c76", "close", "Note where each arrow points.", "glasses*"),
    Step("t1_btn12", 554, "glasses", "Turn the knobs to match the glasses.", "glasses", "boxbtn1 boxbtn4"),
    Step("t1_btn13", 552, "getopener", "Take the bottle opener."),
    Step("t1_btn14", 553, "back", "Go back.", "opener"),
    Step("t1_btn15", 545, "chairs", "Go to the loungers.", "opener", done="knobs_state1"),
    Step("t1_btn17", 555, "opener", "Select the opener.", "opener"),
    Step("t1_btn18", 555, "useopener", "Open the bottle.", "opener*"),
    Step("t1_btn19", 556, "bottle1", "Tip the bottle over."),
    Step("t1_btn20", 557, "bottle2", "Take the key."),
    Step("t1_btn21", 556, "back", "Go back.", "key", done="bottle_state3"),
    Step("t1_btn22", 545, "door", "Go to the door.", "key"),
    Step("t1_btn23", 559, "key", "Select the key.", "key"),
    Step("t1_btn24", 559, "opendoor", "Unlock the door.", "key*"),
    Step("t1_btn25", 560, "endlevel", "From here on you are on your own!"),
]
# fmt: on


def objects():
    garden, poolside = _Tutorial(15, GARDEN), _Tutorial(16, POOLSIDE)
    welcome = _opening(
        "Locked in!", "Let us find the way out together.", bt1_det1=("Begin", glyphs.play)
    )
    choice = _opening(
        "Locked in again!",
        "Would you like a guide for this room?",
        yes_btn=("Guide me", glyphs.play),
        noskip_btn=("No, skip", glyphs.cross),
    )
    # The knobs keep their angles under the close-up of their clue (13).
    knobs = [
        {**poolside.find(554, f"boxbtn{i}"), "views": [12, 13, 14], "layer": PIECES}
        for i in range(1, 5)
    ]
    return [garden.clip("tut1_mc", 694, welcome), poolside.clip("tut2_mc", 695, choice + knobs)]


def _opening(title, words, **choices):
    """View 1: a panel over the room's first screen, with a button for each choice."""
    panel = Box.around(PICTURE.centre[0], 260, 620, 280)
    canvas = Canvas(panel.w, panel.h, scale=1.5)
    plate(canvas, 10, 8, panel.w - 20, panel.h - 20, r=22)
    heading(canvas, title, panel.w / 2, 64)
    canvas.text(words, panel.w / 2, 122, 20, CREAM, "serif")
    picture = saved(f"opening-{next(iter(choices))}", canvas)
    entries = [placed("picture", [1], panel, picture=picture, layer=GUIDE)]
    for i, (name, (label, glyph)) in enumerate(choices.items()):
        box = Box.around(panel.centre[0] + (i - (len(choices) - 1) / 2) * 265, 330, 255, 76)
        entries.append(button(name, [1], box, worded_face(label, glyph, box, i == 0), layer=GUIDE))
    return entries


@functools.cache
def _pointer(length):
    """A ring around the spot, drawn out to take in a row `length` long, and a finger on its rim,
    so that what is meant stays in sight."""
    canvas = Canvas(POINTER + length, POINTER, scale=2)
    with canvas.at((POINTER + length) / 2, POINTER / 2):
        for colour, width in (NIGHT + "a0", 11), (GOLD, 6), (CREAM, 2):
            canvas.rect(
                -RING - length / 2, -RING, 2 * RING + length, 2 * RING, None, colour, width, RING
            )
        with canvas.at(16, 34, turn=-25, scale=1.2):
            canvas.path(HAND, CREAM, NIGHT, 2.5)
    return saved(f"pointer-{length}" if length else "pointer", canvas)


class _Tutorial:
    def __init__(self, room, steps):
        self.room, self.steps = room, steps
        layout = json.loads((ASSETS / f"room{room}" / "layout.json").read_text())
        self.placed = layout["objects"] + layout["inside"]["examine_mc"]
        self.items = {each["name"][4:]: each for each in self.placed if "slot" in each}

        caption = Canvas(CAPTION.w, CAPTION.h, scale=1.5)
        plate(caption, 4, 3, CAPTION.w - 8, CAPTION.h - 10)
        self.caption = saved("caption", caption)

    def find(self, view, name, *default):
        wanted = f"s{self.room}_{name}", [int(str(view).lstrip("c"))]
        return next(
            (each for each in self.placed if (each.get("name"), each["views"]) == wanted), *default
        )

    def clip(self, name, screen, extras):
        inside = [*self._frame(), *self._scene(1, self.steps[0].view), *extras]
        done = {}
        for number, step in enumerate(self.steps, 2):
            done.update((name.rstrip("0123456789"), name) for name in step.done.split())
            inside += self._scene(number, step.view, done.values())
            inside += self._bar(number, step)
            inside += self._guide(number, step)
        backdrop = dict(solid=True, fill=NIGHT, layer=MENU_LAYER)
        return placed("clip", [screen], STAGE, name=name, **backdrop, objects=inside)

    def _frame(self):
        every_view = [[1, len(self.steps) + 1]]
        yield _picture(every_view, LEFT_RAIL, "shell/rail-left.webp")
        yield _picture(every_view, RIGHT_RAIL, "shell/rail-right.webp")
        for slot in range(1, 7):
            yield _picture(every_view, slot_box(slot), "shell/slot.webp")

    def _scene(self, number, view, done=()):
        picture = f"room{self.room}/{view}.webp"
        if isinstance(view, str):
            close = round_face(glyphs.cross, CLOSE_BUTTON.w, bright=True)
            yield _picture([number], PICTURE, picture, CLOSE_UP, solid=True)
            yield _picture([number], PICTURE, examine_border(), CLOSE_UP)
            yield _picture([number], CLOSE_BUTTON, close, CLOSE_UP)
        else:
            yield _picture([number], PICTURE, picture)
        for name in done:
            overlay = self.find(view, name, None)
            if overlay:
                yield _picture([number], overlay["box"], overlay["picture"])
        if view != self.steps[0].view:
            yield _picture([number], BACK_ARROW, "shell/back.webp")

    def _bar(self, number, step):
        for name in step.bar.split():
            item = self.items[name.rstrip("*")]
            if name.endswith("*"):
                slot = slot_box(item["slot"])
                yield _picture([number], slot, "shell/slot-glow.webp", BAR)
                yield _picture([number], slot, "shell/slot.webp", BAR, alpha=0.5)
            yield _picture([number], item["box"], item["picture"], BAR)

    def _guide(self, number, step):
        names = (step.point_at or step.tap).split()
        if len(names) == 1:
            spot, length = self._aim(step.view, names[0]), 0
        else:
            row = _bounds([Box(*self.find(step.view, name)["box"]) for name in names])
            spot, length = row.centre, max(row.w + 20 - 2 * RING, 0)
        # The hand reaches in from the middle of the stage, clear of what it points at.
        turn = 70 if spot[0] > CLOSE_BUTTON.x else -80 if spot[0] < PICTURE.x else 0
        ring = Box.around(*spot, POINTER + length, POINTER)
        words = dict(text=step.words, size=28, colour=CREAM, layer=GUIDE)
        yield _picture([number], CAPTION, self.caption, GUIDE)
        yield placed("text", [number], CAPTION._replace(y=CAPTION.y - 3), **words)
        rotation = None if length else turn
        yield _picture([number], ring, _pointer(round(length)), GUIDE, rotation=rotation)
        yield button(step.button, [number], self._area(step.view, step.tap), None, layer=GUIDE)

    def _aim(self, view, name):
        """A point on the thing itself, which the bake finds for a room's hotspots."""
        if name in ("back", "close") or name in self.items:
            return self._area(view, name).centre
        entry = self.find(view, name)
        return entry.get("aim") or Box(*entry["box"]).centre

    def _area(self, view, name):
        if name in ("back", "close"):
            return BACK_ARROW if name == "back" else CLOSE_BUTTON
        entry = self.items.get(name) or self.find(view, name)
        return Box(*entry.get("hit", entry["box"]))


def _bounds(boxes):
    left, top = min(b.x for b in boxes), min(b.y for b in boxes)
    right, bottom = max(b.x + b.w for b in boxes), max(b.y + b.h for b in boxes)
    return Box(left, top, right - left, bottom - top)


def _picture(views, box, picture, layer=PICTURES, **properties):
    return placed("picture", views, box, picture=picture, layer=layer or None, **properties)
