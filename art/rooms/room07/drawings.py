"""All that is printed, painted or shown on a screen in the boutique."""

from kit import *
from props.locks import draw_pointers

from .palette import *

KNOB_COLOURS = RASPBERRY, COBALT, EMERALD, "#d9700a"

# The goods, each about 100 across and centred on the origin.
GOODS = {
    "dress": [
        (
            RASPBERRY,
            "M -15 -48 L -9 -48 C -6 -34 6 -34 9 -48 L 15 -48 L 18 -28 L 11 -10 C 28 4 38 22 44 40"
            " C 20 52 -20 52 -44 40 C -38 22 -28 4 -11 -10 L -18 -28 Z",
        ),
        (INK, "M -12 -15 L 12 -15 L 13 -7 L -13 -7 Z"),
    ],
    "shoe": [
        (
            COBALT,
            "M -40 -38 C -22 -26 -10 8 14 14 C 28 14 44 24 50 36 L 6 36 C -10 34 -16 4 -31 0"
            " L -33 36 L -39 36 C -39 6 -54 -14 -40 -38 Z",
        )
    ],
    "hat": [
        ("#e8a010", "M -52 18 C -40 0 40 0 52 18 C 40 38 -40 38 -52 18 Z"),
        (SUNFLOWER, "M -27 14 C -30 -44 30 -44 27 14 C 14 22 -14 22 -27 14 Z"),
        (INK, "M -27 2 C -14 10 14 10 27 2 L 27 14 C 14 22 -14 22 -27 14 Z"),
    ],
    "shirt": [
        (
            "#1c9a70",
            "M -12 -42 C -8 -28 8 -28 12 -42 L 30 -36 L 50 -12 L 35 0 L 27 -10 L 27 42 L -27 42"
            " L -27 -10 L -35 0 L -50 -12 L -30 -36 Z",
        )
    ],
}


def draw_goods(canvas, name, x, y, size):
    with canvas.at(x, y, scale=size / 100):
        for colour, steps in GOODS[name]:
            canvas.path(steps, colour, darker(colour, 0.4), 1.5)


def draw_handbag(canvas, x, y, size, colour):
    with canvas.at(x, y, scale=size / 100):
        canvas.path("M -22 -12 C -24 -56 24 -56 22 -12", None, colour, 8)
        canvas.polygon(rounded([(-38, -16), (38, -16), (48, 44), (-48, 44)], 10), colour)
        canvas.line([(-38, 6), (38, 6)], CREAM, 3)
        canvas.circle(0, 8, 7, CREAM)


def draw_bars(canvas, x, y, w, h):
    widths = [int(each) for each in "2111312112213111213121122112113"]
    unit = w / sum(widths)
    for i, width in enumerate(widths):
        if i % 2 == 0:
            canvas.rect(x + unit * sum(widths[:i]), y, unit * width, h, INK)


# Cloth


def stripes(ground, ink, count=28, across=False):
    cloth = Canvas(count, count, ground, scale=512 / count)
    for i in range(count):
        cloth.rect(*((0, i, count, 0.42) if across else (i, 0, 0.45, count)), ink)
    return cloth


def gingham(ink):
    cloth = Canvas(24, 16, "#ffffff")
    for i in range(24):
        cloth.rect(i, 0, 0.5, 16, ink + "a0")
        cloth.rect(0, i, 24, 0.5, ink + "a0")
    return cloth


def polka_dots(ground, ink, columns=22, rows=14, hem=None):
    cloth = Canvas(columns, rows, ground)
    for row in range(rows):
        for column in range(columns + 1):
            cloth.circle(column + row % 2 / 2, row + 0.5, 0.16, ink)
    if hem:
        cloth.rect(0, rows - 1, columns, 1, hem)
    return cloth


# Outside


def _shop_front(view, x, wall, front):
    view.rect(x, 20, 62, 142, wall)
    for left in x + 8, x + 37:
        for top in 42, 80:
            view.rect(left - 4, top, 25, 26, darker(wall, 0.22))
            view.rect(left + 1, top, 15, 26, "#8fbcd9", "#ffffff", 1.4)
            view.line([(left + 8.5, top), (left + 8.5, top + 26)], "#ffffff", 0.8)
            for i in range(5):
                view.circle(left + i * 4.2, top + 26, 2.6, "#e8557a" if i % 2 else "#4f9a58")
    view.rect(x + 2, 116, 58, 46, front)
    view.rect(x, 114, 62, 3, "#ffffff")
    for left, wide, high in (6, 31, 26), (42, 14, 36):
        view.rect(x + left, 126, wide, high, gradient((0, 126), (0, 160), "#ffe9b0", "#dcb58a"))


