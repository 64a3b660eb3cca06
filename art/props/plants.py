"""Leaves, trees, flowers and grass."""

import numpy as np

from kit import *

# Each grows along z from its stalk and faces y; the middle column is its rib.
_LEAF = np.array(
    [
        (0, 0, 0),
        (0.3, 0.1, 0.3),
        (0.24, 0.06, 0.7),
        (0, -0.08, 1),
        (-0.24, 0.06, 0.7),
        (-0.3, 0.1, 0.3),
    ]
)
_BLADE = _LEAF * (0.1, 2.5, 1)
_HALVES = np.array([(0, 1, 2, 3), (0, 3, 4, 5)])


def leaves(stalks, headings, size, material, facings=None, shape=_LEAF, seed=0):
    """A leaf from each stalk along its heading, in one mesh."""
    dice = np.random.default_rng(seed)
    along = _unit(np.array(headings, float))
    facings = dice.normal(size=along.shape) if facings is None else facings
    across = _unit(np.cross(facings, along))
    axes = np.stack([across, np.cross(along, across), along], axis=1)
    sizes = np.reshape(size, (-1, 1, 1)) * dice.uniform(0.75, 1.25, (len(along), 1, 1))
    points = np.array(stalks)[:, None] + shape @ axes * sizes
    faces = (np.arange(len(along))[:, None, None] * len(shape) + _HALVES).reshape(-1, 4)
    mesh(points, [faces], material, shade=dice.uniform(-1, 1, len(along)).repeat(len(shape)))


def _unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=1, keepdims=True)


def foliage(radii, colour="#5c9e3a", leaf=0.09, at=(0, 0, 0), blooms=None, seed=0):
    """A leafy mass about `at`. `blooms` is the colour of flowers dotted over it."""
    dice, radii = np.random.default_rng(seed), np.ones(3) * radii
    skin = radii @ np.roll(radii, 1) * 4.2
    out = _unit(dice.normal(size=(int(skin / leaf**2 * 3.2), 3)))
    stalks = out * radii * dice.uniform(0.86, 1.04, (len(out), 1))
    headings = out * 0.55 + dice.normal(0, 0.6, out.shape) - (0, 0, 0.25)
    with frame(at):
        lump(radii * 0.86, matte(darker(colour, 0.4)), rough=0.1, seed=seed)
        leaves(stalks, headings, leaf, matte(colour, 0.4), out + (0, 0, 0.5), seed=seed)
        for direction in out[: int(skin * 0.42 / leaf**1.6)] if blooms else []:
            rosette(direction * (radii + leaf * 0.45), direction, leaf * 0.62, blooms)


def rosette(at, facing, size, colour, heart="#ffd23f", petals=6):
    """An open flower head."""
    facing = np.array(facing) / np.linalg.norm(facing)
    side = _unit(np.cross([facing], (0.3, 0.1, 1)))[0]
    spokes = [x * side + y * np.cross(facing, side) for x, y in circle(1, steps=petals)]
    shape = _LEAF * (min(1.5, 8 / petals), 1, 1)
    leaves([at] * petals, spokes + facing * 0.3, size, matte(colour, 0.08), [facing], shape)
    ball(size * 0.2, matte(heart), at=at + facing * size * 0.08)


@prop
def bush(radius=0.5, colour="#4f9638", leaf=0.08, blooms=None, seed=0):
    dice = Random(seed)
    foliage(radius * 0.8, colour, leaf, (0, 0, radius * 0.75), blooms, seed)
    for i, angle in enumerate(around(3, dice.uniform(0, 120)), 1):
        size = radius * dice.uniform(0.5, 0.62)
        foliage(size, colour, leaf, polar(radius * 0.55, angle, size * 0.75), blooms, seed + i)


@prop
def tree(height=4, spread=1.5, colours=("#5c9e3a", "#79b544"), leaf=0.2, seed=0):
    """A broad-leaved tree; `spread` is the radius of its crown."""
    dice, girth = Random(seed), height * 0.045
    fork = height - spread * 1.45
    trunk = smooth(
        [(0, 0, -0.1), (girth * 0.3, 0, fork * 0.5), (0, 0, fork), (0, 0, fork + spread)]
    )
    tube(trunk, [girth * 1.5, girth, girth * 0.9, girth * 0.8, girth * 0.4], bark(), sides=14)
    foliage(spread * 0.68, colours[0], leaf, (0, 0, height - spread * 0.66), seed=seed)
    for i, angle in enumerate(around(6, dice.uniform(0, 60)), 1):
        tip = polar(spread * 0.62, angle, height - spread * dice.uniform(0.8, 1.15))
        limb = smooth([(0, 0, fork * 0.9), polar(spread * 0.35, angle, fork + 0.15), tip])
        tube(limb, [girth * 0.5, girth * 0.2], bark())
        foliage(spread * dice.uniform(0.4, 0.52), dice.choice(colours), leaf, tip, seed=seed + i)


