"""Keeps each view of a remembered thing true to what the game remembers of it.

A view shows a thing in one state: the last one whose changes its pose holds, or else the thing as
the set was built. The game shows such a view once that state is reached, and may go on showing it
in any later state. The views through one camera whose poses differ only in the thing show one
place; the game chooses among them by the thing's state. For each later state, then, the game shows
the view of the place that shows that state; or else the place as built, over which the bake lays
an overlay of that state, which the game shows while the state's flag holds and no later one does.
"""

from collections import Counter

import numpy as np

from .layout import PICTURE
from .parts import flatten, transformed


def changes(thing):
    return {change for state in thing.states for change in flatten(state.pose)}


def parts(thing):
    """The parts that the thing's states change, with all that they hold."""
    return {member for change in changes(thing) for member in change.part.family()}


def depicted(pose, thing):
    held = set(flatten(pose))
    shown = [j for j, state in enumerate(thing.states, 1) if set(flatten(state.pose)) <= held]
    return max(shown, default=0)


def _rest(pose, thing):
    ignored = changes(thing)
    return Counter(change for change in flatten(pose) if change not in ignored)


def posed(pose, thing, state):
    """The pose with the thing in that state instead."""
    rest = list(_rest(pose, thing).elements())
    return rest + (flatten(thing.states[state - 1].pose) if state else [])


def _place(view, views, thing):
    """The views that show the same place as this one but for the thing, this one among them."""
    rest = _rest(view.pose, thing)
    return [
        each for each in views if each.camera is view.camera and _rest(each.pose, thing) == rest
    ]


def place_number(view, views, thing):
    """The least number among the views of the place."""
    return min(each.number for each in _place(view, views, thing))


def twin(view, views, thing, state):
    """The view that the game shows instead in that state: one of the place that shows it, or else
    the place as built, which then shows it by an overlay."""
    place = [each for each in _place(view, views, thing) if each is not view]
    shown = [each for each in place if depicted(each.pose, thing) == state]
    built = [each for each in place if depicted(each.pose, thing) == 0]
    return next(iter(shown or built), None)


def conditions(thing, state):
    """The flags that must hold, and those that must not, for the thing to be in that state."""
    flags = [each.flag for each in thing.states]
    return flags[state - 1 : state], flags[state:]


def may_see(camera, thing, poses):
    """Whether the camera's frame holds any of the thing, seen or hidden, in any of the poses."""
    inverse = camera.matrix.inverted()
    for change in changes(thing):
        for pose in poses:
            try:
                points = change.part.points(pose, camera.place_of(change.part, pose))
            except ValueError:
                continue
            ahead = transformed(points, inverse)[:, 2] < -camera.near
            if not ahead.any():
                continue
            x, y = camera.project(points[ahead]).T
            if (
                x.max() > PICTURE.x
                and x.min() < PICTURE.x + PICTURE.w
                and y.max() > PICTURE.y
                and y.min() < PICTURE.y + PICTURE.h
            ):
                return True
    return False


def seen(numbers, part_numbers):
    """Whether an object-index pass shows any of these parts."""
    return bool(np.isin(part_numbers, numbers).any())
