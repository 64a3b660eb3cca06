"""The set behind the menus: a lamplit hall, whose front door stands between it and a summer day."""

from kit import *

from . import logo

DOOR_WIDTH, DOOR_HEIGHT = 1.0, 2.12
WALL_REACH = 7
DADO = 0.95
TABLE_TOP = 0.84
IVORY = "#e9dcbc"


def wallpaper():
    canvas = Canvas(40, 80, "#1f5660", scale=8)
    for x in (0, 20, 40):
        canvas.line([(x, 0), (x, 80)], "#2d6c74", 1.6)
    for row in range(5):
        x, y = 10 + 20 * (row % 2), row * 20
        canvas.star(x, y, 4, "#9a9a66", points=4, inner=0.35)
    return canvas


def wall(side):
    """The wall to one side of the door: paper above, panels below."""
    green = paint("#17444d", 0.45)
    middle = side * (DOOR_WIDTH + WALL_REACH) / 2
    box((WALL_REACH, 0.16, 6), matte("#1f5660"), at=(middle, 0.081, 0))
    for depth, height, z in ((0.02, DADO, 0), (0.07, 0.05, DADO), (0.06, 0.16, 0)):
        box((WALL_REACH, depth, height), green, at=(middle, 0, z))
    moulding = rectangle(0.48, 0.56), [rectangle(0.42, 0.5)]
    for panel in range(10):
        at = side * (0.98 + panel * 0.6), -0.012, 0.55
        slab(moulding[0], 0.03, green, holes=moulding[1], r=0.008, at=at)


def walls():
    for side in (-1, 1):
        wall(side)
    box((DOOR_WIDTH, 0.16, 4), matte("#1f5660"), at=(0, 0.081, DOOR_HEIGHT))
    paper = wallpaper()
    for column in range(-20, 12):
        for row in range(6):
            x, z = (column + 0.5) * 0.25, DOOR_HEIGHT + (row - 2.5) * 0.5
            if abs(x) > DOOR_WIDTH / 2 or z > DOOR_HEIGHT:
                decal(0.25, paper, at=(x, 0, z))


def door_case():
    ivory = paint(IVORY, 0.4)
    for side in (-1, 1):
        x = side * (DOOR_WIDTH / 2 + 0.06)
        box((0.13, 0.24, DOOR_HEIGHT), ivory, at=(x, 0.07, 0))
        box((0.05, 0.03, DOOR_HEIGHT), ivory, r=0.012, at=(x, -0.05, 0))
        box((0.15, 0.28, 0.2), ivory, at=(x, 0.06, 0))
    for width, depth, height, z in ((1.27, 0.25, 0.15, 0), (1.37, 0.34, 0.05, 0.15)):
        box((width, depth, height), ivory, at=(0, 0.07, DOOR_HEIGHT + z))


@prop
def front_door():
    """Hinged on its origin, at its right edge."""
    red = paint("#a5402c", 0.35)
    spots = [(x, z, h) for x in (-0.2, 0.2) for z, h in ((0.5, 0.58), (1.48, 0.96))]
    with frame(at=(-DOOR_WIDTH / 2, 0, 0)):
        leaf = rectangle(DOOR_WIDTH - 0.02, DOOR_HEIGHT - 0.02, (0, DOOR_HEIGHT / 2))
        slab(leaf, 0.055, red, holes=[rectangle(0.29, h, (x, z)) for x, z, h in spots], r=0.008)
        for x, z, h in spots:
            slab(rectangle(0.3, h + 0.01, (x, z)), 0.015, red)
            slab(rectangle(0.21, h - 0.08, (x, z)), 0.045, red, r=0.011)
        with frame(at=(-0.42, -0.03, 1.0)):
            slab(rectangle(0.085, 0.27, r=0.04), 0.012, brass())
            rod((0, 0.11, 0.06), (0, -0.05, 0.06), 0.013, brass())
            for y in (-0.06, 0.12):
                ball((0.04, 0.028, 0.04), brass(), at=(0, y, 0.06))
            hole = [*arc(0.014, -60, 240), (-0.012, -0.045), (0.012, -0.045)]
            slab(hole, 0.014, matte("#120c08"), at=(0, 0, -0.045))


