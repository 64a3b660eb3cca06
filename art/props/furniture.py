"""Furniture. Sizes are (width, depth, height), and each piece is centred on its origin.

Whatever things are put on or in (`top`, `shelf1`, `drawer1`, `inside`, `seat`) has its origin on
that surface, so `with desk.drawer2: old_key(rot=FLAT, at=(0, 0, 0.005))` lays a key in a drawer.
Drawers, doors and shelves are numbered from the left and from the top.
"""

from kit import *
from props.keys import keyhole

BOARD = 0.022
CORNERS = (-1, -1), (1, -1), (1, 1), (-1, 1)
OAK, BIRCH, FELT = "#b07a45", "#dcb983", "#2f5d55"


# Fittings


def pull(style, material):
    """A "knob", "bar", "cup" or "bail" handle on a face at y = 0."""
    if style == "knob":
        stem = [(0.017, 0), (0.008, 0.006), (0.008, 0.015), (0.019, 0.024), (0.015, 0.034)]
        lathe(smooth(stem + [(0, 0.037)], 3), material, rot=FORWARD)
    elif style == "cup":
        dome = arc(0.026, 0, 90, steps=6)
        lathe(dome, material, sweep=180, rot=180, scale=(1.7, 1, 1.1), at=(0, 0, -0.012))
        box((0.105, 0.004, 0.008), material, at=(0, -0.001, -0.014))
    else:
        reach = (-0.032, 0) if style == "bar" else (-0.02, -0.03)
        path = [(-0.05, 0, 0), (-0.05, *reach), (0.05, *reach), (0.05, 0, 0)]
        tube(rounded(path, 0.018, closed=False), 0.0055, material)
        for x in -0.05, 0.05:
            ball((0.012, 0.006, 0.012), material, at=(x, 0, 0))


def hinge(height, material, **place):
    """The knuckle of a hinge, centred on `at`."""
    with frame(**place):
        for z in -0.5, -0.16, 0.18:
            cyl(height * 0.11, height * 0.32, material, at=(0, 0, z * height))


def leg(height, material, style="tapered", radius=0.028, **place):
    """A "turned", "tapered", "square" or "tube" leg."""
    with frame(**place):
        if style == "turned":
            swell = [(0.5, 0), (0.75, 0.04), (0.5, 0.1), (0.8, 0.35), (1.1, 0.6), (0.6, 0.68)]
            swell += [(1.05, 0.72), (0.6, 0.76), (0.9, 0.8)]
            lathe([(r * radius, z * height) for r, z in smooth(swell, 4)], material)
            box((radius * 2, radius * 2, height * 0.21), material, at=(0, 0, height * 0.79))
        elif style == "tapered":
            cyl(radius * 0.55, height, material, top=radius)
        elif style == "square":
            box((radius * 2, radius * 2, height), material)
        else:
            cyl(radius * 0.6, height, material)
            cyl(radius * 0.75, 0.02, matte("#22242a"), at=(0, 0, -0.001))


def _legs(width, depth, height, material, style, radius=0.028):
    for x, y in CORNERS:
        leg(height, material, style, radius, at=(x * width / 2, y * depth / 2, 0))


def _ledge(name, size, material, at, r=None):
    """A board whose upper face is the origin of a part."""
    with part(name, at):
        box(size, material, r, at=(0, 0, -size[2]))


def _carcass(size, base, material):
    """Sides, back and top, from `base` up."""
    w, d, h = size
    tall = h - base - 0.03
    for side in -1, 1:
        box((BOARD, d, tall), material, at=(side * (w - BOARD) / 2, 0, base))
    # A pale back keeps the inside from being lost in shadow.
    box((w - 2 * BOARD, 0.01, tall), wood(BIRCH), at=(0, d / 2 - 0.006, base))


def _top(size, material):
    w, d, h = size
    _ledge("top", (w + 0.05, d + 0.03, 0.03), material, (0, -0.015, h), r=0.011)


