"""The villa, its terrace and pool, and the sea beyond."""

import math

import numpy as np

from kit import *
from props.keys import keyhole
from props.plants import flowerpot, foliage, grass, leaves, rosette, soil

WHITEWASH = mottle("#fdf6ea", "#f1e5d2", scale=2.5)
PINK = mottle("#f7b9a0", "#eea58c", scale=2)
LIMESTONE = mottle("#f8eeda", "#e9dabd", scale=9, vary=0.05)
TERRACOTTA = mottle("#dd8a5c", "#cb7449", scale=5, vary=0.16)
ROOF = mottle("#d2653a", scale=8, vary=0.25)
DOOR_WIDTH, DOOR_SPRING = 1.25, 1.65
WATER_LEVEL, SEA_LEVEL = -0.1, -1.6
dice = Random(16)


def archway(width, spring, foot=0):
    """The outline of an opening with a round head."""
    return [(width / 2, foot), *arc(width / 2, 0, 180, (0, spring), 20), (-width / 2, foot)]


# The ground


def terrace(left, right, front, back, pool_at, pool_size):
    """Terracotta tiles, with a gap for the pool."""
    ground = rectangle(right - left, back - front, ((left + right) / 2, (front + back) / 2))
    gap = rectangle(pool_size[0] + 0.2, pool_size[1] + 0.2, pool_at[:2])
    slab(ground, 0.1, matte("#ecd5b5"), holes=[gap], at=(0, 0, -0.054), rot=FLAT)
    for x in np.arange(left + 0.25, right, 0.5):
        for y in np.arange(front + 0.25, back, 0.5):
            if abs(x - pool_at[0]) > pool_size[0] / 2 or abs(y - pool_at[1]) > pool_size[1] / 2:
                box((0.482, 0.482, 0.03), TERRACOTTA, at=(x, y, -0.03))


def mosaic(width, height, colour, tile=0.125):
    tiles = Canvas(width, height, lighter(colour, 0.45), scale=360)
    for x in np.arange(0, width, tile):
        for y in np.arange(0, height, tile):
            glaze = mix(colour, dice.choice(["#0a8fc4", "#8ff5ec"]), dice.uniform(0, 0.35))
            tiles.rect(x + 0.005, y + 0.005, tile - 0.01, tile - 0.01, glaze)
    return tiles


def dappled(tiles, cell=0.26):
    """Adds the net of light that ripples throw on a pool's floor."""
    knots = np.mgrid[-cell : tiles.width + cell : cell, -cell : tiles.height + cell : cell]
    knots = np.moveaxis(knots, 0, -1)
    knots += np.random.default_rng(2).normal(0, cell * 0.22, knots.shape)
    for thread in [*knots, *knots.swapaxes(0, 1)]:
        for width, light in (0.05, "#eafffb28"), (0.014, "#f4fffd90"):
            tiles.line(smooth(thread), light, width)
    return tiles


@prop
def swimming_pool(width, length, depth=0.6):
    decal(width, dappled(mosaic(width, length, "#22cfdc")), at=(0, 0, -depth), rot=FLAT)
    for turn, (across, away) in zip(around(4), [(width, length), (length, width)] * 2):
        with frame(rot=turn):
            side = mosaic(across, depth, "#22cfdc")
            side.picture(mosaic(across, 0.125, "#1565b8"), 0, 0, across, 0.125)
            decal(across, side, at=(0, away / 2 - 0.01, -depth / 2))
            span = across + (0.56 if across == width else -0.08)
            count = round(span / 0.55)
            for i in range(count):
                middle = (i + 0.5) * span / count - span / 2, away / 2 + 0.12, -0.02
                box((span / count - 0.008, 0.32, 0.06), LIMESTONE, r=0.02, at=middle)
    with part("water", blocks="none"):
        mesh(level(rectangle(width, length), WATER_LEVEL), [[range(4)]], water("#19c6dc", 0.8, 4))


