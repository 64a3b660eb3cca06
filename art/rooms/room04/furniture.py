"""The lounge's furniture."""

import math

import numpy as np

from kit import *
from props.decor import book, book_row, book_stack, picture, teacup
from props.devices import telephone
from props.furniture import chest_of_drawers, cupboard, cushion, hinge
from props.keys import keyhole
from props.locks import Style, digit_lock, sliders
from props.plants import soil

from . import drawings
from .palette import *

LOCKS = Style(paint("#43306a", 0.7), paint("#f2c866", 0.4), CREAM, INK, corner=0.008)
BINDINGS = AUBERGINE, OCHRE, TEAL, "#d9c8a4", "#27406e", "#8a4a72"


def splayed_legs(width, depth, height, radius=0.03):
    """Tapering legs in brass shoes."""
    for x, y in rectangle(width, depth):
        foot = x + math.copysign(height * 0.16, x), y + math.copysign(height * 0.08, y), 0
        top = x, y, height + 0.005
        rod(foot, top, [radius * 0.45, radius], WALNUT)
        rod(foot, spread(6, foot, top)[1], [radius * 0.52, radius * 0.63], BRASS)


def channels(path, heights, width, material):
    """Upholstered ribs that stand along a level path and lean outwards."""
    for i, ((x, y), height) in enumerate(zip(path, heights)):
        (x0, y0), (x1, y1) = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
        heading = math.degrees(math.atan2(y1 - y0, x1 - x0))
        size = width, width * 0.95, height
        box(size, material, r=width * 0.42, taper=(1.08, 1), at=(x, y, 0), rot=(-7, 0, heading))


def _horseshoe(count, half_width, depth, squareness):
    """Evenly spaced points from a seat's left arm, round its back, to its right arm."""
    turns = np.array(arc(1, 180, 0, steps=200))
    curve = np.sign(turns) * abs(turns) ** squareness * (half_width, depth)
    lengths = np.cumsum([0, *np.linalg.norm(np.diff(curve, axis=0), axis=1)])
    return list(zip(*(np.interp(spread(count, 0, lengths[-1]), lengths, axis) for axis in curve.T)))


# The sofa's corner


@prop
def shell_sofa():
    """Parts: seat (0.46 up), pillow1, pillow2."""
    splayed_legs(1.8, 0.55, 0.17, 0.035)
    slab(rectangle(2.2, 0.84, r=0.2), 0.03, BRASS, at=(0, 0, 0.18), rot=FLAT)
    box((2.1, 0.8, 0.13), PLUM_VELVET, r=0.05, at=(0, -0.01, 0.19))
    with frame(at=(0, -0.3, 0.19)):
        heights = [0.46 + 0.24 * math.sin(t) for t in spread(21, 0, math.pi)]
        channels(_horseshoe(21, 1.06, 0.68, 0.42), heights, 0.17, PLUM_VELVET)
    with part("seat", (0, -0.06, 0.46)):
        for x in -0.495, 0.495:
            box((0.99, 0.76, 0.16), PLUM_VELVET, r=0.06, at=(x, 0, -0.16))
    for name, side, cover in ("pillow1", -1, velvet(TEAL, "#7fd8cc")), ("pillow2", 1, OCHRE_VELVET):
        at = side * 0.62, -0.14, 0.46
        with cushion(cover, 0.52, name=name, at=at, rot=(-38, 0, -side * 16)):
            ball((0.025, 0.012, 0.025), BRASS, at=(0, -0.088, 0.25))


@prop
def coffee_table():
    """A kidney of black marble. Parts: top, ashtray."""
    kidney = [(-0.68, 0), (-0.45, -0.28), (0.1, -0.3), (0.6, -0.22), (0.66, 0.12), (0.35, 0.26)]
    outline = smooth(kidney + [(-0.05, 0.18), (-0.45, 0.26)], 8, closed=True)
    splayed_legs(0.85, 0.26, 0.33)
    slab(outline, 0.035, BLACK_MARBLE, at=(0, 0, 0.3425), rot=FLAT)
    tube(level(outline, 0.342), 0.014, BRASS, closed=True)
    with part("top", (0, 0, 0.36)):
        ashtray(scale=1.25, at=(0.03, -0.06, 0))
        martini(at=(0.46, 0.02, 0))


