"""An old tractor, nose to the left."""

from kit import *
from props.decor import tyre

from .farm import churn, scatter, straw
from .items import fishing_sign
from .palette import CREAM, DARK, IRONWORK, TEAL, WEATHERED

BODY, TRIM, YELLOW = paint(TEAL, 0.33), paint(CREAM, 0.4), paint("#f0b429")
CASTING = mottle("#4a4c58", scale=9, rough=0.55)
AXLE = 0.72, 0.7


@prop
def tractor():
    """Parts `chimney` with its `mouth`, and `rear` with its `peg`."""
    _bonnet()
    _engine()
    _controls()
    for side in -1, 1:
        tyre(0.38, 0.18, CREAM, 0.06, at=(-0.95, side * 0.55, 0))
    rod((-0.95, -0.55, 0.38), (-0.95, 0.55, 0.38), 0.045, CASTING)
    _chimney(name="chimney", at=(-0.72, -0.1, 1.33), rot=-16)
    _rear(name="rear", at=(AXLE[0], 0, 0))


def _bonnet():
    def section(x, half, top):
        corners = [(-half, 0.93), (half, 0.93), (half, top), (-half, top)]
        return [(x, y, z) for y, z in rounded(corners, 0.14)]

    stations = (-1.28, 0.2, 1.24), (-1.25, 0.26, 1.31), (-1.15, 0.29, 1.35), (0.15, 0.31, 1.39)
    loft([section(*station) for station in stations], BODY)
    cyl(0.045, 0.05, chrome(), at=(-1.1, 0, 1.345))
    for side in -1, 1:
        rod((-1.15, side * 0.29, 1.19), (0.13, side * 0.31, 1.21), 0.016, TRIM)
        for x in spread(6, -0.5, -0.05):
            box((0.025, 0.02, 0.1), DARK, at=(x, side * 0.3, 1.05))
        rod((-1.15, 0, 1.0), (-1.15, side * 0.42, 1.03), 0.016, IRONWORK)
        with frame(at=(-1.1, side * 0.43, 1.1), rot=(0, -90, 0)):
            lathe(smooth([(0, 0), (0.07, 0.04), (0.095, 0.14)]), TRIM)
            ball((0.088, 0.088, 0.03), glow("#ffe7ae", 1.1), at=(0, 0, 0.135))
    with frame(at=(-1.24, 0, 0.56), rot=-90):
        slab(rectangle(0.52, 0.68, (0, 0.34), 0.12), 0.16, TRIM, r=0.03)
        slab(rectangle(0.4, 0.54, (0, 0.34), 0.08), 0.17, DARK)
        for x in spread(7, -0.15, 0.15):
            box((0.018, 0.02, 0.52), TRIM, at=(x, -0.09, 0.08))


def _engine():
    box((2.1, 0.34, 0.24), CASTING, r=0.06, at=(-0.2, 0, 0.42))
    box((0.85, 0.4, 0.34), CASTING, r=0.03, at=(-0.6, 0, 0.62))
    box((0.3, 0.46, 0.4), BODY, r=0.04, at=(0.03, 0, 0.6))
    for x in spread(4, -0.9, -0.36):
        pipe = [(x, -0.19, 0.9), (x, -0.27, 0.9), (x, -0.27, 0.79)]
        tube(rounded(pipe, 0.05, closed=False), 0.024, metal("#c9793f", 0.5))
    rod((-0.96, -0.27, 0.78), (-0.3, -0.27, 0.78), 0.034, metal("#c9793f", 0.5))
    cyl(0.065, 0.26, gloss("#c8372a"), r=0.02, at=(-0.6, -0.24, 0.62), rot=SIDEWAYS)
    box((0.4, 1.0, 0.025), IRONWORK, at=(-0.05, 0, 0.5))


def _controls():
    rod((0.1, 0, 1.2), (0.36, 0, 1.55), 0.02, IRONWORK)
    with frame(at=(0.36, 0, 1.55), rot=(0, 37, 0)):
        ring(0.2, 0.018, IRONWORK)
        for angle in around(3):
            rod((0, 0, 0), polar(0.2, angle, 0), 0.011, steel())
    rod((0.35, -0.1, 0.65), (0.42, -0.16, 1.12), 0.011, steel())
    ball(0.032, gloss("#c8372a"), at=(0.42, -0.16, 1.13))