@prop
def latchkey():
    """The key of the logo, 1.4 long, standing on its bit."""
    gold = metal("#f2c25a", 0.3)
    with frame(scale=0.01):
        for x, y in logo.BOW:
            ring(12.5, 3.6, gold, at=(x, 0, -y), rot=FORWARD)
        cyl(5.5, 93, gold, r=3, at=(0, 0, -2))
        for z, radius in ((84, 7), (77, 9), (69, 7)):
            ring(radius - 1.5, 2.8, gold, at=(0, 0, z))
        slab([(x * 0.7, -y * 0.8 + 3) for x, y in logo.BIT], 5, gold, r=0.8)


def table():
    walnut = wood("#70401f", 0.35)
    box((1.05, 0.42, 0.035), walnut, r=0.012, at=(0, 0, TABLE_TOP - 0.035))
    box((0.93, 0.34, 0.13), walnut, at=(0, 0, TABLE_TOP - 0.165))
    turning = [(0.012, 0), (0.02, 0.05), (0.014, 0.1), (0.03, 0.5), (0.017, 0.58), (0.03, 0.68)]
    for side in (-1, 1):
        box((0.39, 0.02, 0.085), walnut, at=(side * 0.215, -0.17, TABLE_TOP - 0.142))
        ball(0.015, brass(), at=(side * 0.215, -0.192, TABLE_TOP - 0.1))
        for y in (-0.135, 0.135):
            lathe(smooth(turning), walnut, at=(side * 0.43, y, 0))


def table_lamp():
    belly = [(0.05, 0.02), (0.095, 0.11), (0.08, 0.2), (0.03, 0.28), (0.028, 0.31)]
    cyl(0.07, 0.022, brass())
    lathe(smooth(belly), gloss(IVORY), flutes=14)
    cyl(0.012, 0.38, brass())
    for radius, z in ((0.19, 0.37), (0.11, 0.61)):
        ring(radius, 0.005, brass(), at=(0, 0, z))
    silk = Canvas(8, 8, gradient((0, 0), (0, 8), "#f09c40", "#ffe2a0", "#ffc468"), scale=8)

    def shade(u, v):
        return polar(0.19 - 0.08 * v, 360 * u, 0.37 + 0.24 * v)

    with part("shade", blocks="sky"):
        surface(shade, printed(silk, glow=1.5), (48, 1))
    lamp((0, -0.03, 0.5), "#ffa850", 17, 0.09)
    spotlight((0, 0, 0.45), (0, 0.03, 2), "#ffc880", 22, 85)


def books():
    for layer, (colour, turn) in enumerate((("#8a3028", 6), ("#c79a48", -8), ("#2d5a48", 12))):
        with frame(at=(0, 0, layer * 0.036), rot=turn):
            box((0.21, 0.15, 0.026), matte(IVORY), at=(0, 0.003, 0.005))
            box((0.22, 0.008, 0.036), leather(colour), at=(0, -0.076, 0))
            for z in (0, 0.031):
                box((0.22, 0.16, 0.005), leather(colour), at=(0, 0, z))


def key_on_peg():
    rod((0, 0, 0.638), (0, -0.07, 0.645), 0.011, iron())
    ball(0.018, iron(), at=(0, -0.07, 0.645))
    latchkey(at=(0, -0.045, 0), scale=0.5)


def umbrella_stand():
    lathe([(0, 0), (0.12, 0), (0.11, 0.48), (0.125, 0.5), (0.1, 0.5), (0.1, 0.05)], brass())
    for lean, colour in ((-7, "#c9932e"), (8, "#7d2a28")):
        with frame(rot=(0, lean, lean * 2)):
            lathe([(0.01, 0.05), (0.05, 0.66), (0.01, 0.72)], matte(colour), flutes=7, depth=0.4)
            crook = [(0, 0, 0.7), *upright(arc(0.045, 0, 190, (-0.045, 0.88)))]
            tube(crook, 0.011, wood("#5a3218"))