@prop
def ashtray():
    dish = [(0, 0), (0.09, 0), (0.13, 0.025), (0.135, 0.042), (0.115, 0.04), (0.085, 0.014)]
    lathe(smooth(dish + [(0, 0.01)], 4), gloss("#2fb5ae"), flutes=6, depth=0.1)
    dice, ash = Random(1), mottle("#c9c5bd", "#6f6b66", 200)
    for seed in range(7):
        at = dice.uniform(-0.04, 0.02), dice.uniform(-0.04, 0.02), 0.013
        lump((0.012, 0.01, 0.005), ash, 0.4, seed=seed, at=at)
    with frame(at=(-0.01, -0.01, 0.028), rot=(0, 78, 14)):
        cyl(0.012, 0.022, ash)
        leaf = [(0.0125, 0.02), (0.014, 0.06), (0.0135, 0.15), (0.009, 0.175), (0, 0.182)]
        lathe(smooth(leaf), mottle("#8a4f26", "#5e3216", 90))
        cyl(0.0146, 0.026, BRASS, r=0.001, at=(0, 0, 0.11))
        cyl(0.015, 0.014, gloss(CORAL), r=0.001, at=(0, 0, 0.116))


@prop
def martini():
    crystal = glass("#eef6ff", 0.55)
    lathe([(0.04, 0), (0.005, 0.008), (0.004, 0.1), (0.062, 0.175)], crystal)
    ring(0.062, 0.0018, BRASS, at=(0, 0, 0.175))
    ball((0.013, 0.013, 0.016), gloss("#8aa52a"), at=(0.005, 0, 0.135))
    rod((-0.006, 0, 0.118), (0.056, 0, 0.205), 0.0015, BRASS)


# The desk


@prop
def executive_desk():
    """Parts: top, lamp, phone, salver, whose rim hides what lies in it from across the room."""
    splayed_legs(1.5, 0.52, 0.46, 0.04)
    box((1.76, 0.7, 0.27), WALNUT, r=0.04, at=(0, 0, 0.45))
    for x in spread(41, -0.8, 0.8):
        cyl(0.018, 0.22, WALNUT, sides=10, at=(x, -0.348, 0.475))
    slab(rectangle(1.92, 0.84, r=0.16), 0.016, BRASS, at=(0, 0, 0.724), rot=FLAT)
    slab(rectangle(1.9, 0.82, r=0.15), 0.03, wood("#9c6238"), at=(0, 0, 0.745), rot=FLAT)
    with part("top", (0, 0, 0.76)):
        box((0.66, 0.26, 0.006), leather("#2c2030"), at=(0, 0.25, 0))
        rod((-0.1, 0.22, 0.014), (0.08, 0.27, 0.014), [0.003, 0.008, 0.008, 0.007], BRASS)
        with part("lamp", (-0.62, 0.08, 0)):
            _mushroom_lamp()
            _memo_card("Lemon ink", "shows over", "a flame.", at=(-0.16, -0.22, 0), rot=8)
            _lemon(at=(0.08, -0.19, 0), rot=30)
        with part("phone", (0.56, 0.1, 0)):
            telephone(CORAL, rot=-6, scale=1.4)
            _memo_card(
                "Sir, I buried", "your drawer key", "in the pot.", at=(0.23, -0.25, 0), rot=-10
            )
        with part("salver", (0, -0.13, 0.014)):
            tray((0.62, 0.4, 0.062), paint(TEAL, 0.5), 0.012, r=0.07, at=(0, 0, -0.014))
            tube(level(rectangle(0.61, 0.39, r=0.07), 0.048), 0.007, BRASS, closed=True)
            teacup(CREAM, OCHRE, "#3a2010", at=(0.18, 0.085, 0), scale=1.3)


def _memo_card(*lines, **place):
    with frame(**place):
        box((0.25, 0.175, 0.004), BRASS, at=(0, 0.067, 0.056), rot=(40, 0, 0))
        rod((0, 0.11, 0.09), (0, 0.14, 0), 0.004, BRASS)
        decal(0.238, drawings.memo(*lines), at=(0, 0.0644, 0.0591), rot=(-50, 0, 0))


