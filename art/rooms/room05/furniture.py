"""The bed, the commode, the easel, the paints and what stands about them."""

import math

from kit import *
from props.decor import jar, picture
from props.furniture import chest_of_drawers, cushion, table, wall_shelf
from props.locks import ANTIQUE, digit_lock
from props.plants import leaves

from . import clues
from .attic import spatter
from .palette import *
from .pictures import draw_sunflower, patchwork

BEECH = wood("#c98a45", 0.6)
WALNUT = wood("#7f4a28", 0.55)
LINEN = fabric("#f6f1e6")
MATTRESS = 0.62


# The bed


@prop
def bed():
    """1.05 x 1.95, its head at y = 0. Parts: pillow (opens), sheet (under it), gap."""
    with frame(at=(0, -0.03, 0)):
        _bed_end(1.08)
    with frame(at=(0, -1.95, 0)):
        _bed_end(0.86)
    for x in -0.5, 0.5:
        box((0.03, 1.92, 0.05), paint(NAVY, 0.35), at=(x, -0.99, 0.38))
    for y in spread(10, -0.15, -1.85):
        box((1, 0.09, 0.02), BEECH, at=(0, y, 0.4))
    box((1.02, 1.86, 0.2), LINEN, r=0.06, at=(0, -0.99, MATTRESS - 0.2))
    _bedding(printed(patchwork()), -1.9, -0.72, 0.02, 0.27)
    _bedding(LINEN, -0.84, -0.66, 0.034, 0.24)
    part("sheet", (0.14, -0.38, MATTRESS))
    shoved = slide(-0.14, 0.2, 0.14) @ swing(x=52)
    with part("pillow", (0.03, -0.36, MATTRESS + 0.12), opens=shoved):
        cushion(fabric(SUNFLOWER), at=(0, -0.25, -0.05), rot=(-78, 0, 0), scale=(2.05, 1.65, 1.35))
    zone((0.05, 1.6, 0.2), (0.54, -1.1, 0.14), name="gap")


def _bed_end(height):
    enamel = paint(NAVY, 0.35)
    for x in -0.5, 0.5:
        cyl(0.022, height, enamel, at=(x, 0, 0))
        ball(0.042, brass(), at=(x, 0, height + 0.03))
        for z in 0.02, 0.44, height - 0.02:
            ball((0.03, 0.03, 0.02), brass(), at=(x, 0, z))

    def arch(x):
        return height - 0.1 + 0.15 * math.cos(x * math.pi)

    tube([(x, 0, arch(x)) for x in spread(21, -0.5, 0.5)], 0.016, enamel)
    rod((-0.5, 0, 0.44), (0.5, 0, 0.44), 0.015, enamel)
    for x in spread(8, -0.5, 0.5)[1:-1]:
        rod((x, 0, 0.44), (x, 0, arch(x)), 0.009, enamel)
        ball(0.018, brass(), at=(x, 0, arch(x) - 0.14))


def _bedding(material, foot, head, proud, drop):
    """Cloth over the mattress, hanging `drop` down the open side."""
    top, side = MATTRESS + proud, 0.52 + proud
    section = [(x, top) for x in spread(33, -0.5, side - 0.07)][:-1]
    section += arc(0.07, 90, 0, (side - 0.07, top - 0.07), 4)
    section += [(side, z) for z in spread(6, top - 0.07, top - drop)][1:]

    def point_at(u, v):
        (x, z), y = section[round(u * (len(section) - 1))], foot + v * (head - foot)
        ripple = (top - z) * 0.07 * (1 + math.sin(y * 19))
        return x + ripple, y, z + 0.007 * math.sin(y * 11 + x * 8) + 0.004 * math.sin(x * 21)

    surface(point_at, material, (len(section) - 1, 48))


@prop
def slipper():
    felt = fabric(POPPY)
    ball((0.052, 0.13, 0.012), fabric(CREAM), at=(0, 0, 0.012))
    lathe(arc(1, 0, 90), felt, sweep=180, at=(0, 0, 0.012), rot=180, scale=(0.056, 0.14, 0.065))
    ball(0.02, fabric(CREAM), at=(0, -0.07, 0.078))


