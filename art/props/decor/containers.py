"""Pots, tins, crates and barrels, and the tyres that lie among them."""

import math

from kit import *
from props.tools import pencil

from .books import PAPER
from .crockery import plain_label, vessel, wrap_label


@prop
def pen_pot(colour="#2f7f86"):
    """0.08 across and 0.17 high with its pencils."""
    vessel([(0.038, 0), (0.04, 0.004), (0.04, 0.095)], paint(colour, 0.35))
    for i, angle in enumerate(around(5, 20)):
        with frame(at=polar(0.012, angle, 0.005), rot=(0, 10, angle + 25)):
            lead = ["#f7bd1e", "#d9432f", "#2f6fb5", "#3f9461", "#8a55b5"][i]
            pencil(
                lead, lead, at=(0, 0, 0.155 + i % 3 * 0.008), rot=(180, 0, 0), scale=(0.6, 0.6, 1)
            )


@prop
def waste_basket(colour="#3f5666"):
    """Woven wire, 0.28 across and 0.3 high. Parts: paper."""
    wire = paint(colour, 0.4)
    cyl(0.105, 0.025, wire)
    ring(0.14, 0.007, wire, at=(0, 0, 0.3))
    for angle in around(26):
        for twist in -60, 60:
            strand = [polar(0.1 + 0.04 * t, angle + twist * t, 0.3 * t) for t in spread(8, 0.03, 1)]
            tube(strand, 0.0024, wire, sides=5)
    with part("paper"):
        for i in range(9):
            lump(
                0.045,
                PAPER,
                0.45,
                2.5,
                i,
                at=polar(0.048 + i * 0.003, i * 137.5, 0.065 + i * 0.021),
            )


def _bail(radius, z, material, droop):
    """A wire handle on two lugs, fallen forward by `droop` degrees."""
    tube(upright(arc(radius, steps=20)), radius * 0.03, material, at=(0, 0, z), rot=(droop, 0, 0))
    for side in -1, 1:
        ball(radius * 0.09, material, at=(side * radius * 0.96, 0, z))


@prop
def paint_tin(colour="#2f7fd6", radius=0.085):
    """2.2 radii high, with paint run down its side. Parts: lid (over the paint)."""
    height = radius * 2.2
    vessel([(radius, 0), (radius, height)], steel(), sides=48)
    cyl(radius - 0.003, 0.002, gloss(colour), at=(0, 0, height * 0.88))
    for z in 0.003, height:
        ring(radius, 0.0035, steel(), at=(0, 0, z))
    wrap_label(radius, height * 0.7, height * 0.45, plain_label(colour))
    for angle, run in (-128, 0.1), (-120, 0.22), (-111, 0.14):
        at = polar(radius, angle, height * (1 - run * 0.8))
        ball((0.004, radius * 0.1, height * run), gloss(colour), at=at, rot=angle)
    _bail(radius * 1.07, height * 0.82, steel(), 108)
    with part("lid", at=(0, 0, height - 0.003)):
        cyl(radius - 0.005, 0.006, steel())
        cyl(radius * 0.45, 0.007, gloss(colour))


@prop
def bucket(material=None, filling=None):
    """0.3 across and 0.27 high, handle up. `filling` is a material. Parts: filling."""
    material = material or metal("#b9c3cb", 0.42)
    vessel([(0.108, 0), (0.148, 0.265)], material)
    for z, thickness in (0.006, 0.006), (0.18, 0.003), (0.2, 0.003), (0.265, 0.007):
        ring(0.108 + z * 0.15, thickness, material, at=(0, 0, z))
    _bail(0.156, 0.24, steel(), -25)
    with frame(at=(0, 0, 0.24), rot=(-25, 0, 0)):
        cyl(0.013, 0.08, wood("#d9a35f"), at=(-0.04, 0, 0.153), rot=SIDEWAYS)
    if filling:
        with part("filling"):
            cyl(0.137, 0.002, filling, at=(0, 0, 0.21))


@prop
def crate(size=(0.6, 0.45, 0.42), colour="#c99a5b", lid=True):
    """Nailed boards with a brace on each side; hollow. Parts: lid (opens), if it has one."""
    w, d, h = size
    boards, battens, rows = (
        wood(colour, 0.7),
        wood(darker(colour, 0.14), 0.7),
        max(2, round(h / 0.12)),
    )
    box((w - 0.04, d - 0.04, 0.02), boards, at=(0, 0, 0.005))
    for turn, span, depth in (0, w, d), (90, d, w), (180, w, d), (270, d, w):
        with frame(rot=turn), frame(at=(0, -depth / 2, 0)):
            for row in range(rows):
                box((span - 0.06, 0.014, h / rows - 0.005), boards, at=(0, 0.022, row * h / rows))
            for side in -1, 1:
                x = side * (span / 2 - 0.042)
                box((0.055, 0.016, h), battens, at=(x, 0.008, 0))
                for row in range(rows):
                    ball(0.005, iron(), at=(x, 0.001, (row + 0.5) * h / rows))
            x = span / 2 - 0.069
            slab(
                [(-x, 0.01), (x, h - 0.08), (x, h - 0.01), (-x, 0.08)],
                0.013,
                battens,
                at=(0, 0.009, 0),
            )
            box((0.026, 0.026, h - 0.002), battens, at=(span / 2 - 0.017, 0.017, 0))
    if lid:
        with part("lid", at=(0, d / 2, h), opens=swing(x=-105)):
            for i in range(4):
                box((w, d / 4 - 0.005, 0.016), boards, at=(0, -(i + 0.5) * d / 4, 0))
            for x in -w * 0.3, w * 0.3:
                box((0.04, d - 0.07, 0.014), battens, at=(x, -d / 2, -0.013))