def _lemon(**place):
    peel = smooth([(0, -0.06), (0.009, -0.051), (0.031, -0.03), (0.037, 0), (0.028, 0.034)])
    with frame(**place):
        lathe(peel + [(0.008, 0.052), (0, 0.056)], paint("#ffd92e"), at=(0, 0, 0.037), rot=SIDEWAYS)


def _mushroom_lamp():
    lathe(rounded([(0, 0), (0.085, 0), (0.085, 0.17), (0.01, 0.33)], 0.012, closed=False), BRASS)
    opal = Canvas(10, 40, gradient((0, 0), (0, 40), "#e8862c", "#ffbe62", "#ffecc0"), scale=4)
    with part("shade", (0, 0, 0.3), blocks="none"):
        surface(
            lambda u, v: polar(0.2 * math.cos(v * 1.57), 360 * u, 0.18 * math.sin(v * 1.57)),
            printed(opal, 1.1),
            (48, 12),
        )
        ring(0.2, 0.005, BRASS)
    lamp((0.02, -0.06, 0.42), LAMPLIGHT, 14, 0.06)


@prop
def swivel_chair():
    lathe(smooth([(0.3, 0), (0.26, 0.02), (0.06, 0.07), (0.03, 0.2), (0.08, 0.38)]), BRASS)
    cyl(0.32, 0.15, OCHRE_VELVET, r=0.06, at=(0, 0, 0.37))
    with frame(at=(0, -0.08, 0.38)):
        heights = [0.36 + 0.48 * math.sin(t) ** 1.5 for t in spread(11, 0.01, 3.13)]
        channels(_horseshoe(11, 0.31, 0.38, 0.9), heights, 0.135, OCHRE_VELVET)


# Along the wall


@prop
def display_case(code):
    """Glazed doors over two drawers. Parts: door1, door2, ledger, drawer1, drawer2, digit_lock,
    `solved` (hidden: the lock with its wheels on the code) and a `tray` in each drawer."""
    splayed_legs(1.1, 0.3, 0.43, 0.036)
    look = {"material": WALNUT, "pulls": "knob", "fittings": BRASS}
    ochre = paint(OCHRE, 0.55)
    chest = chest_of_drawers(
        (1.4, 0.52, 0.38), 1, 2, front=ochre, legs=None, at=(0, 0, 0.43), **look
    )
    for drawer in chest.drawer1, chest.drawer2:
        with drawer, part("tray", (0, -0.03, 0.16)):
            box((0.63, 0.42, 0.16), fabric("#16696e"), at=(0, 0.015, -0.16))
    with chest.drawer1, part("dials", (0, -0.273, 0.113)):
        digit_lock("0000", LOCKS, at=(0, 0, -0.04), scale=1.2)
        # A hair in front, so that it covers the wheels as they start.
        digit_lock(code, LOCKS, at=(0, -0.0016, -0.04), scale=1.2, name="solved", hidden=True)
        slab(circle(0.042), 0.006, paint(INK), at=(0, 0, 0.08))
        decal(0.064, drawings.flame(), at=(0, -0.003, 0.082))
    with chest.drawer2:
        slab(circle(0.085), 0.006, paint(AUBERGINE), at=(0, -0.273, 0.113))
        keyhole(0.13, paint("#dfe4ea", 0.35), at=(0, -0.277, 0.113))
    # Long bars on the doors, where knobs would read as a fixed front behind the glass.
    doors = {**look, "pulls": "bar"}
    case = cupboard((1.4, 0.4, 1.14), 2, 2, "glazed", hung=True, at=(0, 0.26, 0.81), **doors)
    # Each pane's streaks, just in front of the glass inside its frame.
    wide, tall = 0.571, 0.982
    for door, side in (case.door1, 1), (case.door2, -1):
        with door, part("glare", blocks="none"):
            decal(wide, drawings.glare(wide, tall), at=(side * 0.3475, 0.0095, 0))
    with case.shelf1:
        book_row(0.6, 0.36, BINDINGS, 1, at=(-0.36, 0, 0))
        book_row(0.36, 0.32, BINDINGS, 4, at=(0.48, 0, 0))
        bud_vase(CREAM, 0.36, at=(0.12, 0, 0))
    with case.shelf2:
        book_row(0.24, 0.32, BINDINGS, 2, at=(-0.54, 0, 0))
        book_row(0.26, 0.33, BINDINGS, 7, at=(0.53, 0, 0))
        _book_on_stand()
    with case.top:
        bud_vase(TEAL, 0.46, at=(-0.42, 0, 0))
        bud_vase(OCHRE, 0.3, at=(-0.2, -0.04, 0))
        book_stack(3, BINDINGS, at=(0.35, 0, 0), scale=1.4)


