"""How a room says what is photographed and what stands on each view.

A view is a camera, a pose, and its objects by name. An object is a part or a tuple of parts (a
hotspot), or a `piece`, `overlay`, `label` or `clip`. Names get the room's prefix, so `swing` is
s15_swing; a name that has an underscore of its own, such as locktxt1_03, stays as it is, and
one that ends in an underscore gets the room's number.

The `stand_in` of a piece or a label is a part that shows in its place from afar, and is left out
of the view on which the object itself stands.

What the game remembers is declared once, as a `Thing`: an item where it lies, a lock undone, a
mess made. The bake then keeps every view of it true (kit/memory.py).
"""

from dataclasses import dataclass, field
from typing import NamedTuple, Optional

from .cameras import Camera
from .parts import Part


@dataclass
class piece:
    """A part as a picture of its own, which the game turns about its origin, moves or tints.

    It is left out of the view's picture. Model it at angle 0, and white if it is tinted. A slider
    has `stops`, the heights it can take above its origin from the top down, and starts on the one
    numbered `start`. `tap` is the part of it that takes taps, or False if nothing does. A
    `shadow` lifts it off what lies behind.
    """

    part: Part
    angle: float = 0
    alpha: float = 1
    visible: bool = True
    tint: Optional[str] = None
    stops: tuple = ()
    start: int = 0
    tap: object = True
    shadow: bool = False
    stand_in: Optional[Part] = None


class overlay:
    """What a further pose changes, laid over the view: a cover, or with `tap` a button's light."""

    def __init__(self, *pose, tap=None, alpha=1, visible=True):
        self.pose, self.tap, self.alpha, self.visible = pose, tap, alpha, visible


@dataclass
class label:
    """A text field that fills a part. `font` is "sans" or "mono"."""

    part: Part
    text: str = ""
    colour: str = "#20242a"
    font: str = "sans"
    stand_in: Optional[Part] = None


class state:
    """One view of a `clip`: a further pose, and the objects that stand on it."""

    def __init__(self, *pose, **objects):
        self.pose, self.objects = pose, objects


class clip:
    """An object with views of its own, numbered from 1. Each view is laid as a patch of what it
    changes, or with `whole` as the whole picture: for a screen's pages, on whose flat ground a
    patch's edge would show as a faint outline of the page below."""

    def __init__(self, *states, visible=True, whole=False):
        self.states, self.visible, self.whole = states, visible, whole


class when:
    """A state of a remembered thing: the changes that show it once the game's `flag` holds."""

    def __init__(self, flag, *pose):
        self.flag, self.pose = flag, pose


class Thing(NamedTuple):
    """States in the order of play; before the first, the thing is as the set was built."""

    name: str
    states: tuple


def numbered(pattern, objects, first=1):
    """A family of objects: `**numbered("lock{}", wheels)` gives lock1, lock2 and so on."""
    return {pattern.format(i): each for i, each in enumerate(objects, first)}


class View(NamedTuple):
    number: int
    camera: Camera
    pose: tuple
    objects: dict
    back: Optional[str] = None


class Item(NamedTuple):
    name: str
    slot: int
    camera: Camera
    pose: tuple
    states: tuple = ()


@dataclass
class Room:
    """`backdrop` is the colour behind its close-ups."""

    number: int
    level: int
    backdrop: str = "#3d6a70"
    views: list = field(default_factory=list)
    closeups: list = field(default_factory=list)
    items: list = field(default_factory=list)
    answers: dict = field(default_factory=dict)
    things: list = field(default_factory=list)

    @property
    def folder(self):
        return f"room{self.number:02}"

    def full_name(self, name):
        if name.endswith("_"):
            return f"{name}{self.number:02}"
        return name if "_" in name else f"s{self.number:02}_{name}"

    def view(self, number, camera, /, *pose, back="back1", **objects):
        """`back` names the back arrow. The first view is the level's first screen, and has none."""
        self.views.append(View(number, camera, pose, objects, back if self.views else None))

    def closeup(self, number, camera, /, *pose, **objects):
        """A view of the examine view, usually through a `studio` camera."""
        self.closeups.append(View(number, camera, pose, objects))

    def item(self, name, slot, camera, *pose, states=()):
        """An item's button, seen by a `studio` camera. Within a slot, later items lie on top.

        Where the item lies in the set at the start, it is remembered as gone once picked up. An
        item that stays one item while it changes in the bar has `states` in the order of play,
        such as `when("sticker2_test_", scanner.reading.shown)`, and its button follows them.
        """
        states = tuple(when(self.full_name(each.flag), *each.pose) for each in states)
        self.items.append(Item(name, slot, camera, pose, states))
        if all(not each.hidden for each in camera.subject.lineage()):
            self.remember(name, when(f"{name}_pos_", camera.subject.gone))

    def remember(self, name, *states):
        """A thing that the game changes for good, such as `when("ilock_", door.open)`."""
        states = tuple(when(self.full_name(each.flag), *each.pose) for each in states)
        self.things.append(Thing(name, states))

    def answer(self, name, values):
        self.answers[self.full_name(name)] = [str(value) for value in values]
