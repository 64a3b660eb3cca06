"""Paintings, and frames to hang them in."""

from kit import *

from .books import PAPER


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
