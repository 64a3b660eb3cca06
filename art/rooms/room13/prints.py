"""Tiles, labels and embroidery."""

from kit import *
from props.interior import hills
from props.locks import draw_grid, draw_switches

from .palette import *

NAPKINS = LAVENDER, CORAL, SKY

# The care symbols, as strokes within 50 of their middle.
SYMBOLS = {
    "tub": "M -42 -26 L -32 30 L 32 30 L 42 -26 M -38 -8 C -26 -26 -24 4 -12 -10"
    " C 0 -26 0 4 12 -10 C 24 -26 26 4 38 -8",
    "triangle": "M 0 -36 L 40 32 L -40 32 Z",
    "iron": "M -20 -28 L 30 -28 L 42 28 L -42 28 C -38 0 -20 -6 0 -6 L 34 -6",
    "drop": "M 0 -40 C 50 20 20 38 0 38 C -20 38 -50 20 0 -40 Z",
    "hanger": "M -11 -26 C -10 -44 16 -40 10 -24 L 0 -14 L 0 -6 L 44 28 L -44 28 L 0 -6",
    "square": "M -34 -34 L 34 -34 L 34 34 L -34 34 Z M -16 0 L 16 0",
}


def _symbol(canvas, name, x, y, size):
    with canvas.at(x, y, scale=size / 100):
        canvas.path(SYMBOLS[name], None, INK, 8)


def _sprig(canvas, x, y, size, turn=0, stalk="#5f8f5a", bloom=VIOLET):
    with canvas.at(x, y, turn, size / 100):
        canvas.line([(0, 50), (0, -40)], stalk, 4)
        for side in -1, 1:
            canvas.path(f"M 0 42 C {side * 6} 20 {side * 22} 14 {side * 26} 12 Z", stalk, stalk, 4)
            for i in range(5):
                canvas.ellipse(side * (9 - i * 1.5), 4 - i * 12, 7, 6, bloom)


def _bubbles(canvas, x, y, size, colour):
    with canvas.at(x, y, scale=size / 100):
        for dx, dy, r in (-22, 12, 24), (22, -18, 17), (26, 26, 10):
            canvas.circle(dx, dy, r, None, colour, 5)
            canvas.arc(dx, dy, r * 0.6, -80, -20, colour, 4)


def _spoon(canvas, x, y, size):
    with canvas.at(x, y, scale=size / 100):
        canvas.path("M -46 0 C -36 -30 -16 -30 -6 0 Z", "#ffffff", INK, 2.5)
        canvas.path("M -50 0 C -46 24 -6 24 -2 4 L 50 -4 L 50 -10 L -4 0 Z", INK)


def _cake(canvas, x, y, size):
    with canvas.at(x, y, scale=size / 100):
        canvas.rect(-46, -22, 72, 44, LAVENDER, INK, 3, 14)
        canvas.text("SOAP", -10, 0, 14, INK, "block")
        _bubbles(canvas, 48, -4, 38, INK)


def _tile(canvas, pictured):
    canvas.rect(-49, -49, 98, 98, WHITE, r=4)
    for turn in around(4):
        with canvas.at(0, 0, turn):
            canvas.path("M 49 49 L 27 49 C 36 42 42 36 49 27 Z", DELFT)
            canvas.circle(32, 32, 4, DELFT)
    if pictured:
        for turn in around(8):
            with canvas.at(0, 0, turn):
                canvas.ellipse(0, -19, 6, 12, SKY if turn % 90 else DELFT)
        canvas.circle(0, 0, 5, DELFT)


def wall(height):
    """Two tiles' breadth of the wall, in centimetres: delft tiles under butter-yellow plaster."""
    strip = Canvas(40, height, "#f7dc8c", scale=8)
    strip.rect(0, height - 180, 40, 180, "#b4bfd4")
    for row in range(9):
        for column in range(2):
            with strip.at(10 + column * 20, height - 10 - row * 20, scale=0.2):
                _tile(strip, (row + column) % 2)
    strip.rect(0, height - 190, 40, 10, DELFT)
    for x in range(5, 40, 10):
        strip.star(x, height - 185, 3.6, WHITE, points=4)
    return strip


def lavender_fields(left, bottom, width, height):
    """What an opening in the back wall shows of the one view behind it. Lengths are metres."""
    view = Canvas(width * 100, height * 100)
    with view.at(-182 - left * 100, (bottom + height) * 100 - 256):
        view.picture(hills(land="#9c8ad6"), 0, 0, 300, 200)
        view.rect(0, 178, 300, 80, gradient((0, 178), (0, 200), "#86b86200", "#86b862"))
        track = "M 14 257 C 22 215 70 200 48 172 C 40 160 50 152 58 147 C 50 156 52 162 59 171"
        view.path(track + " C 86 200 66 222 84 257 Z", "#fbe9b8")
        dice = Random(3)
        for y in spread(60, 196, 250):
            verge = dice.choice([dice.uniform(0, 14 + (250 - y) * 0.4), dice.uniform(82, 98)])
            _sprig(view, verge, y, (y - 160) / 5, dice.uniform(-15, 15), "#3f7040")
    return view