def _base(size, height, material, legs):
    w, d, _ = size
    box((w + 0.024, d + 0.012, 0.03), material, r=0.01, at=(0, -0.006, height - 0.03))
    if legs:
        _legs(w - 0.08, d - 0.08, height - 0.03, material, legs, 0.03)
    else:
        box((w - 0.02, d - 0.03, height - 0.03), material, at=(0, 0.01, 0))


def _shelves(size, base, count, material):
    """`count` levels, the last of which is the floor."""
    w, d, h = size
    for i, z in enumerate(spread(count + 1, h - 0.01, base + BOARD)[1:], 1):
        _ledge(f"shelf{i}", (w - 2 * BOARD, d - 0.04, BOARD), material, (0, 0.009, z))


def panel(width, height, material, **place):
    """A raised field in a bead, centred on `at`, on a face at y = 0."""
    with frame(**place):
        bead = [rectangle(width - 0.028, height - 0.028)]
        slab(rectangle(width, height), 0.018, material, holes=bead, r=0.005)
        field = width - 0.06, height - 0.06
        taper = [1 - 0.03 / side for side in field]
        box((*field, 0.008), material, r=0.001, taper=taper, rot=FORWARD)


# Drawers


def _drawer(name, size, at, material, pulls, fittings, lining, locked):
    """`at` is the middle of its front's lower edge."""
    w, d, h = size
    x, y, z = at
    ahead = d * 0.52
    with part(name, (x, y + ahead, z + 0.022), opens=slide(y=-d * 0.86)):
        body = (w - 0.03, d, h - 0.03)
        tray(body, wood(BIRCH), 0.011, r=0.002, at=(0, d / 2 - ahead, -0.013))
        box((w - 0.05, d - 0.02, 0.004), fabric(lining), at=(0, d / 2 - ahead, -0.004))
        with frame(at=(0, -ahead - 0.018, h / 2 - 0.022)):
            slab(rectangle(w - 0.008, h - 0.008), 0.02, material, r=0.006, at=(0, 0.01, 0))
            if locked:
                keyhole(min(0.075, h * 0.62), fittings)
            for share in (-0.3, 0.3) if locked or w > 0.62 else (0,):
                with frame(at=(share * w, 0, 0)):
                    pull(pulls, fittings)


def _drawer_bank(size, base, grid, material, front, locked, first=1, **look):
    w, d, h = size
    columns, rows = grid
    across, up = (w - BOARD) / columns, (h - base - 0.03) / rows
    _carcass(size, base, material)
    for row in range(rows):
        z = h - 0.03 - (row + 1) * up
        box((w - 2 * BOARD, d - 0.02, 0.008), material, at=(0, -0.006, z))
        for column in range(columns):
            number = first + row * columns + column
            at = ((column - (columns - 1) / 2) * across, -d / 2, z)
            room = (across, d - 0.03, up)
            _drawer(f"drawer{number}", room, at, front or material, locked=number in locked, **look)


@prop
def chest_of_drawers(
    size=(0.9, 0.46, 0.9),
    rows=3,
    columns=1,
    material=None,
    front=None,
    pulls="knob",
    fittings=None,
    lining=FELT,
    locked=(),
    legs="tapered",
):
    """Parts `top`, `drawer1`.. (open). `locked` numbers get keyholes; `legs=None` is a plinth."""
    material = material or wood(OAK)
    look = {"pulls": pulls, "fittings": fittings or brass(), "lining": lining}
    base = 0.15 if legs else 0.08
    _base(size, base, material, legs)
    _drawer_bank(size, base, (columns, rows), material, front, locked, **look)
    _top(size, material)


