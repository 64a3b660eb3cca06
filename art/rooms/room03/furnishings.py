"""The furniture that holds the puzzles."""

import math

from kit import *
from props.decor import book_stack, mug, plate, towels
from props.furniture import chest_of_drawers, cupboard, leg, lidded_box, pull
from props.keys import keyhole
from props.locks import ANTIQUE, digit_lock, sliders
from props.tools import nail

from . import drawings
from .cabin import TIMBER, candle
from .drawings import BLUE, CREAM, GREEN, GREEN_PLAID, INK, RED, RED_PLAID, YELLOW

PINE = wood("#e0aa62", 0.85, 0.08, 0.16)
# Real metal would mirror the dusk and be lost.
STEEL, GOLD = paint("#bcc8d6", 0.4), paint("#f5bc38", 0.3)
CHAIR_COLOURS = GREEN, RED, BLUE, YELLOW
SLIDER_STEP, SLIDER_SCALE = 0.055, 1.35


# The wardrobe


@prop
def painted_wardrobe(code):
    """Parts `drawer1`, `drawer2`, `door1`, `door2`, `shelf1`, `panel` (the digit lock), `loft`,
    `caught` (a scarf's end shut in the doors' seam, to hide once they open), and in the panel
    `solved` (hidden), the lock once more with its wheels on the code."""
    green = paint("#2a6e50", 0.45)
    base = chest_of_drawers(
        (1.2, 0.62, 0.76), 2, 1, green, paint("#358260", 0.45), "cup", legs=None
    )
    for drawer, blanket in (base.drawer1, "#1f3350"), (base.drawer2, "#f3e4c0"):
        with drawer:
            box((1.08, 0.54, 0.2), fabric(blanket), 0.04)
    face = (0, -0.325, 0.14)
    with base.drawer1:
        keyhole(0.17, GOLD, at=face)
    with base.drawer2, part("panel", face, scale=1.5):
        decal(0.156, drawings.wheel_emblems(), at=(0, 0, 0.062))
        digit_lock(at=(0, 0, -0.026))
        digit_lock(code, name="solved", hidden=True, at=(0, -0.0016, -0.026))
    with frame(at=(0, 0.01, 0.76)):
        press = cupboard((1.16, 0.58, 1.42), shelves=1, material=green, pulls=None, legs=None)
    # Long bars on brass plates at the seam, so that the doors read as doors from across the room.
    for door, side in (press.door1, 1), (press.door2, -1):
        with door:
            for z in -0.31, 0.31:
                decal(0.36, drawings.folk_flowers(), at=(side * 0.2875, -0.009, z))
            box((0.07, 0.004, 0.44), GOLD, at=(side * 0.535, -0.003, -0.22))
            bar = [(0, 0, -0.17), (0, -0.05, -0.17), (0, -0.05, 0.17), (0, 0, 0.17)]
            tube(rounded(bar, 0.03, closed=False), 0.01, brass(), at=(side * 0.535, 0, 0))
            for z in -0.17, 0.17:
                ball((0.018, 0.008, 0.018), brass(), at=(side * 0.535, -0.004, z))
    with press.shelf1:
        _clothes()
    _scarf()
    with press.top, part("loft"):
        _pediment(green)


def _pediment(material):
    crest = smooth([(0.62, 0.07), (0.42, 0.09), (0.22, 0.17), (0, 0.2)])
    slab(mirrored([(0.62, 0), *crest]), 0.03, material, at=(0, -0.3, 0))
    tube(upright(mirrored(crest), -0.305), 0.02, paint(RED))
    for x in -0.605, 0.605:
        box((0.03, 0.59, 0.07), material, at=(x, 0.01, 0))
    box((1.17, 0.57, 0.004), PINE, at=(0, 0.01, 0))
    box((0.52, 0.42, 0.03), fabric("#1c2c4c"), 0.014, at=(-0.01, 0.03, 0))


SCARF = fabric("#d8322a")


def _scarf():
    """Hung over the rail's end by the hinge. With the doors shut its end is caught in their seam
    and hangs out a hand's length: from across the room, the sign that they hold something."""
    with frame(at=(-0.5, 0.019, 2.062)):
        for y, low in (-0.03, -0.62), (0.03, -0.5):
            _knit([(0, 0, 0.03), (0, y, 0.015), (-0.01, y * 1.2, -0.2), (0, y, low)])
            _fringe(at=(0, y, low))
    with part("caught", (0, -0.3, 1.26)):
        _knit(
            [(0, 0.01, 0.02), (0, -0.025, -0.01), (0.004, -0.032, -0.09), (-0.006, -0.028, -0.18)]
        )
        _fringe(at=(-0.006, -0.028, -0.18))


def _knit(path):
    """A flat band of wool along `path`."""
    flat = 0.3
    tube(smooth([(x, y / flat, z) for x, y, z in path]), 0.05, SCARF, scale=(1, flat, 1))


