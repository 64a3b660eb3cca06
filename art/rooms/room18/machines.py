"""The lathe, the mill and the turbine, and the fittings that they share."""

from random import Random

from kit import *
from props.keys import keyhole

from .palette import *

# Fittings


def handwheel(radius, material=BRIGHT, crank=True, **place):
    """On a face at y = 0."""
    with frame(**place), frame(rot=FORWARD, scale=radius):
        cyl(0.2, 0.7, material, r=0.05)
        ring(1, 0.13, material, at=(0, 0, 0.6))
        for angle in around(3 if crank else 5, 40):
            rod((0, 0, 0.5), polar(1, angle, 0.6), 0.08, material)
        if crank:
            grip = smooth([(0.07, 0), (0.09, 0.2), (0.16, 0.55), (0, 0.8)])
            lathe(grip, BLACK, sides=14, at=polar(1, 40, 0.65))


def lever(at, angle, length=0.13, knob=BLACK):
    """On a face, leaning `angle` clockwise."""
    with frame(at=at, rot=(0, angle, 0)):
        cyl(0.03, 0.035, BRIGHT, rot=FORWARD)
        rod((0, -0.02, 0), (0, -0.06, length), 0.008, BRIGHT)
        ball(0.024, knob, at=(0, -0.06, length))


@prop
def gauge(radius=0.08, needle=40):
    cyl(radius, 0.04, brass(), rot=FORWARD)
    ring(radius * 0.94, radius * 0.09, brass(), at=(0, -0.04, 0), rot=FORWARD)
    dial = Canvas(100, 100, scale=3)
    dial.circle(50, 50, 50, CREAM)
    for angle in spread(11, -120, 120):
        with dial.at(50, 50, angle):
            dial.line([(0, -34), (0, -43)], INK, 2.5)
    with dial.at(50, 50, needle):
        dial.polygon([(-4, 10), (4, 10), (0, -40)], INK)
    decal(radius * 1.8, dial, at=(0, -0.041, 0))


def bolt_circle(radius, count, size=0.03, **place):
    with frame(**place):
        for angle in around(count, 180 / count):
            cyl(
                size / 2,
                size * 0.6,
                BRIGHT,
                sides=6,
                at=upright([polar(radius, angle)])[0],
                rot=FORWARD,
            )


def motor(radius, length, **place):
    with frame(**place):
        cyl(radius * 1.08, 0.03, DARK_CAST)
        lathe([(radius, 0), (radius, length * 0.75)], CAST, flutes=18, depth=0.16)
        cyl(radius * 1.04, length * 0.3, DARK_CAST, r=radius * 0.4, at=(0, 0, length * 0.7))


def swarf(count, reach, at):
    """Curls of metal, strewn up to `reach` (x, y) from `at`."""
    dice = Random(count)
    with frame(at=at):
        for _ in range(count):
            spot = [dice.uniform(-each, each) for each in reach] + [0.012]
            curl = helix(0.01, dice.uniform(0.03, 0.07), 3, 7)
            material = dice.choice([brass(), BRIGHT])
            tube(curl, 0.0025, material, sides=4, at=spot, rot=(90, 0, dice.uniform(0, 360)))


@prop
def cabinet(width, depth, height, opens_by=-112):
    """A cast stand with a yellow door hinged on the left. Parts: door, face, inside."""
    wide, high, middle = width - 0.14, height - 0.24, height / 2 + 0.04
    box((width + 0.07, depth + 0.07, 0.1), DARK_CAST, r=0.02, taper=0.96)
    outline = rectangle(width, height - 0.08, (0, middle), r=0.04)
    slab(outline, depth, CAST, [rectangle(wide, high, (0, middle), r=0.02)], r=0.015)
    floor = middle - high / 2
    box((wide + 0.02, 0.02, high + 0.02), paint("#2b4239"), at=(0, 0.08, floor - 0.01))
    part("inside", (0, -depth / 2 + 0.12, floor))
    with part("bulb", hidden=True):
        lamp((0.1, -depth / 2 - 0.3, middle + 0.1), "#fff1d8", 3, 0.1)
    with part("door", (-wide / 2 - 0.02, -depth / 2 - 0.014, middle), opens=swing(z=opens_by)):
        for z in -high / 3, high / 3:
            cyl(0.016, 0.09, BRIGHT, at=(0, -0.004, z - 0.045))
        with part("face", (wide / 2 + 0.02, -0.012, 0)):
            panel = rectangle(wide + 0.03, high + 0.03, r=0.035)
            slab(panel, 0.024, SAFETY, r=0.008, at=(0, 0.012, 0))
            grip = [(0, 0, -0.08), (0, -0.045, -0.08), (0, -0.045, 0.08), (0, 0, 0.08)]
            tube(rounded(grip, 0.025, closed=False), 0.012, BLACK, at=(wide / 2 - 0.04, 0, 0))