@prop
def desk(
    size=(1.5, 0.68, 0.76),
    left=3,
    right=3,
    material=None,
    front=None,
    top=None,
    pulls="cup",
    fittings=None,
    lining=FELT,
    locked=(),
    legs="tapered",
):
    """`left` and `right` count 0 to 3 drawers. Parts `top`, `drawer1`.. (down the left first)."""
    w, d, h = size
    material = material or wood(OAK)
    look = {"pulls": pulls, "fittings": fittings or brass(), "lining": lining}
    pedestal = (0.42, d - 0.05, h)
    for side, rows, first in (-1, left, 1), (1, right, left + 1):
        base = h - 0.03 - rows * (h - 0.16) / 3
        with frame(at=(side * (w / 2 - 0.24), 0, 0)):
            if rows:
                _drawer_bank(pedestal, base, (1, rows), material, front, locked, first, **look)
            if rows == 3:
                _base(pedestal, base, material, legs)
            else:
                for y in -1, 1:
                    leg(base, material, legs or "square", at=(side * 0.17, y * (d / 2 - 0.07), 0))
    box((w - 0.14, 0.018, 0.2), material, at=(0, d / 2 - 0.016, h - 0.23))
    _ledge("top", (w, d + 0.02, 0.032), top or material, (0, 0, h), r=0.012)


# Cupboards and shelves


def _door_face(w, h, style, material):
    """Centred on the origin, with its face at y = -0.01."""
    stile = min(0.06, w * 0.17)
    light = w - 2 * stile, h - 2 * stile
    holes = [rectangle(*light)] if style in ("louvred", "glazed") else []
    slab(rectangle(w, h), 0.02, material, holes=holes, r=0.004)
    if style == "panelled":
        count = 2 if h > 1.1 else 1
        step = (h - stile) / count
        for i in range(count):
            panel(light[0], step - stile, material, at=(0, -0.01, (i - (count - 1) / 2) * step))
    elif style == "louvred":
        slab(rectangle(w - stile, h - stile), 0.002, material, at=(0, 0.007, 0))
        for z in spread(int(light[1] / 0.04), -light[1] / 2, light[1] / 2 - 0.035):
            box((light[0], 0.005, 0.038), material, at=(0, -0.012, z), rot=(-25, 0, 0))
    elif style == "glazed":
        with part("pane", blocks="none"):
            mesh(upright(rectangle(w - stile, h - stile)), [[range(4)]], glass(clarity=1))


def _doors(size, base, count, style, material, pulls, fittings, locked):
    w, d, h = size
    wide, tall = (w - 0.01) / count, h - base - 0.038
    for number, side in enumerate((-1, 1)[:count], 1):
        pivot = (side * (w / 2 - 0.005), -d / 2 - 0.02, base + 0.004 + tall / 2)
        with part(f"door{number}", pivot, opens=swing(z=side * 112)):
            with frame(at=(-side * wide / 2, 0.01, 0)):
                _door_face(wide - 0.004, tall, style, material)
            for z in -0.36, 0.36:
                hinge(0.055, fittings, at=(0, 0, z * tall))
            edge = -side * (wide - 0.034)
            if pulls:
                with frame(at=(edge, 0, 0.06 if locked else 0), rot=(0, 90 * (pulls == "bar"), 0)):
                    pull(pulls, fittings)
            if locked and number == count:
                keyhole(0.08, fittings, at=(edge, -0.003, -0.06))


@prop
def cupboard(
    size=(0.9, 0.42, 0.95),
    doors=2,
    shelves=2,
    style="panelled",
    material=None,
    front=None,
    pulls="knob",
    fittings=None,
    locked=False,
    legs="tapered",
    hung=False,
):
    """Or a wardrobe; if `hung`, a wall cabinet with its back at y = 0. Parts `top`, `door1`,
    `door2` (open), `shelf1`.. (the last is its floor). `style`: "panelled", "flat", "louvred",
    "glazed". `pulls` is a style of `pull`, or None for doors that bring handles of their own."""
    material = material or wood(OAK)
    base = 0 if hung else 0.15 if legs else 0.08
    with frame(at=(0, -size[1] / 2 * hung, 0)):
        if not hung:
            _base(size, base, material, legs)
        _carcass(size, base, material)
        _shelves(size, base, shelves, material)
        _top(size, material)
        _doors(size, base, doors, style, front or material, pulls, fittings or brass(), locked)


