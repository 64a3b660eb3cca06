"""The buildings, the ground and the evening sky."""

import math

import numpy as np

from kit import *
from props.keys import keyhole
from props.outdoors import flagstone, stone
from props.plants import bark, foliage, grass, leaves, tree

from .farm import scatter, straw
from .palette import AUTUMN, BARN_BOARDS, IRONWORK, TEAL, TIMBER
from .palette import WEATHERED, WHITEWASH

DOOR_WIDTH, DOOR_HEIGHT = 1.2, 2.15
LAMPLIGHT = "#ffc870"
dice = Random(5)


def sunset():
    sky("#9c9cff", 0.74, top="#6a54a8", horizon="#ffb45e")
    sun("#ffd08a", 5.6, turn=-56, tilt=19, softness=1.5)
    with part("heavens", blocks="none"):
        surface(
            lambda u, v: polar(190, 270 - 360 * u, 120 * v - 2),
            printed(_painted_sky(), glow=1),
            (48, 1),
        )


def _painted_sky():
    """All the way round, a unit to a degree, with north in the middle."""
    picture = Canvas(360, 36, scale=11)
    bands = "#4a3f94", "#7a4fa3", "#c25f94", "#f5806a", "#ffb04e", "#ffe08a"
    picture.rect(0, 0, 360, 36, gradient((0, 4), (0, 34), *bands))

    def puff(x, y, rx, ry, colour):
        with picture.at(x, y, scale=(rx, ry)):
            picture.circle(0, 0, 1, radial((0, 0), 1, colour, colour[:7] + "80", colour[:7] + "00"))

    puff(148, 32, 48, 17, "#fff0a8ff")
    for _ in range(75):
        x, y = dice.uniform(15, 345), dice.uniform(9, 28)
        for _ in range(14):
            u, v = x + dice.gauss(0, 4.5), y + dice.gauss(0, 0.4)
            rx, ry = dice.uniform(2, 6), dice.uniform(0.2, 0.6)
            puff(u, v + ry * 0.7, rx, ry * 0.7, mix("#ff9a78", "#fff0b0", y / 30) + "d0")
            puff(u + 0.6, v, rx, ry, mix("#6a4596", "#e86f72", y / 30) + "b0")
    return picture


def fields():
    box((400, 400, 0.2), mottle("#c9a04a", "#a8823a", 0.8), at=(0, 0, -0.21))
    for distance, colour, height in (70, "#7a4a6e", 4.5), (140, "#8a5fa8", 13):
        for angle in spread(11, -20, 220):
            size = distance * 0.36, distance * 0.2, height * dice.uniform(0.7, 1.25)
            hill = glow(mix(colour, "#c9707a", dice.uniform(0, 0.3)), 1)
            ball(size, hill, at=polar(distance, angle, 0), rot=angle + 90)
    for seed, (x, y, height) in enumerate(
        [(-8.2, 6.2, 5.4), (-10, 27, 5), (6.5, 34, 6), (-3.6, 22, 3.6)]
    ):
        tree(height, height * 0.42, AUTUMN[:2], 0.17 + y * 0.008, seed * 7, at=(x, y, 0))
    lane = smooth([(-0.5, 3), (-0.5, 7), (0.4, 13), (-1.5, 24), (1, 50)])
    edges = [(x - 0.6, y) for x, y in lane] + [(x + 0.6, y) for x, y in lane[::-1]]
    slab(edges, 0.01, mottle("#e6c08e"), r=0, rot=FLAT, at=(0, 0, -0.01))
    verges = [
        (x + side * dice.uniform(0.65, 2), y + dice.random())
        for x, y in lane[1:18]
        for side in [-1, 1] * 22
    ]
    grass(verges, 0.2, "#c9a23a")


@prop
def wind_pump():
    for x, y in rectangle(1.3, 1.3):
        rod((x, y, 0), (x * 0.1, y * 0.1, 6), 0.04, IRONWORK)
    for z in range(5):
        for side in -1, 1:
            low, high = 0.65 - z * 0.0975, 0.65 - (z + 1) * 0.0975
            rod((side * low, -low, z), (-side * high, -high, z + 1), 0.022, IRONWORK)
    with frame(at=(0, 0, 6.1), rot=-30):
        slab([(0, 0), (1, 0.05), (1.8, 0.4), (1.8, -0.4), (1, -0.05)], 0.03, BARN_BOARDS, rot=70)
        ring(0.75, 0.02, IRONWORK, at=(0, -0.25, 0), rot=FORWARD)
        for angle in around(14):
            vane = mirrored([(0.01, 0), (0.02, 0.35), (0.15, 1.05)])
            slab(vane, 0.02, matte("#5a4560"), at=(0, -0.2, 0), rot=(0, angle, 0))