# The lathe

AXIS = 1.24


@prop
def engine_lathe():
    """2.2 long. Parts: cabinet."""
    cabinet(0.92, 0.52, 0.76, at=(-0.6, 0, 0))
    box((0.47, 0.57, 0.1), DARK_CAST, r=0.02, taper=0.96, at=(0.82, 0, 0))
    box((0.42, 0.5, 0.68), CAST, r=0.04, taper=0.88, at=(0.82, 0, 0.08))
    for z in spread(5, 0.3, 0.56):
        box((0.24, 0.04, 0.022), DARK_CAST, at=(0.82, -0.222, z), rot=(25, 0, 0))
    box((0.8, 0.36, 0.03), wood("#9a6f42"), at=(0.24, 0, 0.2))
    for i, (y, z) in enumerate([(-0.12, 0), (-0.04, 0), (0.04, 0), (-0.08, 0.065)]):
        stock = brass() if i % 3 == 0 else BRIGHT
        cyl(0.038, 0.6 - i * 0.08, stock, at=(-0.08 + i * 0.03, y, 0.268 + z), rot=SIDEWAYS)
    tray((2.24, 0.62, 0.055), DARK_CAST, r=0.05, at=(0, 0, 0.755))
    swarf(46, (0.5, 0.04), (0.1, -0.23, 0.785))
    _bed()
    _headstock(at=(-0.76, 0, 1.0))
    _carriage(at=(0.16, 0, 1.03))
    _tailstock(at=(0.78, 0, 1.03))
    work = [(0, 0), (0.05, 0), (0.05, 0.24), (0.036, 0.25), (0.036, 0.42), (0.046, 0.43)]
    work += [(0.046, 0.5), (0.026, 0.56), (0.026, 0.8), (0, 0.8)]
    lathe(work, brass(), at=(-0.32, 0, AXIS), rot=SIDEWAYS)


def _bed():
    for x in -0.74, 0.84:
        box((0.46, 0.32, 0.12), CAST, r=0.02, taper=0.85, at=(x, 0, 0.765))
    box((2.1, 0.26, 0.15), CAST, r=0.02, at=(0, 0, 0.86))
    for y in -0.1, 0.1:
        box((1.56, 0.07, 0.028), BRIGHT, taper=(1, 0.5), at=(0.27, y, 1.005))
    thread = [(0.013 + i % 2 * 0.006, i * 0.01) for i in range(152)]
    lathe(thread, BRIGHT, sides=10, at=(-0.52, -0.16, 0.95), rot=SIDEWAYS)
    rod((-0.52, -0.16, 0.89), (1, -0.16, 0.89), 0.011, BRIGHT)
    box((0.06, 0.08, 0.13), CAST, r=0.015, at=(1.01, -0.155, 0.86))


@prop
def _headstock():
    box((0.54, 0.42, 0.42), CAST, r=0.06, taper=(1, 0.9))
    box((0.46, 0.3, 0.03), DARK_CAST, r=0.012, at=(0, 0, 0.415))
    box((0.5, 0.12, 0.17), CAST, r=0.025, at=(0, -0.16, -0.16))
    guard = arc(0.17, 0, 180, (0, 0.25)) + arc(0.21, 180, 360, (0, 0.01))
    slab(guard, 0.1, DARK_CAST, r=0.03, at=(-0.31, 0, 0), rot=90)
    for x, angle in (-0.15, -25), (0.0, 20):
        lever((x, -0.2, 0.12), angle, 0.16)
    gauge(0.06, at=(0.15, -0.19, 0.27))
    handwheel(0.04, crank=False, at=(0.15, -0.2, 0.11))
    for x in -0.15, 0, 0.15:
        lever((x, -0.22, -0.09), 70 + x * 200, 0.06)
    with frame(at=(0.27, 0, AXIS - 1), rot=SIDEWAYS):
        cyl(0.1, 0.05, iron())
        cyl(0.165, 0.12, BRIGHT, r=0.012, at=(0, 0, 0.05))
        for angle in around(3, 20):
            with frame(rot=angle):
                box((0.125, 0.045, 0.05), iron(), at=(0.112, 0, 0.15))
                box((0.06, 0.043, 0.05), iron(), at=(0.08, 0, 0.19))
                cyl(0.017, 0.006, BLACK, at=polar(0.162, 60, 0.11), rot=(0, 90, 60))
        shield = arc(0.2, 90, 215) + arc(0.21, 215, 90)
        slab(shield, 0.2, SAFETY, at=(0, 0, 0.1), rot=FORWARD)