@prop
def bookcase(size=(0.95, 0.32, 1.9), shelves=5, material=None):
    """Empty, with evenly spaced shelves. Parts `top`, `shelf1`.. (the last is its floor)."""
    w, d, h = size
    material = material or wood(OAK)
    _base(size, 0.09, material, None)
    _carcass(size, 0.09, material)
    _shelves(size, 0.09, shelves, material)
    _top(size, material)
    box((w + 0.02, 0.02, 0.04), material, r=0.009, at=(0, -d / 2 - 0.004, h - 0.07))
    for side in -1, 1:
        box((0.036, 0.012, h - 0.16), material, at=(side * (w / 2 - 0.016), -d / 2 - 0.002, 0.09))


@prop
def wall_shelf(width=0.9, depth=0.22, material=None, brackets=None):
    """Its upper face is at the origin's height and its back at y = 0. Part `top`."""
    material = material or wood(OAK)
    _ledge("top", (width, depth, 0.03), material, (0, -depth / 2, 0))
    reach = depth * 0.8
    hollow = arc(reach - 0.025, 90, 180, (reach, -reach))
    outline = [(0, 0), (reach, 0), *hollow, (0, -reach)]
    for side in -1, 1:
        slab(outline, 0.025, brackets or material, at=(side * width * 0.38, 0, -0.03), rot=-90)


@prop
def sink_counter(size=(1.2, 0.58, 0.9), material=None, top=None, basin=None, style="panelled"):
    """Parts `door1`, `door2` (open), `shelf1`, `top`, `tap`, `basin` (origin on its floor)."""
    w, d, h = size
    material, basin = material or paint("#7fa8a0"), basin or gloss("#f4f4ef")
    _base(size, 0.08, material, None)
    _carcass(size, 0.08, material)
    _shelves(size, 0.08, 1, material)
    _doors((w, d, h - 0.15), 0.08, 2, style, material, "bar", chrome(), False)
    box((w - 0.01, 0.02, 0.148), material, at=(0, -d / 2 - 0.01, h - 0.18))
    with part("top", (0, 0, h)):
        outline, hole = rectangle(w + 0.04, d + 0.04, (0, -0.02)), rectangle(0.5, 0.36, (0, -0.04))
        slab(outline, 0.03, top or marble(), holes=[hole], at=(0, 0, -0.015), rot=FLAT)
        box((w + 0.04, 0.02, 0.08), top or marble(), at=(0, d / 2 - 0.01, 0))
    with part("basin", (0, -0.04, h - 0.14)):
        levels = [(0.54, 0.14), (0.53, 0.152), (0.48, 0.152), (0.46, 0.13), (0.44, 0.03)]
        levels += [(0.39, 0), (0.15, 0)]
        loft([level(rectangle(x, x - 0.14, r=0.07), z) for x, z in levels], basin, caps=False)
        ring(0.03, 0.005, chrome())
        box((0.16, 0.02, 0.002), basin, at=(0, 0, -0.003))
        cyl(0.03, 0.002, iron())
    with part("tap", (0, 0.2, h)):
        spout = [(0, 0)] + arc(0.075, 0, 190, (-0.075, 0.17))
        tube([(0, y, z) for y, z in spout], 0.013, chrome(), sides=14)
        for x, colour in (-0.1, "#d93a2b"), (0, None), (0.1, "#2f7fd6"):
            cyl(0.025, 0.05, chrome(), top=0.015, at=(x, 0, 0))
            if colour:
                for turn in 30, 120:
                    ball((0.04, 0.009, 0.009), chrome(), at=(x, 0, 0.057), rot=turn)
                ball(0.011, gloss(colour), at=(x, 0, 0.064))


# Tables and seats


@prop
def table(size=(1.2, 0.75, 0.75), material=None, top=None, legs="turned"):
    """`legs` is "turned", "tapered", "square" or "tube". Part `top`."""
    w, d, h = size
    material = material or wood(OAK)
    _legs(w - 0.14, d - 0.14, h - 0.035, material, legs, 0.032)
    apron = [rectangle(w - 0.15, d - 0.15)]
    slab(rectangle(w - 0.11, d - 0.11), 0.07, material, apron, at=(0, 0, h - 0.07), rot=FLAT)
    _ledge("top", (w, d, 0.035), top or material, (0, 0, h), r=0.012)