def street(awning):
    """The sunny shops across the road, under this shop's `awning` if that is in sight."""
    view = Canvas(160, 200, gradient((0, 0), (0, 40), "#6db8f2", "#cfeafc"), scale=6)
    fronts = ("#fbe3b0", "#4f86b0"), ("#bfe0ea", "#d9776a"), ("#fdf3e2", "#5aa58a")
    for i, colours in enumerate(fronts):
        _shop_front(view, i * 62 - 14, *colours)
        view.polygon(
            [(i * 62 - 15, 21), (i * 62 - 9, 9), (i * 62 + 43, 9), (i * 62 + 49, 21)], "#8794b0"
        )
    view.rect(0, 162, 160, 38, "#c4c0c4")
    view.rect(0, 162, 160, 6, "#efe6d8")
    for row in range(7):
        for x in range(row % 2 * 5, 170, 10):
            view.ellipse(x, 171 + row * 4.6, 4.2, 1.7, "#dcd7d4")
    if awning:
        _awning(view)
    return view


def _awning(view):
    view.rect(0, 50, 160, 30, gradient((0, 50), (0, 80), "#30304050", "#30304000"))
    for i in range(-7, 7):
        colour, left = INK if i % 2 else "#ffffff", 80 + i * 13
        spread_out = [(80 + (i + 1) * 18, 0), (80 + i * 18, 0)]
        shade = gradient((0, 0), (0, 42), darker(colour, 0.3), darker(colour, 0.06))
        view.polygon([(left, 42), (left + 13, 42), *spread_out], shade)
        view.rect(left, 42, 13, 10, colour)
        view.circle(left + 6.5, 52, 6.5, colour)
    view.line([(0, 42), (160, 42)], "#8a8690", 0.9)


# Signs


def monogram(ground, ink):
    """The shop's mark, on its bags and its order book."""
    mark = Canvas(100, 100, scale=4)
    mark.circle(50, 50, 40, ground, ink, 3)
    mark.text("R", 49, 49, 40, ink, "script")
    return mark


def knob_chart(angles):
    chart = Canvas(200, 76, CREAM)
    draw_pointers(chart, 100, 38, 42, angles, INK, KNOB_COLOURS)
    return chart


# The bag's label, which is 100 x 60 and torn in two

TEAR = [(50, 0), (46, 10), (54, 20), (46, 30), (54, 40), (46, 50), (50, 60)]


def _half_outline(side):
    edge = 50 + side * 49
    return TEAR + rounded([(50, 60), (edge, 60), (edge, 0), (50, 0)], 7, closed=False)[1:-1]


def label_half(side):
    """The left half for a `side` of -1, the right for 1; the other half is clear."""
    half = Canvas(100, 60, scale=6)
    for point in _half_outline(side):
        half.pen.line_to(*point)
    half.pen.clip()
    half.rect(0, 0, 100, 60, SUNFLOWER)
    half.rect(5, 5, 90, 50, "#ffffff", r=4)
    draw_bars(half, 11, 11, 78, 38)
    return half


def missing_label():
    ghost = Canvas(104, 64, scale=6)
    with ghost.at(2, 2):
        ghost.pen.set_dash([3, 3.5])
        for side in -1, 1:
            ghost.polygon(_half_outline(side), "#ffffff20", "#ffffff", 1.4)
            ghost.text("?", 50 + side * 25, 30, 20, "#ffffff")
    return ghost


def bag_plate():
    plate = Canvas(150, 36)
    plate.rect(0, 0, 150, 36, SUNFLOWER, r=6)
    plate.rect(3, 3, 144, 30, "#ffffff", r=4)
    draw_bars(plate, 10, 7, 70, 22)
    plate.text("? ? ?", 113, 18, 18, INK, "block")
    return plate


def scanner_screen(digits=None):
    screen = Canvas(120, 50, "#c9f5d2")
    if digits:
        draw_handbag(screen, 23, 26, 36, darker(TANGERINE, 0.1))
        screen.text(digits, 80, 25, 26, INK, "mono")
    else:
        draw_bars(screen, 9, 12, 42, 26)
        screen.text("- - -", 86, 22, 20, INK, "block")
    return screen


# The till and its order book

SCREEN = 800, 450
COLUMNS = 140, 400, 660
START_BUTTON, CHECKOUT_BUTTON = (220, 270, 360, 110), (250, 360, 300, 76)
MESSAGE_LINE = 30, 312, 740, 42


def counter_boxes(x):
    """The minus key, the number and the plus key of the column at `x`."""
    return [(x + left, 226, 76, 76) for left in (-116, -38, 40)]


def _till_screen():
    screen = Canvas(*SCREEN, "#fff7ea", scale=1.7)
    screen.rect(0, 0, 800, 52, EMERALD)
    screen.text("Rosalie", 400, 25, 28, CREAM, "script")
    return screen