@prop
def ladder():
    """Stands on the pool's far edge, and reaches down towards the viewer."""
    rail = [(0.3, 0), (0.3, 0.6), (-0.16, 0.6), (-0.16, -0.6)]
    for x in -0.24, 0.24:
        tube(rounded([(x, y, z) for y, z in rail], 0.22, 8, closed=False), 0.022, chrome())
        cyl(0.045, 0.05, chrome(), at=(x, 0.3, 0))
    for z in -0.06, -0.32:
        box((0.48, 0.09, 0.025), gloss("#ffffff"), at=(0, -0.16, z))


@prop
def lawn(width, length, stripes=6):
    """Mown in stripes, within a kerb."""
    kerb = rectangle(width + 0.2, length + 0.2, r=0.15)
    slab(kerb, 0.1, LIMESTONE, holes=[rectangle(width, length, r=0.05)], r=0.015, rot=FLAT)
    band = length / stripes
    for i, y in enumerate(spread(stripes, (band - length) / 2, (length - band) / 2)):
        green = ("#82bf4a", "#a9d65e")[i % 2]
        box((width, band, 0.02), mottle(green, scale=30), r=0.001, at=(0, y, 0))
        spots = np.random.default_rng(i).uniform(-0.49, 0.49, (1300, 2)) * (width, band) + (0, y)
        grass(spots, 0.055, green, blades=6, seed=i)


# The buildings


def pantiles(length, run, at):
    """A roof along x that climbs away from its eaves at `at`."""
    with frame(at=at, rot=(24, 0, 0)):
        box((length, run, 0.05), ROOF, at=(0, run / 2, -0.05))
        for x in spread(round(length / 0.19), 0.08 - length / 2, length / 2 - 0.08):
            for y in np.arange(0, run - 0.1, 0.36):
                cyl(0.08, 0.4, ROOF, top=0.06, sides=12, at=(x, y - 0.04, 0), rot=FLAT)


def shuttered_window(at, width=0.8, height=1.1):
    mint = paint("#62c4b4")
    with frame(at=at):
        box((width, 0.02, height), gloss("#27506b"))
        panes = [
            rectangle(width / 2 - 0.07, height / 3 - 0.05, (x * (width / 4 - 0.01), height * z))
            for x in (-1, 1)
            for z in (0.18, 0.5, 0.82)
        ]
        slab(rectangle(width + 0.04, height + 0.04, (0, height / 2)), 0.07, WHITEWASH, panes)
        box((width + 0.25, 0.24, 0.07), TERRACOTTA, at=(0, 0, -0.08))
        for x in -width * 0.78, width * 0.78:
            with frame(at=(x, -0.03, height / 2)):
                louvres = rectangle(width / 2 - 0.11, height - 0.12)
                slab(rectangle(width / 2, height), 0.05, mint, [louvres])
                for z in spread(12, 0.06 - height / 2, height / 2 - 0.12):
                    box((width / 2 - 0.1, 0.012, 0.08), mint, at=(0, -0.02, z), rot=(-28, 0, 0))


@prop
def house(width=5, height=3.35):
    """Runs to the left of its origin, with its face at y = 0."""
    box((width, 3, height), WHITEWASH, r=0.04, at=(-width / 2, 1.5, 0))
    box((width + 0.03, 3.03, 0.5), mottle("#f5d58c", scale=3), r=0.02, at=(-width / 2, 1.5, 0))
    box((width + 0.16, 3.16, 0.12), WHITEWASH, r=0.03, at=(-width / 2, 1.5, height - 0.1))
    pantiles(width + 0.4, 2.6, at=(-width / 2, -0.3, height))
    slab([(0, 0), (2, 0.93), (3, 0)], 0.2, WHITEWASH, at=(-0.1, 0, height), rot=90)
    for x in -1.45, -3.7:
        shuttered_window((x, 0, 1.65))


