"""The building, its hearth and what hangs on its walls."""

import math

import numpy as np

from kit import *
from props.plants import leaves, log

from . import drawings
from .drawings import CREAM, GREEN, RED

WIDTH, DEPTH, EAVES, RIDGE = 8, 7.2, 2.88, 4.5
COURSE = 0.24
HONEY = wood("#dc9f52", 0.5, 0.2, 0.3)
TIMBER = wood("#6e4022", 0.55)
FIRELIGHT, LAMPLIGHT, SNOWLIGHT = "#ff8a36", "#ffc884", "#7fb0ff"


def _log_wall(length, heights, openings, reach=lambda z: math.inf):
    """Round logs along x with their faces at y = 0, cut at each (middle, sill, width, height)."""
    dice = Random(len(heights))
    for z in heights:
        end = min(length / 2, reach(z)) + 0.2
        cuts = [(x, w / 2 + 0.04) for x, sill, w, h in openings if sill < z < sill + h]
        stops = sorted([-end, end] + [x + side * half for x, half in cuts for side in (-1, 1)])
        for left, right in zip(stops[::2], stops[1::2]):
            path = spread(12, (left, 0.125, z), (right, 0.125, z))
            tube(path, [dice.uniform(0.113, 0.128) for _ in range(5)], HONEY, sides=20)
            chinking = (right - left, 0.04, COURSE)
            box(chinking, matte("#e6d2a8"), 0, at=((left + right) / 2, 0.115, z - COURSE / 2))


@prop
def log_cabin(back_openings, left_openings):
    """Walls and an open roof. The left wall's openings are measured from its middle."""
    pitch = (RIDGE - EAVES) / (WIDTH / 2)
    gable = np.arange(COURSE / 2, RIDGE + COURSE, COURSE)
    _log_wall(WIDTH, gable, back_openings, lambda z: (RIDGE + 0.3 - z) / pitch)
    with part("front", (0, -DEPTH, 0), 180, blocks="none"):
        _log_wall(WIDTH, gable[:8], [])
    for side, openings in (-1, left_openings), (1, []):
        with part("side", (side * WIDTH / 2, -DEPTH / 2, 0), -side * 90, blocks="sky"):
            _log_wall(DEPTH, np.arange(0, EAVES + 0.1, COURSE), openings)
        slope = (0, side * math.degrees(math.atan(pitch)), 0)
        with part("roof", (0, 0, RIDGE), slope, blocks="none"):
            for x in np.arange(0.11, 4.6, 0.22):
                box((0.218, DEPTH, 0.03), wood("#8a5630"), at=(side * x, 0.3 - DEPTH / 2, 0))
            for y in np.arange(-0.12, -DEPTH, -1.0):
                rod((0, y, -0.07), (side * 4.5, y, -0.07), 0.09, TIMBER)


def _stonework(left, right, bottom, top, y, dice):
    """Courses of river stones on a face at y."""
    rows = max(1, round((top - bottom) / 0.2))
    high = (top - bottom) / rows
    for row in range(rows):
        widths = np.array(
            [dice.uniform(1, 2) for _ in range(round((right - left) / 0.3) + row % 2)]
        )
        widths *= (right - left) / widths.sum()
        for x, wide in zip(left + widths.cumsum() - widths / 2, widths):
            colour = dice.choice(["#9b9a9c", "#b5a892", "#7d8088", "#a39383", "#c2bbb0"])
            size = (wide - 0.012, dice.uniform(0.12, 0.17), high * dice.uniform(0.88, 0.98))
            at, lean = (x, y + 0.02, bottom + row * high), (0, dice.uniform(-4, 4), 0)
            box(size, mottle(colour, scale=14), dice.uniform(0.045, 0.07), at=at, rot=lean)


def _pier(left, right, bottom, top, depth, dice):
    size = (right - left - 0.03, depth + 0.1, top - bottom)
    box(size, matte("#57504a"), at=((left + right) / 2, 0.05 - depth / 2, bottom))
    _stonework(left, right, bottom, top, -depth, dice)
    for x, turn, span in (left + 0.05, -90, (0, depth - 0.03)), (
        right - 0.05,
        90,
        (0.03 - depth, 0),
    ):
        with frame((x, 0, 0), turn):
            _stonework(*span, bottom, top, 0, dice)


