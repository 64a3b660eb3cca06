"""What all locks share: styles, the plate, and the camera."""

import functools
from contextlib import contextmanager
from typing import NamedTuple

import numpy as np
from mathutils import Matrix

from kit import *
from kit.layout import BANNER, PICTURE
from kit.parts import cursor

PLATE = 0.008
RECESS = matte("#0e0f12")


class Style(NamedTuple):
    """Vary one with `STEEL._replace(plate=gloss("#b33"))`.

    `plate` and `trim` are materials that stand out from each other. Keys and dials are of the
    colour `face`, lettered in `ink`; pointers are `accent`. `corner` rounds the plate.
    """

    plate: object
    trim: object
    face: str = "#f6eed9"
    ink: str = "#23201e"
    accent: str = "#c8372a"
    corner: float = 0.014


ANTIQUE = Style(wood("#5a3420", 0.55, vary=0), metal("#e8b84e", 0.4))
STEEL = Style(paint("#333c46"), metal("#d5dae0", 0.42), "#eef1f3", "#1b2229", "#e2551b", 0.008)
ENAMEL = Style(paint("#1f7a80", 0.4), paint("#f7efdc", 0.3), "#fffaf0", "#1d3440", "#e0452f", 0.024)


def lock_prop(build):
    """A `prop` that keeps what `build` returns as its `objects`."""

    @prop
    @functools.wraps(build)
    def assemble(*args, **options):
        cursor()[0].objects = build(*args, **options)

    return assemble


def facing(lock, zoom=1, clear=0.25):
    """The camera for a lock, or a part that holds several: head on, and clear of the banner.
    Whatever is more than `clear` metres in front of it is cut away; None cuts nothing."""
    points = lock.points(matrix=Matrix.Diagonal(lock.world().to_scale()).to_4x4())
    wide, _, high = np.ptp(points, axis=0)
    unit = max(wide / (PICTURE.w * 0.84), high / (BANNER.y * 0.92)) / zoom
    down = lock.world().col[2].xyz.normalized() * -unit * BANNER.h * 0.4
    return head_on(lock, unit * PICTURE.w, offset=down, clear=clear)


def named(called, objects):
    return numbered(called, objects) if isinstance(called, str) else dict(zip(called, objects))


def row(count, pitch):
    """Places about 0, from left to right."""
    return [(i - (count - 1) / 2) * pitch for i in range(count)]


def grid(columns, rows, pitch):
    """Places on a face, in reading order."""
    return [(x, 0, -z) for z in row(rows, pitch) for x in row(columns, pitch)]


def signed(angle):
    """An angle as the game holds it: above -180 and up to 180."""
    return 180 - (180 - angle) % 360


@contextmanager
def plate(width, height, style):
    """A rimmed plate, screwed on at its corners. Builds on its face."""
    pad(width - 0.002, height - 0.002, PLATE, style.plate, style.corner)
    bezel(width - 0.008, height - 0.008, style.trim, style.corner * 0.8, 0.004, PLATE + 0.002)
    inset = 0.0095 + style.corner * 0.14
    with frame(at=(0, -PLATE, 0)):
        for i, (x, z) in enumerate(rectangle(width - 2 * inset, height - 2 * inset)):
            with frame(at=(x, 0, z), rot=(0, 25 + 50 * i, 0)):
                disc(0.0032, 0.0016, style.trim)
                pad(0.0052, 0.0009, 0.0018, RECESS, 0)
        yield


def pad(width, height, depth, material, corner=0.004, at=(0, 0, 0)):
    """A rounded rectangle that stands `depth` proud of `at`."""
    with frame(at=at):
        slab(rectangle(width, height, r=corner), depth, material, at=(0, -depth / 2, 0))


def disc(radius, depth, material, at=(0, 0, 0)):
    cyl(radius, depth, material, r=min(depth, radius) * 0.4, sides=56, at=at, rot=FORWARD)


def bezel(width, height, material, corner=0.004, rim=0.003, depth=0.004):
    """A frame around an opening of this size."""
    profile = rounded([(0, 0), (0, depth), (rim, depth), (rim, 0)], rim * 0.4, 3, closed=False)
    sections = [
        upright(rectangle(width + 2 * out, height + 2 * out, r=corner + out), -proud)
        for out, proud in profile
    ]
    loft(sections[::-1], material, caps=False)


def hoop(radius, thickness, material, y=0):
    lathe(arc(thickness, -90, 270, (radius, 0), 14), material, 72, at=(0, y, 0), rot=FORWARD)


def draw_mark(canvas, mark, x, y, size, colour):
    if isinstance(mark, Canvas):
        canvas.picture(mark, x - size * 0.7, y - size * 0.7, size * 1.4, size * 1.4)
    else:
        canvas.text(mark, x, y, size, colour, "sans" if mark.isalnum() else "symbols")