@prop
def sea_door(half=1.55):
    """A pink wall with a gable over an arched door. Part `leaf` (opens)."""
    gable = smooth([(half, 2.3), (1.15, 2.36), (0.85, 2.68), (0.45, 2.92), (0, 3.0)])
    top = mirrored(gable)
    opening = archway(DOOR_WIDTH, DOOR_SPRING)
    slab([(half, 0), *top, (-half, 0), *opening[::-1]], 0.3, PINK, r=0.015, at=(0, 0.15, 0))
    slab(top + [(x, z + 0.1) for x, z in top[::-1]], 0.42, WHITEWASH, r=0.02, at=(0, 0.15, 0))
    surround = (
        archway(DOOR_WIDTH + 0.36, DOOR_SPRING) + archway(DOOR_WIDTH - 0.02, DOOR_SPRING)[::-1]
    )
    slab(surround, 0.38, WHITEWASH, r=0.02, at=(0, 0.15, 0))
    box((0.36, 0.46, 2.5), WHITEWASH, r=0.02, at=(half, 0.15, 0))
    box((0.46, 0.56, 0.08), TERRACOTTA, r=0.02, at=(half, 0.15, 2.5))
    box((DOOR_WIDTH + 0.5, 0.8, 0.07), LIMESTONE, r=0.02, at=(0, 0.05, 0))
    decal(0.3, sun_tile(), at=(0, 0, 2.72))
    lantern(at=(1.1, 0, 1.6))
    radius = DOOR_WIDTH / 2 - 0.015
    with part("leaf", at=(-radius, 0.1, 0), opens=swing(z=84)), frame(at=(radius, 0, 0)):
        planked_leaf(radius)


def planked_leaf(radius):
    blue, edges = wood("#1f6fc4", figure=0.14, vary=0.1), spread(7, -radius, radius)
    for left, right in zip(edges, edges[1:]):
        head = spread(6, right - 0.003, left + 0.003)
        head = [(x, DOOR_SPRING + math.sqrt(radius**2 - x * x)) for x in head]
        slab([(left + 0.003, 0.08), (right - 0.003, 0.08), *head], 0.05, blue, r=0.006)
    slab(archway(2 * radius, DOOR_SPRING, 0.08), 0.02, matte("#0f3562"), at=(0, 0.02, 0))
    for z in 0.42, 1.62:
        strap = [(-radius, -0.035), (0.1, -0.02), (0.16, -0.06), (0.27, 0)]
        slab(strap + [(x, -z) for x, z in strap[-2::-1]], 0.02, iron(), at=(0, -0.03, z))
        for x in spread(4, 0.08 - radius, 0.05):
            ball(0.014, iron(), at=(x, -0.04, z))
    with part("lock"):
        keyhole(0.3, paint("#f5c445", 0.35), at=(radius - 0.2, -0.025, 0.98))
    ball(0.04, brass(), at=(radius - 0.2, -0.04, 1.36))
    ring(0.07, 0.012, brass(), at=(radius - 0.2, -0.05, 1.29), rot=FORWARD)


def sun_tile():
    tile = Canvas(100, 100, scale=3)
    tile.circle(50, 50, 46, "#fffaf0", "#1f6fc4", 7)
    tile.star(50, 50, 38, "#f29b1d", points=12, inner=0.62)
    tile.circle(50, 50, 19, "#ffd23f")
    return tile


@prop
def lantern():
    tube(smooth([(0, 0, 0.3), (0, -0.06, 0.46), (0, -0.17, 0.46), (0, -0.18, 0.35)]), 0.01, iron())
    with frame(at=(0, -0.18, 0)):
        box((0.1, 0.1, 0.22), glow("#ffdf9a", 1.1), taper=1.5, at=(0, 0, 0.02))
        box((0.12, 0.12, 0.025), iron())
        box((0.2, 0.2, 0.11), iron(), taper=0.1, at=(0, 0, 0.24))
        for x, y in rectangle(0.1, 0.1):
            rod((x, y, 0.02), (x * 1.5, y * 1.5, 0.24), 0.007, iron())