@prop
def canvas_roll(length=0.7):
    """Lies along x."""
    coil = [polar(0.012 + turn / 26000, turn) for turn in range(0, 1260, 20)]

    def point_at(u, v):
        y, z = coil[round(v * (len(coil) - 1))]
        return (u - 0.5) * length, y, z + 0.06

    surface(point_at, matte("#e9dab8"), (1, len(coil) - 1))
    ring(0.06, 0.004, matte(POPPY), at=(length * 0.25, 0, 0.06), rot=SIDEWAYS)


# The commode and the painting over it


@prop
def commode(code):
    """Parts: drawer1 and drawer2, each with its `linen` to lay things on, panel, digit_lock, and
    `solved` (hidden), the lock once more on the code, a hair in front so that it covers it."""
    chest = chest_of_drawers(
        (1.05, 0.5, 0.86),
        rows=2,
        material=paint(SUNFLOWER, 0.55),
        front=paint("#2b4fa8", 0.55),
        legs="turned",
        locked=(1,),
    )
    front = (0, -0.2626, 0.148)
    # Low on its drawer, so that it shows below the upper drawer pulled out.
    plaque = (0, -0.2626, 0.118)
    for drawer, colour in (chest.drawer1, "#c9dcf7"), (chest.drawer2, "#30509f"):
        with drawer:
            for x in -0.24, 0.24:
                for z in 0, 0.065, 0.13:
                    box((0.47, 0.42, 0.065), fabric(colour, 0.1), r=0.025, at=(x, 0, z))
            part("linen", (0, 0, 0.195))
    with chest.drawer1, frame(at=front):
        decal(0.98, _garland())
    with chest.drawer2, part("panel", plaque, scale=1.25):
        decal(0.3, clues.lock_plaque())
        style = ANTIQUE._replace(plate=paint(NAVY))
        digit_lock("000", style, at=(0.04, -0.0006, -0.027))
        digit_lock(code, style, at=(0.04, -0.0016, -0.027), name="solved", hidden=True)


def _garland():
    garland = Canvas(300, 96)
    garland.rect(4, 4, 292, 88, None, SUNFLOWER, 1.6, r=8)
    for side in -1, 1:
        with garland.at(150, 48, scale=(side, 1)):
            garland.path("M 22 0 C 50 -30 70 34 128 0", None, "#8fcf7f", 1.8)
            for x, y in (34, -14), (72, 14), (112, 14), (122, -6):
                garland.ellipse(x, y, 7, 3.2, "#8fcf7f")
            draw_sunflower(garland, 53, -2, 17)
    return garland


@prop
def hung_painting(canvas):
    """Hangs from its origin, and opens by swinging askew."""
    ball(0.016, brass(), at=(0, -0.02, 0))
    for x in -0.25, 0.25:
        rod((0, -0.015, 0), (x, -0.015, -0.14), 0.004, matte(UMBER))
    picture(canvas, 0.8, paint("#e0a030", 0.35), 0, 0.065, at=(0, -0.004, -0.46))


@prop
def ledge():
    """A shelf with a lip, which hides from afar whatever falls on it. Part: top."""
    wall_shelf(1.15, 0.26, paint("#2b4fa8", 0.6), paint(NAVY))
    box((1.15, 0.012, 0.05), paint("#2b4fa8", 0.6), at=(0, -0.266, -0.03))


@prop
def sunflowers():
    """A jug of them, 0.5 high."""
    glaze = gloss(CREAM)
    lathe(smooth([(0.05, 0), (0.08, 0.07), (0.07, 0.14), (0.045, 0.19), (0.058, 0.23)]), glaze)
    ring(0.078, 0.006, gloss(COBALT), at=(0, 0, 0.09))
    tube(upright(arc(0.055, -85, 110, (0.075, 0.135))), 0.009, glaze)
    for x, y, z in (-0.13, -0.04, 0.34), (0, 0, 0.44), (0.13, -0.03, 0.37), (0.01, -0.1, 0.3):
        tube(
            smooth([(0, 0, 0.15), (x * 0.4, y * 0.2 + 0.02, z * 0.8), (x, y, z)]),
            0.006,
            matte(LEAF),
        )
        leaves([(x * 0.3, 0, 0.23)], [(x * 8 + 0.1, -0.4, 0.1)], 0.13, matte(LEAF))
        with frame(at=(x, y - 0.01, z), rot=(65, 0, x * 200)):
            ball((0.036, 0.036, 0.014), matte(UMBER))
            for angle in around(17):
                petal = matte(SUNFLOWER, 0.15)
                ball((0.031, 0.011, 0.003), petal, at=polar(0.058, angle, 0), rot=(15, -8, angle))


