"""The hall itself: stone, stained glass, stacks and galleries."""

import math

from kit import *
from props.decor import book_row
from props.furniture import panel

from .palette import *
from .prints import name_board

STACK = 1.25, 0.42, 2.9
SHELVES = 0.14, 0.52, 0.9, 1.28, 1.6, 1.92, 2.27
FRIEZE = 2.62
GALLERY = 0.8
LEAD = "#3a2a1c"

WINDOW, SPRING, WINDOW_TOP = 1.9, 1.85, 3.6
LANCETS, ROSE = (-0.6, 0, 0.6), (0, 2.6)


def pointed(width, spring, x=0, foot=0):
    """The outline of a gothic arch whose sides rise straight from `foot` to `spring`."""
    half = [(width / 2, foot), *arc(width, 0, 60, (-width / 2, spring))[:-1]]
    return [(x + dx, z) for dx, z in mirrored(half + [(0, spring + width * math.sqrt(0.75))])]


def ashlar():
    blocks, dice = Canvas(240, 180, "#a8946e"), Random(3)
    for course in range(6):
        tones = [mix("#dfcba2", "#c4ab80", dice.random()) for _ in range(4)]
        for i in range(5):
            blocks.rect(
                i * 60 - course % 2 * 30 + 0.5, course * 30 + 0.5, 59, 29, tones[i % 4], r=1.5
            )
    return blocks


@prop
def flags(size):
    w, d, _ = size
    dice, stone = Random(6), mottle("#aaa49c", "#8b8889", 2.5, vary=0.22)
    box((w + 2, d + 0.3, 0.1), matte("#3b3835"), at=(0, 0.15 - d / 2, -0.108))
    for course in range(round(d / 0.55)):
        x = -w / 2 - dice.uniform(0, 0.5)
        while x < w / 2:
            length = dice.uniform(0.55, 1)
            box(
                (length - 0.014, 0.536, 0.03),
                stone,
                at=(x + length / 2, -0.275 - course * 0.55, -0.03),
            )
            x += length


# The window


def _medallions():
    """The coloured roundels of the window, as (x, z, radius, colour)."""
    colours = "#e0263f", "#2a6be0", "#18a86b"
    for i, x in enumerate(LANCETS):
        for z in 0.36, 0.9, 1.44:
            yield x, z, 0.175, colours[1 - i % 2]
    for i, angle in enumerate(around(8, 22.5)):
        dx, dz = polar(0.385, angle)
        yield dx, ROSE[1] + dz, 0.135, colours[i % 2]
    for x in -0.67, 0.67:
        yield x, 2.14, 0.12, colours[2]


def _stained_glass():
    pane, dice = Canvas(WINDOW, WINDOW_TOP, "#ffe9a8"), Random(1)
    with pane.at(WINDOW / 2, WINDOW_TOP, scale=(1, -1)):
        for line in range(24):
            for column in range(-8, 9):
                x, z = (column + line % 2 / 2) * 0.13, line * 0.1
                quarry = [(x - 0.065, z), (x, z + 0.1), (x + 0.065, z), (x, z - 0.1)]
                pane.polygon(quarry, mix("#ffeeb0", "#ffb030", dice.random()), "#8a6428", 0.007)
        for x in LANCETS:
            pane.polygon(pointed(0.47, 1.5, x, 0.08), None, LEAD, 0.075)
            pane.polygon(pointed(0.47, 1.5, x, 0.08), None, "#3f8fe8", 0.055)
        pane.circle(*ROSE, 0.58, "#ffc94d")
        for x, z, radius, colour in [*_medallions(), (*ROSE, 0.19, "#8f45c9")]:
            pane.circle(x, z, radius, colour, LEAD, 0.018)
            for angle in around(4):
                dx, dz = polar(radius * 0.42, angle)
                pane.circle(x + dx, z + dz, radius * 0.33, lighter(colour, 0.45), LEAD, 0.008)
            pane.circle(x, z, radius * 0.24, "#fff2b0", LEAD, 0.008)
    return pane