@prop
def round_table(radius=0.4, height=0.72, material=None, top=None, foot="tripod"):
    """On a column whose `foot` is a "tripod" or a "disc". Part `top`."""
    material = material or wood(OAK)
    if foot == "disc":
        _trumpet(radius * 0.6, height - 0.03, material)
    else:
        leg(height * 0.8 - 0.03, material, "turned", 0.045, at=(0, 0, height * 0.2))
        toe = smooth([(0, 0.3), (0.3, 0.26), (0.55, 0.08), (0.78, 0.025)])
        for angle in around(3, 90):
            tube([(x * radius, 0, z * height) for x, z in toe], [0.026, 0.016], material, rot=angle)
    with part("top", (0, 0, height)):
        cyl(radius, 0.032, top or material, r=0.012, sides=64, at=(0, 0, -0.032))


def _trumpet(radius, height, material):
    stem = [(radius, 0), (radius, 0.015), (0.028, 0.05), (0.028, height - 0.03), (0.1, height)]
    lathe(rounded(stem, 0.05, closed=False), material)


@prop
def chair(material=None, cushion=None, back="spindles"):
    """0.44 wide, 0.92 high. `back` is "spindles" or "slats". Parts `seat` (0.46 up), `back`."""
    material = material or wood(OAK)
    _legs(0.35, 0.34, 0.43, material, "turned" if back == "spindles" else "square", 0.021)
    for x in -0.175, 0.175:
        rod((x, -0.17, 0.17), (x, 0.17, 0.17), 0.01, material)
    rod((-0.175, 0, 0.17), (0.175, 0, 0.17), 0.01, material)
    _ledge("seat", (0.44, 0.43, 0.035), material, (0, 0, 0.46), r=0.015)
    if cushion:
        box((0.38, 0.35, 0.04), cushion, r=0.02, at=(0, -0.02, 0.452))
    with part("back", (0, 0.18, 0.45), rot=(-8, 0, 0)):
        for x in -0.18, 0.18:
            cyl(0.018, 0.42, material, at=(x, 0, 0))
        crest = mirrored([(0.22, 0.38), (0.225, 0.45), (0.1, 0.475), (0, 0.48)])
        slab(rounded(crest, 0.02), 0.042, material, r=0.008)
        if back == "spindles":
            for x in spread(4, -0.108, 0.108):
                tube(upright(spread(5, (x, 0), (x, 0.39))), [0.007, 0.013, 0.008, 0.007], material)
        else:
            for z in 0.12, 0.25:
                box((0.36, 0.014, 0.06), material, at=(0, 0, z))


@prop
def office_chair(cover=None, plastic=None):
    """A swivel chair 0.62 wide and 1.05 high. Parts `seat` (0.52 up), `back`."""
    cover, plastic = cover or fabric("#34506e"), plastic or paint("#24262b")
    for angle in around(5, 54):
        with frame(rot=angle):
            rod((0, 0, 0.13), (0.3, 0, 0.075), [0.024, 0.015], chrome())
            cyl(0.008, 0.04, plastic, at=(0.285, 0, 0.04))
            cyl(0.03, 0.044, plastic, r=0.008, at=(0.285, 0.022, 0.03), rot=FORWARD)
    cyl(0.034, 0.18, plastic, at=(0, 0, 0.09))
    cyl(0.02, 0.17, chrome(), at=(0, 0, 0.26))
    box((0.3, 0.3, 0.03), plastic, at=(0, 0, 0.41))
    _ledge("seat", (0.5, 0.48, 0.09), cover, (0, 0, 0.52), r=0.044)
    spine = [(0, 0.1, 0.42), (0, 0.29, 0.42), (0, 0.33, 0.8)]
    tube(rounded(spine, 0.07, closed=False), 0.022, plastic)
    with part("back", (0, 0.23, 0.58), rot=(-8, 0, 0)):
        slab(rectangle(0.47, 0.48, (0, 0.24), r=0.11), 0.03, plastic, r=0.01, at=(0, 0.035, 0))
        for z, width in (0.01, 0.44), (0.16, 0.45), (0.31, 0.42):
            box((width, 0.08, 0.165), cover, r=0.038, at=(0, 0, z))
    for side in -1, 1:
        arm = [(side * 0.12, 0.03, 0.42), (side * 0.29, 0.03, 0.42), (side * 0.29, 0.03, 0.68)]
        tube(rounded(arm, 0.05, closed=False), 0.013, chrome())
        box((0.06, 0.27, 0.03), plastic, r=0.014, at=(side * 0.29, 0, 0.675))