@prop
def _fringe():
    for x in spread(6, -0.04, 0.04):
        rod((x, 0, 0), (x * 1.15, 0, -0.045), 0.004, fabric(CREAM))


def _clothes():
    rod((-0.56, 0, 1.2), (0.56, 0, 1.2), 0.012, brass())
    body = [(0.2, -0.43), (0.2, -0.2), (0.21, -0.1), (0.05, -0.045), (0, -0.08)]
    wools = RED_PLAID, fabric(CREAM), GREEN_PLAID, fabric("#35577d"), RED_PLAID
    # Short enough to clear the box's lid when it stands open beneath them.
    for x, wool in zip(spread(5, -0.38, 0.38), wools):
        with frame((x, 0, 1.2), 58):
            ring(0.02, 0.003, steel(), at=(0, 0, -0.008), rot=FORWARD)
            rod((0, 0, -0.03), (0, 0, -0.09), 0.003, steel())
            slab(rounded(mirrored(body), 0.03), 0.05, wool, r=0.015)
            for side in -1, 1:
                sleeve = [
                    (side * 0.17, 0, -0.11),
                    (side * 0.22, 0, -0.2),
                    (side * 0.22, -0.02, -0.44),
                ]
                tube(smooth(sleeve), [0.03, 0.042, 0.03], wool)
    towels((CREAM, GREEN, CREAM, RED), 0.18, at=(-0.45, -0.08, 0))


@prop
def slider_box(start):
    """Parts `lid`, `inside`, `sliders`."""
    chest = lidded_box((0.62, 0.32, 0.4), paint("#a82420", 0.45), lining="#1f4a3a")
    with chest.inside:
        box((0.53, 0.26, 0.235), fabric("#1f4a3a"), 0.02)
    with chest.face:
        style = ANTIQUE._replace(plate=paint("#e9d3a4", 0.6), trim=paint("#6e4022"))
        sliders(start, step=SLIDER_STEP, style=style, colours=CHAIR_COLOURS, scale=SLIDER_SCALE)
        for x in -0.224, 0.224:
            decal(0.072, drawings.chair_sign(), at=(x, 0, 0))


@prop
def tool_tote():
    """A carpenter's open box, empty, and tall enough to show its sign over the pediment."""
    blue = paint(BLUE, 0.5)
    tray((0.34, 0.2, 0.29), blue)
    gable = rounded(mirrored([(0.1, 0.28), (0.03, 0.43)]), 0.015)
    for x in -0.162, 0.162:
        slab(gable, 0.018, blue, at=(x, 0, 0), rot=90)
    rod((-0.18, 0, 0.39), (0.18, 0, 0.39), 0.017, paint(CREAM))
    decal(0.28, drawings.hammer_sign(), at=(0, -0.101, 0.195))


@prop
def scuffs(start, end):
    """The arcs that a chair's feet have worn between two places, each (x, y, turn)."""
    dice, worn = Random(4), mottle("#d2a46c", "#a8744a", 30)
    bend = [(start[0] + end[0]) / 2 + 0.14, (start[1] + end[1]) / 2 - 0.08, (start[2] + end[2]) / 2]
    for foot in rectangle(0.35, 0.34):
        reach, angle = math.hypot(*foot), math.degrees(math.atan2(foot[1], foot[0]))
        for width in 0.03, 0.008, 0.005:
            track = []
            slip = dice.uniform(-0.05, 0.05) * (width < 0.01)
            for x, y, turn in smooth([start, bend, end]):
                dx, dy = polar(reach, angle + turn)
                track.append((x + dx + slip, y + dy + slip, 0))
            tube(track, [0.002, width, width, 0.002], worn, scale=(1, 1, 0.04))


@prop
def basket(size=(0.3, 0.22, 0.16)):
    """Oval wickerwork, heaped with red apples."""
    w, d, h = size
    cane = wood("#c99551", 0.7, 0.3)
    for row, z in enumerate(spread(int(h / 0.014), 0.008, h)):
        flare = 0.82 + 0.18 * z / h
        weave = [
            flare * (1 + 0.025 * (-1) ** row * math.sin(math.radians(a * 12))) for a in around(72)
        ]
        loop = [polar(r, a) for r, a in zip(weave, around(72))]
        tube([(x * w / 2, y * d / 2, z) for x, y in loop], 0.009, cane, closed=True, sides=6)
    cyl(0.41, h - 0.025, matte("#5a3a1e"), top=0.47, r=0.001, scale=(w, d, 1))
    for i, x in enumerate(spread(int(w / 0.085), 0.06 - w / 2, w / 2 - 0.06)):
        with frame((x, (-1) ** i * d * 0.09, h + 0.008), (i * 7 - 14, 10, 0)):
            ball((0.045, 0.045, 0.041), gloss("#cf3322", 0.3))
            rod((0, 0, 0.03), (0.005, 0, 0.056), 0.0025, matte(INK))