def _book_on_stand():
    with frame(at=(0, -0.1, 0.03), rot=(66, 0, 0)):
        box((0.7, 0.44, 0.012), leather("#2c2030"), at=(0, 0.21, -0.012))
        box((0.7, 0.012, 0.07), BRASS, at=(0, -0.012, -0.012))
        cover, page = drawings.book_cover(), drawings.book_page()
        with book("#b8322a", (0.32, 0.42, 0.05), cover, page, name="ledger", at=(0.16, 0.21, 0)):
            part("leaf", (0, 0, 0.047))


@prop
def bud_vase(colour, height):
    belly = [(0, 0), (0.13, 0.01), (0.24, 0.25), (0.13, 0.55), (0.05, 0.75), (0.07, 1)]
    lathe(smooth(belly), gloss(colour), 40, scale=height)


@prop
def water_cooler():
    """Parts: tap, lever (opens), stream (hidden)."""
    enamel, silver = gloss(CREAM), paint("#dfe4ea", 0.3)
    box((0.4, 0.36, 0.05), paint(INK), r=0.02)
    box((0.44, 0.4, 0.56), enamel, r=0.05, at=(0, 0, 0.04))
    for z in spread(7, 0.16, 0.46):
        box((0.28, 0.012, 0.014), BRASS, at=(0, -0.2, z))
    box((0.42, 0.17, 0.5), paint("#2a9a9c"), r=0.03, at=(0, 0.105, 0.55))
    box((0.44, 0.4, 0.15), enamel, r=0.05, at=(0, 0, 0.98))
    slab(rectangle(0.448, 0.408, r=0.06), 0.02, BRASS, at=(0, 0, 1.055), rot=FLAT)
    tray((0.32, 0.2, 0.03), silver, 0.008, r=0.04, at=(0, -0.085, 0.6))
    for x in spread(11, -0.13, 0.13):
        rod((x, -0.178, 0.624), (x, 0.008, 0.624), 0.004, silver)
    # A tap large enough, its lever bright enough, to be seen from across the room for what it is.
    with part("tap", (0, 0.02, 0.87), scale=1.45):
        cyl(0.045, 0.012, silver, rot=FORWARD)
        spout = rounded([(0, 0, 0), (0, -0.13, 0), (0, -0.13, -0.06)], 0.04, closed=False)
        tube(spout, 0.02, silver, sides=16)
        cyl(0.024, 0.035, silver, at=(0, -0.11, 0))
        with part("lever", (0, -0.11, 0.045), opens=swing(z=-55)):
            box((0.14, 0.034, 0.028), gloss(CORAL), r=0.013, at=(0.035, 0, -0.012))
    with part("stream", (0, -0.168, 0.625), hidden=True, blocks="none"):
        water, dice = glow("#a5e2ff", 0.95), Random(2)
        fall = [(0.002 * math.sin(z * 90), 0, z) for z in spread(20, 0, 0.18)]
        tube(fall, [0.02, 0.011, 0.013, 0.016], water)
        tube(fall, 0.003, glow("#ffffff", 1.2), at=(-0.004, -0.015, 0))
        lump((0.06, 0.045, 0.012), water, 0.4, 3)
        for angle in around(16):
            at = polar(dice.uniform(0.04, 0.09), angle, dice.uniform(0.015, 0.07))
            ball(dice.uniform(0.003, 0.006), water, at=at)
    _carboy()