# The easel


@prop
def stretched(canvas, width):
    """A painting without a frame, standing on its origin."""
    height = width * canvas.height / canvas.width
    box((width, 0.03, height), matte("#eadfc4"))
    decal(width - 0.006, canvas, at=(0, -0.015, height / 2))


@prop
def easel(canvas):
    """Parts: canvas (opens by sliding aside), rest (behind it), paint."""
    with frame(rot=(-7, 0, 0)):
        for side in -1, 1:
            box((0.055, 0.03, 1.9), WALNUT, at=(side * 0.38, 0, 0), rot=(0, side * -8.5, 0))
        box((0.06, 0.03, 1.68), WALNUT, at=(0, -0.02, 0.36))
        for z, width in (0.38, 0.72), (1.8, 0.32):
            box((width, 0.025, 0.06), WALNUT, at=(0, 0.012, z))
        box((0.92, 0.17, 0.035), WALNUT, at=(0, -0.1, 0.845))
        box((0.92, 0.015, 0.055), WALNUT, at=(0, -0.19, 0.843))
        spatter((0, -0.1, 0.88), (0.36, 0.04), 14, 0.014)
        part("rest", (0.22, -0.075, 0.88))
        stretched(canvas, 0.72, name="canvas", at=(0, -0.135, 0.88), opens=slide(x=-0.31))
    rod((0, 0.24, 1.78), (0, 0.75, 0), 0.022, WALNUT)
    with part("paint", (-0.06, -0.24, 0.66), rot=-6, scale=1.1):
        _palette()
        paint_pot(at=(0.1, -0.06, 0.012))
    box((0.06, 0.42, 0.03), WALNUT, at=(0, -0.15, 0.63))


def _palette():
    edge = [(-0.27, 0), (-0.18, 0.1), (0.1, 0.11), (0.24, 0.02), (0.2, -0.15), (0, -0.19)]
    outline = smooth(edge + [(-0.08, -0.11), (-0.2, -0.13)], closed=True)
    slab(outline, 0.012, wood("#eccb94"), at=(0, 0, 0.006), rot=FLAT)
    dabs = (-0.21, -0.04), (-0.15, -0.08), (-0.09, -0.04), (-0.01, -0.14)
    for i, (x, y) in enumerate(dabs):
        lump((0.026, 0.024, 0.012), gloss(PAINTS[3 - i]), seed=i, at=(x, y, 0.014))


@prop
def paint_pot():
    """Open, and brimming with blue."""
    wet = gloss("#1f5cf0")
    lathe([(0, 0), (0.075, 0), (0.088, 0.13), (0.082, 0.13), (0.08, 0.11)], gloss(CREAM))
    cyl(0.082, 0.004, wet, at=(0, 0, 0.12))
    ring(0.085, 0.006, wet, at=(0, 0, 0.13))
    for angle, run in (205, 0.05), (240, 0.1), (268, 0.04), (300, 0.08), (335, 0.05):
        end = polar(0.088 - run * 0.1, angle, 0.13 - run)
        rod(polar(0.086, angle, 0.13), end, [0.011, 0.007], wet)
        ball(0.009, wet, at=end)


# The table of paints


@prop
def paint_table(order):
    """Parts: paint_box, sketch_pad."""
    with table((1.25, 0.66, 0.7), paint("#2b4fa8", 0.6), wood("#dcae70", 0.7)).top:
        spatter((0, 0, 0), (0.42, 0.22), 45, 0.02, seed=4)
        paint_box(at=(-0.27, 0.04, 0), rot=4)
        sketch_pad(order, at=(0.34, -0.09, 0.001), rot=-5)
        for i, x in enumerate(spread(4, 0.16, 0.53)):
            jar(PAINTS[i + 2], 0.042, 0.11, PAINTS[i + 2], False, at=(x, 0.265, 0))
        for x, y, rot, colour in (-0.42, -0.23, 70, SUNFLOWER), (-0.1, -0.25, -60, LEAF):
            paint_tube(colour, at=(x, y, 0), rot=rot)


