"""The clutter of a lived-in room: books, pictures, crockery, house plants and containers."""

import math

from kit import *

from .plants import daisy, flowerpot, soil, tulip
from .tools import note, pencil

BINDINGS = "#a8352c", "#27577d", "#2f7058", "#dba43a", "#6b3f6e", "#e6d9bd", "#c8672f"
PAPER = matte("#f5edd8")
GILT = paint("#ecc565", 0.35)


# Books


@prop
def book(colour="#a8352c", size=(0.16, 0.23, 0.035), cover=None, page=None):
    """Lies shut, spine left; `cover` and `page` are canvases. Parts: cover (opens), page."""
    w, d, h = size
    cloth = paint(colour, 0.6)
    box((w, d, 0.003), cloth)
    box(
        (w - 0.006, d - 0.01, h - 0.007),
        wood("#f5edd8", 1, 0, 0.12),
        r=0.001,
        at=(-0.001, 0, 0.003),
    )
    with frame(at=(-w / 2, d / 2, h / 2), rot=FORWARD, scale=(0.3, 1, 1)):
        cyl(h / 2, d, cloth, r=0.001)
        for share in 0.12, 0.2, 0.84:
            cyl(h / 2 + 0.0006, d * 0.02, GILT, at=(-0.002, 0, d * share))
    if page:
        with part("page", at=(0, 0, h - 0.004), rot=FLAT):
            decal(min(w - 0.012, (d - 0.014) * page.width / page.height), page)
    droop = math.degrees(math.asin((h - 0.003) / w))
    with part("cover", at=(-w / 2, 0, h), opens=swing(y=-180 - droop)):
        box((w, d, 0.003), cloth, at=(w / 2, 0, -0.003))
        box((w - 0.012, d - 0.012, 0.0006), PAPER, at=(w / 2, 0, -0.0034))
        cover = cover or _tooling(w * 1000, d * 1000)
        decal(min(w, d * cover.width / cover.height) * 0.94, cover, at=(w / 2, 0, 0), rot=FLAT)


def _tooling(w, h):
    gilding = Canvas(w, h, scale=2)
    gilding.rect(12, 10, w - 24, h - 20, outline="#ecc565", width=2, r=4)
    gilding.star(w / 2, h * 0.42, w * 0.2, "#ecc565", points=4)
    gilding.line([(w * 0.3, h * 0.72), (w * 0.7, h * 0.72)], "#ecc565", 4)
    return gilding


def _shelved_book(size, colour, style):
    """Stands to the right of the origin, with its spine at y = 0."""
    w, d, h = size
    cloth = paint(colour, 0.6, 0.15)
    with frame(at=(w / 2, 0, 0)):
        box((w, 0.014, h), cloth, r=0.006, at=(0, 0.007, 0))
        box((w - 0.005, d - 0.012, h - 0.008), PAPER, at=(0, d / 2, 0.003))
        for side in -1, 1:
            at = side * (w / 2 - 0.0017), d / 2 + 0.003, 0.0003
            box((0.003, d - 0.006, h - 0.0006), cloth, at=at)
        for share in [(0.1, 0.88), (0.08, 0.13, 0.84, 0.89), (0.15, 0.3, 0.45)][style]:
            box((w - 0.004, 0.005, h * 0.018), GILT, at=(0, 0.0017, h * share))
        plate = [PAPER, paint(darker(colour, 0.5)), GILT][style]
        box(
            (w * 0.55, 0.003, h * (0.3 - style * 0.09)),
            plate,
            at=(0, 0.0009, h * (0.45 + style * 0.12)),
        )


