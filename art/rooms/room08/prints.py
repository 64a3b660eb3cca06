"""The diner's paper and paint: the menu, the signs, the bottle's label and the cup's bottom."""

from kit import *
from props.interior import city
from props.locks.clues import BEAK, SWITCH_ANGLES, clockwise

from .palette import *

# The brands of the menu's burgers, as paths within 50 of their middle.
SHAPES = {
    "heart": "M 0 38 C -30 14 -46 -4 -40 -22 C -34 -40 -10 -40 0 -20"
    " C 10 -40 34 -40 40 -22 C 46 -4 30 14 0 38 Z",
    "moon": "M 10 -40 C -24 -36 -40 -6 -30 20 C -20 42 14 48 34 30"
    " C 6 34 -12 12 -10 -8 C -8 -26 0 -36 10 -40 Z",
    "diamond": "M 0 -42 L 32 0 L 0 42 L -32 0 Z",
}


def shape(canvas, name, x, y, size, fill, outline=None, width=0):
    """A brand at x, y, `size` across."""
    if name == "star":
        canvas.star(x, y, size * 0.5, fill, outline, width, inner=0.48)
        return
    with canvas.at(x, y, scale=size / 92):
        canvas.path(SHAPES[name], fill, outline, width * 92 / size if width else 1)


def lcd_digits(canvas, x, y, height, digits):
    """Three counters like the microwave's, about x, y."""
    pitch = height * 0.9
    for digit, dx in zip(digits, (-pitch, 0, pitch)):
        canvas.rect(x + dx - height * 0.38, y - height / 2, height * 0.76, height, "#2a2622", r=1.2)
        canvas.text(digit, x + dx, y, height * 0.66, "#ffc46b", "lcd")


def burger_drawing(canvas, x, y, size, cheese):
    with canvas.at(x, y, scale=size / 100):
        canvas.path("M -46 -4 C -46 -44 46 -44 46 -4 Z", BUN, INK, 3)
        for sx, sy in (-20, -22), (0, -30), (18, -20), (-6, -16):
            canvas.ellipse(sx, sy, 4, 2, CREAM)
        canvas.path(
            "M -50 -4 L 50 -4 L 44 6 L 30 0 L 16 8 L 0 0 L -16 8 L -30 0 L -44 6 Z",
            "#58b848",
            INK,
            2,
        )
        canvas.rect(-48, 4, 96, 14, PATTY, INK, 3, 6)
        if cheese:
            canvas.path(
                "M -50 2 L 50 2 L 48 8 L 38 8 L 33 16 L 28 8 L -14 8 L -20 15 L -26 8 L -50 8 Z",
                CHEESE,
                INK,
                2,
            )
        canvas.path("M -46 18 L 46 18 C 46 34 -46 34 -46 18 Z", BUN, INK, 3)


BRAND = "heart"


def menu():
    """The board over the till: each burger's brand, and how long it takes in the microwave. Only
    the burger of the brand under the sauce is a cheeseburger, and only its microwave holds a
    wedge of cheese, so that one row alone gives the cheese's time."""
    rows = [("star", "315"), ("heart", "426"), ("moon", "182"), ("diamond", "253")]
    board = Canvas(100, 80, "#1e2a2c", scale=12)
    board.rect(2, 2, 96, 76, None, "#f6efd8", 1.2, 4)
    board.text("MENU", 50, 11, 8.5, MUSTARD, "script")
    for line, (brand, time) in enumerate(rows):
        y = 26 + line * 15
        # The patty with the brand burnt into it, as the burger shows it under its top.
        board.ellipse(14, y, 8, 6.6, PATTY, CREAM, 0.9)
        shape(board, brand, 14, y + 0.3, 8.5, "#1d120c", "#9a5a2c", 0.6)
        cheese = brand == BRAND
        burger_drawing(board, 35, y, 16, cheese)
        board.line([(46, y + 3), (55, y + 3)], "#6f8583", 0.8)
        # A small microwave before the time, the cheese's row with its wedge inside.
        board.rect(57, y - 4.5, 10, 8, None, CREAM, 0.9, 1.2)
        board.rect(58.4, y - 3.2, 5.6, 5.4, None, CREAM, 0.7, 0.8)
        if cheese:
            board.polygon([(59, y + 1.8), (63.6, y + 1.8), (59, y - 2.2)], CHEESE)
            board.circle(60.2, y + 0.7, 0.45, "#c98a10")
        board.circle(65.3, y - 1.8, 0.7, CREAM)
        board.circle(65.3, y + 1.2, 0.7, CREAM)
        lcd_digits(board, 85, y, 11, time)
    return board, rows


MENU, BURGERS = menu()
TIME = dict(BURGERS)[BRAND]


def brand_mark():
    """What the sauce hides on the patty: the brand burnt into it."""
    mark = Canvas(100, 100, scale=6)
    shape(mark, BRAND, 50, 52, 70, "#1d120c", "#9a5a2c", 3)
    return mark


