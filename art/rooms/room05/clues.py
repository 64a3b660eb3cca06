"""The clock's three hands and the box's six emblems, as the clues and the locks show them."""

from kit import *
from props.locks import draw_clock

from .palette import *

PENCIL = "#5a5d6b"


def _hand(head):
    return mirrored([(0.04, -0.12), (0.04, 0.34), *head])


# An arrow, a diamond and a drop. Each points up, on a dial of radius 1.
HANDS = (
    (POPPY, _hand([(0.13, 0.34), (0, 0.61)])),
    ("#f0a400", _hand([(0.13, 0.46), (0, 0.61)])),
    (COBALT, _hand([*arc(0.105, -60, 45, (0, 0.43), 8), (0, 0.61)])),
)


def _draw_hand(canvas, hand, x, y, size, angle=0):
    colour, outline = hand
    with canvas.at(x, y, angle, (size, -size)):
        canvas.polygon(outline, colour, UMBER, 0.014)


def dial(code):
    """Each hand points at one digit of the code."""
    face = Canvas(100, 100)
    face.circle(50, 50, 50, CREAM)
    draw_clock(face, 50, 50, 98)
    for hand, digit in zip(HANDS, code):
        _draw_hand(face, hand, 50, 50, 49, int(digit) * 30)
    face.circle(50, 50, 3.6, UMBER)
    return face


def lock_plaque():
    """An alarm clock, and one of its hands over each wheel; a unit is a millimetre of the lock."""
    plaque = Canvas(300, 190)
    plaque.rect(2, 2, 296, 186, CREAM, OCHRE, 4, r=16)
    for hand, x in zip(HANDS, (138, 190, 242)):
        _draw_hand(plaque, hand, x, 52, 70)
    with plaque.at(47, 104):
        for side in -1, 1:
            plaque.line([(side * 14, 22), (side * 24, 38)], UMBER, 5)
            with plaque.at(0, 0, side * 32):
                plaque.path("M -15 -34 C -15 -54 15 -54 15 -34 Z", OCHRE)
        plaque.circle(0, 0, 28, "#ffffff", POPPY, 7)
        plaque.text("?", 0, 0, 26, UMBER)
    return plaque


def emblems():
    """A sun, a fish, a heart, a tulip, a moon and a star."""
    sun, fish, heart, tulip, moon, star = drawn = [Canvas(100, 100, scale=3) for _ in range(6)]
    sun.circle(50, 50, 24, CREAM)
    for angle in around(8):
        with sun.at(50, 50, angle):
            sun.line([(0, 34), (0, 45)], CREAM, 8)
    fish.path("M 2 50 C 20 16 56 20 74 44 L 97 26 L 97 74 L 74 56 C 56 80 20 84 2 50 Z", CREAM)
    fish.erase(19, 40, 10, 10, r=5)
    heart.path("M 50 92 C -28 38 24 -12 50 30 C 76 -12 128 38 50 92 Z", CREAM)
    tulip.path("M 24 8 L 39 22 L 50 4 L 61 22 L 76 8 C 84 72 16 72 24 8 Z", CREAM)
    tulip.path("M 50 50 L 50 94 M 26 72 L 50 92 L 74 72", None, CREAM, 8)
    moon.path("M 62 5 C -6 6 -6 102 66 94 C 76 92 84 86 90 76 C 40 84 26 28 62 5 Z", CREAM)
    star.star(50, 54, 50, CREAM)
    return drawn


def wax_sheet(order=None):
    """Emblems in white wax, which show only under a wash. Without an `order` it is still dry."""
    sheet = Canvas(300, 200, "#fffaf0", scale=5)
    if order:
        _wash(sheet)
        marks = emblems()
        for i, number in enumerate(order):
            x = 42 + i * 54
            sheet.picture(marks[number - 1], x - 18, 62, 36, 36)
            if i:
                sheet.arrow(x - 27, 81, 12, SUNFLOWER, turn=90)
        _draw_box(sheet)
    else:
        for x in range(42, 259, 54):
            for angle in around(12):
                sheet.arc(x, 80, 20, angle, angle + 14, "#b9b6b0", 1.2)
        _draw_wet_brush(sheet)
    return sheet


def _wash(sheet):
    dice = Random(2)
    for _ in range(110):
        y = dice.uniform(34, 172)
        ends = [(dice.uniform(13, 26), y), (dice.uniform(274, 288), y + dice.uniform(-5, 5))]
        sheet.line(ends, mix(COBALT, NAVY, dice.uniform(0, 0.4)) + "90", dice.uniform(5, 16))


def _draw_box(sheet):
    sheet.rect(122, 120, 56, 40, None, CREAM, 2.5, r=5)
    for x in 135, 150, 165:
        for y in 133, 147:
            sheet.circle(x, y, 4.6, CREAM)


def _draw_wet_brush(sheet):
    sheet.line(smooth([(52, 160), (80, 150), (108, 162), (138, 158)]), CORNFLOWER, 9)
    with sheet.at(142, 157, -16):
        sheet.path("M 0 0 C 8 -3 16 -12 30 -6 L 30 6 C 16 12 8 3 0 0 Z", COBALT, PENCIL, 1.2)
        sheet.rect(30, -6, 16, 12, None, PENCIL, 1.2)
        sheet.path("M 46 -6 L 112 -2 L 112 2 L 46 6 Z", None, PENCIL, 1.2)


def pad_cover():
    cover = Canvas(300, 200, POPPY)
    cover.rect(12, 22, 276, 166, None, CREAM, 2, r=6)
    cover.rect(55, 66, 190, 76, CREAM, r=10)
    cover.text("Sketches", 150, 104, 32, NAVY, "script")
    return cover