@prop
def book_row(length=0.6, height=0.24, palette=BINDINGS, seed=0):
    """Fills `length` about its origin, 0.16 deep and up to `height`; the last book leans."""
    dice, x = Random(seed), -length / 2
    lean, tall = math.radians(16), height * 0.8
    end = length / 2 - 0.03 - tall * math.sin(lean)
    while end - x > 0.015:
        w, h = dice.uniform(0.022, 0.048), height * dice.uniform(0.78, 1)
        colour, style = dice.choice(palette), dice.randrange(3)
        for _ in range(dice.choice([1, 1, 1, 2, 3])):
            if end - x > 0.015:
                w = w if end - x > w + 0.016 else end - x
                with frame(at=(x, dice.uniform(-0.08, -0.068), 0)):
                    _shelved_book((w - 0.001, 0.148, h), colour, style)
                x += w
    with frame(at=(x + tall * math.sin(lean), -0.075, 0), rot=(0, -math.degrees(lean), 0)):
        _shelved_book((0.03, 0.148, tall), dice.choice(palette), 0)


@prop
def book_stack(count=3, palette=BINDINGS, seed=0):
    """About 0.25 x 0.18, spines to the front, and exactly 0.035 high for each book."""
    dice = Random(seed)
    colours = dice.sample(palette, len(palette))
    for i in range(count):
        size = 0.18 * 0.95**i, 0.25 * 0.95**i, 0.035
        book(colours[i % len(colours)], size, at=(0, 0, i * 0.035), rot=90 + dice.uniform(-14, 14))


@prop
def binders(colours=("#2f6fb5", "#d9432f", "#f0b429", "#3f9461")):
    """A ring binder of each colour in a row, each 0.065 x 0.26 x 0.31. Parts: binder (several)."""
    for i, colour in enumerate(colours):
        with part("binder", at=((i - (len(colours) - 1) / 2) * 0.065, -0.13, 0)):
            boards = [(-0.031, 0.26), (-0.031, 0), (0.031, 0), (0.031, 0.26)]
            boards += [(x * 0.9, max(y, 0.003)) for x, y in boards[::-1]]
            slab(boards, 0.31, paint(colour, 0.4), r=0.0005, at=(0, 0, 0.155), rot=FLAT)
            box((0.048, 0.23, 0.29), PAPER, at=(0, 0.125, 0.008))
            box((0.044, 0.002, 0.15), PAPER, at=(0, 0, 0.135))
            for z in spread(4, 0.17, 0.26):
                box((0.03, 0.003, 0.003), matte("#6b7280"), at=(0, 0, z))
            ring(0.013, 0.0025, steel(), at=(0, 0, 0.065), rot=FORWARD)
            cyl(0.013, 0.001, matte("#17140f"), at=(0, 0, 0.065), rot=FORWARD)


# Pictures


def _ridge(canvas, dice, y, swell, fill, steps=8):
    crest = [(x, y + dice.uniform(-swell, swell)) for x in spread(7, -10, canvas.width + 10)]
    corners = [(canvas.width, canvas.height), (0, canvas.height)]
    canvas.polygon(smooth(crest, steps) + corners, fill)


def _landscape(c, dice, w):
    c.rect(0, 0, w, 100, gradient((0, 0), (0, 55), "#79bce6", "#fdf0cc"))
    c.circle(w * dice.uniform(0.2, 0.8), 22, 9, "#fff6c9")
    for y, colour in (48, "#93bfae"), (60, "#b4cc66"), (72, "#74ab4c"), (88, "#3f8445"):
        _ridge(c, dice, y, 6, colour)
        for _ in range(3):
            with c.at(dice.uniform(0, w), y + 8, scale=(y - 30) / 45):
                c.line([(0, 0), (0, -8)], "#5a3d28", 1.6)
                c.ellipse(0, -13, 5, 9, darker(colour, 0.35))
    for _ in range(40):
        c.circle(dice.uniform(0, w), dice.uniform(91, 100), 0.9, "#f0503c")


def _seascape(c, dice, w):
    c.rect(0, 0, w, 100, gradient((0, 0), (0, 60), "#5fb0dd", "#ffe9c2"))
    for _ in range(5):
        c.rect(dice.uniform(-10, w), dice.uniform(8, 38), 28, 5, "#ffffffb0", r=2.5)
    c.rect(0, 60, w, 40, "#58b3c4")
    with c.at(w * dice.uniform(0.35, 0.65), 68):
        c.polygon([(1, -4), (1, -46), (22, -4)], "#fffaf0")
        c.polygon([(-1, -4), (-1, -39), (-18, -4)], "#e8563c")
        c.polygon([(-22, -2), (24, -2), (16, 7), (-15, 7)], "#5a3424")
    for y, colour in (74, "#3896b5"), (83, "#2678a0"), (93, "#1b5a85"):
        _ridge(c, dice, y, 3, colour)