def sauce():
    """A thick ketchup smear across the whole patty: the brand burnt into it cannot be read until
    the sauce is wiped off."""
    blob = Canvas(100, 100, scale=6)
    blob.path(
        "M 12 22 C 30 4 70 2 88 18 C 100 34 98 66 86 78 C 68 92 34 92 16 80 C 2 68 0 40 12 22 Z",
        radial((50, 40), 56, "#e3332a", SAUCE, "#a11616"),
    )
    # The strokes of the finger that spread it, darker where the sauce lies thick.
    for y, left, right in (28, 22, 74), (48, 12, 88), (68, 22, 78):
        blob.line([(left, y), (right, y - 3)], "#8a1712", 3.2)
    for x, y, rx in (34, 22, 9), (66, 56, 7):
        blob.ellipse(x, y, rx, 2.2, "#ff8a78")
    # Drips off its front edge.
    for x, end in (30, 94), (62, 96):
        blob.polygon([(x - 3, 84), (x + 3, 84), (x + 1.5, end), (x - 1.5, end)], SAUCE)
        blob.circle(x, end, 2, SAUCE)
    return blob


def switch_dial(canvas, x, y, size, position):
    """One of the closet's dials, `size` across: its numbers, and its pointer at `position`."""
    with canvas.at(x, y, scale=size / 100):
        canvas.circle(0, 0, 50, "#fffaf0", INK, 3)
        for mark, angle in zip("0123456", SWITCH_ANGLES):
            canvas.text(mark, *clockwise(36, angle), 18, INK)
        with canvas.at(0, 0, SWITCH_ANGLES[position], (46, -46)):
            canvas.polygon(BEAK, CHERRY, INK, 0.05)
            canvas.line([(0, 0.16), (0, 0.56)], "#ffffff", 0.07)
        canvas.circle(0, 0, 7, INK)


def switch_row(canvas, positions, x, y, size):
    """Four dials in a row about x, y: those given large, those at None small, with a question
    mark. `size` is a large dial's width."""
    widths = [size if position is not None else size * 0.36 for position in positions]
    gap = size * 0.1
    left = x - (sum(widths) + gap * 3) / 2
    for position, width in zip(positions, widths):
        middle = left + width / 2
        if position is None:
            canvas.circle(middle, y, width * 0.48, "#ffffff", INK, size * 0.03)
            canvas.text("?", middle, y, width * 0.5, "#6f6a60", "block")
        else:
            switch_dial(canvas, middle, y, width, position)
        left += width + gap


def hot_mark():
    """What the heat brings out on the mug's side, read left to right: the mug tipped over a sink
    with a tap, its coffee running out, an arrow, and the emptied mug upside down under a
    magnifying glass that asks what is on its floor."""
    mark = Canvas(100, 76, scale=8)
    # The sink: a bowl under a tap with its hot and cold knobs.
    mark.path("M 8 54 L 8 22 C 8 12 20 12 20 21", None, "#8d969f", 3.5)
    mark.circle(3, 46, 2.6, CHERRY, INK, 1)
    mark.circle(13, 46, 2.6, "#3a7bd5", INK, 1)
    mark.polygon([(2, 54), (46, 54), (41, 72), (7, 72)], "#c9d2d8", INK, 2.5)
    mark.line([(1, 54), (47, 54)], INK, 3)
    # The mug, mouth down to the right, pouring into the bowl.
    with mark.at(30, 32, turn=125):
        mark.polygon([(-11, -13), (11, -13), (13, 13), (-13, 13)], "#ffffff", INK, 2.5)
        for y in -7, -3:
            mark.line([(-11.5, y), (11.5, y)], CHERRY, 2.2)
    mark.path("M 41 41 C 43 46 42 52 40 62", None, "#3a1d0c", 3.5)
    # Then: look under it.
    mark.line([(48, 42), (58, 42)], INK, 2.5)
    mark.polygon([(57, 37), (63, 42), (57, 47)], INK)
    handle = "M 86 50 C 99 50 99 66 88 66"
    mark.path(handle, None, INK, 6)
    mark.path(handle, None, "#ffffff", 2.5)
    mark.polygon([(69, 46), (87, 46), (90, 72), (66, 72)], "#ffffff", INK, 2.5)
    for y in 64, 68:
        mark.line([(67, y), (89, y)], CHERRY, 2)
    # A magnifying glass over the floor, its handle up and away from the mug's, and one question
    # in its glass: a bubble alone, or two marks in it, reads as a head on the mug.
    mark.line([(86, 12), (97, 1)], INK, 6.5)
    mark.line([(87.5, 10.5), (96, 2)], "#9aa3ab", 3)
    mark.circle(76, 23, 15, "#dff1f8", INK, 3)
    mark.arc(76, 23, 10.5, 200, 250, "#ffffff", 2.5)
    mark.text("?", 76, 24, 19, INK, "block")
    return mark


def scratch_clue(switches):
    """Under the bottle's silver: the first two switches."""
    card = Canvas(100, 70, "#f8f4ea", scale=12)
    card.rect(1, 1, 98, 68, None, INK, 1, 4)
    switch_row(card, [switches[0], switches[1], None, None], 50, 35, 31)
    return card