@prop
def fireplace():
    """1.7 wide, against the wall. Parts `breast`, `mantel` (origin on top)."""
    dice = Random(3)
    with part("breast"):
        for x in -0.6, 0, 0.6:
            box((0.59, 1.0, 0.12), mottle("#8b8783", scale=9, vary=0.15), 0.03, at=(x, -0.5, 0))
        for left in -0.85, 0.5:
            _pier(left, left + 0.35, 0.12, 1.08, 0.55, dice)
        _pier(-0.85, 0.85, 1.08, 1.46, 0.55, dice)
        box((1.1, 0.08, 1.0), mottle("#2a1a14", "#0e0a08"), at=(0, -0.04, 0.1))
        _fire(at=(0, -0.36, 0.12))
    with part("mantel", (0, -0.55, 1.6)):
        box((1.78, 0.44, 0.15), TIMBER, 0.025, at=(0, 0, -0.15))
    _pier(-0.68, 0.68, 1.46, RIDGE, 0.38, dice)


@prop
def _fire():
    charred = mottle("#3a2418", "#120c0a", 20)
    for x in -0.24, 0.24:
        tube([(x, 0.2, 0.06), (x, -0.22, 0.06), (x, -0.24, 0.26)], 0.014, iron())
        rod((x, -0.22, 0), (x, -0.22, 0.07), 0.016, iron())
        ball(0.028, brass(), at=(x, -0.24, 0.27))
    rod((-0.38, -0.13, 0.13), (0.38, -0.11, 0.13), 0.06, charred)
    rod((-0.33, 0.08, 0.13), (0.3, -0.03, 0.25), 0.055, charred)
    with part("flames", blocks="none"):
        lump((0.36, 0.2, 0.045), glow("#ff5a10", 1.6), 0.5, 5)
        for seed, (width, y) in enumerate([(0.86, 0.1), (0.62, -0.06)]):
            decal(width, drawings.flames(seed), glow=1.9, at=(0, y, 0.06 + width / 2))
    lamp((0, -0.26, 0.5), FIRELIGHT, 24, 0.1)
    spotlight((0, -0.36, 0.62), (0, -3, 0.1), FIRELIGHT, 230, 150, 0.7, 0.15)


def garland(path, thickness=0.1):
    """Fir twigs along a path, with red berries."""
    dice, path = np.random.default_rng(1), np.array(smooth(path, 30))
    tube(path[::3], thickness * 0.4, matte("#123522"), sides=6)
    stalks = path.repeat(10, axis=0)
    leaves(stalks, dice.normal(size=stalks.shape), thickness, matte("#24683a", 0.5))
    for point in path[4::9]:
        ball(
            thickness * 0.22,
            gloss(RED),
            at=point + dice.normal(0, 0.015, 3) - (0, thickness * 0.7, 0),
        )


@prop
def wreath(radius=0.17):
    garland(upright(arc(radius, -90, 270, steps=6), -0.04), 0.075)
    for side in -1, 1:
        loop = [(0, 0), (0.09, 0.05), (0.1, -0.03), (0.02, -0.015), (0.07, -0.13), (0.02, -0.12)]
        # The bow is tied on the fir, not held out before it.
        slab([(side * x, z) for x, z in loop], 0.015, matte(RED), at=(0, -0.085, -radius))


@prop
def antlers():
    shield = mirrored([(0, -0.2), (0.13, -0.08), (0.14, 0.12), (0, 0.16)])
    slab(rounded(shield, 0.04), 0.04, TIMBER, at=(0, -0.02, 0))
    bone = paint("#f0e2c2", 0.6)
    ball((0.07, 0.05, 0.08), bone, at=(0, -0.04, 0))
    beam = [(0.03, -0.06, 0.03), (0.2, -0.14, 0.12), (0.42, -0.18, 0.25), (0.54, -0.18, 0.46)]
    for side in -1, 1:
        with frame(scale=(side, 1, 1)):
            tube(smooth(beam + [(0.5, -0.16, 0.68)]), [0.03, 0.026, 0.022, 0.006], bone)
            for root in beam[1:]:
                tine = np.add(root, [(0, 0, 0), (-0.06, -0.04, 0.09), (-0.09, -0.05, 0.23)])
                tube(smooth(tine), [0.022, 0.016, 0.004], bone)