@prop
def stool(height=0.62, material=None, cover=None):
    """Four-legged; with a `cover`, a padded bar stool on a column. Part `seat`, 0.36 across."""
    material = material or (chrome() if cover else wood(OAK))
    if cover:
        _trumpet(0.2, height - 0.09, material)
        cyl(0.184, 0.04, material, at=(0, 0, height - 0.095))
        ring(0.15, 0.01, material, at=(0, 0, height * 0.35))
        rod((-0.15, 0, height * 0.35), (0.15, 0, height * 0.35), 0.008, material)
    else:
        for angle in around(4, 45):
            rod(polar(0.21, angle, 0), polar(0.11, angle, height - 0.02), [0.015, 0.021], material)
            rungs = [polar(0.175, angle + turn, height * 0.35) for turn in (0, 90)]
            rod(*rungs, 0.01, material)
    thick = 0.08 if cover else 0.04
    with part("seat", (0, 0, height)):
        cyl(0.18, thick, cover or material, r=thick * 0.45, at=(0, 0, -thick))


@prop
def cushion(material=None, size=0.4):
    """A plump square pillow, standing on its edge."""
    material = material or fabric("#e3b23c")

    def section(v):
        half = 0.5 - 0.05 * (1 - v * v)
        front = [(u, (1 - u**2) ** 0.55 * (1 - v**2) ** 0.55) for u in spread(17, -1, 1)]
        loop = front + [(u, -puff) for u, puff in front[::-1]]
        return [(u * half, -puff * 0.17, 0.48 + v * (0.45 + 0.05 * u * u)) for u, puff in loop]

    loft([section(v) for v in spread(17, -0.999, 0.999)], material, scale=size)


@prop
def sofa(seats=2, cover=None, pillows=(), feet=None):
    """0.6 a seat + 0.36 wide, 0.85 deep, 0.9 high. `pillows` are up to two materials.
    Parts `seat1`.. (0.47 up; they open by tipping up), `pillow1`, `pillow2`."""
    cover, inner = cover or fabric("#b5523f"), seats * 0.6
    _legs(inner + 0.18, 0.66, 0.14, feet or wood("#5a3820"), "tapered", 0.035)
    box((inner + 0.26, 0.78, 0.19), cover, r=0.035, at=(0, 0, 0.13))
    box((inner + 0.2, 0.16, 0.62), cover, r=0.07, at=(0, 0.3, 0.22), rot=(-6, 0, 0))
    scroll = [(-0.08, 0.15), (0.06, 0.15), *arc(0.1, -60, 180, (0.02, 0.55), 16)]
    for side in -1, 1:
        outline = [(side * (x + inner / 2 + 0.075), z) for x, z in scroll]
        slab(outline, 0.8, cover, r=0.025, at=(0, -0.015, 0))
        tube(upright(outline, -0.404), 0.007, cover, closed=True)
    for i, x in enumerate(spread(seats, 0.3 - inner / 2, inner / 2 - 0.3), 1):
        tipped = slide(0, 0.3, -0.1) @ swing(x=-38) @ slide(0, -0.3, 0.1)
        with part(f"seat{i}", (x, -0.12, 0.47), opens=tipped):
            box((0.595, 0.62, 0.15), cover, r=0.055, at=(0, 0, -0.15))
            tube(level(rectangle(0.575, 0.6, r=0.06), -0.022), 0.006, cover, closed=True)
        with frame(at=(x, 0.17, 0.45), rot=(-12, 0, 0)):
            box((0.59, 0.17, 0.46), cover, r=0.075)
            for u, v in CORNERS:
                ball((0.016, 0.008, 0.016), cover, at=(u * 0.12, -0.085, 0.25 + v * 0.08))
    for i, (material, side) in enumerate(zip(pillows, (-1, 1)), 1):
        at = (side * (inner / 2 - 0.23), -0.08, 0.47)
        cushion(material, 0.38, name=f"pillow{i}", at=at, rot=(-22, 0, -side * 20))