def floor():
    box((16, 8, 0.1), matte("#1a1008"), at=(0, -3.85, -0.11))
    dice = Random(2)
    for plank in range(-34, 20):
        joint = dice.uniform(0.6, 2.6)
        for near, far in ((-7, -joint), (-joint, 0.16)):
            at = plank * 0.16, (near + far) / 2, -0.02
            box((0.156, far - near - 0.004, 0.02), wood("#8f5a30", 0.45, 0.2), r=0.002, at=at)


def distance():
    canvas = Canvas(300, 150, gradient((0, 20), (0, 115), "#3f9fe8", "#8fd0f4", "#fff0c0"))
    for x, y in ((168, 62), (222, 78), (128, 80)):
        for dx, radius in ((-9, 4), (-3, 7), (5, 5.5), (11, 3.5)):
            canvas.circle(x + dx, y - radius, radius, "#ffffff")
    for x, y, colour in ((230, 152, "#b4d6b0"), (110, 156, "#a6d284"), (220, 166, "#94c860")):
        canvas.ellipse(x, y, 120, 44, colour)
    return canvas


def garden():
    box((30, 14, 0.1), mottle("#7fbc46", "#5a9c3a", 3), at=(0, 7.17, -0.14))
    dice = Random(5)
    for step in range(14):
        at = 0.1 + step * 0.2 + dice.uniform(-0.12, 0.12), 0.6 + step * 0.68, -0.04
        lump((0.42, 0.27, 0.03), mottle("#ead9b4"), 0.12, seed=step, at=at)
    cyl(0.13, 2.2, wood("#7a5636", 1), top=0.08, at=(2.95, 8, -0.05))
    for seed in range(60):
        x, y, z = (dice.gauss(0, reach) for reach in (0.55, 0.4, 0.3))
        lump(0.3, matte("#6cb040", 0.3), 0.4, 3, seed, at=(2.95 + x, 8 + y, 2.5 + z))
    for _ in range(260):
        y = dice.uniform(1.2, 7)
        x = y * 0.3 + dice.choice((-1, 1)) * dice.uniform(0.55, 1.1)
        height, petals = dice.uniform(0.1, 0.3), dice.choice(("#ffffff", "#ffd23c", "#f26a7a"))
        cyl(0.02, height, matte("#4c9436"), top=0.003, sides=5, at=(x, y, -0.04))
        ball((0.035, 0.035, 0.025), matte(petals), at=(x, y, height - 0.04))
    with part("distance", blocks="none"):
        decal(24, distance(), glow=1, at=(3, 14, 4.2))
    softbox((1.5, 0.6, 4.5), (2.5, 6, 0), (3, 3), "#fff4dc", 520)


def build():
    """Builds the set, and gives each backdrop's camera and pose by name."""
    sky("#7fb4c8", 0.3)
    sun("#ffd48c", 5, turn=158, tilt=27, softness=2)
    softbox((-0.6, -3.2, 2.7), (0, 0, 1.1), (2, 1.5), "#ffd9a8", 58)
    for piece_of_set in (walls, door_case, floor, garden):
        piece_of_set()
    door = front_door(at=(DOOR_WIDTH / 2, -0.01, 0))
    with part("dazzle", blocks="none") as dazzle:
        box((1.6, 0.01, 2.6), glow("#ffb870", 2.6), at=(0, 0.3, 0))
        softbox((-0.3, 0.2, 1.1), (-0.6, -1, 1), (0.3, 1.9), "#ffb858", 13)
    with frame(at=(-1.42, -0.27, 0)):
        table()
        with frame(at=(-0.26, 0, TABLE_TOP)):
            table_lamp()
        with frame(at=(0.33, 0.06, TABLE_TOP)):
            books()
    with frame(at=(-1.2, 0, 1.2)):
        key_on_peg()
    with frame(at=(0.95, -0.3, 0)):
        umbrella_stand()

    ajar, wide_open = [door.turned(z=20)], [door.turned(z=112), dazzle.gone]
    return {
        "hall": (viewpoint((-2.1, -4.9, 1.3), (-1.6, 0, 0.98), 29), ajar),
        "lamp": (camera((-2.1, 0, 1.33), 2.75, turn=-6, tilt=4), ajar),
        "daylight": (viewpoint((-1.15, -4.4, 1.3), (-1.45, 0, 0.98), 26), wide_open),
    }