def ground():
    box((24, 13.4, 0.1), mottle("#d6ae6a", "#a37c4a", 1.1, detail=6), at=(0, -3.4, -0.1))
    straw(
        scatter(5200, 17, 11.8, centre=(0, -2.8)) + scatter(900, 2.4, 1.6, centre=(-2.2, -1.5)),
        0.16,
    )
    for seed, colour in enumerate(AUTUMN):
        spots = scatter(560, 17, 11.8, 0.012, (0, -2.8)) + scatter(260, 8, 1.8, 0.012, (-4, 2.2))
        headings = [polar(1, dice.uniform(0, 360), 0.15) for _ in spots]
        leaves(spots, headings, 0.1, matte(colour, 0.3), [(0, 0, 1)], seed=seed)
    for seed, at in enumerate(scatter(110, 13, 7, 0)):
        size = dice.uniform(0.015, 0.04)
        lump((size * 1.3, size, size * 0.7), stone("#b8a48e"), seed=seed, at=at)
    for i, y in enumerate(spread(9, 2.9, -2.6)):
        for side in -1, 1:
            x = -0.55 + 0.013 * i * i + side * 0.22 + dice.uniform(-0.08, 0.08)
            flagstone((x, y + side * 0.14, -0.015), 0.24, dice, "#b9a597")


@prop
def fence(length):
    """Runs along x from its origin."""
    count = round(length / 0.17)
    for x in spread(count, 0.085, length - 0.085):
        top = dice.uniform(1.86, 1.95)
        slab(mirrored([(0.08, 0), (0.08, top - 0.09), (0, top)]), 0.025, WEATHERED, at=(x, 0, 0))
    for z in 0.4, 1.45:
        box((length, 0.04, 0.1), WEATHERED, at=(length / 2, -0.034, z))
    _weeds(length, length / 2)


def _weeds(length, middle=0):
    """Along the foot of a wall at y = 0."""
    spots = scatter(round(length * 25), length, 0.3, centre=(middle, -0.2))
    grass([spot[:2] for spot in spots], 0.2, "#a39a3a")


@prop
def creeper():
    """Climbs a fence at y = 0."""
    for i, (x, z) in enumerate([(-0.35, 1.72), (0.1, 1.85), (0.2, 1.35), (-0.1, 0.95)]):
        stem = smooth([(0, 0), (0.06 - i * 0.03, z * 0.35), (x * 0.3, z * 0.7), (x, z)])
        tube(upright(stem, -0.07), [0.02, 0.01], bark())
        size = z * 0.18
        foliage((size, 0.1, size * 0.7), AUTUMN[i % 2], 0.075, (x, -0.06, z), seed=i)


def _braced(width, height, boards, braces):
    """A boarded door, standing on the middle of its foot."""
    count = round(width / 0.15)
    for i in range(count):
        box(
            (width / count - 0.006, 0.04, height),
            boards,
            at=((i + 0.5) * width / count - width / 2, 0, 0),
        )
    x = width / 2 - 0.1
    opening = rectangle(2 * x, height - 0.22, (0, height / 2))
    slab(rectangle(width, height, (0, height / 2)), 0.03, braces, [opening], at=(0, -0.035, 0))
    for side in -1, 1:
        brace = [(-x, 0.11), (-x + 0.09, 0.11), (x, height - 0.2), (x, height - 0.11)]
        brace += [(x - 0.09, height - 0.11), (-x, 0.2)]
        slab([(u * side, z) for u, z in brace], 0.022 + side * 0.002, braces, at=(0, -0.03, 0))


