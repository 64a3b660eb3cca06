"""What the player carries, and the signs that tell what to do with it."""

import math

from kit import *
from props.plants import leaves

from .palette import CREAM, INK, ORANGE

BLADE = metal("#e3e9ef", 0.42)
RED = gloss("#d92b22")
COPPER = metal("#f59a55", 0.42)
RIBBON = "#2a62d9"
GIRTH = 0.22


@prop
def axe_handle():
    """0.62 long, with a bare tenon on top."""
    spine = [(0.03, 0, 0.03), (0.018, 0.04, 0.025), (0, 0.14, 0.022), (0.012, 0.3, 0.022)]
    spine = smooth(spine + [(0.008, 0.42, 0.025), (0, 0.52, 0.029)])

    def shaft(stretch, material, extra=0):
        ovals = [
            [(x + u, v * 0.72, z) for u, v in circle(radius + extra, steps=16)]
            for x, z, radius in stretch
        ]
        loft(ovals, material)

    shaft(spine, wood("#e8b56a", vary=0))
    shaft([(x, z - 0.002, radius) for x, z, radius in spine[:15]], RED, 0.002)
    box((0.042, 0.026, 0.11), wood("#f7e0b0", vary=0), at=(0, 0, 0.515))


@prop
def axe_head():
    """Its eye is at the origin, and its edge to the left."""

    def section(x):
        t = max(0, (-x - 0.03) / 0.16)
        top, bottom, half = 0.045 + 0.035 * t**2, -0.045 - 0.075 * t**2, 0.025 * (1.04 - t)
        edge = [(x - 0.028 * t * math.sin(s * math.pi), s) for s in spread(9, 0, 1)]
        face = [(u, -half, bottom + (top - bottom) * s) for u, s in edge]
        return face + [(u, half, z) for u, _, z in face[::-1]]

    loft([section(x) for x in spread(8, -0.03, -0.135)], RED)
    loft([section(x) for x in spread(5, -0.135, -0.19)], paint("#dcecff", 0.35))
    eye = rectangle(0.046, 0.03, r=0.008)
    slab(rectangle(0.095, 0.052, (0.012, 0), 0.008), 0.09, RED, holes=[eye], rot=FLAT)
    box((0.047, 0.031, 0.07), matte(INK), at=(0, 0, -0.035))
    box((0.014, 0.054, 0.094), BLADE, at=(0.064, 0, -0.047))


@prop
def axe():
    axe_handle()
    axe_head(at=(0, 0, 0.565))


def _rind():
    """A pumpkin's profile, dimpled at both ends."""
    return [
        (GIRTH * math.cos(a), GIRTH * (0.74 + math.sin(a) * (0.62 + 0.24 * math.cos(a) ** 0.6)))
        for a in spread(21, -1.57, 1.57)
    ]


def _stalk(**place):
    bend = smooth([(0, 0, 1.3), (0, 0, 1.6), (0.08, 0, 1.8), (0.22, 0, 1.88)])
    tube(bend, [0.2, 0.1, 0.08, 0.09], matte("#5a6b2a"), sides=7, scale=GIRTH, **place)


@prop
def prize_pumpkin():
    """The eye of the hook that it has grown around sticks out of its shoulder."""
    lathe(_rind(), paint(ORANGE, 0.42), flutes=11, depth=0.13)
    _stalk()
    with frame(at=(0.12, -0.08, 0.27), rot=(15, 35, 0)):
        cyl(0.016, 0.04, gloss(RIBBON))
        ring(0.028, 0.008, BLADE, at=(0, 0, 0.068), rot=FORWARD)
    rosette(at=(-0.04, -0.205, 0.23), rot=(-22, 0, -10))


@prop
def rosette():
    """The prize ribbon, facing -y, with its tails hanging down."""
    for side in -1, 1:
        tail = [(0, 0), (0.03, 0), (0.055, -0.11), (0.035, -0.095), (0.02, -0.115)]
        slab([(x * side, z) for x, z in tail], 0.004, matte(RIBBON))
    frill = [(0, 0), (0.058, 0), (0.056, 0.008), (0, 0.01)]
    lathe(frill, matte(RIBBON), flutes=14, depth=0.16, at=(0, -0.003, 0), rot=FORWARD)
    cyl(0.026, 0.018, gloss("#ffd84a"), rot=FORWARD)