# The dining table


@prop
def ladder_chair(stop, colour):
    """Its back is as high as a slider on `stop`, counted from 0 at the top. Part `crest`."""
    rungs = [0.74 + 0.24 * i for i in range(4 - stop)]
    for x in -0.18, 0.18:
        leg(0.44, TIMBER, "turned", 0.022, at=(x, -0.17, 0))
        cyl(0.021, rungs[-1] + 0.07, TIMBER, at=(x, 0.2, 0))
        rod((x, -0.17, 0.18), (x, 0.2, 0.18), 0.011, TIMBER)
    box((0.42, 0.42, 0.035), TIMBER, 0.012, at=(0, 0, 0.43))
    box((0.37, 0.35, 0.045), fabric(colour), 0.02, at=(0, -0.02, 0.46))
    for z in rungs[:-1]:
        box((0.36, 0.018, 0.045), TIMBER, at=(0, 0.2, z - 0.02))
    with part("crest", (0, 0.185, rungs[-1])):
        slab(rectangle(0.43, 0.19, r=0.04), 0.05, paint(colour, 0.4), r=0.012)
        slab(rectangle(0.34, 0.022, r=0.01), 0.054, matte(CREAM))


@prop
def dining_table():
    """A hatch in its top slides aside. Parts `hatch` (opens), `well`, `nailed` and `pulled`."""
    mouth = rectangle(0.5, 0.34, (0, 0.09))
    slab(rectangle(2.0, 0.9, r=0.04), 0.06, PINE, [mouth], 0.012, at=(0, 0, 0.72), rot=FLAT)
    for x, y in rectangle(1.76, 0.68):
        leg(0.69, TIMBER, "turned", 0.05, at=(x, y, 0))
    apron = [rectangle(1.74, 0.66)]
    slab(rectangle(1.8, 0.72), 0.11, TIMBER, apron, at=(0, 0, 0.635), rot=FLAT)
    with part("well", (0, 0.09, 0.69)):
        tray((0.51, 0.35, 0.062), fabric("#1f4a3a"), 0.012, at=(0, 0, -0.012))
    with frame(at=(0, 0, 0.75)):
        _hatch()
        _supper()


def _hatch():
    for y in -0.115, 0.295:
        box((1.14, 0.028, 0.022), TIMBER, at=(0.26, y, 0))
    with part("hatch", (0, 0.09, 0), opens=slide(x=0.54)):
        for y in -0.125, 0, 0.125:
            box((0.58, 0.123, 0.04), wood("#c8382a", 0.85, figure=0.18), at=(0, y, 0))
        with frame((-0.2, 0.02, 0.04), (-90, 0, 90), 1.9):
            pull("bar", brass())
    # What the hammer changes lies low: the nails, and the batten laid before the near rail.
    with frame(at=(0.17, -0.1, 0)):
        with part("nailed"):
            box((0.1, 0.08, 0.04), TIMBER, at=(0, -0.07, 0))
            with frame((0, 0.01, 0.04), 4):
                _batten()
                for x, y, lean in (0.01, -0.07, (-20, 32, 0)), (-0.01, 0.03, (-24, -30, 0)):
                    nail(0.2, STEEL, at=(x - lean[1] * 0.0016, y - 0.03, -0.075), rot=lean)
        with part("pulled", hidden=True):
            for x, y, turn in (-0.22, -0.065, 2), (0.0, -0.085, 7):
                nail(0.2, STEEL, at=(x, y, 0.006), rot=(0, 84, turn))
            _batten(at=(0.35, -0.175, 0), rot=4)


@prop
def _batten():
    box((0.13, 0.25, 0.018), wood("#4a3a30", 0.9))


def _supper():
    basket((0.5, 0.16, 0.13), at=(0.14, -0.365, 0))
    for x, y, colour in (-0.72, 0.16, GREEN), (-0.62, -0.22, RED), (0.72, -0.27, GREEN):
        plate(0.125, band=colour, at=(x, y, 0))
        lump((0.07, 0.055, 0.035), mottle("#d99a4a", "#a8622a", 18), 0.08, at=(x, y, 0.035))
    mug(CREAM, at=(-0.42, -0.12, 0))
    candle(0.07, RED, at=(-0.9, -0.05, 0))
    candle(0.07, RED, at=(0.92, 0.0, 0))


# By the fire


