"""The office's window wall and furniture."""

import math

from kit import *

from .drawings import carpet, skyline
from .palette import BIRCH, CORAL, LACQUER, MUSTARD, NAVY, WHITE


@prop
def window_wall(width, height, drops):
    """A bay for each of `drops`, the length to which its blind is let down. Part `sill`."""
    zone((width, 0.01, height), name="opening")
    bay = width / len(drops)
    centres = spread(len(drops), (bay - width) / 2, (width - bay) / 2)
    panes = [rectangle(bay - 0.07, height - 0.1, (x, height / 2)) for x in centres]
    outline = rectangle(width + 0.04, height + 0.04, (0, height / 2))
    slab(outline, 0.09, paint("#51677f"), panes, at=(0, 0.09, 0))
    for x, drop in zip(centres, drops):
        _blind(bay - 0.08, drop, at=(x, -0.02, height))
    with part("sill", (0, -0.13, 0.012)):
        box((width + 0.1, 0.42, 0.04), BIRCH, at=(0, 0.04, -0.04))
    with part("city", blocks="none"):
        view = skyline()
        decal(36, view, glow=1, at=(-4.2, 7, -0.9))
        decal(36, view, glow=1, at=(13.5, -2, -0.9), rot=-90)
    # Ceilings and side walls let the sun through, so the facade must shade the room instead.
    for x, z, size in (0, height + 0.3, (22, 0.02, 5)), (width / 2 + 4.3, -1, (8, 0.02, 6)):
        box(size, matte(WHITE), at=(x, 0.2, z))


@prop
def _blind(width, drop):
    """Broad slats, turned open so that they stripe the sun and spare the view."""
    box((width, 0.09, 0.07), LACQUER, at=(0, 0, -0.07))
    for i in range(1, round(drop / 0.1)):
        box((width, 0.075, 0.005), matte("#d9d6d0"), at=(0, 0, -0.04 - i * 0.1), rot=(11, 0, 0))
    box((width, 0.075, 0.025), BIRCH, at=(0, 0, -drop - 0.04))
    for x in -0.36 * width, 0.36 * width:
        rod((x, -0.038, -0.02), (x, -0.038, -drop - 0.02), 0.003, LACQUER, sides=5)


@prop
def battens(width, height):
    """Birch strips on felt, against a wall at y = 0."""
    box((width, 0.064, height), matte("#8a7252"))
    for x in spread(round(width / 0.07), 0.02 - width / 2, width / 2 - 0.02):
        box((0.046, 0.04, height), BIRCH, at=(x, -0.04, 0))


@prop
def rafters(width, depth):
    """Birch fins under a ceiling at z = 0."""
    with part("fins", blocks="none"):
        for x in spread(round(width / 0.4), 0.3 - width / 2, width / 2 - 0.3):
            box((0.06, depth, 0.1), BIRCH, at=(x, -depth / 2, -0.1))


@prop
def convector(width):
    """The heating under the window."""
    box((width, 0.16, 0.3), matte("#56677a"), at=(0, -0.09, 0.1))
    for z in spread(6, 0.09, 0.37):
        box((width + 0.02, 0.19, 0.036), LACQUER, at=(0, -0.1, z))


@prop
def trestle_desk(width=2.2, depth=0.92, height=0.76):
    """Part `top`."""
    with part("top", (0, 0, height)):
        slab(rectangle(width, depth, r=0.07), 0.04, BIRCH, r=0.008, at=(0, 0, -0.02), rot=FLAT)
    outside = rounded(mirrored([(0.41, 0), (0.27, height - 0.04)]), 0.03)
    inside = rounded(mirrored([(0.34, 0.055), (0.225, height - 0.095)]), 0.03)
    for side in -1, 1:
        slab(
            outside, 0.06, LACQUER, [inside], r=0.008, at=(side * (width / 2 - 0.16), 0, 0), rot=90
        )
    box((width - 0.36, 0.025, 0.26), fabric(MUSTARD), r=0.012, at=(0, 0.26, height - 0.32))


