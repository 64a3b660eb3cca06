"""Wallpaper, posters, labels and clues."""

from kit import *
from props.locks import draw_grid

from .palette import *

COLUMNS, ROWS = 4, 3
DYE = "#6b2f14"


def draw_target(canvas, x, y, radius, colours):
    for i, colour in enumerate(colours):
        canvas.circle(x, y, radius * (1 - i / len(colours)), colour)


def op_art():
    paper = Canvas(100, 100, TANGERINE, scale=6)
    for x, y in rectangle(100, 100, (50, 50)):
        draw_target(paper, x, y, 33, (AMBER, "#ffd98a", AMBER, TANGERINE))
    for radius, colour in (33, WHITE), (26, AMBER), (19, WHITE), (12, "#d8480a"):
        paper.circle(50, 50 + (33 - radius) * 0.55, radius, colour)
    return paper


def carpet():
    pile = Canvas(100, 100)
    for i, colour in enumerate([LIME, WHITE, CHARCOAL, WHITE, TANGERINE, WHITE, CHARCOAL, LIME]):
        pile.circle(50 - i * 1.8, 50 - i * 1.5, 50 - i * 5.8, colour)
    return pile


def looking_glass():
    face = Canvas(100, 100, scale=4)
    face.circle(50, 50, 50, gradient((20, 0), (70, 100), "#f0f7f8", "#a9c4cf", "#e8b98c"))
    for x, y, reach, width in (38, 38, 20, 8), (49, 47, 27, 2.5), (68, 66, 12, 4):
        face.line([(x - reach, y + reach), (x + reach, y - reach)], "#ffffff70", width)
    return face


def portrait(style, ground, skin="#f6cfa8"):
    """A model who wears a "bob" or a "beehive"."""
    poster = Canvas(100, 130, ground, scale=5)
    poster.circle(50, 58, 45, WHITE)
    hair = CHARCOAL if style == "bob" else "#b5400f"
    if style == "bob":
        poster.path("M 22 92 C 8 50 24 22 50 22 C 76 22 92 50 78 92 Z", hair)
    else:
        poster.path("M 27 76 C 12 44 26 6 50 6 C 74 6 88 44 73 76 Z", hair)
    poster.rect(43, 84, 14, 24, darker(skin, 0.12))
    poster.path("M 14 130 C 16 108 36 106 42 102 L 58 102 C 64 106 84 108 86 130 Z", CHARCOAL)
    poster.ellipse(50, 69, 19, 24, skin)
    poster.path("M 29 61 C 26 34 74 34 71 61 C 60 55 40 55 29 61 Z", hair)
    for side in -1, 1:
        with poster.at(50, 68, scale=(side, 1)):
            poster.path("M 4 0 C 7 3 11 3 15 -2", None, CHARCOAL, 1.8)
            poster.circle(21, 17, 4.5, None, AMBER, 2.4)
    poster.path("M 44 82 C 48 79 52 79 56 82 C 53 87 47 87 44 82 Z", "#d8380a")
    return poster


def pavement(skyline):
    """The street outside the door."""
    view = Canvas(100, 220, "#6d7280")
    view.picture(skyline, -70, 0, 240, 160)
    view.rect(0, 156, 100, 8, "#d9d4c6")
    for y in 168, 177, 186:
        view.polygon([(200 - y, y), (y - 100, y), (y - 95, y + 5), (195 - y, y + 5)], WHITE)
    view.rect(0, 196, 100, 24, "#e9dfc8")
    return view


def draw_flask(canvas, x, y, radius, ink):
    """The outline of a dye bottle, about the middle of its belly."""
    with canvas.at(x, y, scale=radius):
        canvas.rect(-0.24, -1.75, 0.48, 1, ink)
        canvas.rect(-0.36, -2.15, 0.72, 0.5, TANGERINE, r=0.1)
        canvas.circle(0, 0, 1, ink)


def flask_sign():
    sign = Canvas(250, 205)
    sign.rect(0, 0, 250, 205, CHARCOAL, r=16)
    for x in 57, 125, 193:
        draw_flask(sign, x, 62, 25, WHITE)
        sign.text("?", x, 62, 24, CHARCOAL)
    return sign


def draw_dryer(canvas, x, y, size, ink):
    with canvas.at(x, y, scale=size):
        canvas.circle(0.2, -0.1, 0.25, ink)
        canvas.rect(-0.3, -0.27, 0.5, 0.27, ink)
        canvas.line([(0.22, 0), (0.3, 0.45)], ink, 0.17)
        for height in -0.27, -0.14, -0.01:
            canvas.line([(-0.4, height), (-0.62, height)], ink, 0.04)


