"""All that is painted or printed in the playroom."""

from kit import *
from props.locks.fittings import row

from .palette import *

# Each square of the house is a colour and a figure, drawn in a box from -50 to 50.
# Each square's figure, and the lines drawn round it: the boat's waves and flag and the
# mushroom's spots, so that each reads as itself upside down and not as another shape.
FIGURES = (
    (RED, "M0 34 C-58 -6 -24 -50 0 -17 C24 -50 58 -6 0 34 Z", ""),
    (
        GREEN,
        "M0 -38 L20 -10 L10 -10 L31 20 L7 20 L7 36 L-7 36 L-7 20 L-31 20 L-10 -10 L-20 -10 Z",
        "",
    ),
    (
        BLUE,
        "M-36 10 L36 10 L22 28 L-22 28 Z M3 -34 L31 4 L3 4 Z M-3 -22 L-3 4 L-27 4 Z"
        " M3 -34 L3 -44 L17 -39 L3 -35 Z",
        "M-40 39 C-33 33 -27 33 -20 39 C-13 45 -7 45 0 39 C7 33 13 33 20 39 C27 45 33 45 40 39",
    ),
    (ORANGE, "M-36 4 C-36 -46 36 -46 36 4 L10 4 L14 34 L-14 34 L-10 4 Z", ""),
    (VIOLET, "M-33 27 L-37 -22 L-17 -2 L0 -32 L17 -2 L37 -22 L33 27 Z", ""),
)
MUSHROOM_SPOTS = (-18, -10, 6), (4, -16, 5.5), (20, -8, 5)


def _cloud(canvas, x, y, size):
    for drop, colour in (0.07, "#cfe8fb"), (0, "#ffffff"):
        with canvas.at(x, y + drop * size, scale=size):
            canvas.rect(-1, -0.1, 2, 0.5, colour, r=0.25)
            for puff in (-0.52, -0.06, 0.34), (0, -0.24, 0.48), (0.52, -0.03, 0.33):
                canvas.circle(*puff, colour)


def _sun(canvas, x, y, size):
    with canvas.at(x, y, scale=size):
        canvas.star(0, 0, 1.5, ORANGE, points=14, inner=0.7)
        canvas.circle(0, 0, 1, YELLOW)
        canvas.arc(0, 0.05, 0.5, 120, 240, INK, 0.08)
        for side in -1, 1:
            canvas.circle(side * 0.33, -0.2, 0.1, INK)
            canvas.circle(side * 0.66, 0.14, 0.16, "#ff9a4d")


def _balloon(canvas, x, y, size):
    with canvas.at(x, y, scale=size):
        for side in -1, 1:
            canvas.line([(side * 0.25, 1.2), (side * 0.17, 1.6)], INK, 0.03)
        canvas.rect(-0.22, 1.55, 0.44, 0.33, "#a9713f", r=0.07)
        for width, colour in (1, RED), (0.66, CREAM), (0.26, RED):
            with canvas.at(0, 0, scale=(width, 1)):
                canvas.path("M-.3 1.25 C-1.6 0 -.9 -1 0 -1 C.9 -1 1.6 0 .3 1.25 Z", colour)


def _tree(canvas, x, y, size):
    canvas.rect(x - size * 0.15, y, size * 0.3, size * 1.5, "#8a5a30")
    canvas.circle(x, y, size, "#23873f")
    canvas.circle(x - size * 0.2, y - size * 0.2, size * 0.6, GREEN)


def _cottage(canvas, x, y, size, walls=YELLOW, roof=RED):
    with canvas.at(x, y, scale=size):
        canvas.rect(-0.8, -0.4, 1.6, 1.3, walls)
        canvas.polygon([(-1.05, -0.35), (0, -1.2), (1.05, -0.35)], roof)
        canvas.rect(-0.45, 0.3, 0.9, 0.6, BLUE)
        for across in -0.55, 0.25:
            canvas.rect(across, -0.22, 0.3, 0.3, "#ffffff")


def _dashes(canvas, steps, colour, width, dash):
    canvas.pen.set_dash(dash)
    canvas.path(steps, None, colour, width)
    canvas.pen.set_dash([])


def _painted_sky(width, clouds):
    """A wall in centimetres."""
    wall = Canvas(width, 280, gradient((0, 0), (0, 220), "#48aaf0", SKY, "#9bd8f8"), scale=4)
    for cloud in clouds:
        _cloud(wall, *cloud)
    return wall


def rainbow_wall():
    wall = _painted_sky(600, [(285, 62, 24), (180, 110, 34), (70, 70, 28)])
    for i, colour in enumerate(RAINBOW):
        wall.arc(425, 178, 128 - i * 10, -90, 90, colour, 10.4)
    _cloud(wall, 316, 168, 44)
    _cloud(wall, 534, 168, 48)
    return wall


def cloudy_wall():
    return _painted_sky(600, [(50, 90, 30), (170, 140, 26), (300, 80, 34)])


def sunny_wall():
    wall = _painted_sky(560, [(106, 146, 20), (36, 160, 21), (520, 160, 24), (470, 52, 20)])
    _sun(wall, 84, 88, 25)
    _cloud(wall, 308, 128, 13)
    _balloon(wall, 482, 104, 25)
    return wall