@prop
def _chimney():
    wall = [(0.07, 0), (0.05, 0.03), (0.05, 0.12), (0.105, 0.17), (0.105, 0.52), (0.08, 0.56)]
    lip = [(0.08, 0.62), (0.115, 0.7), (0.104, 0.7)]
    lathe(rounded(wall + lip, 0.012, closed=False), metal("#c4bcc0", 0.5))
    lathe([(0.105, 0.699), (0.07, 0.62), (0.07, 0.3), (0, 0.3)], DARK)
    for z in 0.18, 0.51:
        ring(0.105, 0.008, brass(), at=(0, 0, z))
    wrapper(0.106, 0.29, fishing_sign(), sweep=94, at=(0, 0, 0.2))
    part("mouth", at=(0, 0, 0.7))


@prop
def _rear():
    radius = AXLE[1]
    rod((0, -0.6, radius), (0, 0.6, radius), 0.09, CASTING)
    box((0.7, 0.5, 0.45), CASTING, r=0.08, at=(0, 0, 0.45))
    for side in -1, 1:
        tyre(radius, 0.36, CREAM, 0.09, at=(0, side * 0.66, 0))
        guard = arc(radius + 0.09, 15, 140, steps=20) + arc(radius + 0.06, 140, 15, steps=20)
        slab(guard, 0.42, BODY, r=0.01, at=(0, side * 0.64, radius))
        slab([(0, 0), *arc(radius + 0.07, 15, 140)], 0.02, BODY, at=(0, side * 0.44, radius))
        with frame(at=(0.66, side * 0.62, radius + 0.44), rot=(0, 75, 0)):
            cyl(0.06, 0.06, IRONWORK)
            ball((0.05, 0.05, 0.025), gloss("#f0321e"), at=(0, 0, 0.06))
    seat = leather("#c8532a")
    cyl(0.06, 0.2, IRONWORK, at=(0.05, 0, 0.88))
    box((0.44, 0.5, 0.1), seat, r=0.05, at=(0.03, 0, 1.06))
    box((0.09, 0.5, 0.42), seat, r=0.045, at=(0.22, 0, 1.14), rot=(0, 10, 0))
    _carrier()


def _carrier():
    """The platform behind the axle. It juts out, but the wheels hide its headboard."""
    box((0.04, 0.84, 0.72), BODY, r=0.015, at=(0.4, 0, 0.46))
    for y, z in rectangle(0.74, 0.6, (0, 0.83)):
        ball(0.016, steel(), at=(0.42, y, z))
    for x in spread(7, 0.5, 1.46):
        box((0.15, 0.86, 0.035), WEATHERED, at=(x, 0, 0.45))
    churn(at=(1.15, 0.3, 0.485), scale=0.75)
    straw(scatter(110, 0.8, 0.6, 0.488, (1, 0)), 0.13)
    for z in 0.56, 0.6:
        box((0.006, 0.82, 0.022), TRIM, at=(0.42, 0, z))
    box((0.04, 0.94, 0.11), YELLOW, at=(1.56, 0, 0.39))
    for side in -1, 1:
        y = side * 0.45
        box((1.3, 0.04, 0.11), YELLOW, at=(0.89, y, 0.39))
        rail = [(0.6, y, 0.85), (1.3, y, 0.85), (1.52, y, 0.48)]
        tube(rounded(rail, 0.12, closed=False), 0.018, YELLOW)
        rod((1.56, side * 0.25, 0.42), (1.68, side * 0.25, 0.21), 0.016, IRONWORK)
    box((0.2, 0.56, 0.03), YELLOW, at=(1.74, 0, 0.2))
    # On the near rail, where the coil hanging from it shows past the big wheel.
    with part("peg", at=(1.08, -0.46, 0.85)):
        tube([(0, 0, 0), (0, -0.1, 0), (0, -0.13, 0.04)], 0.011, steel())