@prop
def gateway():
    """Part `leaf` (opens)."""
    half = DOOR_WIDTH / 2
    for side in -1, 1:
        box((0.2, 0.22, 2.45), TIMBER, r=0.015, at=(side * (half + 0.11), 0, 0))
        with frame(at=(0, 0, 2.92), rot=(0, side * 24, 0)):
            box((1.2, 0.6, 0.06), wood("#70566a", 0.9), at=(side * 0.58, 0, 0))
            box((1.2, 0.03 + side * 0.002, 0.12), WHITEWASH, at=(side * 0.58, -0.31, -0.07))
    box((1.9, 0.24, 0.18), TIMBER, r=0.015, at=(0, 0, DOOR_HEIGHT + 0.08))
    slab([(-0.95, 2.4), (0.95, 2.4), (0.95, 2.5), (0, 2.92), (-0.95, 2.5)], 0.1, BARN_BOARDS)
    tube(upright(arc(0.09, 135, 405, (0, 2.6)), -0.06), 0.02, brass())
    with part("leaf", at=(-half, 0, 0.05), opens=swing(z=84)), frame(at=(half, 0, 0)):
        _braced(DOOR_WIDTH, DOOR_HEIGHT, wood(TEAL, 0.7, 0.16), WHITEWASH)
        for z in 0.4, 1.75:
            strap = [(0, -0.04), (0.3, -0.02), (0.34, -0.05), (0.42, 0), (0.34, 0.05), (0.3, 0.02)]
            slab(strap + [(0, 0.04)], 0.012, IRONWORK, at=(-half, -0.056, z))
        box((0.3, 0.08, 0.36), IRONWORK, r=0.015, at=(half - 0.17, -0.04, 0.9))
        keyhole(0.26, paint("#f2c24e", 0.35), at=(half - 0.17, -0.08, 1.08))


@prop
def barn():
    """A gambrel gable 5.6 wide, with its face at y = 0."""
    gable = [(-2.8, 2.6), (-1.8, 4.15), (0, 4.95), (1.8, 4.15), (2.8, 2.6)]
    slab([(2.79, 0), (-2.79, 0), *gable], 6, BARN_BOARDS, at=(0, 3.02, 0))
    for x in spread(28, -2.7, 2.7):
        top = [(u, np.interp(u, *zip(*gable))) for u in (x + 0.094, x - 0.094)]
        slab([(x - 0.094, 0), (x + 0.094, 0), *top], 0.03, BARN_BOARDS)
    for y in spread(30, 0.1, 5.9):
        box((0.03, 0.188, 2.6), BARN_BOARDS, at=(-2.8, y, 0))
    eaves = [(-3, 2.3), *gable[1:-1], (3, 2.3)]
    for lift, depth, y, material in (0.12, 0.06, -0.26, WHITEWASH), (
        0.22,
        6.4,
        2.98,
        matte("#54405c"),
    ):
        outer = [(x * (1 + lift / 4), z + lift) for x, z in eaves]
        inner = [(x * (1 + (lift - 0.19) / 4), z + lift - 0.19) for x, z in eaves]
        slab(outer + inner[::-1], depth, material, at=(0, y, 0))
    for side in -1, 1:
        box((0.16, 0.1, 2.6), WHITEWASH, at=(side * 2.76, 0, 0))
        _window(at=(side * 1.75, -0.02, 1.75))
    box((5.5, 0.08, 0.13), WHITEWASH, at=(0, 0, 2.5))
    for x in spread(12, -2.56, 2.56):
        box((0.45, 0.14, 0.26), stone("#a89a94"), r=0.03, at=(x, 0, 0))
    _weeds(5.6)
    _hayloft(at=(0, -0.03, 2.85))


@prop
def _window():
    panes = [rectangle(0.33, 0.33, corner) for corner in rectangle(0.37, 0.37)]
    slab(rectangle(0.88, 0.88), 0.07, WHITEWASH, panes)
    light = Canvas(1, 1, radial((0.5, 0.7), 0.7, "#fff0b0", "#ffb040", "#d9661e"), 64)
    decal(0.8, light, glow=1.2, at=(0, -0.005, 0))
    box((1, 0.16, 0.05), WHITEWASH, at=(0, -0.03, -0.48))


@prop
def _hayloft():
    slab(rectangle(1.2, 1.3, (0, 0.6)), 0.08, WHITEWASH, [rectangle(1, 1.1, (0, 0.6))])
    with frame(at=(0, 0, 0.05)):
        _braced(1, 1.1, BARN_BOARDS, WHITEWASH)
    box((0.12, 0.9, 0.14), TIMBER, at=(0, -0.4, 1.5))


def festoon(start, end, bulbs=11):
    """A sagging string of lights."""
    points = spread(2 * bulbs + 1, start, end)
    sags = [0.4 * math.sin(t) for t in spread(len(points), 0, math.pi)]
    cable = [point - (0, 0, sag) for point, sag in zip(points, sags)]
    tube(cable, 0.008, IRONWORK, sides=5)
    for at in cable[1::2]:
        cyl(0.016, 0.05, IRONWORK, at=at - (0, 0, 0.05))
        ball(0.036, glow(LAMPLIGHT, 5), at=at - (0, 0, 0.075))
