"""Plants in pots."""

import math

from kit import *
from props.plants import flowerpot, soil

from .crockery import vessel


def _blade(rib, width, material, fullness=0.7):
    """A leaf folded along a rib that lies in the x-z plane; a lower `fullness` widens its foot."""
    rib = smooth(rib, 5)

    def point_at(u, v):
        x, z = rib[round(v * (len(rib) - 1))]
        across = (u - 0.5) * width * max(0.0, math.sin(math.pi * v**fullness)) ** 0.7
        return x - abs(across) * 0.2, across, z + abs(across) * 0.3

    surface(point_at, material, (4, len(rib) - 1))


def broad_leaves(dice):
    for i, t in enumerate(spread(17, 0, 1)):
        x, z = 0.2 - 0.15 * t, 0.22 + 0.46 * t + dice.uniform(-0.03, 0.03)
        rib = [
            (x, z),
            (x + 0.09, z + 0.03 + 0.03 * t),
            (x + 0.18, z + 0.09 * t),
            (x + 0.25, z - 0.09 + 0.17 * t),
        ]
        with frame(rot=i * 137.5 + dice.uniform(-15, 15)):
            stalk = smooth([(0.02, 0), (x * 0.45, z * 0.7), *rib])
            tube(upright(stalk), [0.007, 0.005, 0.002, 0.001], matte("#7cb552"), sides=6)
            _blade(rib, 0.19, paint("#2f8a45", 0.35, 0.3))


def _palm_fronds(dice):
    for i, t in enumerate(spread(13, 0, 1)):
        reach, top = 0.46 - 0.3 * t, 0.4 + 0.38 * t
        rib = [(0.02, 0), (reach * 0.2, top * 0.55), (reach * 0.6, top * 0.95), (reach, top)]
        rib = upright(smooth(rib, 9))
        with frame(rot=i * 137.5 + dice.uniform(-15, 15)):
            tube(rib, [0.007, 0.002], matte("#86ad45"), sides=6)
            for j, (x, _, z) in enumerate(rib[10:]):
                size = 0.09 + 0.08 * math.sin(j / 6)
                for side in -1, 1:
                    with frame(at=(x, 0, z), rot=side * (75 - j * 3.6)):
                        leaflet = [(0, 0), (size / 2, size * 0.12), (size, -size * 0.12)]
                        _blade(leaflet, 0.022, matte("#4c9a3c", 0.3))


def _snake_leaves(dice):
    for i, t in enumerate(spread(14, 0, 1)):
        x, top = 0.09 - 0.08 * t, (0.4 + 0.36 * t) * dice.uniform(0.9, 1.05)
        rib = [(x, -0.05), (x * 1.25, top * 0.35), (x * 1.9, top * 0.7), (x * 2.8, top)]
        with frame(rot=i * 137.5):
            _blade(rib, 0.095, matte("#d5cf5a"), 0.95)
            for offset in -0.0015, 0.0015:
                green = mottle("#23603c", "#5c9a5c", 35, 0.45)
                _blade([(x + offset, z) for x, z in rib], 0.076, green, 0.95)


@prop
def house_plant(kind="broad", height=1.0, pot="#c9683f", seed=0):
    """`kind` is "broad" or "palm", both about as wide as high, or the narrow "snake"."""
    grow = {"broad": broad_leaves, "palm": _palm_fronds, "snake": _snake_leaves}[kind]
    with frame(scale=height):
        flowerpot(0.15, pot)
        with frame(at=(0, 0, 0.225)):
            grow(Random(seed))


@prop
def succulent(pot="#f1e9dc", colour="#6fae8c"):
    """A rosette in a ribbed pot, 0.12 across and high."""
    vessel(smooth([(0.032, 0), (0.048, 0.025), (0.05, 0.07)]), paint(pot, 0.4), flutes=14)
    cyl(0.045, 0.004, soil(), at=(0, 0, 0.06))
    for i, t in enumerate(spread(30, 0, 1)):
        length = 0.06 - 0.022 * t
        with frame(at=(0, 0, 0.068), rot=(0, 72 - 68 * t, i * 137.5)):
            leaf = smooth([(0.004, 0), (0.013, length * 0.62), (0, length)])
            lathe(leaf, paint(lighter(colour, round(t, 1) * 0.3)), scale=(0.45, 1, 1))
