"""The salon's furniture."""

import math

from kit import *
from props.furniture import hinge
from props.keys import keyhole
from props.locks import light_buttons

from . import drawings
from .palette import *

COUNTER = 0.88


def _bent(points, radius=0.016, bend=0.07):
    tube(rounded(points, bend, closed=False), radius, chrome())


@prop
def vinyl_chair(colour):
    """0.62 wide, with ribbed cushions between solid arms. Part: seat."""
    vinyl = paint(colour, 0.3)
    # A dark foot: a mirror-bright one shows the orange doors as a blob on the floor.
    lathe(smooth([(0.27, 0), (0.24, 0.025), (0.07, 0.07), (0.045, 0.16), (0.06, 0.32)]), DARK)
    box((0.54, 0.52, 0.06), DARK, r=0.025, at=(0, 0, 0.31))
    for x in spread(5, -0.19, 0.19):
        box((0.105, 0.54, 0.12), vinyl, r=0.04, at=(x, -0.02, 0.36))
        box((0.105, 0.11, 0.46), vinyl, r=0.045, at=(x, 0.22, 0.43), rot=(-10, 0, 0))
    for x in -0.275, 0.275:
        wing = rounded([(-0.27, 0.33), (0.27, 0.33), (0.31, 0.67), (-0.23, 0.65)], 0.08)
        slab(wing, 0.055, ENAMEL, r=0.018, at=(x, 0, 0), rot=90)
        box((0.07, 0.38, 0.035), DARK, r=0.016, at=(x, 0.02, 0.65))
    _bent([(-0.17, -0.2, 0.32), (-0.17, -0.42, 0.13), (0.17, -0.42, 0.13), (0.17, -0.2, 0.32)])
    part("seat", (0, 0, 0.48))


@prop
def dryer_chair(colour):
    vinyl_chair(colour)
    _bent([(0, 0.22, 0.33), (0, 0.42, 0.33), (0, 0.42, 1.4), (0, 0.25, 1.4)], 0.024)
    with frame(at=(0, 0.08, 1.17), rot=(-22, 0, 0)):
        dome = smooth([(0.2, 0), (0.228, 0.12), (0.205, 0.26), (0.12, 0.38), (0, 0.42)])
        lathe(dome, gloss(WHITE))
        lathe([(r * 0.95, z * 0.9) for r, z in dome], DARK)
        lathe(smooth([(0.207, 0.01), (0.226, 0.07), (0.233, 0.13)]), gloss(colour))
        ring(0.2, 0.014, chrome())
        ring(0.23, 0.008, chrome(), at=(0, 0, 0.135))
        cyl(0.07, 0.035, chrome(), top=0.04, at=(0, 0, 0.4))
        for angle in around(22):
            ball(0.009, DARK, at=polar(0.212, angle, 0.225))


@prop
def backwash():
    """A basin with a hollow for the neck. Parts: bowl, tap, water (hidden)."""
    lathe(smooth([(0.26, 0), (0.22, 0.04), (0.12, 0.2), (0.11, 0.55), (0.2, 0.76)]), ENAMEL)
    with part("bowl", (0, 0, 0.74)):
        wall = [(0.1, 0), (0.27, 0.05), (0.35, 0.19), (0.35, 0.235), (0.31, 0.23), (0.25, 0.11)]

        def section(radius, z):
            dips = [max(0, 1 - ((angle - 270) / 26) ** 2) ** 1.5 for angle in around(72)]
            return [polar(radius, a, z * (1 - 0.32 * dip)) for a, dip in zip(around(72), dips)]

        loft([section(*each) for each in smooth(wall + [(0.02, 0.075)])], gloss(LIME))
        tube(section(0.335, 0.238), 0.016, ENAMEL, closed=True)
        cyl(0.045, 0.012, chrome(), at=(0, 0, 0.074))
        cyl(0.028, 0.013, DARK, at=(0, 0, 0.075))
    box((0.5, 0.17, 0.98), ENAMEL, r=0.04, at=(0, 0.39, 0))
    with part("tap", (0, 0.39, 0.98)):
        cyl(0.04, 0.04, chrome(), top=0.026)
        _bent([(0, 0, 0), (0, 0, 0.29), (0, -0.28, 0.29), (0, -0.28, 0.19)], 0.021, 0.12)
        cyl(0.04, 0.04, chrome(), top=0.022, at=(0, -0.28, 0.16))
        for x, colour in (-0.12, "#e0321e"), (0.12, "#2f7fd6"):
            cyl(0.03, 0.07, chrome(), top=0.016, at=(x, 0, 0))
            ball(0.021, gloss(colour), at=(x, 0, 0.085))
            for angle in around(4, 20):
                rod(
                    (x, 0, 0.075),
                    (x + polar(0.05, angle)[0], polar(0.05, angle)[1], 0.075),
                    0.01,
                    chrome(),
                )
    with part("water", (0, 0.11, 0.84), hidden=True):
        dice = Random(1)
        cyl(0.24, 0.018, water("#7ccbee", 0.4, 22), at=(0, -0.11, -0.008))
        # One stream, narrowing as it falls and spreading where it lands, with a few glints.
        stream = smooth([(0.028, 0), (0.012, 0.03), (0.01, 0.12), (0.014, 0.24), (0.02, 0.3)])
        lathe(stream, water("#9fdcf5", 0.5, 40), sides=24)
        for angle in around(3, -80):
            glint = [
                polar(radius + 0.001, angle + 14 * math.sin(z * 25), z) for radius, z in stream
            ]
            tube(smooth(glint), 0.0025, glow("#f4fcff", 1.2), sides=5)
        for radius in 0.035, 0.06:
            ring(radius, 0.003, water("#c8ecfb", 0.3, 30), at=(0, 0, 0.006))
        for angle in around(20):
            ball(
                dice.uniform(0.004, 0.009),
                gloss(WHITE),
                at=polar(dice.uniform(0.03, 0.07), angle, 0.012),
            )


