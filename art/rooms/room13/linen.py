"""Everything that is washed, and what it is kept in."""

import math

import numpy as np

from kit import *
from props.clothes import shirt, trousers
from props.decor import towels
from props.furniture import cupboard

from . import prints
from .palette import *


@prop
def hanging(canvas, width, drop, sway=0.012):
    """A cloth that hangs from its origin."""

    def point_at(u, v):
        return (u - 0.5) * width, sway * (1 - v) * math.sin(u * 11 + v), (v - 1) * drop

    surface(point_at, printed(canvas), (20, 8))


@prop
def draped_cloth(canvas, course, width=0.3):
    """Follows a `course` of (y, z) points in soft folds, and ends in a fringe."""
    course = smooth(course, 8)

    def point_at(u, v):
        along = 1 - v
        y, z = (np.interp(along, spread(len(course), 0, 1), column) for column in zip(*course))
        fold = math.sin(u * 17 + along * 2.5) + 0.4 * math.sin(u * 29 - along * 5)
        x = (u - 0.5) * width * (0.72 + 0.28 * along) + 0.006 * math.sin(along * 8 + u * 3)
        return (
            x,
            y - 0.013 * along * (1.4 + fold),
            z + along**2 * (0.006 * fold + 0.03 * (u - 0.5)),
        )

    surface(point_at, printed(canvas), (60, 48))
    for u in spread(20, 0.02, 0.98):
        x, y, z = point_at(u, 0)
        rod((x, y, z + 0.002), (x + 0.004 * math.sin(u * 50), y, z - 0.026), 0.0035, matte(CREAM))


@prop
def hung_cloth(canvas):
    """Folded over a rail that runs through its origin, the longer half behind."""
    over = [(0.014, -0.01), (0, 0.014), (-0.014, -0.01)]
    draped_cloth(canvas, over + [(-0.016, z) for z in spread(6, -0.05, -0.25)])
    behind = [(0.016 - z * 0.14, z) for z in spread(5, 0, -0.3)]
    draped_cloth(canvas, behind, rot=(0, -7, 0))


@prop
def ironed_cloth(canvas):
    """0.3 x 0.35, upright and centred: pressed flat, with its fringe at both ends."""
    decal(0.3, canvas, at=(0, -0.002, 0))
    box((0.3, 0.004, 0.348), fabric(CREAM), at=(0, 0.002, -0.174))
    for end in -1, 1:
        for x in spread(20, -0.14, 0.14):
            top = end * 0.174
            rod(
                (x, -0.001, top),
                (x + 0.003 * math.sin(x * 90), -0.001, top + end * 0.026),
                0.0035,
                matte(CREAM),
            )


@prop
def peg():
    for side in -1, 1:
        box((0.016, 0.007, 0.075), PINE, at=(0, side * 0.004, -0.04), rot=(side * -6, 0, 0))
    rod((-0.01, 0, 0.004), (0.01, 0, 0.004), 0.007, steel())


@prop
def napkin_line(symbols):
    rod((-0.54, -0.08, 0), (0.54, -0.08, 0), 0.008, COPPER)
    for x in -0.54, 0.54:
        rod((x, 0, 0), (x, -0.08, 0), 0.008, COPPER)
        ball(0.018, COPPER, at=(x, -0.08, 0))
    for x, colour, symbol in zip((-0.34, 0, 0.34), prints.NAPKINS, symbols):
        hanging(prints.napkin(colour, symbol), 0.3, 0.3, at=(x, -0.08, -0.006))
        for side in -0.12, 0.12:
            peg(at=(x + side, -0.083, 0))


@prop
def folded_towel(colour):
    terry = fabric(colour)
    for z, deep in (0, 0.27), (0.03, 0.28):
        box((0.36, deep, 0.04), terry, r=0.02, at=(0, 0, z))


@prop
def clothes_pile(numbers):
    """Two piles of towels. Part `label`, which hangs out of the taller."""
    piles = {-0.19: (CORAL, DELFT, BUTTER, VIOLET, "#6fb59a"), 0.2: (SKY, CREAM, CORAL)}
    for x, colours in piles.items():
        for i, colour in enumerate(colours):
            folded_towel(colour, at=(x, 0, i * 0.066), rot=(-1) ** i * 3)
    with part("label", (-0.17, -0.156, 0.265)):
        hanging(prints.care_label(numbers), 0.3, 0.2, 0.003)
        box((0.3, 0.05, 0.002), matte(WHITE), at=(0, 0.024, -0.001))


@prop
def rolled_towel(colour):
    """Stands on end."""
    cyl(0.075, 0.28, fabric(darker(colour, 0.1)), r=0.012)
    coil = [polar(0.064 * t, 1260 * t, 0.29 - 0.012 * t) for t in spread(70, 0.05, 1)]
    tube(coil, 0.01, fabric(colour), sides=8)