@prop
def armchair(cover=None, pillow=None, feet=None):
    """A `sofa` for one, 0.96 wide. Parts `seat1`, `pillow1`."""
    sofa(1, cover, [pillow] if pillow else [], feet)


# Boxes


@prop
def lidded_box(
    size=(0.32, 0.22, 0.16),
    material=None,
    fittings=None,
    lining="#8c2434",
    locked=False,
    straps=False,
):
    """A casket, tin, case or trunk of any size. Parts `lid` (opens), `inside`, and `face`, the
    middle of its front, where a lock can go."""
    w, d, h = size
    material, fittings = material or wood("#8a532c"), fittings or brass()
    wall, body, cap = min(w, d) * 0.05, h * 0.72, h * 0.28
    pad = (w - 2 * wall, d - 2 * wall, wall * 0.3)
    tray((w, d, body), material, wall)
    with part("inside", (0, 0, wall * 1.5)):
        tray((*pad[:2], body - wall * 1.7), fabric(lining), wall * 0.4, at=(0, 0, -wall * 0.4))
    _band(w, d, wall, material, wall * 0.55)
    _band(w, d, wall * 0.5, fittings, body - wall * 0.4)
    with part("face", (0, -d / 2, body * 0.52)):
        if locked:
            keyhole(min(body * 0.6, 0.14), fittings)
    with part("lid", (0, d / 2, body), opens=swing(x=-105)), frame(at=(0, -d / 2, 0)):
        tray((w, d, cap - wall * 0.5), material, wall, at=(0, 0, cap - wall * 0.5), rot=(180, 0, 0))
        box((w - wall, d - wall, wall), material, r=wall * 0.45, at=(0, 0, cap - wall))
        box(pad, fabric(lining), at=(0, 0, cap - wall * 1.8))
        box((w * 0.13, wall * 0.9, cap * 0.5), fittings, at=(0, -d / 2, 0))
        for x in -w * 0.32, w * 0.32:
            hinge(w * 0.12, fittings, at=(x, d / 2, 0), rot=SIDEWAYS)
            if straps:
                box((w * 0.07, d + 0.006, 0.004), fittings, at=(x, 0, cap - 0.001))
                _strap(w * 0.07, cap, fittings, (x, -d / 2, 0))
    for x in (-w * 0.32, w * 0.32) if straps else ():
        _strap(w * 0.07, body - wall, fittings, (x, -d / 2, wall * 0.5))


def _band(w, d, height, material, z):
    outline = rectangle(w + height * 0.7, d + height * 0.7, r=height)
    slab(outline, height, material, [rectangle(w - height, d - height)], at=(0, 0, z), rot=FLAT)


def _strap(width, height, material, at):
    with frame(at=at):
        box((width, 0.008, height), material)
        for share in 0.25, 0.75:
            ball(width * 0.17, material, at=(0, -0.003, height * share))