@prop
def barrel(colour="#a06a3a", height=0.85):
    """Staves and iron hoops, 0.76 as wide as it is high. Parts: lid."""

    def girth(z):
        return 0.38 - 0.3 * (z - 0.5) ** 2

    outside = [(girth(z), z) for z in spread(13, 0, 1)]
    with frame(scale=height):
        for angle in around(18):
            stave = outside + [(r - 0.03, z) for r, z in outside[::-1]]
            lathe(stave, wood(colour, 0.6, 0.22), 4, sweep=19.3, rot=angle)
        lathe([(r - 0.015, z * 0.99) for r, z in outside], matte(darker(colour, 0.7)))
        for low in 0.04, 0.26, 0.69, 0.91:
            edges = (0, low), (0.007, low), (0.007, low + 0.05), (0, low + 0.05)
            lathe([(girth(z) + out, z) for out, z in edges], iron())
        with part("lid"):
            cyl(0.295, 0.03, wood(colour, 0.6), at=(0, 0, 0.93))
            cyl(0.035, 0.02, wood(lighter(colour)), at=(0.12, -0.08, 0.955))


@prop
def oil_drum(colour="#2f6fb5", band="#f3ecd9", emblem=None):
    """0.58 across and 0.88 high. `emblem` is a square canvas, to wear in place of a drop."""
    enamel = mottle(colour, darker(colour, 0.15), 5, 0.4)
    cyl(0.28, 0.865, enamel)
    lathe([(0.2815, 0.3), (0.2815, 0.58)], paint(band, 0.4))
    for z in 0.012, 0.3, 0.58, 0.868:
        ring(0.279, 0.012, enamel, at=(0, 0, z))
    for x, radius in (0.18, 0.036), (-0.19, 0.02):
        cyl(radius, 0.018, steel(), sides=6, at=(x, -0.04, 0.862))
    drop = Canvas(100, 100, scale=3)
    drop.path("M 50 5 C 60 30 78 45 78 66 C 78 102 22 102 22 66 C 22 45 40 30 50 5 Z", "#25282e")
    wrap_label(0.282, 0.25 if emblem else 0.2, 0.44, emblem or drop)


@prop
def tyre(radius=0.32, width=0.2, hub="#c9ced4", tread=0.04):
    """Stands on its tread, side to the viewer. `hub` is a colour or None; `tread` is in radii."""
    rubber, half = paint("#26282c", 0.7), width / radius / 2
    with frame(at=(0, 0, radius), rot=FORWARD, scale=radius):
        section = rectangle(0.44 - tread, 2 * half, (0.78 - tread / 2, 0), 0.13)
        lathe(section + section[:1], rubber, 64)
        count = round(5.5 / math.sqrt(tread))
        for side in -1, 1:
            ring(0.74, 0.012, rubber, at=(0, 0, side * half))
            for angle in around(count, side * 90 / count):
                with frame(rot=angle), frame(
                    at=(0.9 - tread, 0, side * half * 0.48), rot=(side * 20, 0, 0)
                ):
                    lug = half * 0.88, 3.8 / count, tread + 0.1
                    box(lug, rubber, r=0.02, rot=SIDEWAYS)
            if hub:
                with frame(rot=(90 - side * 90, 0, 0), at=(0, 0, side * half)):
                    _hub(paint(hub, 0.3))


def _hub(material):
    dish = [(0.6, -0.08), (0.6, 0), (0.54, 0), (0.48, -0.12), (0.3, -0.06), (0, -0.06)]
    lathe(rounded(dish, 0.03, closed=False), material)
    ball((0.12, 0.12, 0.07), chrome(), at=(0, 0, -0.06))
    for angle in around(5, 18):
        cyl(0.032, 0.04, steel(), sides=6, at=polar(0.21, angle, -0.065))
        ball(
            (0.055, 0.09, 0.012),
            matte("#14110f"),
            at=polar(0.39, angle + 36, -0.088),
            rot=(0, 18, angle + 36),
        )