@prop
def wicker_basket(radius=0.3, height=0.5):
    """Part `heap`, on the washing inside."""
    cane = wood("#d39c52", 0.7, 0.3)
    for row, z in enumerate(spread(int(height / 0.026), 0.014, height)):
        reach = radius * (0.8 + 0.2 * z / height)
        weave = [
            polar(reach + 0.009 * (-1) ** row * math.sin(math.radians(a * 11)), a, z)
            for a in around(88)
        ]
        tube(weave, 0.014, cane, closed=True, sides=6)
    lathe([(0, 0.01), (radius * 0.78, 0.01), (radius * 0.98, height)], matte("#7a4e24"))
    for phase in 0, math.pi:
        twist = [(a, math.radians(a * 12) + phase) for a in around(120)]
        rim = [
            polar(radius + 0.012 * math.cos(t), a, height + 0.02 + 0.012 * math.sin(t))
            for a, t in twist
        ]
        tube(rim, 0.015, cane, closed=True, sides=6)
    for side in -1, 1:
        tube([(side * radius, y, z) for y, z in arc(0.08, centre=(0, height))], 0.015, cane)
    with part("heap", (0, 0, height * 0.6)):
        lump((radius * 0.85, radius * 0.85, 0.04), fabric(DELFT), 0.06, 3, at=(0, 0, -0.04))
        for i, colour in enumerate((BUTTER, WHITE, LAVENDER)):
            roll = polar(radius * 0.56, 35 + i * 55, -0.03)
            rolled_towel(colour, at=roll, rot=(0, 12, 35 + i * 55))


@prop
def airer(length=1.9, drop=0.22):
    """Slats on ropes, below their origin on the ceiling."""
    slats = (-0.2, -0.05), (-0.07, 0), (0.07, 0), (0.2, -0.05)
    for y, z in slats:
        box((length, 0.028, 0.022), PINE, at=(0, y, z - drop - 0.011))
    for x in -length * 0.42, length * 0.42:
        tube(smooth([(x, y * 1.1, z - drop + 0.02) for y, z in slats]), 0.014, paint(INK))
        rod((x, 0, 0), (x, 0, 0.02 - drop), 0.007, matte(CREAM))
        cyl(0.04, 0.02, COPPER, at=(x - 0.01, 0, -0.04), rot=SIDEWAYS)
    wash = [
        (-0.52, 0, prints.ticking(WHITE, DELFT), 0.3),
        (-0.05, 0, prints.sprigged(40, 36, CREAM), 0.36),
        (0.45, 0, prints.ticking(LAVENDER, WHITE), 0.27),
        (-0.3, 3, prints.ticking(CORAL, CREAM), 0.33),
        (0.25, 3, prints.ticking(SKY, WHITE), 0.38),
    ]
    for x, slat, cotton, long in wash:
        y, z = slats[slat]
        for side in -1, 1:
            at = (x, y + side * 0.017, z - drop + 0.014)
            hanging(cotton, 0.4, long - side * 0.02, 0.022, at=at)


@prop
def pocket_flap():
    """Hangs from its origin."""
    outline = rounded(mirrored([(0, -0.08), (0.078, -0.052), (0.078, 0)]), 0.008)
    slab(outline, 0.006, fabric(lighter(SKY, 0.3)))
    seam = [(x * 0.88, z * 0.8 - 0.007) for x, z in outline]
    tube(upright(seam, -0.003), 0.0015, PINE, closed=True)
    slab(rectangle(0.005, 0.026, (0, -0.052), r=0.002), 0.008, matte(INK))


@prop
def wardrobe():
    """Parts `shirts`, each `shirt` of which opens by sliding aside, `pants` with its `pocket`,
    `flap` and hidden `raised_flap`, the `ledge` behind the shirts, and a hidden `light`."""
    cupboard((1.24, 0.62, 2.0), 2, 1, "louvred", paint(LAVENDER), fittings=COPPER, legs=None)
    rod((-0.6, -0.15, 1.82), (0.6, -0.15, 1.82), 0.012, COPPER)
    with part("shirts", (0, -0.15, 1.82)):
        for i, colour in enumerate((SKY, CORAL, BUTTER)):
            aside = swing(z=-20) @ slide(-0.2 - i * 0.035) @ swing(z=82)
            shirt(colour, None, WHITE, at=(i * 0.11 - 0.33, 0, 0), rot=20, opens=aside)
    with trousers(DELFT, name="pants", at=(0.37, -0.15, 1.82), rot=-4):
        with part("pocket", (0.1, -0.03, -0.42)):
            patch = rounded(mirrored([(0, -0.17), (0.075, -0.14), (0.075, 0)]), 0.01)
            slab(patch, 0.024, fabric(SKY), r=0.008, at=(0, -0.004, 0))
            seam = [(x * 0.85, z * 0.88 - 0.01) for x, z in patch]
            tube(upright(seam, -0.016), 0.0015, PINE, closed=True)
            ball(0.013, COPPER, at=(0, -0.018, -0.042))
            box((0.15, 0.012, 0.024), fabric(darker(SKY, 0.45)), at=(0, 0.008, -0.01))
            pocket_flap(name="flap", at=(0, -0.02, 0.012))
            # Lifted, the flap stands on the pocket's top edge, where it is sewn on.
            pocket_flap(name="raised_flap", at=(0, 0.002, 0), rot=(0, 180, 0), hidden=True)
    # Low enough that the box on it shows below the shirts' hems, and far enough right that its top
    # corner shows between the last shirt and the trousers.
    with part("ledge", (-0.045, 0.07, 0.66)):
        box((0.5, 0.32, 0.025), PINE, at=(0, 0.07, -0.025))
    for x, colours in (-0.35, (WHITE, SKY, WHITE, DELFT)), (0.02, (BUTTER, CREAM, LAVENDER)):
        towels(colours, at=(x, -0.08, 0.1))
    with part("light", hidden=True):
        lamp((0.05, -0.7, 1.75), "#fff6ea", 15, 0.2)