def _mountains(c, dice, w):
    c.rect(0, 0, w, 100, gradient((0, 0), (0, 60), "#7a5c9e", "#f2907a", "#ffd88a"))
    c.circle(w * dice.uniform(0.3, 0.7), 38, 13, "#fff0c2")
    for y, colour in (50, "#c4738a"), (64, "#855584"), (80, "#4a3c6b"):
        _ridge(c, dice, y, 13, colour, steps=1)
    for x in spread(int(w / 7), 0, w):
        c.polygon([(x - 6, 100), (x, dice.uniform(74, 90)), (x + 6, 100)], "#20203f")


def _abstract(c, dice, w):
    columns = round(w / 33)
    for column in range(columns):
        for row in range(3):
            inks = dice.sample(["#e2583e", "#f2b73c", "#1f5673", "#f4ead5", "#4fa396"], 2)
            with c.at((column + 0.5) * w / columns, (row + 0.5) * 100 / 3, 0, (w / columns, 33.4)):
                c.rect(-0.5, -0.5, 1, 1, inks[0])
                quadrant = [(-0.5, -0.5), *arc(1, 0, 90, (-0.5, -0.5), 24)]
                with c.at(0, 0, 90 * dice.randrange(4)):
                    c.polygon(dice.choice([quadrant, quadrant, circle(0.36)]), inks[1])


def _botanical(c, dice, w):
    c.rect(0, 0, w, 100, "#f4ecd8")
    c.circle(w / 2, 46, min(w * 0.4, 36), "#f0c7a3")
    for turn, green in (-24, "#7fa673"), (22, "#4f8a63"), (0, "#28604a"):
        with c.at(w / 2, 94, turn + dice.uniform(-4, 4), 1 - abs(turn) / 110):
            c.line([(0, 0), (0, -72)], green, 1.2)
            for y, side in [(-70, 0)] + [
                (y, side) for y in range(-66, -20, 11) for side in (-1, 1)
            ]:
                with c.at(0, y, side * 52):
                    c.path("M 0 0 C 6 -5 4 -12 0 -17 C -4 -12 -6 -5 0 0 Z", green)