@prop
def gothic_window():
    """Stands on the middle of its sill. The sun comes through it from the right."""
    zone((WINDOW, 0.01, WINDOW_TOP), name="opening")
    lights = [pointed(0.52, 1.5, x, 0.06) for x in LANCETS]
    lights += [circle(0.55, ROSE), circle(0.11, (-0.67, 2.14)), circle(0.11, (0.67, 2.14))]
    whole = rectangle(WINDOW + 0.06, WINDOW_TOP + 0.06, (0, WINDOW_TOP / 2))
    slab(whole, 0.06, STONE, lights, r=0.014, at=(0, 0.026, 0))
    for width, radius in (WINDOW + 0.02, 0.045), (WINDOW + 0.2, 0.06):
        arch = pointed(width, SPRING)
        for side in arch[: len(arch) // 2 + 1], arch[len(arch) // 2 :]:
            tube(upright(side, -0.03), radius, STONE)
        ball(radius * 1.3, STONE, at=upright(arch, -0.03)[len(arch) // 2])
    ring(0.57, 0.03, STONE, at=(0, -0.01, ROSE[1]), rot=FORWARD)
    ring(0.215, 0.022, STONE, at=(0, 0.04, ROSE[1]), rot=FORWARD)
    for angle in around(8):
        with frame(at=(0, 0.04, ROSE[1])):
            rod(*upright([polar(0.22, angle), polar(0.56, angle)]), 0.016, STONE)
    box((WINDOW + 0.34, 0.3, 0.1), STONE, r=0.02, at=(0, -0.06, -0.1))
    with part("glass", blocks="none"):
        decal(WINDOW, _stained_glass(), glow=1.35, at=(0, 0.062, WINDOW_TOP / 2))
    # The lit picture stops no light, so it is these that colour the sunbeam.
    for x, z, radius, colour in _medallions():
        mesh(upright(circle(radius, (x, z)), 0.07), [[range(32)]], glass(colour, 1))
    spotlight((4.9, 8.0, 11.6), (0, 0, 1.6), "#ffb852", 80000, 15, 0.1, 0.07)


# Oak


def _books(width, z, height, seed, y):
    book_row(width / 1.4, height / 1.4, JEWELS, seed, at=(0, y, z), scale=1.4)


@prop
def shelving(width, levels, top, depth=STACK[1], bare=(), seed=0):
    """Open shelves with their back at y = 0, full of books but for the levels that are `bare`."""
    box((width - 0.02, 0.02, top), DARK_OAK, at=(0, -0.025, 0))
    box((width - 0.02, depth - 0.01, levels[0] - 0.03), OAK, at=(0, -depth / 2, 0))
    for side in -1, 1:
        box((0.07, depth, top), OAK, at=(side * (width / 2 - 0.036), -depth / 2, 0))
    for i, (z, above) in enumerate(zip(levels, [*levels[1:], top])):
        box((width - 0.1, depth - 0.02, 0.035), OAK, at=(0, -depth / 2, z - 0.035))
        if z not in bare:
            _books(width - 0.15, z, above - z - 0.06, seed * 10 + i, 0.145 - depth)


@prop
def stack(subject, lining=None, seed=0):
    """With a `lining` it has a tall, bare `niche`. The zone `upper` leaves out its foot."""
    w, d, h = STACK
    floor, skipped = SHELVES[3:5]
    levels = [z for z in SHELVES if not (lining and z == skipped)]
    shelving(w, levels, FRIEZE, bare=[floor] if lining else [], seed=seed)
    box((w - 0.004, d + 0.02, h - FRIEZE - 0.04), OAK, at=(0, -d / 2 - 0.01, FRIEZE))
    # Neighbours' tops overlap. They stand flush at the foot, where a step would leave a chink, and
    # differ by a hair at the top, so that no two faces there lie in one plane.
    box((w + 0.05, d + 0.07, 0.05 + seed * 0.001), OAK, r=0.015, at=(0, -d / 2 - 0.035, h - 0.05))
    decal(1, name_board(subject), at=(0, -d - 0.021, FRIEZE + 0.125))
    for side in -1, 1:
        with frame(at=(side * (w / 2 - 0.036), -d, 0)):
            cyl(0.026, FRIEZE, OAK)
            for z in 0.14, floor - 0.04, FRIEZE - 0.06:
                cyl(0.034, 0.04, GILT, r=0.012, at=(0, 0, z))
    zone((w, 0.01, h - 0.75), at=(0, -d, 0.75), name="upper")
    if lining:
        with part("niche", at=(0, -d / 2, floor)):
            box((w - 0.14, 0.01, 0.61), fabric(lining), at=(0, d / 2 - 0.042, 0))


@prop
def gallery(width, seed=0):
    """A railed walk with stacks of its own; its origin is under its floor, on the wall."""
    box((width, GALLERY, 0.14), OAK, at=(0, -GALLERY / 2, 0))
    box((width + 0.01, 0.02, 0.025), GILT, at=(0, -GALLERY, 0.055))
    bays = round(width / 0.26)
    pitch = width / bays
    arches = [pointed(pitch - 0.05, 0.45, (i + 0.5) * pitch - width / 2, 0.06) for i in range(bays)]
    with frame(at=(0, 0.05 - GALLERY, 0.14)):
        slab(rectangle(width, 0.7, (0, 0.35)), 0.035, DARK_OAK, arches)
        box((width, 0.09, 0.055), OAK, r=0.02, at=(0, 0, 0.7))
        for x in spread(round(width) + 1, 0.04 - width / 2, width / 2 - 0.04):
            box((0.085, 0.1, 0.82), OAK, at=(x, 0, 0))
            ball(0.05, GILT, at=(x, 0, 0.86))
    count = round(width)
    for i in range(count):
        at = ((i + 0.5) * width / count - width / 2, 0, 0.14)
        shelving(width / count, (0.1, 0.5, 0.9, 1.3, 1.7), 2.1, 0.3, seed=seed + i, at=at)
    box((width, 0.36, 0.12), OAK, at=(0, -0.18, 2.24))


@prop
def nook_curtain(width=0.72, height=2.75, closed=0.78):
    """Hangs across the gap beside a stack, leaving a `closed` share of it covered. Parts `drawn`,
    and `gathered`, which is hidden."""
    rod((-width / 2, 0, height), (width / 2, 0, height), 0.016, brass())
    for name, cover, waist in ("drawn", closed, 0), ("gathered", 0.24, 0.45):

        def point_at(u, v):
            pinch = 1 - waist * math.exp(-(((v - 0.68) / 0.3) ** 2))
            x = u * width * cover * pinch - width / 2
            return x, 0.035 * math.sin(u * 6 * math.tau + v), height - 0.02 - v * (height - 0.05)

        # Drawn back, the cloth casts no shadow: its shade would lie as a strip on the nook's back
        # wall, just where the ladder stood, and read as something left there.
        with part(name, hidden=name == "gathered", blocks="sky" if name == "gathered" else "all"):
            surface(point_at, matte(RUBY), (72, 20))
            if name == "gathered":
                _tieback(width * cover * (1 - waist) / 2, at=(-width / 2, 0, 0.92))


@prop
def _tieback(reach):
    """A tasselled cord, looped from the wall round cloth that is twice `reach` wide."""
    cord = [(reach + x * (reach + 0.01), y * 0.05, -x * 0.05) for x, y in circle(1)]
    tube(cord, 0.012, GILT, closed=True)
    tassel = [(0.035, 0), (0.018, 0.1), (0.028, 0.125), (0.006, 0.15), (0.006, 0.22)]
    lathe(tassel, GILT, at=(2 * reach - 0.04, -0.06, -0.26))


@prop
def pedestal(height=0.6):
    """A turned stand with a `top`."""
    stem = smooth([(0.06, 0.06), (0.085, 0.2), (0.04, height - 0.16), (0.07, height - 0.04)])
    lathe(stem, DARK_OAK)
    cyl(0.16, 0.06, DARK_OAK, r=0.015)
    with part("top", at=(0, 0, height)):
        cyl(0.17, 0.04, DARK_OAK, r=0.015, at=(0, 0, -0.04))


@prop
def ladder(colour):
    """2.75 long, on wheels, with hooks for a rail."""
    timber = wood(colour, 0.6, 0.05, 0.12)
    for x in -0.24, 0.24:
        box((0.06, 0.09, 2.66), timber, r=0.012, at=(x, 0, 0.06))
        cyl(0.06, 0.07, brass(), at=(x - 0.035, 0, 0.06), rot=SIDEWAYS)
        tube([(x, y, z) for y, z in arc(0.06, 180, -30, (0.07, 2.68))], 0.018, brass())
    for z in spread(8, 0.32, 2.52):
        box((0.46, 0.11, 0.055), timber, r=0.012, at=(0, 0, z))


@prop
def ladder_rail():
    end = STACK[0] / 2 - 0.1
    rod((-end, -0.08, 0), (end, -0.08, 0), 0.02, brass())
    for x in -end, end:
        rod((x, 0, 0), (x, -0.08, 0), 0.014, brass())
        ball(0.034, brass(), at=(x, -0.08, 0))


@prop
def window_seat(width=2.1):
    box((width, 0.42, 0.42), OAK, at=(0, -0.21, 0))
    box((width - 0.04, 0.42, 0.08), fabric(EMERALD), r=0.035, at=(0, -0.24, 0.42))
    for x in spread(4, -width * 3 / 8, width * 3 / 8):
        panel(width / 4 - 0.08, 0.28, OAK, at=(x, -0.42, 0.22))
