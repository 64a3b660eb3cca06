"""Hit areas, measured from which part each pixel of a sketch shows."""

from typing import NamedTuple

import numpy as np

from .layout import BANNER, PICTURE, SMALLEST_TARGET, Box

# Stage units to a pixel of the masks here.
CELL = 2


class Target(NamedTuple):
    """`pixels` marks the thing itself and `area` is what takes its taps."""

    name: str
    pixels: np.ndarray
    area: Box


def mask_of(box):
    xs = PICTURE.x + (np.arange(PICTURE.w // CELL) + 0.5) * CELL
    ys = (np.arange(PICTURE.h // CELL) + 0.5) * CELL
    return np.outer((box.y <= ys) & (ys < box.y + box.h), (box.x <= xs) & (xs < box.x + box.w))


def measured(name, pixels):
    rows, columns = (each * CELL for each in np.nonzero(pixels))
    if not len(rows):
        return Target(name, pixels, Box(*PICTURE[:2], 0, 0))
    size = int(np.ptp(columns)) + CELL, int(np.ptp(rows)) + CELL
    box = Box(int(columns.min()) + PICTURE.x, int(rows.min()), *size)
    return Target(name, pixels, box.at_least(SMALLEST_TARGET).pushed_into(PICTURE))


def faults(targets, obstacles=()):
    """What would keep a player from tapping these targets, which are listed from the bottom up."""
    banner = mask_of(BANNER)
    covered = np.logical_or.reduce([banner, *map(mask_of, obstacles)])
    for name, pixels, area in reversed(targets):
        count, under = pixels.sum(), (pixels & banner).sum()
        # A tall thing may stand behind the banner; anything smaller must be wholly clear of it.
        tall = area.h >= 3 * BANNER.h
        if count < 12:
            yield f"{name} cannot be seen"
        elif under > (count * 0.1 if tall else 0):
            yield f"{name} lies under the banner ({under} of its {count} cells)"
        elif (pixels & ~covered).sum() < count * 0.4:
            yield f"{name} is covered by other hit areas"
        covered = covered | mask_of(area)