def sprigged(width, height, ground):
    cotton = Canvas(width, height, ground)
    for row, y in enumerate(range(4, height, 9)):
        for x in range(row % 2 * 5, width + 5, 10):
            _sprig(cotton, x, y, 5.5, 35 - row % 2 * 70)
    return cotton


def ticking(ground, stripe):
    cotton = Canvas(100, 100, ground, scale=3)
    for y in 4, 12, 84, 92:
        cotton.rect(0, y, 100, 4, stripe)
    return cotton


def napkin(colour, symbol=None):
    linen = Canvas(100, 100, colour, scale=5)
    linen.rect(6, 6, 88, 88, None, WHITE, 3)
    linen.circle(50, 50, 36, WHITE)
    if symbol:
        _symbol(linen, symbol, 50, 48, 56)
    else:
        linen.text("?", 50, 50, 40, INK, "block")
    return linen


def care_label(numbers):
    label = Canvas(150, 100, WHITE)
    for x in range(5, 145, 6):
        label.line([(x, 4), (x + 3, 4)], CORAL, 1)
    label.text("Washing program", 75, 17, 10, DELFT, "script")
    for i, (name, number) in enumerate(numbers.items()):
        with label.at(27 + i % 3 * 48, 45 + i // 3 * 34):
            label.rect(-22, -15, 44, 30, None, SKY, 1, 4)
            _symbol(label, name, -8, 0, 23)
            label.text(str(number), 13, 0, 15, "#b8322a", "block")
    return label


def soap_sign():
    sign = Canvas(120, 50, CREAM)
    _cake(sign, 52, 25, 88)
    return sign


def soap_face(switches=None):
    face = Canvas(160, 90)
    face.rect(4, 4, 152, 82, None, VIOLET, 2, 20)
    if switches:
        _bubbles(face, 80, 20, 24, VIOLET)
        draw_switches(face, 80, 54, 32, switches, VIOLET, INK)
    else:
        face.text("SOAP", 80, 45, 30, INK, "block")
    return face


def bubbles():
    emblem = Canvas(100, 100, scale=4)
    emblem.circle(50, 50, 49, "#e6dcf8", VIOLET, 2)
    _bubbles(emblem, 52, 48, 76, VIOLET)
    return emblem


def dot():
    mark = Canvas(100, 100, scale=1)
    mark.circle(50, 50, 26, None, VIOLET, 12)
    return mark


def powder_label():
    label = Canvas(100, 110)
    label.rect(2, 2, 96, 106, CREAM, DELFT, 3, 12)
    label.text("Washing", 50, 22, 15, DELFT, "script")
    label.text("POWDER", 50, 46, 13, CORAL, "block")
    _spoon(label, 50, 84, 80)
    return label


def cutting_line():
    strip = Canvas(100, 20, CREAM)
    for x in range(30, 98, 10):
        strip.line([(x, 10), (x + 5, 10)], INK, 2)
    strip.text("✂", 15, 9, 20, INK, "symbols")
    return strip


def drawer_mark():
    mark = Canvas(100, 50, scale=4)
    _spoon(mark, 50, 27, 90)
    return mark


def sprig_pair():
    """Marks the top of the cloth, and of the lock that it opens."""
    mark = Canvas(100, 26)
    for side in -1, 1:
        _sprig(mark, 50 + side * 24, 13, 44, side * 90)
    return mark


def _hemmed(ground):
    linen = Canvas(100, 116, ground)
    linen.rect(2, 2, 96, 112, None, CORAL, 8)
    return linen


def tea_cloth(circles):
    linen = _hemmed(CREAM)
    linen.picture(sprig_pair(), 20, 9, 60, 15.6)
    draw_grid(linen, 50, 66, 19, 4, 4, circles, DELFT, "#f0a010")
    return linen


def tea_cloth_back(stained=False):
    """The side that shows until the cloth is ironed, and gives nothing away."""
    linen, dice = _hemmed("#dccca4" if stained else WHITE), Random(5)
    for y in 96, 103:
        linen.rect(6, y, 88, 3.5, CORAL)
    linen.picture(sprig_pair(), 20, 74, 60, 15.6)
    for x, y, r in ((34, 58, 13), (68, 84, 12), (70, 44, 7), (26, 95, 7)) if stained else ():
        linen.circle(x, y, r * 2, radial((x, y), r * 2, "#7a5428a0", "#7a542800"))
        splash = [polar(r * dice.uniform(0.55, 1.25), angle) for angle in around(13)]
        with linen.at(x, y):
            linen.polygon(smooth(splash, closed=True), "#5a381c")
            for angle in around(4, dice.uniform(0, 90)):
                linen.circle(*polar(r * 1.5, angle), dice.uniform(0.8, 2), "#5a381c")
    return linen