def road_map():
    mat = Canvas(300, 210, "#7cc653", scale=6)
    roads = (
        "M70 28 L230 28 C290 28 290 182 230 182 L70 182 C10 182 10 28 70 28 Z "
        "M150 28 L150 182 M25 105 L150 105"
    )
    mat.path(roads, None, CREAM, 29)
    mat.path(roads, None, TARMAC, 24)
    _dashes(mat, roads, "#ffffff", 1.4, [6, 7])
    mat.circle(150, 105, 27, TARMAC)
    mat.circle(150, 105, 10, YELLOW, CREAM, 2)
    mat.ellipse(218, 132, 31, 22, "#4db4ec", "#f3e2a8", 4)
    for x, y, walls in (72, 68, YELLOW), (106, 68, CREAM), (108, 145, PINK), (200, 68, CREAM):
        _cottage(mat, x, y, 13, walls)
    for x, y in (62, 136), (80, 148), (232, 62), (243, 88), (184, 152), (12, 12), (288, 192):
        _tree(mat, x, y, 7.5)
    return mat


def lion():
    """Its rim, sky and grass tell which way up the outer tiles go."""
    art, fur, brown = Canvas(100, 100, SKY), "#ffcf4a", "#5a2c14"
    art.path("M0 80 C30 70 70 70 100 80 L100 100 L0 100 Z", GREEN)
    _cloud(art, 13, 12, 8)
    art.circle(88, 12, 6, YELLOW)
    for x, petals in (11, "#ffffff"), (89, PINK):
        art.star(x, 88, 6.5, petals, points=7, inner=0.6)
        art.circle(x, 88, 2.2, YELLOW)
    for radius, colour, start in (36, "#c9461c", 0), (29, ORANGE, 15):
        art.circle(50, 50, radius, colour)
        for angle in around(12, start):
            x, y = polar(radius, angle)
            art.circle(50 + x, 50 + y, radius / 4, colour)
    for side in -1, 1:
        art.circle(50 + side * 20, 27, 8, fur, brown, 0.8)
        art.circle(50 + side * 20, 27, 4, PINK)
    art.ellipse(50, 51, 29, 28, fur, brown, 0.8)
    art.ellipse(50, 69, 6, 6, RED, brown, 0.8)
    for side in -1, 1:
        with art.at(50, 50, scale=(side, 1)):
            art.ellipse(12, -9, 5.5, 6.5, "#ffffff", brown, 0.7)
            art.circle(11, -8, 3.4, INK)
            art.circle(12, -9.5, 1.1, "#ffffff")
            art.arc(12, -9, 10, -25, 35, brown, 1.4)
            art.ellipse(8, 12, 8.5, 7, CREAM, brown, 0.8)
            for drop in -3, 2, 7:
                art.line([(12, 11 + drop / 3), (31, 9 + drop)], brown, 0.7)
    art.path("M43 52 C47 49 53 49 57 52 C56 56 53 58 50 59 C47 58 44 56 43 52 Z", brown)
    art.rect(0, 0, 100, 100, None, VIOLET, 6)
    return art


def square(index):
    colour, figure, lines = FIGURES[index]
    face = Canvas(100, 100, scale=4)
    face.rect(0, 0, 100, 100, colour, r=10)
    with face.at(50, 50):
        face.path(figure, "#ffffff", "#ffffff", 3)
        if lines:
            face.path(lines, None, "#ffffff", 5)
        if colour == ORANGE:
            for x, y, r in MUSHROOM_SPOTS:
                face.circle(x, y, r, colour)
    return face


def treasure_map(angles):
    """A trail to the toy house, past its five squares as they must stand."""
    sheet = Canvas(300, 190, radial((150, 95), 190, "#fdf0c8", "#f8e2a8", "#d9ab60"), scale=5)
    sheet.rect(5, 5, 290, 180, None, "#8a5a30", 1.5, r=4)
    sheet.path("M6 184 L6 160 C50 146 80 176 130 168 C160 164 170 176 176 184 Z", "#79c4e8")
    for x, y in (62, 34), (84, 46), (106, 30), (232, 160), (256, 154), (274, 164):
        _tree(sheet, x, y, 8)
    trail = "M28 30 C10 60 12 112 30 112 L270 112 C296 112 296 48 236 52"
    _dashes(sheet, trail, "#b5281e", 2.6, [4, 6])
    sheet.star(28, 26, 11, RED)
    _cottage(sheet, 205, 44, 27)
    for index, (angle, x) in enumerate(zip(angles, row(5, 51))):
        with sheet.at(150 + x, 112, angle):
            sheet.rect(-23.5, -23.5, 47, 47, CREAM, "#8a5a30", 1, r=6)
            sheet.picture(square(index), -21, -21, 42, 42)
    return sheet


def _horseshoe(canvas, x, y, size, turn=0):
    with canvas.at(x, y, turn, size):
        canvas.path("M-.6 .7 L-.6 -.1 C-.6 -.95 .6 -.95 .6 -.1 L.6 .7", None, RED, 0.48)
        for side in -1, 1:
            canvas.rect(side * 0.6 - 0.25, 0.5, 0.5, 0.48, "#8d97a5")