def _draw_button(screen, area, words, colour):
    x, y, w, h = area
    screen.rect(x, y + 4, w, h - 4, darker(colour, 0.35), r=18)
    screen.rect(x, y, w, h - 5, colour, r=18)
    screen.text(words, x + w / 2, y + h / 2 - 3, h * 0.4, "#ffffff")


def idle_screen():
    """The till at rest: a page in its close-up forgets where it was, so from afar it shows none."""
    screen = _till_screen()
    screen.picture(monogram(CREAM, EMERALD), 310, 80, 180, 180)
    screen.text("Welcome", 400, 330, 56, EMERALD, "script")
    return screen


def welcome_screen(goods):
    screen = _till_screen()
    for name, x in zip(goods, (230, 400, 570)):
        draw_goods(screen, name, x, 160, 130)
    _draw_button(screen, START_BUTTON, "Order", RASPBERRY)
    return screen


def no_card_screen():
    screen = _till_screen()
    screen.rounded_picture(bank_card(), 250, 95, 300, 190, 18)
    screen.text("Please insert a card", 400, 355, 36, darker(RASPBERRY, 0.15))
    return screen


def order_screen(goods):
    screen = _till_screen()
    for name, x in zip(goods, COLUMNS):
        screen.rect(x - 124, 64, 248, 246, "#fbdcd2", r=20)
        draw_goods(screen, name, x, 144, 135)
        minus, number, plus = counter_boxes(x)
        screen.rect(*number, "#ffffff", r=10)
        for key, signs in (minus, 1), (plus, 2):
            _draw_button(screen, key, "", EMERALD)
            for dx, dy in [(16, 0), (0, 16)][:signs]:
                ends = [(key[0] + 38 + s * dx, key[1] + 35 + s * dy) for s in (-1, 1)]
                screen.line(ends, "#ffffff", 7)
    _draw_button(screen, CHECKOUT_BUTTON, "Checkout", RASPBERRY)
    return screen


def bank_card():
    face = Canvas(158, 100, gradient((0, 0), (158, 100), "#3f8cf0", "#1c3fa8"), scale=4)
    face.circle(150, 108, 62, "#ffffff20")
    face.rect(16, 30, 30, 24, "#f5cf6a", "#a87a1c", 1.2, 4)
    face.rect(26, 30, 10, 24, None, "#a87a1c", 1)
    face.line([(16, 42), (46, 42)], "#a87a1c", 1)
    for i in range(16):
        face.circle(19 + i * 6.6 + i // 4 * 7, 72, 2.3, "#ffffff")
    face.line([(18, 87), (70, 87)], "#ffffffa0", 3)
    face.star(132, 24, 14, SUNFLOWER, points=4)
    return face


def reader_screen(paid):
    screen = Canvas(100, 66, "#2fb866" if paid else "#dff0fa", scale=3)
    if paid:
        screen.line([(30, 34), (44, 48), (72, 18)], "#ffffff", 9)
    else:
        # A card going up into the slot above the screen.
        screen.rounded_picture(bank_card(), 24, 30, 52, 33, 4)
        screen.arrow(50, 15, 24, RASPBERRY)
    return screen


def drawer_plate():
    """The till opens this drawer."""
    plate = Canvas(130, 50)
    plate.rect(0, 0, 130, 50, CREAM, r=8)
    plate.rect(12, 9, 38, 25, None, INK, 3.5, 3)
    plate.polygon([(27, 34), (35, 34), (42, 43), (20, 43)], INK)
    plate.arrow(68, 25, 22, RASPBERRY, 90)
    plate.path("M 95 24 L 95 16 C 95 4 111 4 111 16 L 111 24", None, INK, 4)
    plate.rect(89, 22, 28, 21, INK, r=3)
    return plate


def order_book_cover():
    cover = Canvas(160, 230, scale=3)
    cover.rect(8, 8, 144, 214, None, "#ffe19a", 3, 8)
    cover.rect(22, 40, 116, 50, CREAM, r=8)
    cover.text("Orders", 80, 65, 24, INK, "script")
    cover.picture(monogram(None, "#ffe19a"), 35, 110, 90, 90)
    return cover


def order_page(orders):
    """Two lines of the order book, each (goods, quantity)."""
    page = Canvas(150, 216, "#fffaf0")
    for y in range(18, 216, 20):
        page.line([(6, y), (144, y)], "#c5d6e8", 0.8)
    for (name, quantity), y in zip(orders, (60, 156)):
        draw_goods(page, name, 42, y, 60)
        page.text("×", 86, y, 18, INK, "hand")
        page.text(str(quantity), 118, y, 26, INK, "hand")
    return page