@prop
def paint_tube(colour):
    """Lies along y, 0.16 long, with its cap on."""

    def section(t, grow=0):
        wide, thick = 0.025 - 0.007 * t + grow, 0.002 + 0.016 * t**0.6 + grow
        return [
            (x * wide, t * 0.125 - 0.08, 0.018 * t**0.6 + 0.002 - z * thick) for x, z in circle(1)
        ]

    loft([section(t) for t in spread(9, 0, 1)], paint("#e4e6ea", 0.35))
    loft([section(t, 0.001) for t in spread(5, 0.3, 0.85)], paint(colour))
    cyl(0.011, 0.032, paint(colour), at=(0, 0.045, 0.02), rot=FLAT)


@prop
def paint_box():
    """Open and deep. Part: trough, which lies out of sight behind the front wall."""
    tray((0.58, 0.34, 0.13), WALNUT, 0.014, r=0.004)
    box((0.552, 0.19, 0.085), wood("#5a321c"), at=(0, 0.06, 0.012))
    box((0.552, 0.12, 0.02), fabric(NAVY), at=(0, -0.096, 0.012))
    box((0.06, 0.008, 0.04), brass(), at=(0, -0.172, 0.085))
    part("trough", (0, -0.085, 0.032))
    for i, x in enumerate(spread(9, -0.24, 0.24)):
        paint_tube(PAINTS[i % 7], at=(x, 0.06, 0.097), rot=i * 7 % 11 - 5)
    with frame(at=(0, 0.175, 0.13), rot=(-12, 0, 0)):
        box((0.58, 0.016, 0.24), WALNUT)
        decal(0.53, _colour_chart(), at=(0, -0.008, 0.12))


def _colour_chart():
    dice, chart = Random(6), Canvas(265, 100, CREAM)
    for _ in range(60):
        x, y = dice.uniform(18, 235), dice.uniform(18, 86)
        colour = [POPPY, "#f07f1f", SUNFLOWER, LEAF, COBALT, "#8a4fb5"][int((x - 18) / 36.2)]
        chart.line([(x, y), (x + 14, y - 7)], lighter(colour, dice.uniform(0, 0.3)), 13)
    return chart


@prop
def sketch_pad(order):
    """Parts: cover, which folds back out of sight, the `dry` sheet under it and the hidden
    `washed` one."""
    box((0.48, 0.32, 0.016), matte("#fffaf0"), r=0.002)
    for x in spread(18, -0.22, 0.22):
        ring(0.014, 0.0018, steel(), at=(x, 0.155, 0.014), rot=SIDEWAYS)
    for name, sheet in ("dry", clues.wax_sheet()), ("washed", clues.wax_sheet(order)):
        with part(name, (0, 0, 0.016), FLAT, hidden=name == "washed"):
            decal(0.476, sheet)
    with part("cover", (0, 0.16, 0.018), (-2, 0, 0)):
        box((0.47, 0.305, 0.003), matte(POPPY), at=(0, -0.155, 0))
        decal(0.455, clues.pad_cover(), at=(0, -0.155, 0.003), rot=FLAT)


@prop
def drying_line(length, sheets):
    """A slack string along x from its origin, with studies pegged to it."""

    def on_line(t):
        return t * length, 0, -0.4 * t * (1 - t)

    tube([on_line(t) for t in spread(17, 0, 1)], 0.004, matte(UMBER))
    for end in 0, length:
        rod((end, 0.04, 0), (end, -0.015, 0), 0.008, iron())
    for sheet, t in zip(sheets, spread(len(sheets) + 2, -0.08, 1.08)[1:]):
        with frame(at=on_line(t), rot=(0, (0.5 - t) * 26, 0)):
            box((0.26, 0.002, 0.2), matte("#fffaf0"), at=(0, 0, -0.205))
            decal(0.23, sheet, at=(0, -0.001, -0.108))
            box((0.014, 0.016, 0.055), BEECH, at=(0, 0, -0.03))