def _carboy():
    ribs = [(0.18 + 0.01 * (i % 2), 0.13 + i * 0.045) for i in range(7)]
    profile = smooth([(0.055, 0), (0.065, 0.04), (0.15, 0.08), *ribs, (0.14, 0.46), (0, 0.47)], 4)
    with frame(at=(0, 0, 1.125)):
        cyl(0.1, 0.025, BRASS)
        lathe(profile, glass("#7fd0ff", 0.6))
        cyl(0.168, 0.24, gloss("#2fa0f0"), r=0.03, at=(0, 0, 0.1))
        cyl(0.05, 0.08, gloss("#2fa0f0"), top=0.14, at=(0, 0, 0.03))


@prop
def cheese_plant():
    """Parts: bed (origin on the soil), its `mound`, and the hidden `hole` dug in it."""
    for angle in around(3, 90):
        rod(polar(0.3, angle, 0), polar(0.2, angle, 0.48), [0.012, 0.024], WALNUT)
    bowl = [(0, 0.3), (0.17, 0.34), (0.28, 0.5), (0.326, 0.765), (0.315, 0.77), (0.3, 0.68)]
    lathe(smooth(bowl), gloss(CREAM), flutes=28, depth=0.025)
    ring(0.319, 0.021, BRASS, at=(0, 0, 0.782))
    dice = Random(6)
    with part("bed", (0, 0, 0.71)):
        cyl(0.3, 0.02, soil("#4d3523"), at=(0, 0, -0.02))
        with part("mound", (0, -0.07, 0)):
            lump((0.16, 0.12, 0.045), soil("#a06f42"), 0.3, 3)
            ring(0.045, 0.009, paint("#dfe4ea", 0.35), at=(0.02, -0.05, 0.03), rot=(65, 0, 15))
            _crumbs(dice, 0.17)
        with part("hole", (0, -0.06, 0), hidden=True):
            ball((0.19, 0.12, 0.004), matte("#1c120b"))
            _crumbs(dice, 0.2)
    for i, t in enumerate(spread(15, 0, 1)):
        heading, reach = i * 137.5 + 150, 0.4 - 0.3 * t
        root, top = polar(0.055, heading), 0.5 + 0.85 * t + dice.uniform(-0.04, 0.04)
        with frame(at=(root[0], 0.16 + root[1], 0.7), rot=heading):
            stalk = smooth([(0, 0, 0), (0, -reach * 0.25, top * 0.6), (0, -reach, top)])
            tube(stalk, [0.011, 0.005], matte("#6aa444"), sides=6)
            _split_leaf(at=stalk[-1], rot=(42 - 20 * t, dice.uniform(-20, 20), 0), scale=0.36)


def _crumbs(dice, radius):
    for seed, angle in enumerate(around(34)):
        x, y = polar(radius * dice.uniform(0.95, 1.15), angle)
        lump(dice.uniform(0.008, 0.022), soil("#a06f42"), 0.4, seed=seed, at=(x, y * 0.7, 0.005))


def _split_leaf(**place):
    """Lies level, with its stalk at the origin and its tip towards the viewer."""

    def point_at(u, v):
        angle = (u - 0.5) * math.tau
        heart = 0.36 + 0.5 * math.exp(-abs(angle) * 1.1) + 0.1 * math.cos(angle / 2)
        heart *= min(1, (math.pi - abs(angle)) * 1.6 + 0.1)
        slit = round(abs(u - 0.5) * 120) in (5, 12, 20, 29, 39)
        x, y = polar(heart * v * (0.4 if slit else 1), math.degrees(angle) - 90)
        return x, y, 0.2 * abs(x) - 0.5 * x * x - 0.25 * y * y

    with frame(**place):
        surface(point_at, mottle("#37994e", "#217040", 3, 0.4, 0.3), (120, 6))
        tube([point_at(0.5, v) for v in spread(6, 0, 0.95)], [0.014, 0.004], matte("#9ccf6a"))


