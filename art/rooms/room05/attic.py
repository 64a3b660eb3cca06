"""The attic itself: a mansard roof on a gable wall, with a skylight in its left slope."""

import math

from kit import *
from props.interior import WALL, floorboards

from .palette import *

# The roof's section, from the left eaves to the right.
ROOF = (-2.3, 1.1), (-1.1, 2.75), (0.5, 3.35), (2.45, 2.75), (3.3, 1.1)
DEPTH = 6
DADO = 1.08
# Along the room and up the slope.
SKYLIGHT = (-2.3, -0.42), (0.2, 1.82)

WHITEWASH = mottle("#fcf7ec", "#f0e8d8", 2.5, detail=5)
BEAM = wood("#57361f", 0.9, figure=0.4)


@prop
def attic(door_x, view):
    left, right = ROOF[0][0], ROOF[-1][0]
    floorboards((right - left, DEPTH, 0), "#b57c48", 0.2, at=((left + right) / 2, 0, 0))
    _gable(door_x)
    for x, rot, blocks in (left, 90, "all"), (right, -90, "none"):
        with part("knee_wall", (x, -DEPTH / 2, 0.001), rot, blocks=blocks):
            box((DEPTH, 0.1, ROOF[0][1]), WHITEWASH, at=(0, 0.05, 0))
            _wainscot(-DEPTH / 2, DEPTH / 2)
    for i, (start, end) in enumerate(zip(ROOF, ROOF[1:])):
        _slope(start, end, glazed=i == 0)
    with part("purlins", blocks="none"):
        for x, z in ROOF[1:-1]:
            box((0.2, DEPTH, 0.22), BEAM, r=0.015, at=(x, -DEPTH / 2, z - 0.17))
    with part("outlook", (-4.35, 2.3, 2.3), rot=40, blocks="none"):
        decal(7.2, view, glow=1)


def _gable(door_x):
    left, right = ROOF[0][0], ROOF[-1][0]
    doorway = [(door_x + x, z) for x, z in [(0.485, 0), (0.485, 2.11), (-0.485, 2.11), (-0.485, 0)]]
    outline = [(left, 0), *ROOF, (right, 0), *doorway]
    slab(outline, WALL, WHITEWASH, r=0, at=(0, WALL / 2, 0))
    _wainscot(left, door_x - 0.55)
    _wainscot(door_x + 0.55, right)


def _wainscot(left, right):
    count = round((right - left) / 0.15)
    wide = (right - left) / count
    for x in spread(count, left + wide / 2, right - wide / 2):
        box((wide - 0.002, 0.024, DADO), matte(CORNFLOWER, 0.09), at=(x, 0, 0))
    for z, tall in (0, 0.13), (DADO - 0.03, 0.05):
        box((right - left, 0.056, tall), matte("#3559ab"), at=((left + right) / 2, 0, z))


def _slope(start, end, glazed):
    """Built as a wall whose x runs along the room and whose z runs up the roof."""
    length = math.dist(start, end)
    lean = math.degrees(math.atan2(end[0] - start[0], end[1] - start[1]))
    (near, far), (low, high) = SKYLIGHT
    with part("slope", (start[0], 0, start[1]), (lean, 0, 90), blocks="all" if glazed else "none"):
        # The glazed slope runs on above the roof, to keep the sun to the skylight.
        top = length + (0.9 if glazed else 0.05)
        holes = [[(near, low), (far, low), (far, high), (near, high)]] if glazed else []
        outline = [(-DEPTH, -0.05), (0.1, -0.05), (0.1, top), (-DEPTH, top)]
        slab(outline, 0.06, WHITEWASH, holes, r=0, at=(0, 0.03, 0))
        for x in -0.06, *(() if glazed else (-0.85, -1.65)), -2.48, -3.3, -4.1:
            box((0.13, 0.13, length), BEAM, r=0.012, at=(x, -0.06, 0))
        if glazed:
            with frame(at=((near + far) / 2, 0.02, (low + high) / 2)):
                _skylight(far - near, high - low)


def _skylight(w, h):
    enamel = paint("#2c4a94")
    slab(rectangle(w + 0.13, h + 0.13), 0.1, enamel, [rectangle(w - 0.03, h - 0.03)], r=0.008)
    for x in spread(5, -w / 2, w / 2)[1:-1]:
        box((0.026, 0.03, h), enamel, at=(x, 0, -h / 2))
    box((w, 0.024, 0.026), enamel, at=(0, 0, h * 0.2))


def spatter(centre, reach, count, size=0.03, seed=0):
    """Dried drops of paint on a level surface, about the point `centre`."""
    dice = Random(seed)
    for i in range(count):
        x, y = (dice.gauss(mean, far / 2) for mean, far in zip(centre, reach))
        radius = size * (0.2 + dice.random() ** 3)
        edge = [polar(radius * dice.uniform(0.6, 1.3), angle) for angle in around(9)]
        colour = matte(dice.choice(PAINTS[:5]))
        at = (x, y, centre[2] + 0.0002 + i * 3e-6)
        slab(smooth(edge, 3, closed=True), 0.0004, colour, r=0, at=at, rot=FLAT)