def _skyline(c, dice, w):
    c.rect(0, 0, w, 100, gradient((0, 0), (0, 90), "#17234d", "#5a5596", "#f2a273"))
    c.circle(w * dice.uniform(0.2, 0.8), 18, 8, "#fdf3cf")
    for highest, colour in (35, "#4a4a80"), (52, "#1b2142"):
        for x in range(-highest % 9 - 9, int(w), 15):
            top = highest + dice.randrange(28)
            c.rect(x, top, 14, 100, colour)
            for window in dice.sample(range(30), 13):
                c.rect(x + 2 + window % 3 * 4, top + 3 + window // 3 * 6, 2, 3, "#ffd877")


def painting(subject="landscape", aspect=1.4, seed=0):
    """A canvas: "landscape", "seascape", "mountains", "abstract", "botanical" or "skyline"."""
    painters = {
        "landscape": _landscape,
        "seascape": _seascape,
        "mountains": _mountains,
        "abstract": _abstract,
        "botanical": _botanical,
        "skyline": _skyline,
    }
    canvas = Canvas(100 * aspect, 100)
    painters[subject](canvas, Random(seed), canvas.width)
    return canvas


def _frame(width, height, bar, material):
    """A moulded, mitred frame round an opening about the origin, 0.03 deep."""
    profile = [
        (1, 0),
        (1, 0.026),
        (0.85, 0.03),
        (0.65, 0.03),
        (0.5, 0.021),
        (0.2, 0.018),
        (0, 0.02),
    ]
    steps = [(2 * out * bar, -y) for out, y in profile + [(0, 0)]]
    loft([upright(rectangle(width + by, height + by), y) for by, y in steps], material, caps=False)


@prop
def picture(canvas, width=0.6, material=None, mount=0.03, bar=0.04):
    """A canvas `width` wide in a `mount` and a frame, centred on its origin, back at y = 0."""
    size = width + 2 * mount, width * canvas.height / canvas.width + 2 * mount
    _frame(*size, bar, material or wood("#7a4a2b"))
    slab(rectangle(size[0] + bar, size[1] + bar), 0.01, PAPER, at=(0, -0.006, 0))
    decal(width, canvas, at=(0, -0.011, 0))


def scribble(colour="#fff3a8", seed=0):
    """A square canvas of handwriting that no one can read."""
    dice, sheet = Random(seed), Canvas(100, 100, colour, scale=3)
    for y in range(28, 90, 15):
        xs = range(14, dice.randrange(55, 90), 3)
        sheet.line(smooth([(x, y + dice.uniform(-3, 3)) for x in xs]), "#4a5878", 1.4)
    return sheet


@prop
def pinboard(width=0.9, height=0.6, seed=0):
    """Cork with notes and postcards, centred on its origin, back at y = 0. Parts: notes."""
    dice = Random(seed)
    _frame(width, height, 0.03, wood("#d9ab6c"))
    cork = mottle("#cf9c62", "#a8743f", 120)
    slab(rectangle(width + 0.02, height + 0.02), 0.01, cork, at=(0, -0.006, 0))
    with part("notes", at=(0, -0.011, 0)):
        for x in spread(int(width / 0.2), 0.12 - width / 2, width / 2 - 0.12):
            for z in spread(int(height / 0.19), 0.17 - height / 2, height / 2 - 0.05):
                tint, number = dice.choice(
                    ["#fff3a8", "#ffc9d4", "#c4e8f5", "#ffffff"]
                ), dice.randrange(99)
                card = painting(dice.choice(["seascape", "mountains", "landscape"]), 1.2, number)
                sheet, size = card if dice.random() < 0.25 else scribble(
                    tint, number
                ), dice.uniform(0.11, 0.14)
                with frame(
                    at=(x + dice.uniform(-0.025, 0.025), 0, z), rot=(0, dice.uniform(-9, 9), 0)
                ):
                    note(sheet, size, at=(0, 0, 0.014 - size * sheet.height / sheet.width))
                    ball(0.007, gloss(dice.choice(BINDINGS)), at=(0, -0.008, 0))


# Crockery and glass


def _vessel(outside, material, wall=0.004, **options):
    """Lathes a hollow thing from its outside, given from the edge of its foot up to its lip."""
    radius, top = outside[-1]
    lip = arc(wall / 2, 0, 180, (radius - wall / 2, top), 4)[1:-1]
    inside = [(r - wall, max(z, outside[0][1] + wall)) for r, z in outside[::-1]]
    profile = [(0, outside[0][1]), *outside, *lip, *inside, (0, inside[-1][1])]
    lathe(profile, material, **options)


@prop
def mug(colour="#e0492f", drink="#4a2a17"):
    """0.095 high, handle to the right. `drink` is a colour, or None."""
    _vessel(smooth([(0.034, 0), (0.041, 0.012), (0.042, 0.05), (0.042, 0.093)]), gloss(colour))
    for z in 0.07, 0.078:
        ring(0.0412, 0.0016, gloss("#fbf6e8"), at=(0, 0, z))
    tube(upright(arc(0.027, -95, 95, (0.043, 0.048))), 0.006, gloss(colour))
    if drink:
        cyl(0.039, 0.002, gloss(drink), at=(0, 0, 0.074))


@prop
def plate(radius=0.12, colour="#fbf8f0", band="#2f6fb5"):
    """Its well lies 0.005 up."""
    profile = [(0, 0), (0.62, 0), (1, 0.13), (0.99, 0.155), (0.7, 0.1), (0.6, 0.04), (0, 0.04)]
    lathe(rounded(profile, 0.04, closed=False), gloss(colour), 48, scale=radius)
    lathe([(0.93, 0.148), (0.84, 0.131)], gloss(band), 48, scale=radius)


@prop
def teacup(colour="#fbf8f0", band="#2f6fb5", drink="#a85f24"):
    """0.065 high on a saucer 0.15 across. `drink` is a colour, or None. Parts: cup."""
    plate(0.075, colour, band)
    with part("cup", at=(0, 0, 0.003)):
        _vessel(smooth([(0.022, 0), (0.024, 0.008), (0.04, 0.028), (0.046, 0.06)]), gloss(colour))
        ring(0.0445, 0.002, gloss(band), at=(0, 0, 0.054))
        ear = smooth([(0.044, 0.05), (0.062, 0.052), (0.062, 0.032), (0.036, 0.021)])
        tube(upright(ear), 0.0035, gloss(colour))
        if drink:
            cyl(0.041, 0.002, gloss(drink), at=(0, 0, 0.046))


def plain_label(colour="#c8402f"):
    """A canvas for a bottle, jar or tin: an emblem between two bands."""
    sheet = Canvas(160, 100, "#f8f0da", scale=3)
    for y in 5, 87:
        sheet.rect(0, y, 160, 8, colour)
    sheet.circle(80, 42, 21, colour)
    sheet.path("M 70 52 C 66 36 78 30 91 31 C 92 44 86 56 70 52 Z", "#f8f0da")
    sheet.line([(70, 52), (84, 38)], colour, 1.5)
    sheet.line([(56, 74), (104, 74)], "#4a4038", 4)
    return sheet


def _label(radius, height, middle, canvas):
    """Wraps a canvas round the front without stretching it."""
    sweep = math.degrees(height * canvas.width / canvas.height / radius)
    wrapper(radius, height, canvas, min(sweep, 360), at=(0, 0, middle - height / 2))


@prop
def bottle(colour="#2f7048", shape="wine", height=0.3, cap="#c8402f", label=None):
    """`shape` is "wine", "soda" or "lotion"; `label` is a canvas. Parts: cap."""
    radius, shoulder, throat, neck = {
        "wine": (0.13, 0.6, 0.72, 0.045),
        "soda": (0.14, 0.48, 0.88, 0.052),
        "lotion": (0.2, 0.74, 0.84, 0.085),
    }[shape]
    outline = [(0, 0), (radius, 0), (radius, shoulder), (neck, throat), (neck, 0.97), (0, 0.97)]
    profile = rounded(outline, 0.05, closed=False)
    lathe([(r * height, z * height) for r, z in profile], gloss(colour), 32)
    _label(
        radius * height, shoulder * height * 0.58, shoulder * height / 2, label or plain_label(cap)
    )
    with part("cap", at=(0, 0, height * 0.88)):
        cyl((neck + 0.01) * height, height * 0.12, paint(cap, 0.3))


@prop
def jar(contents="#d9782b", radius=0.045, height=0.12, lid="#c8402f", label=None):
    """Glass, filled with a colour or None. `label` is a canvas, or False. Parts: lid (opens)."""
    outline = [(0, 0), (radius, 0), (radius, height * 0.8), (radius * 0.8, height * 0.86)]
    lathe(rounded(outline + [(radius * 0.8, height * 0.95)], 0.008, closed=False), glass())
    if contents:
        cyl(radius - 0.003, height * 0.7, gloss(contents), r=0.007, at=(0, 0, 0.003))
    if label is not False:
        _label(radius, height * 0.42, height * 0.38, label or plain_label(lid))
    with part("lid", at=(0, 0, height * 0.88), opens=slide(radius * 2.1, 0, -height * 0.88)):
        cyl(radius * 0.88, height * 0.12, paint(lid, 0.3))


@prop
def vase(colour="#3f7fb5", flowers=("#e8332a", "#ffc928", "#ffffff"), seed=0):
    """0.2 high, and 0.42 with its tulips and daisies in the colours `flowers`. Parts: flowers."""
    dice = Random(seed)
    belly = [(0.04, 0), (0.068, 0.06), (0.06, 0.12), (0.034, 0.165), (0.045, 0.2)]
    _vessel(smooth(belly), gloss(colour), flutes=14)
    with part("flowers"):
        for i, bloom in enumerate(flowers * 3):
            lean = polar(8 + i * 2.2, i * 137.5, 0)
            with frame(at=(0, 0, 0.15), rot=lean, scale=0.72):
                (daisy if i % 3 == 2 else tulip)((0, 0, 0), bloom, dice, 0.3)


# House plants


def _blade(rib, width, material, fullness=0.7):
    """A leaf folded along a rib that lies in the x-z plane; a lower `fullness` widens its foot."""
    rib = smooth(rib, 5)

    def point_at(u, v):
        x, z = rib[round(v * (len(rib) - 1))]
        across = (u - 0.5) * width * max(0.0, math.sin(math.pi * v**fullness)) ** 0.7
        return x - abs(across) * 0.2, across, z + abs(across) * 0.3

    surface(point_at, material, (4, len(rib) - 1))


def broad_leaves(dice):
    for i, t in enumerate(spread(17, 0, 1)):
        x, z = 0.2 - 0.15 * t, 0.22 + 0.46 * t + dice.uniform(-0.03, 0.03)
        rib = [
            (x, z),
            (x + 0.09, z + 0.03 + 0.03 * t),
            (x + 0.18, z + 0.09 * t),
            (x + 0.25, z - 0.09 + 0.17 * t),
        ]
        with frame(rot=i * 137.5 + dice.uniform(-15, 15)):
            stalk = smooth([(0.02, 0), (x * 0.45, z * 0.7), *rib])
            tube(upright(stalk), [0.007, 0.005, 0.002, 0.001], matte("#7cb552"), sides=6)
            _blade(rib, 0.19, paint("#2f8a45", 0.35, 0.3))


def _palm_fronds(dice):
    for i, t in enumerate(spread(13, 0, 1)):
        reach, top = 0.46 - 0.3 * t, 0.4 + 0.38 * t
        rib = [(0.02, 0), (reach * 0.2, top * 0.55), (reach * 0.6, top * 0.95), (reach, top)]
        rib = upright(smooth(rib, 9))
        with frame(rot=i * 137.5 + dice.uniform(-15, 15)):
            tube(rib, [0.007, 0.002], matte("#86ad45"), sides=6)
            for j, (x, _, z) in enumerate(rib[10:]):
                size = 0.09 + 0.08 * math.sin(j / 6)
                for side in -1, 1:
                    with frame(at=(x, 0, z), rot=side * (75 - j * 3.6)):
                        leaflet = [(0, 0), (size / 2, size * 0.12), (size, -size * 0.12)]
                        _blade(leaflet, 0.022, matte("#4c9a3c", 0.3))


def _snake_leaves(dice):
    for i, t in enumerate(spread(14, 0, 1)):
        x, top = 0.09 - 0.08 * t, (0.4 + 0.36 * t) * dice.uniform(0.9, 1.05)
        rib = [(x, -0.05), (x * 1.25, top * 0.35), (x * 1.9, top * 0.7), (x * 2.8, top)]
        with frame(rot=i * 137.5):
            _blade(rib, 0.095, matte("#d5cf5a"), 0.95)
            for offset in -0.0015, 0.0015:
                green = mottle("#23603c", "#5c9a5c", 35, 0.45)
                _blade([(x + offset, z) for x, z in rib], 0.076, green, 0.95)


@prop
def house_plant(kind="broad", height=1.0, pot="#c9683f", seed=0):
    """`kind` is "broad" or "palm", both about as wide as high, or the narrow "snake"."""
    grow = {"broad": broad_leaves, "palm": _palm_fronds, "snake": _snake_leaves}[kind]
    with frame(scale=height):
        flowerpot(0.15, pot)
        with frame(at=(0, 0, 0.225)):
            grow(Random(seed))


@prop
def succulent(pot="#f1e9dc", colour="#6fae8c"):
    """A rosette in a ribbed pot, 0.12 across and high."""
    _vessel(smooth([(0.032, 0), (0.048, 0.025), (0.05, 0.07)]), paint(pot, 0.4), flutes=14)
    cyl(0.045, 0.004, soil(), at=(0, 0, 0.06))
    for i, t in enumerate(spread(30, 0, 1)):
        length = 0.06 - 0.022 * t
        with frame(at=(0, 0, 0.068), rot=(0, 72 - 68 * t, i * 137.5)):
            leaf = smooth([(0.004, 0), (0.013, length * 0.62), (0, length)])
            lathe(leaf, paint(lighter(colour, round(t, 1) * 0.3)), scale=(0.45, 1, 1))


# Soft things


@prop
def cushion(colour="#e0a030", size=0.42, piping=None):
    """Stands on its edge, a third as thick as it is wide. `piping` is a colour."""

    def point_at(u, v, side=0):
        x, z = -math.cos(math.pi * u), -math.cos(math.pi * v)
        swell = ((1 - x * x) * (1 - z * z)) ** 0.45 * (1 - 0.4 * math.exp(-18 * (x * x + z * z)))
        return x * (0.46 + 0.04 * z * z), side * swell * 0.17, 0.5 + z * (0.46 + 0.04 * x * x)

    trim, steps = fabric(piping or darker(colour)), spread(13, 0, 1)[:-1]
    seam = [(t, 0) for t in steps] + [(1, t) for t in steps]
    seam += [(1 - u, 1 - v) for u, v in seam]
    with frame(scale=size):
        tube([point_at(u, v) for u, v in seam], 0.012, trim, closed=True)
        for side in -1, 1:
            surface(lambda u, v: point_at(u, v, side), fabric(colour), (28, 28))
            ball((0.035, 0.016, 0.035), trim, at=(0, side * 0.106, 0.5))


@prop
def towels(colours=("#4fa3c4", "#fbf6e8", "#f0907a"), width=0.32):
    """A folded towel of each colour, 0.24 deep and 0.055 high apiece. Parts: towel (several)."""
    outline = [*arc(0.0275, 90, 270, (-0.092, 0.0275)), *arc(0.013, -90, 90, (0.107, 0.013))]
    outline += [*arc(0.0015, 270, 90, (-0.085, 0.0275), 4), *arc(0.013, -90, 90, (0.1, 0.042))]
    for i, colour in enumerate(colours):
        with part("towel", at=(0, 0, i * 0.055), rot=90 + (-1) ** i * 3):
            slab(outline, width, fabric(colour), r=0.006)
            stripe = fabric(mix(colour, "#ffffff" if i % 2 == 0 else colours[0], 0.7))
            for y in -0.36, -0.3, 0.3, 0.36:
                band = [(x * 1.006, (z - 0.0275) * 1.02 + 0.0275) for x, z in outline]
                slab(band, width * 0.03, stripe, r=0, at=(0, y * width, 0))


# Containers


@prop
def pen_pot(colour="#2f7f86"):
    """0.08 across and 0.17 high with its pencils."""
    _vessel([(0.038, 0), (0.04, 0.004), (0.04, 0.095)], paint(colour, 0.35))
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
    _vessel([(radius, 0), (radius, height)], steel(), sides=48)
    cyl(radius - 0.003, 0.002, gloss(colour), at=(0, 0, height * 0.88))
    for z in 0.003, height:
        ring(radius, 0.0035, steel(), at=(0, 0, z))
    _label(radius, height * 0.7, height * 0.45, plain_label(colour))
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
    _vessel([(0.108, 0), (0.148, 0.265)], material)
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
    _label(0.282, 0.25 if emblem else 0.2, 0.44, emblem or drop)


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


def bunting(start, end, colours, sag=0.25):
    """Eighteen pennants between two points. The string has the second of the `colours`."""
    count = 19
    shares = spread(count, 0, 1)
    line = [p - (0, 0, sag * 4 * s * (1 - s)) for p, s in zip(spread(count, start, end), shares)]
    tube(line, 0.004, matte(colours[1]))
    for i, (left, right) in enumerate(zip(line, line[1:])):
        tip = (left + right) / 2 - (0, 0.02, 0.2)
        mesh([left, right, tip], [[(0, 1, 2)]], matte(colours[i % len(colours)]))