def _tape(canvas, x, y):
    """A roll lying flat, with a torn strip pulled from its side."""
    with canvas.at(x, y):
        canvas.path("M-26 -6 L-26 14 C-26 34 26 34 26 14 L26 -6 Z", darker(GREEN, 0.2), INK, 1.5)
        canvas.path("M0 9 L46 13 L41 18 L46 23 L41 28 L46 33 L0 29", GREEN, INK, 1.5)
        canvas.ellipse(0, -6, 26, 15, lighter(GREEN, 0.3), INK, 1.5)
        canvas.ellipse(0, -6, 16, 8.5, "#a9713f", BEECH, 3)


def recipe():
    """A car, a magnet and tape: what it takes to fetch the key."""
    sign = Canvas(300, 84, CREAM)
    with sign.at(56, 46):
        body = "M-42 16 L-42 -4 L-34 -6 L-26 -26 L2 -26 L12 -6 L42 -3 L42 16 Z"
        sign.path(body, YELLOW, INK, 2.5)
        sign.path("M-26 -7 L-21 -20 L-2 -20 L4 -7 Z", SKY, INK, 1.5)
        for x in -24, 24:
            sign.circle(x, 17, 8, RED, INK, 6)
    _horseshoe(sign, 165, 39, 28)
    _tape(sign, 250, 36)
    for x in 120, 208:
        sign.text("+", x, 40, 26, INK)
    return sign


def magnet_outline():
    sticker = Canvas(100, 100, scale=4)
    sticker.rect(2, 2, 96, 96, "#ffffff", r=12)
    _horseshoe(sticker, 50, 50, 36)
    sticker.rect(2, 2, 96, 96, "#ffffff90", r=12)
    _dashes(sticker, "M4 4 L96 4 L96 96 L4 96 Z", INK, 3, [7, 8])
    return sticker


def cut_here():
    tag = Canvas(100, 60, scale=5)
    tag.rect(0, 0, 100, 60, "#ffffff", r=10)
    _dashes(tag, "M52 30 L96 30", INK, 3, [6, 7])
    tag.text("\u2702", 32, 27, 46, INK, "symbols")
    return tag


def battery_gauge(charged=False):
    """Flat: one red bar; charged: full of green ones."""
    gauge = Canvas(100, 56, INK, scale=4)
    gauge.rect(14, 12, 66, 32, None, "#ffffff", 5, r=4)
    gauge.rect(82, 21, 7, 14, "#ffffff")
    for x in (20, 33, 46, 59) if charged else (20,):
        gauge.rect(x, 18, 9, 20, "#5ad05a" if charged else "#ff4a3a")
    return gauge


def empty_cradle():
    """A cell's outline moulded into a battery well, plus at the nub's end."""
    slot = Canvas(100, 44, "#34404e", scale=4)
    slot.rect(5, 5, 84, 34, None, "#aab6c4", 3, r=12)
    slot.rect(89, 15, 6, 14, "#aab6c4", r=1)
    slot.text("+", 76, 22, 22, "#dfe6ee")
    slot.text("-", 20, 22, 26, "#dfe6ee")
    return slot


def lane(length, width):
    """A parking bay, and the road from it. In centimetres."""
    road = Canvas(length, width, TARMAC)
    road.rect(3, 3, 40, width - 6, None, YELLOW, 1.6, r=3)
    road.arrow(23, width / 2, 20, "#ffffff", 90)
    _dashes(road, f"M49 {width / 2} L{length - 42} {width / 2}", "#ffffff", 1.2, [5, 6])
    return road


def homeward(width):
    """The bay's floor with its arrow turned back, for a car still out in the tunnel."""
    bay = Canvas(34, width - 8, TARMAC)
    bay.arrow(17, (width - 8) / 2, 20, "#ffffff", -90)
    return bay


def runway(length, width):
    """The elephant's mat, whose arrow shows where it rolls. In centimetres."""
    mat = Canvas(length, width)
    mat.rect(1, 1, length - 2, width - 2, BLUE, CREAM, 1.2, r=5)
    mat.arrow(length - 30, width / 2 - 1, 27, YELLOW, 90)
    return mat


def bricks(width, height):
    wall = Canvas(width, height, CREAM, scale=20)
    for course in range(round(height / 2.5)):
        for x in range(-3 * (course % 2), width, 6):
            wall.rect(x + 0.2, course * 2.5 + 0.2, 5.6, 2.1, "#c9583a", r=0.2)
    return wall


def pitch():
    field = Canvas(100, 60, "#2f9e48")
    for x in range(0, 100, 20):
        field.rect(x, 0, 10, 60, "#43b458")
    for x, y, w, h in (3, 3, 47, 54), (50, 3, 47, 54), (3, 17, 13, 26), (84, 17, 13, 26):
        field.rect(x, y, w, h, None, "#ffffff", 0.9)
    field.circle(50, 30, 9, None, "#ffffff", 0.9)
    return field