@prop
def _carriage():
    box((0.4, 0.4, 0.05), CAST, r=0.015, at=(0, -0.02, 0))
    box((0.36, 0.08, 0.2), CAST, r=0.025, at=(0, -0.19, -0.19))
    handwheel(0.085, at=(-0.08, -0.23, -0.1))
    lever((0.1, -0.23, -0.12), 40, 0.1, RED)
    box((0.15, 0.36, 0.045), BRIGHT, at=(0, -0.05, 0.05))
    handwheel(0.045, at=(0, -0.23, 0.065))
    box((0.2, 0.11, 0.06), CAST, r=0.012, at=(0.02, -0.13, 0.095), rot=-15)
    box((0.085, 0.085, 0.1), iron(), at=(0, -0.13, 0.155))
    box((0.02, 0.14, 0.02), BRIGHT, at=(-0.04, -0.11, 0.2))
    with frame(at=(0, -0.13, 0.255), rot=FLAT):
        lever((0, 0, 0), 110, 0.1)
    hose = smooth([(0.1, 0.15, 0.04), (0.1, 0.17, 0.3), (0.03, 0.08, 0.44), (-0.05, 0, 0.33)], 8)
    for bead in hose:
        ball(0.015, BLACK, at=bead)
    cyl(0.004, 0.05, brass(), top=0.014, at=(-0.055, -0.005, 0.275))


@prop
def _tailstock():
    height = AXIS - 1.03
    box((0.32, 0.28, 0.045), CAST, r=0.015)
    neck = [(-0.14, 0.03), (0.14, 0.03), (0.11, height), (-0.09, height), (-0.06, 0.1)]
    slab(rounded(neck, 0.04), 0.13, CAST, r=0.025)
    with frame(at=(-0.31, 0, height), rot=SIDEWAYS):
        lathe([(0, 0), (0.024, 0.05), (0.024, 0.07), (0.036, 0.07), (0.036, 0.2)], BRIGHT)
        cyl(0.068, 0.32, CAST, r=0.025, at=(0, 0, 0.15))
    handwheel(0.1, at=(0.16, 0, height), rot=90)
    lever((0.03, -0.065, 0.12), 30, 0.19)


# The mill


@prop
def milling_machine():
    """2.15 high. Parts: cabinet."""
    with cabinet(0.72, 0.62, 0.76).face:
        keyhole(0.2, BRIGHT, at=(0.11, 0, 0))
    tray((0.86, 0.74, 0.05), DARK_CAST, r=0.05, at=(0, 0, 0.755))
    swarf(20, (0.34, 0.02), (0, -0.31, 0.78))
    side = [(-0.26, 0.77), (0.32, 0.77), (0.3, 1.6), (0.2, 1.82), (-0.14, 1.82), (-0.14, 1.58)]
    side += [(0.08, 1.52), (0.08, 0.92), (-0.26, 0.92)]
    slab(rounded(side, 0.09), 0.3, CAST, r=0.035, rot=90)
    for x in -0.09, 0.09:
        box((0.04, 0.02, 0.45), BRIGHT, at=(x, 0.075, 0.98))
    handwheel(0.075, at=(0, -0.26, 0.86))
    _mill_table(at=(0, -0.11, 0.92))
    _mill_head(at=(0, -0.16, 1.42))