def bark():
    return wood("#7b5a3e", rough=1, vary=0, figure=0.5)


def log(radius, length, heart="#e6c488", **place):
    """Stands on end."""
    with frame(**place):
        skin = [(radius, 0.005), (radius, 0.995), (radius * 0.8, 0.995)]
        lathe(skin, bark(), 60, flutes=15, depth=0.07, scale=(1, 1, length))
        cyl(radius * 0.88, length, matte(heart, 0.25), sides=20)
        for share in spread(max(2, int(radius * 18)), 0.22, 0.72):
            growth = [(radius * share, length + 0.0006), (radius * share - 0.005, length + 0.0006)]
            lathe(growth, matte(darker(heart, 0.22)), 24)


def grass(spots, height=0.09, colour="#78b843", blades=9, seed=0):
    """A tuft at each (x, y)."""
    dice = np.random.default_rng(seed)
    roots = np.repeat(level(spots), blades, axis=0)
    lean = dice.normal(0, 0.33, roots.shape) * (1, 1, 0)
    leaves(
        roots + lean * height * 0.7,
        lean + (0, 0, 1),
        height,
        matte(colour, 0.25),
        None,
        _BLADE,
        seed,
    )


def _stem(height, dice, leaf=0.0):
    """Grows a stalk with leaves at its foot, and returns its tip."""
    tip = np.array([dice.gauss(0, height * 0.09), dice.gauss(0, height * 0.09), height])
    green = matte("#4f9a3d", 0.25)
    tube(smooth([(0, 0, 0), tip * (0.3, 0.3, 0.55), tip], 3), 0.004, green, sides=5)
    headings = [polar(0.45, angle, 1) for angle in around(3, dice.uniform(0, 120))]
    shape = _LEAF * (0.45, 1.5, 1)
    leaves([(0, 0, 0)] * 3, headings, leaf, green, [(0, 0, 1)], shape, dice.randrange(999))
    return tip


def tulip(at, colour, dice, height=0.36):
    with frame(at):
        with frame(_stem(height * dice.uniform(0.85, 1.15), dice, height * 0.65)):
            for angle in around(5, dice.uniform(0, 70)):
                petal = {"at": polar(0.013, angle, 0.03), "rot": (0, 7, angle)}
                ball((0.014, 0.02, 0.037), paint(colour, 0.5, 0.15), **petal)


def daisy(at, colour, dice, height=0.28, size=0.042):
    with frame(at):
        tip = _stem(height * dice.uniform(0.75, 1.2), dice, height * 0.45)
        rosette(tip, (dice.gauss(0, 0.3), -0.7, 1), size, colour, "#f5b81f", petals=12)


def lupin(at, colour, dice, height=0.7):
    """A tall spike of small flowers."""
    with frame(at):
        tip = _stem(height * dice.uniform(0.8, 1.15), dice, height * 0.4)
        shares = spread(110, 0, 1)
        stalks = [tip * (0.6 + 0.4 * t, 0.6 + 0.4 * t, 0.58 + 0.42 * t) for t in shares]
        headings = [polar(1, i * 137.5, t) for i, t in enumerate(shares)]
        sizes = [height * (0.07 - 0.045 * t) for t in shares]
        leaves(stalks, headings, sizes, matte(colour, 0.3), shape=_LEAF * (1.5, 1, 1))


@prop
def flowerpot(radius=0.14, colour="#c9683f", height=None):
    """Its soil lies at nine tenths of its height."""
    r, h = radius, height or radius * 1.7
    outside = [(0, 0), (r * 0.68, 0), (r * 0.92, h * 0.8), (r, h * 0.8), (r, h), (r * 0.88, h)]
    lathe(rounded(outside + [(r * 0.86, h * 0.85)], 0.006, 2, False), mottle(colour, scale=12))
    cyl(r * 0.87, 0.01, soil(), at=(0, 0, h * 0.9 - 0.01))


def soil(colour="#5d4029"):
    return mottle(colour, darker(colour, 0.45), scale=45)