@prop
def marble_pier(height, start):
    """It has a safe in it. Parts: painting and door (both open), panel, ledge, and a
    `sliders` on each stop of `start`."""
    with frame(at=(0, -0.17, 1.72)):
        face = rectangle(1.3, height, (0, height / 2 - 1.72))
        slab(face, 0.34, BLACK_MARBLE, [rectangle(0.68, 0.48)])
    for x in -0.65, 0.65:
        box((0.024, 0.024, height), BRASS, at=(x, -0.336, 0))
    box((1.32, 0.36, 0.1), BRASS, at=(0, -0.18, 0))
    with frame(at=(0, -0.34, 1.72)):
        _safe(start)
        with part("painting", (-0.54, -0.06, 0), rot=-14, opens=swing(z=-99)):
            picture(drawings.abstract(), 0.96, BRASS, 0.012, 0.04, at=(0.54, 0, 0))
            slab(rectangle(1.03, 1.14), 0.008, WALNUT, at=(0.54, 0.005, 0))
            # Ajar on its hinges, with a knob on its free side: it opens like a door.
            rod((1.052, -0.03, 0), (1.052, -0.07, 0), 0.008, BRASS)
            ball(0.03, gloss(AUBERGINE), at=(1.052, -0.09, 0))
        for z in -0.38, 0.38:
            hinge(0.17, BRASS, at=(-0.55, -0.06, z))
            box((0.03, 0.06, 0.1), BRASS, at=(-0.55, -0.025, z - 0.05))


def _safe(start):
    slab(rectangle(0.78, 0.58, r=0.03), 0.016, BRASS, [rectangle(0.66, 0.46)])
    tray((0.67, 0.47, 0.3), fabric("#1c7f84"), 0.012, r=0.002, at=(0, 0.305, 0), rot=FORWARD)
    with part("ledge", (0, 0.13, -0.222)):
        box((0.44, 0.16, 0.05), PLUM_VELVET, r=0.022, at=(0, -0.03, 0))
    # Square to the wall when open, so that it stays clear of the exit door's frame beside it.
    with part("door", (0.33, -0.012, 0), opens=swing(z=90)):
        slab(rectangle(0.54, 0.36, r=0.02), 0.024, paint("#8d93a3", 0.4), at=(-0.33, 0.04, 0))
        for z in -0.12, 0, 0.12:
            rod((-0.645, 0.056, z), (-0.15, 0.056, z), 0.014, BRASS)
        for z in -0.14, 0.14:
            hinge(0.1, BRASS, at=(0.006, 0, z))
        with part("panel", (-0.33, 0, 0)):
            slab(rectangle(0.655, 0.455, r=0.012), 0.03, paint("#23212e", 0.6), at=(0, 0.015, 0))
            with frame(rot=FORWARD):
                cyl(0.024, 0.04, BRASS)
                ring(0.075, 0.008, BRASS, at=(0, 0, 0.028))
                for angle in around(6):
                    rod((0, 0, 0.028), polar(0.1, angle, 0.028), 0.006, BRASS)
                    ball(0.011, BRASS, at=polar(0.1, angle, 0.028))
            for i, stop in enumerate(start):
                row, column = divmod(i, 2)
                name, colour = f"boxbtn{row + 1}" + "b" * column, drawings.ROW_COLOURS[row]
                at = (column - 0.5) * 0.4, 0, (1 - row) * 0.146
                _push_slider(name, stop, colour, at)


def _push_slider(name, stop, colour, at):
    """A slider with a push button for a knob."""
    stretch = 1.5
    slider = sliders([stop], 3, 0.036, LOCKS, [colour], [name], at=at, scale=(stretch, 1, 1))
    knob = slider.objects[name]
    for grip in knob.part, knob.stand_in:
        with grip, frame(at=(0, -0.004, 0), scale=(1 / stretch, 1, 1)):
            cyl(0.0255, 0.004, paint(CREAM, 0.35), rot=FORWARD)
            cyl(0.022, 0.008, paint(colour, 0.3), rot=FORWARD)
            decal(0.036, drawings.up_arrow(), at=(0, -0.008, 0))
    # As wide as the plate, and as high as it can be without covering the next row's knob.
    with frame(at=at):
        knob.tap = zone((0.14, 0.001, 0.096), at=(0, -0.008, -0.048))