@prop
def safe(size=(0.55, 0.5, 0.65), colour="#35524a", lock="dial"):
    """`lock` is "dial", "key" or None. Parts `top`, `shelf1`, `shelf2`, `door` (opens) and on it
    `face`, where a lock of the room's own can go."""
    w, d, h = size
    enamel, felt, tall = paint(colour, 0.35), fabric("#b9ad98"), h - 0.04
    for x, y in CORNERS:
        cyl(0.03, 0.045, iron(), top=0.04, at=(x * (w / 2 - 0.06), y * (d / 2 - 0.06), 0))
    mouth = w - 0.1, tall - 0.1
    with frame(at=(0, 0, 0.04 + tall / 2)):
        slab(rectangle(w, tall, r=0.035), d, enamel, [rectangle(*mouth)], r=0.012)
        slab(rectangle(w - 0.05, tall - 0.05), 0.03, felt, at=(0, d / 2 - 0.03, 0))
        part("top", (0, 0, tall / 2))
        for name, z in ("shelf1", 0.01), ("shelf2", 0.012 - mouth[1] / 2):
            _ledge(name, (mouth[0], d - 0.12, 0.012), felt, (0, 0.015, z))
        # Hung at the outer edge, so that the open door swings clear of the safe's own front.
        with part("door", (-w / 2, -d / 2 - 0.022, 0), opens=swing(z=-108)):
            for z in -0.3, 0.3:
                hinge(0.11, brass(), at=(-0.006, 0, z * mouth[1]))
                box((0.06, 0.005, 0.04), brass(), at=(0.03, 0, z * mouth[1]))  # its leaf
            with frame(at=(w / 2, 0, 0)):
                _safe_door(*mouth, enamel, lock)


def _safe_door(w, h, enamel, lock):
    slab(rectangle(w - 0.008, h - 0.008, r=0.012), 0.06, enamel, r=0.006, at=(0, 0.03, 0))
    tube(upright(rectangle(w - 0.06, h - 0.06, r=0.025)), 0.0025, brass(), closed=True)
    for z in -0.3, 0, 0.3:
        cyl(0.011, 0.025, chrome(), at=(w / 2 - 0.01, 0.04, z * h), rot=SIDEWAYS)
    with frame(at=(0, 0, -h * 0.22), rot=FORWARD):
        cyl(0.022, 0.045, brass())
        for angle in around(3, 30):
            rod((0, 0, 0.033), polar(0.07, angle, 0.033), 0.006, brass())
            ball(0.013, brass(), at=polar(0.07, angle, 0.033))
    with part("face", (0, 0, h * 0.16)):
        if lock == "key":
            keyhole(0.12)
        elif lock == "dial":
            with frame(rot=FORWARD):
                cyl(0.075, 0.008, brass())
                cyl(0.064, 0.016, gloss("#1c1d21"))
                lathe([(0.032, 0), (0.028, 0.042), (0, 0.045)], chrome(), flutes=14)
                for angle in around(20):
                    rod(polar(0.046, angle, 0.016), polar(0.059, angle, 0.016), 0.0013, chrome())


@prop
def cardboard_box(size=(0.45, 0.35, 0.3), colour="#c89b62"):
    """Parts `inside`, `flap1`, `flap2` (both open) and `tape`, which seals them until it is
    gone."""
    w, d, h = size
    card, tape = mottle(colour, darker(colour, 0.06), 20), paint(lighter(colour, 0.4), 0.3)
    tray(size, card, 0.005)
    part("inside", (0, 0, 0.005))
    for number, side in (1, -1), (2, 1):
        with part(f"flap{number}", (side * w / 2, 0, h), opens=swing(y=side * 140)):
            box((w / 2 - 0.002, d, 0.005), card, at=(-side * w / 4, 0, 0))
    with part("tape"):
        box((0.055, d + 0.002, 0.001), tape, at=(0, 0, h + 0.005))
        for side in -1, 1:
            box((0.055, 0.001, h * 0.3), tape, at=(0, side * (d / 2 + 0.001), h * 0.7 + 0.005))
    stamp = Canvas(60, 50, scale=4)
    for x in 16, 44:
        stamp.arrow(x, 20, 34, "#4a3420")
    stamp.rect(4, 42, 52, 5, "#4a3420")
    decal(min(w, h) * 0.3, stamp, at=(w * 0.3, -d / 2, h * 0.25))