@prop
def sideboard(colour):
    """1.12 wide, its back at y = 0. Parts: top; left and right (they open), each with a face;
    left_bay and right_bay, on the floors behind them."""
    bays = [rectangle(0.5, 0.56, (x, 0.54), r=0.03) for x in (-0.265, 0.265)]
    slab(rectangle(1.12, 0.66, (0, 0.54), r=0.06), 0.42, ENAMEL, bays, r=0.008, at=(0, -0.24, 0))
    box((1.06, 0.02, 0.6), matte("#66798c"), at=(0, -0.12, 0.24))
    box((1.14, 0.48, 0.03), DARK, r=0.014, at=(0, -0.24, COUNTER - 0.03))
    for x, y in rectangle(0.9, 0.28, (0, -0.24)):
        rod((x * 1.1, y, 0), (x, y, 0.22), [0.01, 0.022], chrome())
    part("top", (0, -0.26, COUNTER))
    for name, side in ("left", -1), ("right", 1):
        with part(f"{name}_bay", (side * 0.265, -0.33, 0.266)):
            box((0.44, 0.28, 0.005), matte("#d9dfc0"), at=(0, 0.04, -0.004))
        with part(name, (side * 0.525, -0.465, 0.54), opens=swing(z=side * 108)):
            for z in -0.18, 0.18:
                hinge(0.06, chrome(), at=(0, 0, z))
            slab(
                rectangle(0.515, 0.58, r=0.035), 0.024, paint(colour, 0.35), at=(-side * 0.26, 0, 0)
            )
            with part("face", (-side * 0.26, -0.012, 0)):
                lathe(
                    [(0.012, 0), (0.012, 0.02), (0.03, 0.03), (0, 0.04)],
                    chrome(),
                    at=(-side * 0.205, 0, 0.21),
                    rot=FORWARD,
                )


def roundel(locked=False):
    """The rings on a sideboard's door."""
    for i, material in enumerate((ENAMEL, DARK, ENAMEL)):
        cyl(0.17 - i * 0.04, 0.003 * (i + 1), material, sides=64, rot=FORWARD)
    if locked:
        keyhole(0.14, brass(), at=(0, -0.009, 0))


@prop
def bulb_mirror(radius=0.4):
    cyl(radius + 0.09, 0.04, DARK, r=0.015, sides=72, rot=FORWARD)
    decal(radius * 2, drawings.looking_glass(), glow=0.9, at=(0, -0.041, 0))
    ring(radius, 0.012, chrome(), at=(0, -0.042, 0), rot=FORWARD)
    with part("bulbs", blocks="none"):
        for at in upright([polar(radius + 0.048, angle) for angle in around(14)], -0.07):
            ball(0.031, glow("#ffe9b8", 5), at=at)