@prop
def balustrade(length):
    """Runs along x from its origin."""
    urn = [(0.055, 0.16), (0.04, 0.22), (0.075, 0.36), (0.035, 0.62), (0.055, 0.8)]
    for x in spread(round(length / 0.24), 0.14, length - 0.14):
        lathe(smooth(urn, 4), WHITEWASH, 14, at=(x, 0, 0))
    box((length, 0.24, 2.16), WHITEWASH, r=0.02, at=(length / 2, 0, -2))
    box((length, 0.26, 0.09), WHITEWASH, r=0.025, at=(length / 2, 0, 0.8))


# Plants


@prop
def palm(height=4, lean=0.6, reach=1.6, seed=0):
    dice = Random(seed)
    spine = [(lean * t * t, 0, height * t) for t in spread(round(height * 7), 0, 1)]
    for low, high in zip(spine, spine[1:]):
        girth = reach * (0.085 - 0.03 * low[2] / height)
        rod(low, high, [girth * 0.86, girth], mottle("#b08a5e", scale=14, vary=0.2))
    with frame(at=spine[-1]):
        for angle in around(5):
            ball(reach * 0.055, matte("#7a5a2c"), at=polar(reach * 0.07, angle, -0.08))
        for i in range(22):
            with frame(rot=i * 137.5):
                frond(reach * dice.uniform(0.9, 1.1), 1.25 - i * 0.065, seed + i)


def frond(length, rise, seed):
    shares = np.linspace(0, 1, 30)
    rib = np.array([(t * (1 - rise * 0.25), 0, rise * t - 0.6 * t * t) for t in shares]) * length
    green = matte(mix("#3f8f3c", "#9cc03f", max(rise, 0) * 0.7), 0.2)
    tube(rib, [0.016, 0.004], green, sides=5)
    sizes = length * (0.1 + 0.17 * np.sin(shares[3:] * 2.8))
    along = np.gradient(rib, axis=0)[3:] * 18 / length
    leaflet = np.array(
        [(0, 0, 0), (1, 0, 3), (0.8, -0.3, 7), (0, -1.5, 10), (-0.8, -0.3, 7), (-1, 0, 3)]
    )
    for side in -1, 1:
        headings = along + (0, side, -0.4)
        leaves(rib[3:], headings, sizes, green, [(0, 0, 1)], leaflet * (0.075, 0.1, 0.1), seed)


def bougainvillea(*spots):
    """Climbs from the first spot through the others."""
    tube(smooth(spots), [0.03, 0.015], matte("#7b5a3e"))
    for seed, spot in enumerate(spots[2:]):
        foliage((0.36, 0.2, 0.27), "#4c8f3c", 0.085, spot, seed=seed)
        for i in range(4):
            x, z = polar(dice.uniform(0.1, 0.3), dice.uniform(0, 360))
            at = np.add(spot, (x, -0.13, z))
            foliage((0.17, 0.12, 0.13), dice.choice(["#ff4fa6", "#ff85c2"]), 0.06, at, seed=i)


@prop
def lemon_tree():
    flowerpot(0.26, "#d2703f")
    rod((0, 0, 0.35), (0.02, 0, 1), 0.025, matte("#7b5a3e"))
    foliage(0.36, "#4c9440", 0.085, (0, 0, 1.2))
    for i, z in enumerate(spread(20, -0.8, 0.8)):
        at = polar(0.39 * math.sqrt(1 - z * z), i * 137.5, 1.2 + z * 0.39)
        ball((0.035, 0.035, 0.046), paint("#ffdd2e"), at=at)


