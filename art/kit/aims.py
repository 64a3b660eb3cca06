"""Where a guide points on a hotspot: on the thing itself, which the middle of a hit area often
misses (the air inside a swing's ropes, the bars of a gate)."""

from typing import NamedTuple

import numpy as np

from .layout import PICTURE
from .targets import CELL

# In pixels of the masks.
GAP = 4


class aimed(NamedTuple):
    """A hotspot whose guide points at a smaller part of it: `opengate=aimed(leaf, keyhole)`."""

    parts: object
    at: object


def split(parts):
    """The parts that take the taps, and the ones to aim at."""
    return (parts.parts, parts.at) if isinstance(parts, aimed) else (parts, parts)


def deepest(pixels):
    """The stage point of a mask's pixel nearest the middle of what lies farthest inside it, the
    edge of the picture counting as an edge. Gaps of up to `GAP` pixels, such as those between a
    gate's bars, count as filled."""
    inner = np.pad(pixels, 1)
    for _ in range(GAP):
        inner = _grown(inner)
    while True:
        core = ~_grown(~inner)
        core[[0, -1]] = core[:, [0, -1]] = False
        if not core.any():
            break
        inner = core
    rows, columns = np.nonzero(inner[1:-1, 1:-1])
    if not len(rows):
        return None
    middle = rows.mean(), columns.mean()
    rows, columns = np.nonzero(pixels)
    nearest = np.argmin((rows - middle[0]) ** 2 + (columns - middle[1]) ** 2)
    return [PICTURE.x + (columns[nearest] + 0.5) * CELL, (rows[nearest] + 0.5) * CELL]


def _grown(mask):
    """The mask and its four neighbours."""
    grown = mask.copy()
    grown[1:] |= mask[:-1]
    grown[:-1] |= mask[1:]
    grown[:, 1:] |= mask[:, :-1]
    grown[:, :-1] |= mask[:, 1:]
    return grown