def draw_drop(canvas, x, y, size, colour="#3f9be0"):
    with canvas.at(x, y, scale=size):
        canvas.path("M 0 -1 C 1.3 0.7 0.3 0.9 0 0.9 C -0.3 0.9 -1.3 0.7 0 -1 Z", colour)


def _leaflet(ground):
    sheet = Canvas(130, 120, ground)
    sheet.rect(0, 0, 130, 24, TANGERINE)
    sheet.text("Set your rollers", 65, 12, 11, CHARCOAL, "script")
    return sheet


def stained_leaflet():
    sheet, dice = _leaflet(WHITE), Random(2)
    sheet.line(smooth([(24, 40), (104, 36), (26, 68), (106, 68), (30, 98), (98, 96)]), DYE, 27)
    for _ in range(16):
        sheet.circle(dice.uniform(8, 122), dice.uniform(24, 114), dice.uniform(2, 7), DYE)
    return sheet


def wet_leaflet():
    sheet, dice = _leaflet("#b5cfdf"), Random(5)
    for _ in range(26):
        x, y = dice.uniform(0, 130), dice.uniform(36, 120)
        sheet.circle(x, y, 22, radial((x, y), 22, "#5d87a890", "#5d87a800"))
    for x, y in (14, 40), (112, 44), (22, 98), (116, 92), (92, 108), (12, 70), (48, 110):
        draw_drop(sheet, x, y, 7)
        sheet.circle(x - 1.5, y + 2, 1.3, "#ffffff")
    draw_dryer(sheet, 68, 66, 46, "#2a2b30a0")
    return sheet


def dry_leaflet(lit):
    sheet = _leaflet(WHITE)
    draw_grid(sheet, 65, 72, 28, COLUMNS, ROWS, lit, CHARCOAL, TANGERINE)
    return sheet


def rinse_sign():
    sign = Canvas(100, 50)
    sign.rect(0, 0, 100, 50, WHITE, r=8)
    sign.picture(stained_leaflet(), 9, 9, 35, 32)
    sign.rect(9, 9, 35, 32, None, CHARCOAL, 1)
    sign.arrow(56, 25, 15, CHARCOAL, 90)
    draw_drop(sign, 80, 26, 16)
    return sign


def tube_print():
    jacket = Canvas(90, 200, TANGERINE)
    jacket.rect(0, 150, 90, 50, WHITE)
    draw_target(jacket, 45, 66, 26, (WHITE, DYE, WHITE, DYE))
    jacket.text("Tint", 45, 120, 24, WHITE, "script")
    # The cut line must be plain in the hand and in the bar.
    for x in range(34, 90, 14):
        jacket.line([(x, 170), (x + 7, 170)], CHARCOAL, 7)
    jacket.text("✂", 17, 170, 30, CHARCOAL, "symbols")
    return jacket


def box_emblem():
    emblem = Canvas(100, 100, scale=4)
    emblem.circle(50, 50, 50, WHITE)
    emblem.star(50, 53, 43, TANGERINE, CHARCOAL, 3)
    return emblem


def lit_wall(code):
    # The code stands high on the wall, above the box.
    wall = Canvas(100, 100, radial((50, 45), 58, *["#fff3c8"] * 5, "#8a7448", "#1c1812"))
    wall.text(code, 50, 33, 23, CHARCOAL, "sans")
    wall.rect(38, 55, 24, 18, LIME, CHARCOAL, 1, r=3)
    wall.picture(box_emblem(), 43, 56.5, 14, 14)
    return wall


def dark_wall():
    """Too dark to read the code; only the box's star plate catches what light there is."""
    wall = Canvas(100, 100, "#050506")
    wall.rect(38, 55, 24, 18, None, "#5e5866", 1, r=3)
    wall.star(50, 64, 6, None, "#8a8290", 1)
    return wall


def torch_sign():
    sign = Canvas(100, 60)
    sign.rect(0, 0, 100, 60, CHARCOAL, r=10)
    sign.polygon([(10, 24), (44, 24), (58, 16), (58, 44), (44, 36), (10, 36)], WHITE)
    for rise in -1, 0, 1:
        sign.line([(66, 30 + rise * 10), (88, 30 + rise * 19)], AMBER, 4)
    return sign