@prop
def cocoa_table():
    """A slice of trunk on three legs. Part `top`, whose far side the books and the pot hide."""
    for angle in around(3, 90):
        rod(polar(0.42, angle, 0), polar(0.28, angle, 0.44), [0.03, 0.042], TIMBER)
    with part("top", (0, 0, 0.5)):
        rim = [(0.4, -0.08), (0.53, -0.08), (0.53, -0.004), (0.4, -0.004)]
        lathe(rim, wood("#4d3220", 1), flutes=23, depth=0.03)
        cyl(0.5, 0.07, PINE, at=(0, 0, -0.07))
        for radius in 0.34, 0.39, 0.43, 0.47:
            lathe([(radius, 0.0005), (radius - 0.005, 0.0005)], matte("#b98848"), 64)
        cyl(0.33, 0.004, fabric("#1c5038"))
        ring(0.33, 0.006, fabric(CREAM), at=(0, 0, 0.003))
        book_stack(4, (RED, "#27577d", YELLOW, CREAM), at=(0.03, -0.21, 0.004), scale=1.15)
        _cocoa_pot(at=(-0.35, 0.06, 0.002), rot=170)
        mug(RED, at=(0.24, 0.36, 0), scale=1.25)
        mug(CREAM, at=(-0.26, -0.26, 0), rot=200, scale=1.25)


@prop
def _cocoa_pot():
    enamel = gloss("#3a6fc0")
    lathe(rounded([(0, 0), (0.095, 0), (0.06, 0.21), (0, 0.24)], 0.02, closed=False), enamel)
    ring(0.063, 0.005, gloss(CREAM), at=(0, 0, 0.195))
    ball(0.017, gloss(CREAM), at=(0, 0, 0.245))
    tube(
        upright(smooth([(0.07, 0.06), (0.12, 0.1), (0.135, 0.17), (0.165, 0.2)])),
        [0.024, 0.01],
        enamel,
    )
    tube(upright(arc(0.06, 80, 265, (-0.075, 0.12))), 0.009, enamel)


@prop
def sawbuck():
    """A birch log to be cut at x = 0.12. Parts `log`, on it `end` and the hidden `kerf`, and the
    hidden `offcut`."""
    for x in -0.47, -0.03:
        for side in -1, 1:
            box(
                (0.04, 0.05, 0.56),
                PINE,
                at=(x + side * 0.02, side * 0.21, 0),
                rot=(side * 44, 0, 0),
            )
    rod((-0.53, 0, 0.22), (0.03, 0, 0.22), 0.016, TIMBER)
    trunk, end = drawings.birch_bark(72, 75, 1), drawings.birch_bark(32, 75, 2)
    drawings.mark_cut(trunk, 71, 37)
    drawings.brand_key(end, 16, 37)
    with part("log", (0.12, 0, 0.42)):
        _birch(trunk, at=(-0.72, 0, 0), hollow=True)
        _birch(end, name="end")
        # A saw sunk to the log's middle: the groove over its top, and the first dust below.
        with part("kerf", hidden=True):
            rim = trunk.height / 100 / math.tau + 0.003
            slab(
                arc(rim, 0, 180, steps=24),
                0.024,
                matte("#2a1a10"),
                r=0,
                at=(-0.01, 0, 0),
                rot=(0, 0, 90),
            )
            _sawdust(90, (-0.01, -0.1, -0.418))
            lump((0.08, 0.06, 0.02), matte("#ecd29a"), 0.3, at=(-0.01, -0.06, -0.42))
    with part("offcut", (0.3, -0.15, 0), hidden=True):
        _birch(end, hollow=True, rot=(0, -90, 45), scale=(0.8, 1, 1))
        _sawdust(160, (-0.28, -0.1, 0.002))
        # The dust that fell under the cut stays where it fell.
        _sawdust(90, (-0.19, 0.05, 0.002))
        lump((0.08, 0.06, 0.02), matte("#ecd29a"), 0.3, at=(-0.19, 0.09, 0))


def _sawdust(count, middle):
    dice = Random(1)
    for _ in range(count):
        at = (dice.gauss(middle[0], 0.07), dice.gauss(middle[1], 0.08), middle[2])
        box((0.014, 0.006, 0.003), matte("#f3d9a0"), 0, at=at, rot=dice.uniform(0, 180))


@prop
def _birch(skin, hollow=False):
    """Lies along x from its origin, as long and as stout as its bark."""
    length, radius = skin.width / 100, skin.height / 100 / math.tau

    def point_at(u, v):
        y, z = polar(radius, 338 - 360 * v)
        return u * length, y, z

    surface(point_at, printed(skin), (1, 48))
    with frame(rot=SIDEWAYS):
        cyl(radius - 0.002, length, matte("#efcb8c"))
        for share in 0.62, 0.74, 0.86, *(() if hollow else (0.15, 0.3, 0.46)):
            growth = [(radius * share - inset, length + 0.0006) for inset in (0, 0.004)]
            lathe(growth, matte("#c39552"), 32)
        if hollow:
            cyl(radius * 0.5, 0.001, matte("#24140a"), at=(0, 0, length))