@prop
def roller_cabinet(code):
    """Hangs by its middle. Parts: grid; held and freed (hidden), the lamps over the hatch; hatch,
    with its lid (opens), inside, dark and lit."""
    slab(
        rectangle(1.12, 0.6, r=0.08),
        0.22,
        ENAMEL,
        [rectangle(0.34, 0.34, (0.33, 0))],
        r=0.012,
        at=(0, -0.11, 0),
    )
    light_buttons(
        drawings.COLUMNS,
        drawings.ROWS,
        style=LOCKS,
        light=GRID_LIGHT,
        called="boxpuz{}",
        name="grid",
        at=(-0.22, -0.22, -0.04),
        scale=2.45,
    )
    with frame(at=(-0.22, -0.221, 0.235)):
        letters("Set your rollers", 0.05, DARK, "script")
    for z in -0.03, 0, 0.03:
        rod((0.055, -0.222, z), (0.143, -0.222, z), 0.006, gloss(TANGERINE))
    # Over the hatch, a lamp tells whether the grid still holds its lid: red, then green.
    with frame(at=(0.33, -0.22, 0.243)):
        cyl(0.03, 0.012, chrome(), r=0.004, rot=FORWARD)
        with part("held"):
            ball((0.022, 0.012, 0.022), glow("#e0281c", 1.6), at=(0, -0.012, 0))
        with part("freed", hidden=True):
            ball((0.022, 0.012, 0.022), glow("#4dff5a", 3), at=(0, -0.012, 0))
    with part("hatch", (0.33, -0.22, 0)):
        slab(
            rectangle(0.37, 0.37), 0.2, matte("#17171a"), [rectangle(0.33, 0.33)], at=(0, 0.098, 0)
        )
        part("inside", (0, 0.07, -0.165))
        with part("dark"):
            decal(0.34, drawings.dark_wall(), glow=1, at=(0, 0.17, 0))
        with part("lit", hidden=True):
            decal(0.34, drawings.lit_wall(code), glow=1, at=(0, 0.165, 0))
            lamp((0, 0.06, 0), watts=1.5)
        with part("lid", (0.19, -0.014, 0), opens=swing(z=140)), frame(at=(-0.19, 0, 0)):
            slab(rectangle(0.385, 0.385, r=0.025), 0.02, paint(LIME, 0.35))
            for z in -0.11, 0.11:
                hinge(0.06, chrome(), at=(0.19, -0.006, z))
            _bent(
                [
                    (-0.14, 0, -0.06),
                    (-0.14, -0.045, -0.06),
                    (-0.14, -0.045, 0.06),
                    (-0.14, 0, 0.06),
                ],
                0.009,
                0.02,
            )
            for x in spread(drawings.COLUMNS, -0.06, 0.09):
                for z in spread(drawings.ROWS, -0.05, 0.05):
                    cyl(0.018, 0.012, DARK, at=(x, 0, z), rot=FORWARD)
            decal(0.24, drawings.torch_sign(), at=(0, 0.0105, 0), rot=180)


@prop
def globe_lamp(drop, colour, watts):
    rod((0, 0, 0), (0, 0, -drop), 0.005, DARK)
    with part("globe", (0, 0, -drop), blocks="none"):
        lathe(arc(0.17, 0, 90), gloss(colour))
        ball(0.1, glow("#ffeec8", 4), at=(0, 0, -0.01))
        spotlight((0, 0, -0.12), (0, 0, -1), LAMPLIGHT, watts, 105, 0.7, 0.08)


@prop
def dryer_stand():
    """A weighted cup for a hand dryer's handle."""
    cup = [(0.085, 0), (0.08, 0.014), (0.05, 0.026), (0.052, 0.1), (0.046, 0.1), (0.044, 0.02)]
    lathe(cup, gloss(LIME))


@prop
def wig_stand(colour):
    lathe(smooth([(0.07, 0), (0.04, 0.03), (0.03, 0.08), (0.035, 0.13)]), ENAMEL)
    ball((0.062, 0.07, 0.085), ENAMEL, at=(0, -0.012, 0.175))
    ball((0.009, 0.012, 0.018), ENAMEL, at=(0, -0.08, 0.165))
    ball((0.017, 0.008, 0.006), gloss(TANGERINE), at=(0, -0.07, 0.132))
    hair = paint(colour, 0.4)
    bob = smooth([(0.07, 0.11), (0.092, 0.15), (0.088, 0.22), (0.05, 0.275), (0, 0.285)])
    lathe(bob, hair, 120, sweep=260, flutes=30, depth=0.04, rot=-40)
    lathe(bob[10:], hair, flutes=30, depth=0.04, scale=1.005)


@prop
def roller(colour):
    """Lies along x."""
    with frame(at=(-0.04, 0, 0.024), rot=SIDEWAYS):
        lathe(
            [(0.016, 0), (0.024, 0), (0.024, 0.08), (0.016, 0.08), (0.016, 0)],
            paint(colour),
            flutes=10,
            depth=0.15,
        )


def clippings(centre, count=36):
    dice = Random(3)
    for _ in range(count):
        at = (dice.gauss(centre[0], 0.2), dice.gauss(centre[1], 0.12), 0.006)
        curl = level(arc(dice.uniform(0.02, 0.05), 0, 170, steps=6))
        tube(
            curl, [0.001, 0.005, 0.001], matte("#a5521c"), sides=5, at=at, rot=dice.uniform(0, 360)
        )
