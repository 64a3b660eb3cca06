"""The banner, which bears half the strokes of the door's code, and the mask that has the rest."""

from kit import *

from .palette import *

# A figure's seven strokes, each as its middle and whether it stands upright.
STROKES = {
    "a": (0, 1, False),
    "b": (1, 0.5, True),
    "c": (1, -0.5, True),
    "d": (0, -1, False),
    "e": (-1, -0.5, True),
    "f": (-1, 0.5, True),
    "g": (0, 0, False),
}
FIGURES = "abcdef bc abdeg abcdg bcfg acdfg acdefg abc abcdefg abcdfg".split()
ON_BANNER = "bd", "ae", "cg", "bd"
MASK, CARD = (0.86, 0.36), "#d9a95c"
FIELD_Z, BANNER_SIZE = 0.27, (1.2, 1.45)


def strokes(code, on_banner):
    """The outlines of one half of the code, about the middle of the mask."""
    bar = mirrored([(0, -0.017), (0.036, -0.017), (0.053, 0), (0.036, 0.017), (0, 0.017)])
    for figure, printed_ones, middle in zip(code, ON_BANNER, spread(4, -0.3, 0.3)):
        for name in FIGURES[int(figure)]:
            x, z, standing = STROKES[name]
            if (name in printed_ones) == on_banner:
                shape = [(v, u) for u, v in bar] if standing else bar
                yield [(middle + x * 0.056 + u, z * 0.112 + v) for u, v in shape]


def _painted(outlines, size=MASK):
    sheet = Canvas(*size)
    with sheet.at(size[0] / 2, size[1] / 2, scale=(1, -1)):
        for outline in outlines:
            sheet.polygon(outline, SCARLET)
    return sheet


@prop
def mask(code):
    """Centred on its origin. Parts: wet (hidden: sprayed over)."""
    w, h = MASK
    holes = [*strokes(code, False), *(circle(0.013, at, 12) for at in _pegs())]
    slab(rectangle(w, h, r=0.025), 0.006, paint(CARD, 0.6), holes, r=0.001)
    tab = rectangle(0.2, 0.075, (0, -h / 2 - 0.03), r=0.03)
    slab(tab, 0.004, paint(CARD, 0.6), [rectangle(0.13, 0.026, (0, -h / 2 - 0.032), r=0.012)])
    with part("wet", hidden=True):
        decal(w, _overspray(code), at=(0, -0.0035, 0))


def _overspray(code):
    mist = Canvas(*MASK)
    with mist.at(MASK[0] / 2, MASK[1] / 2, scale=(1, -1)):
        for x in spread(13, -0.33, 0.33):
            for z in -0.08, 0.08:
                mist.circle(x, z, 0.1, radial((x, z), 0.1, "#a81c14b0", "#a81c1470", "#a81c1400"))
        for outline in strokes(code, False):
            mist.polygon(outline, SCARLET, "#6e120c", 0.003)
    return mist


def _pegs():
    return [(side * (MASK[0] / 2 - 0.03), MASK[1] / 2 - 0.03) for side in (-1, 1)]


@prop
def banner(code):
    """Hangs on a wall, its foot at the origin. Parts: field, paint (hidden: the other strokes)."""
    w, h = BANNER_SIZE
    box((w, 0.006, h), fabric(CREAM), at=(0, -0.037, 0))
    decal(w, _banner_print(), at=(0, -0.04, h / 2))
    for z in 0, h:
        rod((-w / 2 - 0.05, -0.04, z), (w / 2 + 0.05, -0.04, z), 0.02, wood("#7a4d2a"))
        for side in -1, 1:
            ball(0.032, brass(), at=(side * (w / 2 + 0.06), -0.04, z))
    tube(upright([(-w / 2, h), (0, h + 0.28), (w / 2, h)], -0.04), 0.007, matte("#5a4630"))
    cyl(0.018, 0.06, iron(), at=(0, 0, h + 0.27), rot=FORWARD)
    with part("field", (0, -0.041, FIELD_Z)):
        blank = Canvas(*MASK, "#fffaf0")
        blank.picture(_painted(strokes(code, True)), 0, 0, *MASK)
        blank.pen.set_dash([0.025, 0.025])
        blank.rect(0.006, 0.006, MASK[0] - 0.012, MASK[1] - 0.012, None, INK, 0.007, 0.025)
        decal(MASK[0], blank)
        for x, z in _pegs():
            cyl(0.011, 0.03, brass(), at=(x, 0, z), rot=FORWARD)
        with part("paint", hidden=True):
            decal(MASK[0], _painted(strokes(code, False)), at=(0, -0.0006, 0))


def _banner_print():
    """The door and its keypad, over an arrow down to the field."""
    cloth = Canvas(120, 145)
    cloth.rect(3, 4, 114, 137, None, SCARLET, 2.5)
    cloth.rect(7, 8, 106, 66, SCARLET)
    cloth.rect(20, 17, 28, 49, None, CREAM, 3, 1)
    cloth.circle(34, 30, 5, None, CREAM, 2)
    cloth.line([(38, 45), (43, 45)], CREAM, 2.5)
    cloth.rect(58, 17, 44, 49, CREAM, r=3)
    cloth.rect(62, 21, 36, 11, INK, r=1)
    for column in range(4):
        cloth.star(68 + column * 8, 26.5, 3.2, YELLOW, points=6)
        for line in range(3):
            cloth.rect(62 + column * 9.4, 35.5 + line * 9.4, 7.8, 7.8, INK, r=1.2)
    cloth.arrow(80, 86, 18, INK, turn=180)
    # The mask goes up first, and the paint over it.
    with cloth.at(21, 87):
        cloth.rect(-11, -6, 22, 12, CARD, r=1.5)
        cloth.rect(-3.5, 5, 7, 3, CARD, r=1.2)
        for x in -7.5, 7.5:
            cloth.circle(x, -3.5, 1, INK)
        for x, y, w, h in (-6, -1, 4, 1.6), (-2, 1, 1.6, 3.5), (2, -1.5, 4, 1.6), (6, 0, 1.6, 4):
            cloth.rect(x - w / 2, y - h / 2, w, h, INK, r=0.6)
    cloth.polygon([(35, 83), (39, 87), (35, 91)], INK)
    with cloth.at(48, 87):
        cloth.rect(-4, -4, 8, 14, INK, r=1.5)
        cloth.rect(-1.5, -8, 3, 5, INK)
        for x, y in (5, -7), (9, -9), (9, -5), (13, -10.5), (13, -7), (13, -3.5):
            cloth.circle(x, y, 1.1, SCARLET)
    return cloth


@prop
def spray_can():
    """0.2 high."""
    cyl(0.036, 0.15, RED)
    for z in 0.003, 0.15:
        ring(0.035, 0.003, BRIGHT, at=(0, 0, z))
    lathe(smooth([(0.034, 0.15), (0.027, 0.166), (0.013, 0.174), (0, 0.175)]), BRIGHT)
    ring(0.013, 0.0025, BRIGHT, at=(0, 0, 0.175))
    cyl(0.01, 0.026, gloss("#ffffff"), at=(0, 0, 0.174))
    cyl(0.004, 0.002, RED, at=(0, -0.0095, 0.191), rot=FORWARD)
    sleeve = Canvas(226, 80, CREAM, scale=3)
    sleeve.star(113, 40, 29, SCARLET, points=9, inner=0.6)
    wrapper(0.036, 0.08, sleeve, at=(0, 0, 0.035))
