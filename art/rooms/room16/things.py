"""What lies about the pool, and the four things to find."""

import math

import numpy as np

from kit import *
from props.furniture import lidded_box
from props.locks.clues import draw_pointers

WHITE, RUBBER = gloss("#fffaf0"), paint("#23252a", 0.7)
TEAK = wood("#c08a4e", figure=0.18)
RED, SODA = gloss("#e0301f"), gloss("#ffa012")


# The items


@prop
def hooked_stick(length=1.2):
    """A bamboo pole that stands on its butt, with a boat hook on top."""
    joints = spread(7, 0, length)
    for low, high in zip(joints, joints[1:]):
        cane = [(0, low), (0.032, low), (0.026, low + 0.03), (0.026, high - 0.03), (0.032, high)]
        lathe(cane, wood("#f2cf7a", figure=0.12))
        ring(0.03, 0.006, matte("#9a6a2c"), at=(0, 0, high))
    cyl(0.036, 0.2, RED, r=0.015, at=(0, 0, -0.01))
    cyl(0.036, 0.1, RED, r=0.01, at=(0, 0, length - 0.05))
    crook = [(0, length), *arc(0.13, 180, -35, (0.13, length + 0.14), 18)]
    tube(upright(crook), [0.026, 0.026, 0.016], RED, sides=14)


@prop
def sunglasses(angles, colours):
    """0.3 wide, with two of the knobs pictured on each lens."""
    rim = gloss("#ffcf1f")
    lens = rounded([(-0.062, 0.04), (-0.054, -0.04), (0.054, -0.04), (0.062, 0.04)][::-1], 0.03, 8)
    for side in -1, 1:
        with frame(at=(side * 0.081, 0, 0)):
            slab(np.array(lens) * (1.16, 1.24), 0.012, rim, [lens], r=0.004)
            slab(np.array(lens) * 1.04, 0.004, paint("#132a47", 0.45))
        arm = [
            (0.145, 0.004, 0.022),
            (0.148, 0.03, 0.024),
            (0.142, 0.16, 0.03),
            (0.125, 0.23, -0.015),
        ]
        tube(smooth([(x * side, y, z) for x, y, z in arm]), [0.006, 0.007, 0.006, 0.008], rim)
    bridge = arc(0.03, 55, 125, (0, -0.002)) + arc(0.03, 125, 55, (0, -0.016))
    slab(bridge, 0.008, rim)
    for side, pair in (-1, slice(0, 2)), (1, slice(2, 4)):
        dials = Canvas(112, 60)
        for x in 28, 84:
            dials.circle(x, 30, 19.5, "#fffaf0")
        draw_pointers(dials, 56, 30, 50, angles[pair], "#fffaf0", colours[pair])
        decal(0.108, dials, at=(side * 0.081, -0.002, 0.001))


@prop
def bottle_opener():
    """0.2 long, with a bottle pictured on its handle."""
    bright = metal("#b9c2cc", 0.4)
    head = mirrored([(0.011, 0.1), (0.013, 0.125), (0.042, 0.16), (0.036, 0.205), (0, 0.21)])
    mouth = [(0.014, 0.152), (0.029, 0.166), (0.025, 0.192), (0.01, 0.194), (0.008, 0.185)]
    slab(rounded(head, 0.014), 0.007, bright, [rounded(mirrored(mouth), 0.005)], r=0.0015)
    grip = rounded(mirrored([(0.024, 0), (0.017, 0.118)]), 0.018)
    slab(grip, 0.018, RED, r=0.006)
    shape = mirrored([(0.011, 0.022), (0.011, 0.062), (0.004, 0.08), (0.004, 0.098)])
    slab(rounded(shape, 0.004), 0.002, WHITE, at=(0, -0.009, 0))


@prop
def crown_cap():
    lathe([(0.051, 0), (0.044, 0.018)], RED, flutes=18, depth=0.11)
    cyl(0.044, 0.008, RED, at=(0, 0, 0.014))
    cyl(0.026, 0.002, WHITE, at=(0, 0, 0.0212))


