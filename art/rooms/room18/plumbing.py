"""The three filters and the big pipe below them."""

import math

from kit import *
from props.tools import bolt

from .machines import bolt_circle, gauge
from .palette import *

BORE, MOUTH_Z, RUN = 0.25, 0.58, 3.5
PIPE = mottle(BLUE, darker(BLUE, 0.16), 6, rough=0.38)


@prop
def filter_bank(colours):
    """Hangs on a wall, over a drip tray at its origin. Parts: tray."""
    box((1.42, 0.03, 1.12), DARK_CAST, r=0.014, at=(0, -0.02, 0))
    with part("tray", (0, -0.27, 0.015)):
        tray((1.4, 0.46, 0.085), paint("#39423f", 0.4), r=0.04, at=(0, 0, -0.015))
    main = [(-0.66, 0, 0.98), (-0.66, -0.2, 0.98), (0.66, -0.2, 0.98), (0.66, 0, 0.98)]
    tube(rounded(main, 0.09, closed=False), 0.035, COPPER, sides=16)
    for colour, x in zip(colours, (-0.45, 0, 0.45)):
        _filter(colour, at=(x, -0.2, 0.27))
        gauge(0.07, x * 90 + 15, at=(x, -0.18, 1.12))


@prop
def _filter(colour):
    lathe([(0.135, 0.05), (0.135, 0.56)], matte(lighter(colour, 0.04)), flutes=26, depth=0.14)
    for z in 0.02, 0.53:
        cyl(0.155, 0.06, BRIGHT, r=0.015, at=(0, 0, z))
    lathe(smooth([(0.14, 0.59), (0.11, 0.64), (0.05, 0.66), (0.045, 0.72)]), BRIGHT)
    cyl(0.048, 0.13, brass(), at=(-0.065, 0, 0.71), rot=SIDEWAYS)
    cyl(0.012, 0.08, brass(), at=(0, 0, 0.72))
    lathe([(0, -0.07), (0.018, -0.07), (0.02, -0.025), (0.13, 0.025)], BRIGHT)
    with frame(at=(0, -0.12, 0.32), rot=FORWARD):
        lathe([(0.105, -0.04), (0.105, 0.035), (0, 0.035)], BRIGHT, flutes=24)
        ring(0.085, 0.009, BRIGHT, at=(0, 0, 0.037))
        cyl(0.08, 0.04, swatch(colour))


def filter_signs(pitch):
    """Three filters drawn about the lathe's lamps, which are `pitch` of 100 units apart."""
    sign = Canvas(100, 76)
    sign.rect(0, 0, 100, 76, CREAM, r=4)
    sign.line([(6, 7), (94, 7)], "#b8683a", 3)
    for x in 50 - pitch, 50, 50 + pitch:
        sign.rect(x - 2, 5, 4, 9, INK)
        sign.polygon([(x - 9, 68), (x + 9, 68), (x, 73)], INK)
        for pleat in spread(8, -9, 9):
            sign.line([(x + pleat, 16), (x + pleat, 66)], INK, 0.9)
        for y in 12, 65:
            sign.rect(x - 11, y, 22, 4.5, INK, r=1.5)
    return sign


@prop
def big_pipe(turn):
    """Comes from the left when placed with `rot=turn`; its mouth is over the origin.

    Parts: lid (opens), clamp, loose_clamp, dark, lit.
    """
    outer = BORE + 0.02
    with frame(at=(0, 0, MOUTH_Z)):
        tube([(0, 0.44, 0), *level(arc(0.32, 0, 90 - turn, (-0.32, 0.45)))], outer, PIPE, sides=40)
        with frame(at=(-0.32, 0.45, 0), rot=-turn), frame(at=(0, 0.32, 0), rot=-90):
            _pipe_run(outer)
        with part("neck", rot=FORWARD):
            flange = [(outer, -0.05), (0.34, -0.05), (0.34, 0), (BORE, 0), (BORE, -0.02)]
            lathe([(outer, -0.45), *rounded(flange, 0.008, closed=False)], PIPE)
            lathe([(outer, -0.42), (0.32, -0.42), (0.32, -0.35), (outer, -0.35)], PIPE)
            ring(0.28, 0.008, BLACK)
        bolt_circle(0.297, 14, 0.026, at=(0, 0.35, 0))
        _bore()
        _lid()
        _clamp(at=(-0.42, 0, 0))
        _saddle(0.2)


def _pipe_run(radius):
    cyl(radius, RUN, PIPE, at=(0, 0.01, 0), rot=FORWARD)
    for y in spread(3, -0.1, 1 - RUN):
        cyl(radius + 0.05, 0.07, PIPE, r=0.01, at=(0, y, 0), rot=FORWARD)
        bolt_circle(radius + 0.027, 14, 0.026, at=(0, y, 0), rot=180)
        _saddle(y - 0.3)


