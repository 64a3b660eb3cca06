"""The room itself: slatted walls, the marble floor, the door and the lamps."""

import numpy as np

from kit import *
from props.interior import door
from props.keys import keyhole

from . import drawings
from .palette import *


@prop
def slats(length, top, bottom=0.14):
    """Walnut battens from x = 0 on, before a wall at y = 0."""
    for x in np.arange(0.035, length, 0.085):
        box((0.056, 0.03, top - bottom), WALNUT, at=(x, -0.012, bottom))


@prop
def marble_floor(size):
    w, d, _ = size
    box((w + 0.4, d + 0.3, 0.1), paint("#b98f42"), at=(0, 0.15 - d / 2, -0.102))
    stone = marble("#2b2a36", "#4c4856", 2.2)
    for x in np.arange(0.6 - w / 2, w / 2, 1.2):
        for y in np.arange(0.6, d, 1.2):
            box((1.188, 1.188, 0.02), stone, 0.002, at=(x, -y, -0.02))


@prop
def wool_rug():
    box((3.5, 2.5, 0.011), fabric(AUBERGINE))
    decal(3.49, drawings.rug_weave(), at=(0, 0, 0.011), rot=FLAT)


@prop
def pouf(material):
    drum = rounded([(0, 0.06), (0.3, 0.06), (0.3, 0.4), (0, 0.385)], 0.1, 8, closed=False)
    cyl(0.26, 0.07, BRASS)
    lathe(drum, material, flutes=18, depth=0.09)
    ball((0.03, 0.03, 0.012), BRASS, at=(0, 0, 0.388))


@prop
def sconce():
    """Two brass cones, tip to tip, before a wall at y = 0."""
    with part("cones", (0, -0.14, 0), blocks="none"):
        rod((0, 0, 0), (0, 0.14, 0), 0.012, BRASS)
        lathe([(0.07, -0.13), (0.018, 0), (0.085, 0.18)], BRASS)
        ball(0.062, glow(LAMPLIGHT, 3), at=(0, 0, 0.18))
        ball(0.05, glow(LAMPLIGHT, 3), at=(0, 0, -0.13))


def lacquered_door(**place):
    lacquer = paint("#6e2a66", 0.35)
    lobby = drawings.lift_lobby()
    way_out = door("panelled", lacquer, BRASS, BRASS, (0.95, 2.25), False, "right", lobby, **place)
    for face, lock_side in (way_out.face, -1), (way_out.outer_face, 1):
        with face:
            slab(rectangle(0.65, 2.1), 0.02, lacquer)
            tube(upright(rectangle(0.56, 2), -0.01), 0.005, BRASS, closed=True)
            for z in -0.66, 0, 0.66:
                for radius in 0.22, 0.14:
                    ring(radius, 0.012, paint(OCHRE, 0.35), at=(0, -0.01, z), rot=FORWARD)
                cyl(0.07, 0.016, paint(OCHRE, 0.35), at=(0, 0, z), rot=FORWARD)
            keyhole(0.19, paint("#f7c958", 0.4), at=(lock_side * 0.396, 0, -0.15))
    return way_out


@prop
def sputnik(drop):
    """A chandelier that hangs `drop` below its origin."""
    with part("arms", (0, 0, -drop), blocks="none"):
        rod((0, 0, 0), (0, 0, drop), 0.01, BRASS)
        cyl(0.08, 0.03, BRASS, at=(0, 0, drop - 0.03))
        ball(0.07, BRASS)
        for i, z in enumerate(spread(18, -0.9, 0.8)):
            x, y = polar((1 - z * z) ** 0.5, i * 137.5)
            tip = x * 0.56, y * 0.56, z * 0.3
            rod((0, 0, 0), tip, 0.006, BRASS)
            ball(0.04, glow(LAMPLIGHT, 3.5), at=tip)


@prop
def downlight(towards, watts, cone):
    """A brass can on the ceiling. `towards` is measured from it."""
    with part("can", blocks="none"):
        cyl(0.06, 0.1, BRASS, at=(0, 0, -0.1))
        cyl(0.048, 0.004, glow(LAMPLIGHT, 4), at=(0, 0, -0.103))
    spotlight((0, 0, -0.14), towards, LAMPLIGHT, watts, cone, 0.7, 0.08)