@prop
def stone_bottle():
    """0.38 high, and open. Stoneware looks the same full or empty, so a label shows the key.

    Parts: soda, the surface in its neck.
    """
    clay, glaze = mottle("#d9c7a3", "#bfa97f", scale=150), mottle("#f6efdd", "#e2d5b8", 60, 0.5)
    cyl(0.064, 0.2, clay, r=0.008, sides=40)
    shoulder = [(0.062, 0.185), (0.066, 0.19), (0.066, 0.235), (0.037, 0.285), (0.035, 0.36)]
    lathe(rounded(shoulder, 0.025, closed=False), glaze, 40)
    ring(0.035, 0.006, glaze, at=(0, 0, 0.364))
    cyl(0.0375, 0.014, paint("#ff9a1a"), at=(0, 0, 0.315))
    with part("soda"):
        cyl(0.033, 0.002, SODA, at=(0, 0, 0.357))
    # Down the neck, which shows once the soda has run out.
    cyl(0.032, 0.002, matte("#2a211a"), at=(0, 0, 0.35))
    paper = Canvas(200, 130, "#fffaf0")
    # Orange bands, for the orange soda that the stoneware hides.
    for y, height in (0, 18), (114, 16):
        paper.rect(0, y, 200, height, "#ff9a1a")
    paper.circle(100, 38, 15, outline="#16396b", width=9)
    paper.line([(100, 54), (100, 108)], "#16396b", 9)
    for y in 90, 105:
        paper.line([(100, y), (118, y)], "#16396b", 8)
    wrapper(0.064, 0.135, paper, sweep=185, at=(0, 0, 0.032))


@prop
def puddle(radius=0.19):
    for x, y, share in (0, 0, 1), (0.13, -0.07, 0.5), (-0.14, 0.06, 0.42):
        cyl(radius * share, 0.009 + share / 1000, SODA, r=0.004, at=(x, y, 0))
    dice = Random(3)
    for angle in around(7, 10):
        size = dice.uniform(0.008, 0.02)
        ball((size, size, 0.006), SODA, at=polar(radius * dice.uniform(1.18, 1.35), angle, 0))


# The mower


@prop
def lawn_mower():
    """Faces right, with a tool box on its nose. Part `chest`."""
    shell = [(0.62, 0.27, 0.08), (0.62, 0.27, 0.16), (0.58, 0.24, 0.23), (0.5, 0.19, 0.26)]
    loft([level(rectangle(2 * x, 2 * y, r=0.2), z) for x, y, z in shell], RED)
    lathe(
        rounded([(0.36, 0.07), (0.35, 0.2), (0, 0.25)], 0.06, closed=False), RED, at=(-0.04, 0, 0)
    )
    ring(0.36, 0.014, RUBBER, at=(-0.04, 0, 0.075))
    for side in -1, 1:
        wheel(0.16, at=(-0.52, side * 0.31, 0.16), rot=(side * -90, 0, 0))
        wheel(0.125, at=(0.46, side * 0.3, 0.125), rot=(side * -90, 0, 0))
    engine(at=(-0.22, 0, 0.25))
    bar = [(-0.5, 0.21, 0.2), (-1.12, 0.21, 1.0)]
    bar += [(x, -y, z) for x, y, z in bar[::-1]]
    tube(rounded(bar, 0.1, closed=False), 0.016, steel())
    grip = [(-0.98, 0.21, 0.82), *bar[1:3], (-0.98, -0.21, 0.82)]
    tube(rounded(grip, 0.1, closed=False), 0.026, RUBBER)
    tube(smooth([(-0.36, -0.1, 0.42), (-0.62, -0.2, 0.5), (-0.93, -0.23, 0.78)]), 0.005, RUBBER)
    box((0.42, 0.36, 0.28), fabric("#3b4148"), r=0.07, at=(-0.8, 0, 0.13), rot=(0, 8, 0))
    box((0.46, 0.28, 0.05), RUBBER, at=(0.28, 0, 0.24))
    chest = lidded_box(
        (0.52, 0.32, 0.28),
        paint("#ffc21f", 0.35),
        steel(),
        "#1d4f7a",
        name="chest",
        at=(0.28, 0, 0.29),
    )
    with chest.inside:
        box((0.47, 0.27, 0.11), fabric("#2a6aa0"), r=0.02)