def _saddle(y):
    foot = [(x, z - MOUTH_Z) for x, z in [(0.12, 0.07), (0.24, 0.04), (0.24, 0)]]
    cradle = arc(BORE + 0.015, -90, -45)
    slab(mirrored(cradle + foot), 0.1, DARK_CAST, at=(0, y, 0))


def _bore():
    lining = [(BORE, -0.02), (BORE, -0.43), (0, -0.43)]
    with part("dark"):
        lathe(lining, matte("#080807"), rot=FORWARD)
        glint = Canvas(100, 100, scale=2)
        glint.circle(50, 50, 40, radial((50, 50), 40, "#c9a04060", "#c9a04000"))
        glint.star(50, 50, 36, "#c9a040", points=4, inner=0.12)
        decal(0.07, glint, glow=0.7, at=(0.03, 0.16, -0.14))
    with part("lit", hidden=True):
        rust = mottle("#5c5a52", "#4a3424", 14)
        lathe(lining, rust, rot=FORWARD)
        _strainer(rust, at=(0, 0.18, 0))


@prop
def _strainer(material):
    """Bars across the bore, bent apart about the hook on the middle one's stub, so that what hangs
    there is in the open."""
    ring(BORE - 0.005, 0.014, material, rot=FORWARD)
    for offset in -0.18, 0.18:
        half = math.sqrt(BORE**2 - offset**2)
        rod((offset, 0, -half), (offset, 0, half), 0.007, iron())
    half = math.sqrt(BORE**2 - 0.09**2)
    bow = [(0.09, -half), (0.09, -0.2), (0.145, -0.1), (0.145, 0.02), (0.09, 0.13), (0.09, half)]
    for side in -1, 1:
        tube(smooth([(side * x, 0, z) for x, z in bow]), 0.007, iron(), sides=12)
    rod((0, 0, 0.092), (0, 0, BORE), 0.007, iron())
    hook = [(0, 0, 0.092), (0, -0.1, 0.092), (0, -0.115, 0.135)]
    tube(rounded(hook, 0.02, closed=False), 0.007, BRIGHT)


def _lid():
    for z in -0.13, 0.13:
        box((0.12, 0.05, 0.05), DARK_CAST, at=(0.34, 0.02, z - 0.025))
    with part("lid", (0.38, -0.025, 0), opens=swing(z=128)):
        cyl(0.024, 0.36, BRIGHT, at=(0, 0, -0.18))
        box((0.2, 0.035, 0.18), SAFETY, r=0.012, at=(-0.08, -0.005, -0.09))
        with frame(at=(-0.38, 0.017, 0)):
            dome = [(0, 0), (0.33, 0), (0.33, 0.035), (0.27, 0.035)]
            lathe(dome + smooth([(0.265, 0.04), (0.17, 0.09), (0, 0.11)]), SAFETY, rot=FORWARD)
            bolt_circle(0.298, 12, 0.024, at=(0, -0.035, 0))
            grip = [(-0.1, -0.09, 0), (-0.1, -0.17, 0), (0.1, -0.17, 0), (0.1, -0.09, 0)]
            tube(rounded(grip, 0.04, closed=False), 0.016, BRIGHT)
            decal(0.34, _torch_sign(), at=(0, 0.001, 0), rot=180)


@prop
def _clamp():
    """A bar that a big nut holds over the lid's rim."""
    box((0.2, 0.05, 0.13), PIPE, r=0.02, at=(0.03, 0.026, -0.065))
    bar = arc(0.065, 90, 270) + arc(0.035, -90, 90, (0.14, 0))
    with part("clamp", (0, -0.045, 0)):
        slab(bar, 0.03, RED, at=(0, -0.015, 0))
        bolt(0.125, mottle("#f2f2ee", "#c9a27c", 30, rough=0.4), at=(0, -0.028, 0))
    with part("loose_clamp", (0, -0.016, 0), hidden=True):
        slab(bar, 0.03, RED, rot=(0, 100, 0))
    thread = [(0.018 + i % 2 * 0.005, i * 0.006) for i in range(16)]
    lathe(thread + [(0, 0.09)], BRIGHT, rot=FORWARD)


def _torch_sign():
    sign = Canvas(100, 100, scale=4)
    sign.circle(50, 50, 48, CREAM, INK, 3)
    with sign.at(50, 50, scale=(-1, 1)):
        sign.rect(-36, -7, 36, 14, INK, r=3)
        sign.polygon([(-3, -7), (7, -14), (13, -14), (13, 14), (7, 14), (-3, 7)], INK)
        for slope in -0.55, 0, 0.55:
            sign.line([(20, 20 * slope), (35, 35 * slope)], INK, 4)
    return sign