@prop
def snowshoe():
    """0.85 long, centred on its origin."""
    half = smooth([(0.012, -0.48), (0.06, -0.24), (0.15, 0), (0.14, 0.24), (0, 0.38)])
    tube(upright(mirrored(half)), 0.015, TIMBER, closed=True)
    web = upright(mirrored(half[5:]))
    for i, point in enumerate(web[::2]):
        rod(point, web[(2 * i + 15) % len(web)], 0.004, matte(CREAM), sides=5)
    for z in -0.04, 0.14:
        box((0.29, 0.035, 0.04), leather(RED), at=(0, 0, z))


@prop
def skis():
    for x in -0.06, 0.06:
        run = [(0.04, 0, 0), (0.04, 0, 1.0), (0.046, 0, 1.7), (0.036, -0.03, 1.83)]
        sections = smooth(run + [(0.004, -0.1, 1.93)], 4)
        loft([level(rectangle(2 * w, 0.016, (x, y)), z) for w, y, z in sections], gloss(RED))
        box((0.016, 0.02, 1.6), gloss(CREAM), at=(x, -0.001, 0.05))
        box((0.09, 0.05, 0.2), leather("#4a2c1a"), 0.02, at=(x, -0.02, 0.8))


@prop
def candle(height=0.16, colour=CREAM):
    cyl(0.05, 0.012, brass())
    cyl(0.03, height, matte(colour), at=(0, 0, 0.01))
    with part("flame", (0, 0, height + 0.012), blocks="none"):
        lathe(smooth([(0.002, 0), (0.012, 0.018), (0, 0.06)]), glow("#ffc860", 5))


@prop
def storm_lantern(watts=0, chain=0):
    """0.34 high. With a `chain` it hangs from that far above its handle."""
    enamel = gloss(RED)
    lathe([(0.075, 0), (0.08, 0.04), (0.04, 0.07)], enamel)
    with part("globe", blocks="none"):
        lathe(smooth([(0.035, 0.07), (0.06, 0.13), (0.035, 0.21)]), glow("#ffd27a", 3.2))
        lathe([(0.06, 0.205), (0.035, 0.23), (0.03, 0.27), (0, 0.28)], enamel)
        guard = mirrored([(0.075, 0.03), (0.09, 0.2), (0.03, 0.25)])
        tube(upright(rounded(guard, 0.03, closed=False)), 0.008, enamel)
        tube(upright(arc(0.085, 0, 180, (0, 0.23))), 0.004, iron())
        if chain:
            rod((0, 0, 0.31), (0, 0, 0.31 + chain), 0.005, iron())
    if watts:
        lamp((0, 0, 0.15), LAMPLIGHT, watts, 0.08)


@prop
def firewood(width=1.25, counts=(7, 6, 7, 6, 5)):
    """A stack 0.36 deep in an iron cradle, sawn ends to the front and to the back."""
    dice, pitch = Random(5), width / counts[0]
    for row, count in enumerate(counts):
        for x in spread(count, -(count - 1) * pitch / 2, (count - 1) * pitch / 2):
            radius, at = pitch * dice.uniform(0.47, 0.57), (x, 0, 0.12 + row * pitch * 0.86)
            heart = dice.choice(["#f3d9a0", "#e6b878", "#dc9c5c", "#f0cf94"])
            for turn in -90, 90:
                log(radius, dice.uniform(0.13, 0.22), heart, at=at, rot=(turn, 0, 0))
    side, top = width / 2 + 0.015, pitch * 3
    hoop = mirrored([(side + 0.06, top + 0.03), (side, top), (side, 0.018)])
    for y in -0.11, 0.11:
        tube(upright(rounded(hoop, 0.05, closed=False), y), 0.016, iron())


@prop
def boots():
    for x, turn in (-0.08, -8), (0.08, 10):
        with frame((x, 0, 0), turn):
            box((0.115, 0.29, 0.03), matte("#241c18"), 0.014, at=(0, -0.06, 0))
            ball((0.055, 0.13, 0.055), leather(GREEN), at=(0, -0.07, 0.055))
            cyl(0.054, 0.28, leather(GREEN), top=0.062, at=(0, 0.02, 0.02))
            ring(0.055, 0.022, fabric(CREAM), at=(0, 0.02, 0.3))