@prop
def wheel(radius):
    """Lies on its side, hub uppermost."""
    tread = [(radius * 0.6, -0.04), (radius, -0.04), (radius, 0.04), (radius * 0.6, 0.04)]
    lathe(rounded(tread, 0.02, closed=False), RUBBER, flutes=24, depth=0.07)
    cyl(radius * 0.64, 0.07, WHITE, r=0.01, at=(0, 0, -0.035))
    ball((radius * 0.22, radius * 0.22, 0.02), RED, at=(0, 0, 0.035))
    for angle in around(6):
        cyl(radius * 0.085, 0.002, RUBBER, at=polar(radius * 0.42, angle, 0.034))


@prop
def engine():
    cyl(0.13, 0.14, iron())
    for z in spread(5, 0.02, 0.12):
        box((0.31, 0.3, 0.01), steel(), at=(0, 0, z))
    cowl = [(0.19, 0.14), (0.19, 0.22), (0.12, 0.27), (0, 0.27)]
    lathe(rounded([(0, 0.14), *cowl], 0.03, closed=False), gloss("#2b2e34"))
    lathe([(0.11, 0.26), (0.1, 0.3), (0, 0.305)], RED, flutes=14, depth=0.12)
    cyl(0.03, 0.05, gloss("#ffc21f"), at=(-0.08, -0.12, 0.23))
    cyl(0.04, 0.16, chrome(), r=0.015, at=(-0.1, -0.18, 0.07), rot=SIDEWAYS)


# Afloat


@prop
def flamingo():
    """An inflatable seat that faces left. Part `seat`."""
    pink = paint("#ff7fae", 0.3)
    lathe(arc(0.13, -90, 270, (0.43, 0.08), 18), pink)
    with part("seat", at=(0, 0, 0.125)):
        cyl(0.36, 0.1, paint("#ffe3ec", 0.4), at=(0, 0, -0.1))
    flamingo_neck(pink, at=(-0.43, 0, 0), rot=-48)
    for side in -1, 1:
        for i, lift in enumerate(spread(5, 4, 52)):
            with frame(at=(-0.3, side * 0.5, 0.14), rot=(side * -8, -lift, 0)):
                half = 0.37 - i * 0.03
                ball((half, 0.05, 0.07), paint(("#f5508f", "#ff9cc2")[i % 2], 0.3), at=(half, 0, 0))
    tube(
        upright(smooth([(0.44, 0.1), (0.58, 0.2), (0.66, 0.36)])),
        [0.12, 0.08, 0.01],
        pink,
        sides=16,
    )
    for radius in 0.59, 0.67:
        ring(radius, 0.018, glass("#9fe8f0", 0.9), scale=(1, 1, 0.3))


@prop
def flamingo_neck(pink):
    neck = smooth([(0, 0.1), (-0.12, 0.32), (-0.04, 0.56), (-0.06, 0.76), (-0.22, 0.8)], 8)
    tube(upright(neck), [0.12, 0.08, 0.065, 0.065, 0.075], pink, sides=20)
    with frame(at=(-0.23, 0, 0.79)):
        ball((0.11, 0.088, 0.092), pink)
        beak = upright(smooth([(-0.05, -0.01), (-0.145, -0.09), (-0.14, -0.21)], 8))
        tube(beak[:9], [0.065, 0.046], WHITE, sides=16)
        tube(beak[7:], [0.05, 0.036, 0.006], RUBBER, sides=16)
        for side in -1, 1:
            ball(0.026, WHITE, at=(-0.02, side * 0.068, 0.025))
            ball(0.015, RUBBER, at=(-0.025, side * 0.086, 0.027))


# In the sun


@prop
def lounger(colour):
    """1.9 long, with its foot towards the viewer."""
    for x in -0.32, 0.32:
        box((0.045, 1.9, 0.07), TEAK, at=(x, 0, 0.22))
        for y in -0.75, 0.75:
            box((0.04, 0.06, 0.23), TEAK, at=(x, y, 0))
        rod((x * 0.9, 0.85, 0.26), (x * 0.9, 0.68, 0.7), 0.014, TEAK)
    mattress(1.2, colour, at=(0, -0.95, 0.29))
    with frame(at=(0, 0.25, 0.27), rot=(48, 0, 0)):
        mattress(0.92, colour, at=(0, 0, 0.02))
        box((0.44, 0.22, 0.09), fabric("#fff8ea"), r=0.045, at=(0, 0.74, 0.11))


