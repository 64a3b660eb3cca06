"""The cards of the two games on the more-games screen."""

import random

from kit.canvas import Canvas, gradient, radial
from kit.layout import Box

from .style import CREAM, MIST, brass, plate
from .widgets import saved

CARD = Box(0, 0, 390, 384)
POSTER = Box(18, 18, 354, 246)


def _waves(canvas, y, shift, colour):
    crests = "".join(f"C{x + 12} {y + 14} {x + 38} {y + 14} {x + 50} {y}" for x in _steps(shift))
    canvas.path(f"M{shift - 50} {y} {crests} L400 250 L-50 250 Z", colour)


def _steps(shift):
    return range(shift - 50, 400, 50)


def lighthouse(canvas):
    canvas.rect(0, 0, 354, 246, gradient((0, 0), (0, 200), "#141c45", "#43407e", "#e08a78"))
    scatter = random.Random(4)
    for _ in range(40):
        x, y = scatter.uniform(0, 354), scatter.uniform(0, 120)
        canvas.circle(x, y, scatter.uniform(0.5, 1.3), "#fff6d8c0")
    beam = gradient((262, 0), (0, 0), "#fff0b0e0", "#fff0b010")
    canvas.polygon([(262, 58), (0, 50), (0, 150), (262, 66)], beam)
    _waves(canvas, 178, 10, "#31508a")
    canvas.path("M190 215 L212 178 L236 168 L296 166 L322 184 L346 215 Z", "#1b1c38")
    for band in range(5):
        top, near, far = 76 + band * 19, 14 + band * 2, 16 + band * 2
        corners = [(-near, top), (near, top), (far, top + 19.5), (-far, top + 19.5)]
        canvas.polygon([(262 + x, y) for x, y in corners], ("#f6ead6", "#cf4a42")[band % 2])
    canvas.circle(262, 62, 44, radial((262, 62), 44, "#fff0b0d0", "#fff0b000"))
    canvas.rect(251, 50, 22, 24, "#fff6c8", "#1b1c38", 2.5)
    canvas.rect(242, 72, 40, 6, "#1b1c38", r=2)
    canvas.polygon([(246, 50), (262, 33), (278, 50)], "#cf4a42")
    canvas.rect(256, 152, 12, 20, "#1b1c38", r=5)
    with canvas.at(92, 197, turn=-6):
        canvas.polygon([(2, -10), (2, -76), (40, -10)], "#fff6e4")
        canvas.polygon([(-3, -10), (-3, -62), (-30, -10)], "#f2c566")
        canvas.path("M-40 -6 L46 -6 L30 14 L-28 14 Z", "#a5382f")
    _waves(canvas, 198, 30, "#233f73")
    _waves(canvas, 220, 0, "#172c57")


def orchard(canvas):
    canvas.rect(0, 0, 354, 246, gradient((0, 0), (0, 190), "#7cc6dd", "#fdf0c4"))
    canvas.circle(58, 52, 26, "#fff7cf")
    canvas.ellipse(60, 240, 220, 78, "#9cc860")
    canvas.ellipse(300, 256, 260, 74, "#6aa84a")
    canvas.path("M208 214 C220 180 218 150 214 110 L242 110 C238 150 238 185 252 214 Z", "#74492c")
    for x, y, r in ((172, 104, 42), (286, 104, 42), (228, 100, 46)):
        canvas.circle(x, y, r, "#2f7a44")
    for x, y, r in ((196, 66, 40), (258, 62, 42)):
        canvas.circle(x, y, r, "#44944e")
    hanging = (160, 106), (196, 62), (222, 112), (256, 46), (272, 92), (302, 116)
    for x, y in (*hanging, (130, 156), (92, 186), (112, 183), (132, 187)):
        canvas.line([(x, y - 8), (x + 2, y - 15)], "#4a2c18", 2)
        canvas.circle(x, y, 10.5, radial((x - 4, y - 4), 14, "#ff9070", "#d2302c"))
    canvas.polygon([(72, 190), (152, 190), (142, 230), (82, 230)], "#d39c4e")
    for row in range(3):
        canvas.line([(77 + row * 2, 202 + row * 10), (147 - row * 2, 202 + row * 10)], "#a06c2c", 2)
    canvas.rect(68, 186, 88, 9, "#a06c2c", r=4)


GAMES = (
    ("Harbour Lamp", "Guide the boats home", lighthouse),
    ("Windfall Hill", "Catch every apple", orchard),
)


def card(number):
    title, line, paint = GAMES[number - 1]
    poster = Canvas(POSTER.w, POSTER.h, scale=2)
    paint(poster)
    canvas = Canvas(CARD.w, CARD.h, scale=1.5)
    plate(canvas, *CARD.grown(-5), r=20)
    canvas.rounded_picture(poster, *POSTER, 10)
    canvas.rect(*POSTER, None, brass(0, POSTER.h), 1.5, 10)
    canvas.text(title, CARD.w / 2, 298, 26, CREAM, "serif")
    canvas.text(line, CARD.w / 2, 340, 20, MIST, "serif")
    return saved(f"game{number}", canvas)
