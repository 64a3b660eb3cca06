"""The things that can be carried off."""

from kit import *
from props.keys import old_key
from props.tools import note, screw_head

from . import drawings
from .palette import BRASS, CORAL, CREAM, INK

TILE, COLUMNS, ROWS = 0.05, 5, 4


@prop
def drawer_key():
    """Parts: mud, which clogs its bit."""
    old_key(paint("#dfe4ea", 0.3), "ring")
    # Wet and darker than the dry crumbs of the pot, and caked on the key rather than beside it.
    dice, clay = Random(3), mottle("#6e4422", "#4a2b14", 120, rough=0.35)
    with part("mud"):
        lump((0.016, 0.0065, 0.016), clay, 0.3, 2.2, at=(0.011, 0, 0.019))
        for seed, z in enumerate([0.036, 0.05]):
            lump((0.006, 0.0048, dice.uniform(0.007, 0.009)), clay, 0.3, seed=seed, at=(0, 0, z))


@prop
def flip_lighter(lid=0):
    """0.065 high shut; `lid` is how far its lid is thrown back, in degrees. Parts: flame
    (hidden)."""
    box((0.04, 0.014, 0.042), BRASS, r=0.003)
    slab(rectangle(0.032, 0.034, (0, 0.021), r=0.003), 0.0152, gloss("#20182a"))
    decal(0.028, drawings.flame(), at=(0, -0.0076, 0.021))
    steel = paint("#dfe4ea", 0.3)
    box((0.036, 0.011, 0.005), steel, at=(0, 0, 0.041))
    box((0.018, 0.01, 0.018), steel, r=0.002, at=(-0.002, 0, 0.045))
    for x in -0.007, -0.002, 0.003:
        for z in 0.051, 0.058:
            cyl(0.0015, 0.0106, matte(INK), at=(x, 0.0053, z), rot=FORWARD)
    wheel = [(0, 0), (0.0055, 0), (0.0055, 0.007), (0, 0.007)]
    lathe(wheel, iron(), flutes=12, depth=0.15, at=(0.0125, 0.0035, 0.056), rot=FORWARD)
    box((0.004, 0.009, 0.011), steel, at=(0.0125, 0, 0.045))
    # The hinge's barrel stands proud of the corner, so that the lid thrown back still reads as
    # part of the lighter rather than a second block beside it.
    cyl(0.0032, 0.012, BRASS, at=(-0.0205, 0.006, 0.042), rot=FORWARD)
    with frame(at=(-0.02, 0, 0.042), rot=(0, -lid, 0)):
        box((0.04, 0.014, 0.023), BRASS, r=0.003, at=(0.02, 0, 0))
    with part("flame", (-0.002, 0, 0.062), hidden=True, blocks="none"):
        tongue = smooth([(0, 0), (0.007, 0.006), (0.0075, 0.015), (0.003, 0.029), (0, 0.04)])
        lathe(tongue, glow("#ff8a1e", 1.6))
        lathe(tongue, glow("#fff0a0", 2.5), at=(0, -0.006, 0.002), scale=0.58)


@prop
def secret_paper(code):
    """0.26 wide. Parts: blank, and the hidden `warming` and `warmed`."""
    note(drawings.secret_note(code, 0), 0.26, 0.5, name="blank")
    note(drawings.secret_note(code, len(code)), 0.26, 0.5, name="warmed", hidden=True)
    note(drawings.half_warmed_note(code), 0.26, 0.5, name="warming", hidden=True)


@prop
def tablet(stops):
    """0.36 x 0.245, centred on its origin. Parts: body, which holds the rest: standby, hatch (on
    its back: the panel that comes away with its screws), and the hidden screens `puzzle`, with
    its twenty of `tile`, and `answer`."""
    with part("body"):  # all of it, so that it can be turned over
        outline = rectangle(0.366, 0.246, r=0.022)
        slab(outline, 0.012, paint("#c3c9d2", 0.35), r=0.004, at=(0, 0.0075, 0))
        slab(rectangle(0.36, 0.24, r=0.02), 0.003, paint("#f4f1ea", 0.4), at=(0, 0.0015, 0))
        cyl(0.0065, 0.0006, paint("#aab0ba"), at=(0.1705, 0, 0), rot=FORWARD)
        cyl(0.0025, 0.0006, gloss(INK), at=(-0.1705, 0, 0), rot=FORWARD)
        with part("standby"):
            decal(0.32, drawings.standby_screen(), glow=1)
        with part("answer", hidden=True):
            decal(0.32, drawings.safe_screen(stops), glow=1)
        with part("puzzle", hidden=True):
            picture = drawings.sunset()
            decal(0.32, drawings.tile_screen(picture), glow=1)
            for i in range(COLUMNS * ROWS):
                _tile(picture, i % COLUMNS, i // COLUMNS)
        with frame(at=(0, 0.0135, 0), rot=180):
            cyl(0.012, 0.002, gloss(INK), at=(-0.155, 0, 0.095), rot=FORWARD)
            _hatch()


def _tile(picture, column, row):
    face = Canvas(98, 98, scale=3)
    face.picture(picture, -1 - 100 * column, -1 - 100 * row, picture.width, picture.height)
    at = 0.03 + (column - (COLUMNS - 1) / 2) * TILE, -0.0006, ((ROWS - 1) / 2 - row) * TILE
    with part("tile", at, hidden=True):
        decal(TILE * 0.98, face, glow=1)


def _hatch():
    # The recess stays when the panel, its screws still in it, comes away.
    slab(rectangle(0.236, 0.136, r=0.016), 0.001, matte(INK))
    with part("hatch"):
        slab(rectangle(0.23, 0.13, r=0.014), 0.005, paint(CORAL, 0.45))
        legend = Canvas(100, 100)
        drawings.draw_power(legend, 50, 38, 22, CREAM)
        legend.text("RESTART", 50, 82, 13, CREAM, "block")
        decal(0.11, legend, at=(0, -0.0025, 0))
        for x in -0.084, 0.084:
            screw_head(0.04, at=(x, -0.0025, 0))