@prop
def tub_chair(colour, pillow):
    """0.8 wide, with one padded shell for its back and arms. Part `seat`."""
    cloth = fabric(colour)
    for x, y in rectangle(0.5, 0.46):
        rod((x * 1.25, y * 1.25, 0), (x, y, 0.27), [0.013, 0.026], BIRCH)
    horseshoe = [(0.33, -0.31), (0.335, -0.15), *arc(0.335, 0, 180, (0, 0.02), 20)]
    horseshoe += [(-0.335, -0.15), (-0.33, -0.31)]
    slab(rounded(horseshoe, 0.03), 0.1, cloth, r=0.02, at=(0, 0, 0.3), rot=FLAT)

    def section(x, y, half=0.05):
        reach = math.hypot(x, max(y, 0))
        out = x / reach, max(y, 0) / reach
        top = 0.66 + 0.22 * math.sin(min(max(y + 0.2, 0) / 0.56, 1) * math.pi / 2) ** 2
        profile = rounded([(-half, 0.25), (half * 0.4, 0.25), (half, top), (-half, top)], 0.05)
        flared = [(offset + (z - 0.3) * 0.13, z) for offset, z in profile]
        return [(x + out[0] * offset, y + out[1] * offset, z) for offset, z in flared]

    ends = [(-0.345, 0.008), (-0.34, 0.028), (-0.328, 0.043)]
    sections = [section(0.33, *end) for end in ends] + [section(*each) for each in horseshoe]
    loft(sections + [section(-0.33, *end) for end in ends[::-1]], cloth)
    with part("seat", (0, -0.04, 0.46)):
        pad = rounded([(x * 0.87, y * 0.93 + 0.01) for x, y in horseshoe], 0.05)
        slab(pad, 0.11, cloth, r=0.028, at=(0, 0, -0.055), rot=FLAT)
        _piped_cushion(pillow, 0.36, WHITE, at=(0, 0.17, -0.01), rot=(-17, 0, 0))


@prop
def round_rug(diameter):
    cyl(diameter / 2, 0.008, fabric(NAVY), sides=96)
    decal(diameter - 0.01, carpet(), at=(0, 0, 0.008), rot=FLAT)


@prop
def takeaway_cup():
    cyl(0.03, 0.125, matte(WHITE), top=0.043)
    cyl(0.036, 0.05, matte(CORAL), top=0.0412, at=(0, 0, 0.04))
    lid = [(0.046, 0.122), (0.046, 0.131), (0.04, 0.132), (0.037, 0.143), (0, 0.14)]
    lathe(rounded(lid, 0.002, closed=False), paint(NAVY))


@prop
def drawing_rolls():
    """Rolled plans in a bin."""
    lathe([(0, 0.01), (0.14, 0.01), (0.15, 0.42), (0.16, 0.42), (0.15, 0), (0, 0)], BIRCH)
    for angle, length, colour in zip(around(4), (0.85, 0.7, 0.95, 0.76), [WHITE, "#3d6fa8"] * 2):
        roll = [(0.034, 0), (0.034, length), (0.027, length), (0.027, 0)]
        lathe(roll, matte(colour), at=polar(0.055, angle, 0.015), rot=(0, 6, angle))


@prop
def _piped_cushion(colour, size, piping):
    """Stands on its edge, a third as thick as it is wide. `piping` is a colour."""

    def point_at(u, v, side=0):
        x, z = -math.cos(math.pi * u), -math.cos(math.pi * v)
        swell = ((1 - x * x) * (1 - z * z)) ** 0.45 * (1 - 0.4 * math.exp(-18 * (x * x + z * z)))
        return x * (0.46 + 0.04 * z * z), side * swell * 0.17, 0.5 + z * (0.46 + 0.04 * x * x)

    trim, steps = fabric(piping), spread(13, 0, 1)[:-1]
    seam = [(t, 0) for t in steps] + [(1, t) for t in steps]
    seam += [(1 - u, 1 - v) for u, v in seam]
    with frame(scale=size):
        tube([point_at(u, v) for u, v in seam], 0.012, trim, closed=True)
        for side in -1, 1:
            surface(lambda u, v: point_at(u, v, side), fabric(colour), (28, 28))
            ball((0.035, 0.016, 0.035), trim, at=(0, side * 0.106, 0.5))