def mattress(length, colour, at):
    def point_at(u, v):
        x, y = (-math.cos(share * math.pi) for share in (u, v))
        plump = ((1 - x**12) * (1 - y**20)) ** 0.4
        return x * 0.33, (y + 1) * length / 2, 0.02 + 0.08 * plump

    cloth = Canvas(90, 1, "#fff8ea", scale=12)
    edges = [math.acos(x) / math.pi * 90 for x in spread(10, 1, -1)]
    for left, right in zip(edges[::2], edges[1::2]):
        cloth.rect(left, 0, right - left, 1, colour)
    with frame(at=at):
        box((0.67, length, 0.025), TEAK, at=(0, length / 2, 0))
        surface(point_at, printed(cloth), (36, 30))


@prop
def parasol(radius=1.25, height=2.45, colours=("#ff6f55", "#fff8ea")):
    lathe(rounded([(0.24, 0), (0.24, 0.06), (0.04, 0.1), (0, 0.1)], 0.03, closed=False), WHITE)
    with frame(rot=(-7, -4, 0)):
        cyl(0.04, 0.3, WHITE)
        cyl(0.022, height + 0.06, TEAK, at=(0, 0, 0.01))
        ball(0.045, TEAK, at=(0, 0, height + 0.08))

        def gore(u, v):
            x, y = radius * v, (u - 0.5) * 2 * radius * v * math.tan(math.pi / 12)
            return x, y, height - 0.5 * v**1.5 - 0.04 * v * math.sin(u * math.pi)

        def valance(u, v):
            return np.add(gore(u, 1), (0, 0, -v * (0.06 + 0.08 * math.sin(u * math.pi) ** 0.6)))

        for i, angle in enumerate(around(12)):
            surface(gore, matte(colours[i % 2]), (4, 8), rot=angle)
            surface(valance, matte(colours[i % 2]), (10, 1), rot=angle)


@prop
def drinks_table(radius=0.36, height=0.3):
    """Part `top`."""
    for angle in around(3, 90):
        rod(polar(radius * 0.85, angle, 0), polar(radius * 0.6, angle, height - 0.03), 0.02, TEAK)
    with part("top", at=(0, 0, height)):
        cyl(radius, 0.035, paint("#1f8f9a", 0.4), r=0.012, sides=64, at=(0, 0, -0.035))
        ring(radius, 0.014, WHITE, at=(0, 0, -0.012))


@prop
def tumbler():
    lathe([(0, 0.006), (0.036, 0.006), (0.036, 0), (0.046, 0.14)], glass(clarity=0.72))
    ring(0.046, 0.002, WHITE, at=(0, 0, 0.14))
    straw = [(0.02, 0, 0.01), (-0.035, 0, 0.19), (-0.075, 0, 0.205)]
    tube(rounded(straw, 0.015, closed=False), 0.005, gloss("#ff7fae"))
    with frame(at=(0.046, 0.004, 0.14), rot=FORWARD):
        cyl(0.03, 0.008, paint("#ffd21f"))
        lathe([(0.025, 0.0085), (0, 0.0085)], matte("#fff2a0"), flutes=7, depth=0.25)


@prop
def sun_hat():
    straw = mottle("#f0d494", scale=120)
    lathe(smooth([(0.24, 0), (0.17, 0.018), (0.11, 0.025), (0.095, 0.1), (0, 0.125)]), straw)
    cyl(0.111, 0.035, matte("#e0452f"), top=0.104, at=(0, 0, 0.028))


@prop
def flip_flops():
    for x, turn in (-0.08, 8), (0.08, -12):
        with frame(at=(x, 0, 0), rot=turn):
            sole = smooth(
                mirrored([(0, -0.14), (0.04, -0.1), (0.04, 0), (0.055, 0.09), (0, 0.14)]),
                closed=True,
            )
            slab(sole, 0.02, paint("#19b5c4"), at=(0, 0, 0.01), rot=FLAT)
            for side in -1, 1:
                thong = [(0, 0.08, 0.02), (side * 0.02, 0.04, 0.05), (side * 0.036, -0.03, 0.02)]
                tube(smooth(thong), 0.007, WHITE)