@prop
def planter(width=2.1, depth=1.1, height=0.5):
    """A tiled trough of hibiscus and marigolds, with a strip of bare earth between them."""
    tray((width, depth, height), WHITEWASH, 0.07)
    rim = rectangle(width + 0.06, depth + 0.06, r=0.03)
    well = rectangle(width - 0.16, depth - 0.16)
    slab(rim, 0.05, TERRACOTTA, [well], r=0.012, at=(0, 0, height + 0.01), rot=FLAT)
    box((width - 0.1, depth - 0.1, height - 0.02), soil())
    for x in spread(7, 0.21 - width / 2, width / 2 - 0.21):
        decal(0.27, flower_tile(), rough=0.4, at=(x, -depth / 2, height / 2))
    for seed, x in enumerate(spread(5, 0.25 - width / 2, width / 2 - 0.25)):
        middle = np.array((x, 0.36, height + 0.3 + seed % 2 * 0.1))
        foliage((0.27, 0.17, 0.42), "#3d8a44", 0.085, middle, seed=seed)
        for i, z in enumerate(spread(9, -0.3, 0.95)):
            out = np.array(polar(math.sqrt(1 - z * z), -160 + (i * 87 + seed * 40) % 140, z))
            colour = ("#f0352b", "#ffc928", "#ff7fa8")[seed % 3]
            rosette(middle + out * (0.3, 0.25, 0.46), out + (0, -0.8, 0.4), 0.085, colour, petals=5)
    for seed, x in enumerate(spread(9, 0.2 - width / 2, width / 2 - 0.2)):
        foliage((0.13, 0.07, 0.1), "#6aa846", 0.045, (x, -0.39, height + 0.02), "#ff9a1f", seed)


def flower_tile():
    tile = Canvas(100, 100, "#fffdf6", scale=3)
    tile.rect(4, 4, 92, 92, outline="#1f6fc4", width=6)
    for angle in around(8):
        with tile.at(50, 50, angle):
            tile.ellipse(
                0, -25, 8, 19 if angle % 90 else 14, "#1f6fc4" if angle % 90 else "#f5b81f"
            )
    return tile


# The sea


def sea(shore):
    """Painted as it is seen from the terrace, and stretched out to the horizon."""
    waves = Canvas(
        1600, 500, gradient((0, 0), (0, 500), "#3f86c4", "#1b84c4", "#1fa9c9", "#3ccbc8")
    )
    for _ in range(5000):
        x, y = dice.uniform(0, 1600), dice.uniform(0, 1) ** 1.6 * 500
        crest = dice.choice(["#fff0cc70", "#bff0f050", "#0d5fa040", "#0d5fa040"])
        waves.ellipse(x, y, dice.uniform(2, 6) + y / 60, 0.5 + y / 400, crest)

    def point_at(u, v):
        away = 10 / (1 - v * 0.985)
        return (u - 0.5) * 3.4 * away, shore - 10 + away, SEA_LEVEL

    surface(point_at, printed(waves, glow=1), (24, 60))
    for x, size, colour in (330, (120, 40, 30), "#a79ab8"), (215, (60, 30, 13), "#b5a3b8"):
        lump(size, swatch(colour), rough=0.3, bumps=2, seed=x, at=(x, 520, SEA_LEVEL))


@prop
def sailing_boat():
    def section(x):
        beam = 0.75 * math.sqrt(1.001 - (max(x, -1.6) / 2.4) ** 2)
        return [(x, beam * y, 0.5 + z * (0.2 + beam)) for y, z in arc(1, 180, 360)]

    loft([section(x) for x in spread(12, -2, 2.4)], gloss("#e0452f"))
    rod((0.4, 0, 0.4), (0.4, 0, 5.6), 0.05, WHITEWASH)
    slab([(0.3, 0.9), (0.3, 5.5), (-1.1, 3.2), (-2, 0.95)], 0.02, swatch("#fff6e4"))
    slab([(0.55, 0.8), (2.3, 0.7), (0.55, 5)], 0.02, swatch("#ffd98f"))


@prop
def jetty(length=9):
    for y in np.arange(0, length, 0.25):
        box((1.7, 0.23, 0.05), wood("#ffdca0", figure=0.12), at=(0, y, 0))
    for x in -0.78, 0.78:
        posts = spread(5, 1.6, length - 0.3)
        for y in posts:
            cyl(0.06, 0.85 - SEA_LEVEL, wood("#a9713f"), at=(x, y, SEA_LEVEL))
        for near, far in zip(posts, posts[1:]):
            slack = [(x, near, 0.75), (x, (near + far) / 2, 0.55), (x, far, 0.75)]
            tube(smooth(slack), 0.018, matte("#fbf3dc"))