def silver():
    """Plain scratch-off foil: slanting glints, nothing like the menu's brands."""
    card = Canvas(100, 70, gradient((0, 0), (100, 70), "#c5ccd3", "#eef1f4", "#aeb7c0"), scale=12)
    for x in range(-30, 110, 22):
        card.polygon([(x, 70), (x + 8, 70), (x + 38, 0), (x + 30, 0)], "#e4e8ec")
    # A corner already scratched away by someone's nail: the card and the first dial's rim show
    # through, so that the foil reads as something to scratch.
    card.polygon([(1, 40), (9, 36), (16, 44), (24, 52), (22, 62), (14, 69), (1, 69)], "#f8f4ea")
    card.arc(18.69, 35, 15.5, 195, 245, INK, 0.9)
    for x, y in (26, 50), (30, 47), (28, 56):
        card.line([(x - 5, y + 4), (x + 4, y - 3)], "#8d969f", 0.7)
    card.rect(1, 1, 98, 68, None, "#8d969f", 1, 4)
    card.text("SCRATCH", 62, 58, 7, "#7c858e", "block")
    return card


def soda_label():
    label = Canvas(200, 130, TEAL, scale=5)
    label.rect(0, 0, 200, 18, CHERRY)
    label.rect(0, 112, 200, 18, CHERRY)
    label.text("Fizz", 100, 42, 26, CREAM, "script")
    for x, y, r in (30, 30, 5), (170, 38, 6), (22, 90, 4), (180, 96, 3):
        label.circle(x, y, r, None, CREAM, 1.5)
    return label


def cup_bottom(switches):
    """The heat shows the last two switches on the cup's floor."""
    floor = Canvas(100, 100, scale=10)
    floor.circle(50, 50, 49, "#f6f1e6")
    switch_row(floor, [None, None, switches[2], switches[3]], 50, 50, 33)
    return floor


def diner_sign():
    sign = Canvas(200, 56, scale=6)
    sign.rect(0, 0, 200, 56, "#1d2330", r=12)
    sign.rect(3, 3, 194, 50, None, MINT, 2, 10)
    sign.text("Dottie's", 100, 28, 28, "#ff6a7a", "script", outline="#ffd3d8", width=0.8)
    return sign


def cone_sign():
    """The freezer's sign: three scoops on a cone."""
    sign = Canvas(100, 130, scale=8)
    sign.path("M 30 62 L 50 126 L 70 62 Z", "#e3a35a", INK, 2)
    for i in range(5):
        sign.line([(33 + i * 2, 70 + i * 10), (67 - i * 2, 70 + i * 10)], "#b9793a", 1.5)
    for x, y, colour in (50, 34, "#ff9fb8"), (33, 55, "#fff4dc"), (67, 55, "#8a5a3a"):
        sign.circle(x, y, 20, colour, INK, 2)
    sign.circle(50, 12, 6, CHERRY, INK, 1.5)
    return sign


def sundae():
    """The plaque by the freezer: a sundae glass with three scoops and a cherry."""
    sign = Canvas(100, 100, scale=8)
    sign.circle(50, 50, 49, "#fff4dc")
    sign.path(
        "M 22 52 L 78 52 L 62 78 L 56 80 L 56 88 L 66 92 L 34 92 L 44 88 L 44 80 L 38 78 Z",
        "#d8f0f4",
        INK,
        2,
    )
    for x, y, colour in (34, 44, "#ff9fb8"), (66, 44, "#a8e0a0"), (50, 32, "#8a5a3a"):
        sign.circle(x, y, 15, colour, INK, 2)
    sign.path("M 30 50 C 40 58 60 58 70 50", None, "#fffdf6", 4)
    sign.circle(50, 14, 6, CHERRY, INK, 1.5)
    sign.line([(50, 9), (56, 3)], "#3f7a2f", 1.5)
    return sign


def outside():
    return city("dusk", seed=3)


def napkin():
    """A white paper napkin folded into a triangle, laid out square: its two outer edges are the
    left and the bottom, with their red border; the fold is the top, and the right meets at a
    point."""
    paper = Canvas(100, 100, "#fbfaf5", scale=6)
    for inset, width in (5, 3.2), (10, 1.1):
        paper.line([(inset, 0), (inset, 100 - inset), (100, 100 - inset)], CHERRY, width)
    for x in range(18, 100, 8):
        paper.circle(x, 100 - 15, 1, "#e6e2d6")
    for y in range(8, 85, 8):
        paper.circle(15, y, 1, "#e6e2d6")
    return paper


def tray_paper():
    paper = Canvas(100, 100, "#fbf7ee", scale=5)
    for i in range(0, 100, 10):
        for j in range(0, 100, 10):
            if (i + j) // 10 % 2:
                paper.rect(i, j, 10, 10, "#e0453a")
    return paper


def open_sign():
    sign = Canvas(100, 50, scale=8)
    sign.rect(2, 2, 96, 46, None, "#5ff0ff", 3, 12)
    sign.text("OPEN", 50, 25, 24, "#ff5a7a", "block", outline="#ffd3de", width=1)
    return sign