@prop
def pumpkin_half(dice, stalk):
    """Lies on its rind, with the middle of the cut face at the origin."""
    rind = [(r, z - GIRTH * 0.74) for r, z in _rind()]
    outline = mirrored(rind)
    with frame(rot=FLAT):
        lathe(rind, paint(ORANGE, 0.42), 45, sweep=180, flutes=12, depth=0.13)
        hollow = [(x * 0.66, z * 0.62) for x, z in outline]
        flesh = [(x * 0.88, z) for x, z in outline]
        slab(flesh, 0.012, matte("#ffbe45"), holes=[hollow], r=0)
        lathe(hollow[: len(rind)], mottle("#c2560e", scale=50), sweep=180)
        if stalk:
            _stalk(at=(0, 0.02, -GIRTH * 0.74))
    spots = [polar(dice.uniform(0.05, 0.1), angle, -0.03) for angle in around(14)]
    pips([(x * 1.1, y * 0.75, z) for x, y, z in spots], dice)


def pips(spots, dice):
    headings = [polar(1, dice.uniform(0, 360), 0.1) for _ in spots]
    leaves(spots, headings, 0.028, matte(CREAM), [(0, 0, 1)])


@prop
def hook():
    """0.2 high, hanging from its eye at the origin."""
    ring(0.024, 0.0075, BLADE, at=(0, 0, -0.016), rot=FORWARD)
    cyl(0.014, 0.035, gloss(RIBBON), at=(0, 0, -0.075))
    bend = [(0, -0.07), (0, -0.095), *arc(0.046, 140, 375, (0, -0.155)), (0.042, -0.115)]
    tube(upright(smooth(bend, 2)), [0.009, 0.011, 0.012, 0.012, 0.011, 0.002], BLADE, sides=14)


@prop
def bound_hook():
    """The hook with the wire's end wound round its eye, up to 0.052."""
    hook()
    tube(helix(0.009, 0.04, 5), 0.004, COPPER, at=(0, 0, 0.012))
    ring(0.013, 0.004, COPPER, at=(0, 0, 0.001), rot=SIDEWAYS)


@prop
def hook_on_wire(length=0.2):
    bound_hook()
    line = [(0.006 * math.sin(z * 30), 0, z) for z in spread(30, 0.012, length)]
    tube(line, 0.0048, COPPER)
    for y in -0.005, 0.005:
        ring(0.04, 0.0048, COPPER, at=(y, y, length + 0.036), rot=FORWARD)


def chopping_sign():
    """An axe comes down on the prize pumpkin."""
    sign = Canvas(160, 120, CREAM)
    for x, rx in (-20, 22), (20, 22), (0, 20):
        sign.ellipse(62 + x, 82, rx, 29, ORANGE, "#a8440a", 2.5)
    sign.line([(60, 54), (55, 43)], "#4c5f22", 7)
    for side in -1, 1:
        sign.line([(52 + side * 3, 84), (52 + side * 8, 101)], RIBBON, 6)
    sign.star(52, 76, 14, RIBBON, points=12, inner=0.78)
    sign.circle(52, 76, 6, "#ffd84a")
    with sign.at(92, 22, turn=20):
        sign.line([(-10, 0), (58, 0)], "#8a5a2b", 7)
        sign.path("M -7 -9 L 9 -9 L 9 6 L 17 26 C 6 32 -6 32 -16 26 L -7 6 Z", "#d92b22", INK, 2)
        sign.path("M -12 17 L 13 17 L 17 26 C 6 32 -6 32 -16 26 Z", "#dcecff", INK, 2)
    return sign


def fishing_sign():
    """A hook on a line goes down a pipe, to a key."""
    sign = Canvas(90, 150)
    sign.rect(2, 2, 86, 146, CREAM, r=10)
    sign.polygon([(10, 38), (80, 38), (72, 50), (72, 140), (18, 140), (18, 50)], INK)
    sign.line([(45, 8), (45, 62)], "#e8792e", 4)
    sign.path("M 45 62 L 45 72 C 28 78 34 98 47 96 C 54 95 57 89 56 82", None, "#ffffff", 5)
    sign.circle(32, 120, 7, None, "#ffd23f", 4.5)
    for stroke in [(40, 120), (65, 120), (65, 129)], [(57, 120), (57, 128)]:
        sign.line(stroke, "#ffd23f", 4.5)
    return sign