@prop
def _mill_table():
    box((0.42, 0.3, 0.06), CAST, r=0.015)
    box((1.0, 0.26, 0.06), metal("#8b959a", 0.4), at=(0, 0, 0.06))
    for y in spread(4, -0.102, 0.102):
        box((0.99, 0.05, 0.022), BRIGHT, at=(0, y, 0.118))
    decal(0.9, hazard_stripes(0.9, 0.04), at=(0, -0.131, 0.09))
    for side in -1, 1:
        box((0.04, 0.2, 0.085), CAST, r=0.015, at=(side * 0.51, 0, 0.045))
        handwheel(0.085, at=(side * 0.53, 0, 0.085), rot=side * 90)
        box((0.05, 0.15, 0.07), DARK_CAST, r=0.01, at=(side * 0.085, -0.04, 0.175))
    box((0.3, 0.16, 0.04), DARK_CAST, r=0.01, at=(0, -0.04, 0.14))
    box((0.12, 0.11, 0.1), brass(), at=(0, -0.04, 0.18))


@prop
def _mill_head():
    box((0.27, 0.28, 0.4), CAST, r=0.06, taper=(1.12, 1), at=(0, 0, 0.04))
    cyl(0.06, 0.12, BRIGHT, at=(0, 0, -0.05))
    cyl(0.022, 0.07, iron(), top=0.045, at=(0, 0, -0.12))
    for phase in 0, 180:
        tube(helix(0.008, 0.09, 1.5), 0.009, BRIGHT, at=(0, 0, -0.2), rot=phase)
    belt_cover = arc(0.18, 180, 360, (0, 0)) + arc(0.15, 0, 180, (0, 0.32))
    slab(belt_cover, 0.12, SAFETY, r=0.03, at=(0, 0, 0.48), rot=FLAT)
    motor(0.125, 0.3, at=(0, 0.04, 0.54))
    gauge(0.06, -30, at=(0, -0.135, 0.31))
    box((0.15, 0.02, 0.07), BLACK, at=(0, -0.14, 0.12))
    for x, material in (-0.038, paint(CREAM)), (0.038, RED):
        cyl(0.022, 0.025, material, at=(x, -0.145, 0.155), rot=FORWARD)
    with frame(at=(-0.14, -0.02, 0.18), rot=-90):
        cyl(0.05, 0.04, iron(), rot=FORWARD)
        for angle in around(3, 65):
            lever((0, -0.03 - angle / 1e5, 0), angle, 0.21)


# The turbine

PLINTH = 0.42


@prop
def turbine():
    """A snail-shell casing 1.3 across about an open runner. Parts: ledge."""
    concrete = mottle("#b5ae9c", scale=5, detail=5)
    box((1.5, 0.95, PLINTH), concrete, r=0.025, at=(0.07, -0.12, 0))
    decal(1.45, hazard_stripes(1.45, 0.11), at=(0.07, -0.596, PLINTH - 0.09))
    part("ledge", (0, -0.45, PLINTH))
    foot = mirrored([(0.5, 0), (0.5, 0.05), (0.38, 0.07), (0.28, 0.31)])
    slab(foot, 0.36, DARK_CAST, r=0.015, at=(0, 0.04, PLINTH))
    with frame(at=(0, 0, 1.1)):
        # The casing swells outwards only, so that it stays clear of the mouth.
        spiral = [polar(0.44 + 0.12 * t, 350 - 350 * t) for t in spread(50, 0, 1)]
        path = upright(spiral + [(0.56, -0.3), (0.56, -0.68)])
        tube(path, [0.075, 0.19], CAST, sides=24, scale=(1, 1.15, 1))
        cyl(0.225, 0.05, DARK_CAST, at=(0.56, 0, PLINTH - 1.1))
        cyl(0.44, 0.2, paint("#14201c"), at=(0, 0.2, 0), rot=FORWARD)
        mouth = [(0.43, 0), (0.43, 0.22), (0.46, 0.22), (0.46, 0.26), (0.36, 0.26), (0.35, 0)]
        lathe(rounded(mouth, 0.012, closed=False), SAFETY, sides=64, rot=FORWARD)
        bolt_circle(0.415, 14, 0.036, at=(0, -0.26, 0))
        with frame(at=(0, -0.13, 0), rot=FORWARD):
            lathe(smooth([(0.11, -0.1), (0.105, 0.05), (0.06, 0.15), (0, 0.19)]), brass())
            for angle in around(11):
                surface(_blade, BRIGHT, (6, 6), rot=angle)
    with frame(at=(-0.6, -0.3, PLINTH)):
        rod((0, 0, 0), (0, 0, 0.28), 0.014, COPPER)
        gauge(0.07, at=(0, 0.02, 0.33))


def _blade(u, v):
    return polar(0.09 + 0.255 * u, 26 * v + 28 * u * u, 0.09 * v * v)
