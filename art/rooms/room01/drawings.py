"""What is seen through the window and the door, on the walls and on the laptop."""

from kit import *

from .palette import AZURE, CORAL, MUSTARD, NAVY, SLATE, WHITE

DIGIT_COLOURS = CORAL, MUSTARD, AZURE
HAZE = "#fbe9d4"


# Outside


def skyline():
    """Towers in the morning, lit from the right. The horizon lies 75 down."""
    heavens = gradient((0, 28), (0, 78), "#4f9fe6", "#86c2f0", "#cfe6f3", "#ffe3b8")
    view, dice = Canvas(320, 180, heavens, scale=11), Random(8)
    view.circle(196, 50, 34, radial((196, 50), 34, "#fff3cff0", "#ffedc060", "#ffedc000"))
    view.circle(196, 50, 3.5, "#fffef4")
    for x, y in (75, 47), (108, 38), (146, 50), (176, 40), (250, 45):
        for dx, dy, r in (-7, 1, 3), (-2, -1, 4.5), (4, 0, 3.4), (9, 1.4, 2.2):
            view.ellipse(x + dx, y + dy, r * 1.6, r * 0.55, "#fffaf0")
    for haze, roofs, wide in (
        (0.72, 68, 3.5),
        (0.48, 69, 5),
        (0.26, 79, 6.5),
        (0.12, 97, 8.5),
        (0, 122, 11),
    ):
        x = -dice.uniform(0, wide)
        while x < view.width:
            width = wide * dice.uniform(0.8, 1.3)
            _tower(view, dice, x, roofs + dice.uniform(-1.9, 1.3) * wide, width, haze)
            x += width + dice.uniform(0.1, 0.9) * wide * (1.2 - haze)
        mist = gradient((0, roofs), (0, roofs + 60), HAZE + "00", HAZE + "48")
        view.rect(0, 0, view.width, view.height, mist)
    return view


def _tower(view, dice, x, top, width, haze):
    stone = dice.choice(["#3f6c9e", "#5583b0", "#35557f", "#6f97b8", "#b9776a", "#8296b3"])
    shade = mix(stone, "#d3dcea", haze)
    lit, pane = mix(shade, "#ffd9a0", 0.62), mix(shade, "#e2f2ff", 0.42)
    crown, floor = dice.randrange(4), width / 7
    if crown == 0:
        peak = x + width / 2, top - width * 0.7
        view.polygon([(x, top), peak, (x + width, top)], shade)
        view.polygon([(x + width * 0.7, top), peak, (x + width, top)], lit)
    blocks = [(0.34, 0.6), (0.17, 0.3)] * (crown == 1) + [(0.25, 0.14)] * (crown == 2) + [(0, 0)]
    if crown == 1:
        view.line([(x + width / 2, top), (x + width / 2, top - width * 1.2)], shade, width / 28)
    for inset, rise in blocks:
        left, across = x + inset * width, width * (1 - 2 * inset)
        view.rect(left, top - rise * width, across, view.height, shade)
        view.rect(left + across * 0.7, top - rise * width, across * 0.3, view.height, lit)
    ribbons = dice.random() < 0.4
    for storey in range(int((view.height - top) / floor)):
        y = top + (storey + 0.7) * floor
        for column in range(4):
            glint = mix(pane, "#fff1c8", 0.8 * (dice.random() < 0.12))
            across = width * (0.15 if ribbons else 0.09)
            view.rect(x + width * (0.07 + column * 0.145), y, across, floor * 0.5, glint)
        view.rect(x + width * 0.75, y, width * 0.2, floor * 0.5, mix(lit, shade, 0.35))


def lift_lobby():
    """A sunny corridor with the lift waiting at its end."""
    view = Canvas(100, 200, "#fbf3e2")
    view.polygon([(0, 0), (24, 48), (24, 128), (0, 190)], "#dfe3e4")
    view.polygon([(100, 0), (76, 48), (76, 128), (100, 190)], "#ffe9bd")
    view.rect(24, 48, 52, 80, "#9db6cb")
    floor = gradient((0, 128), (0, 200), "#f0d7ab", "#e3c496")
    view.polygon([(24, 128), (76, 128), (104, 200), (-4, 200)], floor)
    view.polygon([(39, 128), (61, 128), (78, 200), (22, 200)], CORAL)
    view.rect(33, 70, 34, 58, "#5d6f82")
    view.rect(36, 73, 28, 55, gradient((0, 73), (0, 128), "#fffdf0", "#ffd98a"))
    for x in 36, 59:
        view.rect(x, 73, 5, 55, "#c9d2da")
    view.rect(43, 57, 14, 9, NAVY, r=2)
    view.arrow(50, 61.5, 7, MUSTARD, 180)
    for y, radius in (12, 14), (29, 10), (41, 7):
        view.ellipse(50, y, radius, radius / 4, "#ffffff", "#f0dcb4", 0.6)
    return view


# Furnishings


def sunrise_print():
    sheet = Canvas(70, 95, "#f6e7cf")
    sheet.circle(42, 36, 19, CORAL)
    sheet.path("M 0 62 C 20 40 38 70 70 56 L 70 95 L 0 95 Z", MUSTARD)
    sheet.path("M 0 72 C 25 82 45 56 70 72 L 70 95 L 0 95 Z", SLATE)
    sheet.path("M 0 88 C 20 74 45 92 70 84 L 70 95 L 0 95 Z", NAVY)
    return sheet


def carpet():
    weave = Canvas(100, 100)
    weave.circle(50, 50, 50, "#56779a")
    for radius in spread(22, 3, 43):
        weave.circle(50, 50, radius, None, "#6889aa", 0.8)
    weave.circle(50, 50, 46.5, None, WHITE, 1.4)
    return weave


def floor_plan():
    """An architect's blueprint."""
    sheet, ink = Canvas(140, 100, "#3d6fa8"), "#e6f0fa"
    sheet.rect(4, 4, 132, 92, None, ink, 0.5)
    for patch in (16, 16, 108, 68), (16, 16, 40, 36), (80, 16, 44, 26), (80, 58, 44, 26):
        sheet.rect(*patch, None, ink, 1.4)
    sheet.arc(56, 52, 12, 180, 270, ink, 0.6)
    for x in range(22, 48, 4):
        sheet.line([(x, 68), (x, 84)], ink, 0.6)
    return sheet


def book_cover():
    cover = Canvas(100, 135)
    _draw_disc(cover, 40, 52, 22, NAVY)
    for y, half in (92, 22), (102, 14):
        cover.line([(40 - half, y), (40 + half, y)], WHITE, 4)
    return cover


def sleeve_page():
    page = Canvas(100, 135, "#f5edd8")
    page.rect(5, 22, 90, 90, NAVY, r=5)
    page.circle(50, 67, 41, darker(NAVY, 0.3), SLATE, 0.8)
    page.circle(50, 67, 4, SLATE)
    return page


# The laptop and the keypad


def _draw_disc(canvas, x, y, radius, ground):
    canvas.circle(x, y, radius, "#dfe7ef")
    for angle, colour in zip((20, 38, 56), DIGIT_COLOURS):
        for start in angle, angle + 180:
            rim = arc(radius * 0.95, -start, -start - 18, (x, y))
            canvas.polygon([(x, y), *rim], colour)
    canvas.circle(x, y, radius * 0.33, "#b4c1cf")
    canvas.circle(x, y, radius * 0.15, ground)


def disc_face():
    face = Canvas(100, 100, scale=5)
    _draw_disc(face, 50, 50, 50, "#b4c1cf")
    face.erase(42, 42, 16, 16, 8)
    return face


def _draw_blank(canvas, x, y, size, colour):
    """Stands for one digit of the code."""
    canvas.rect(x - size * 0.75, y - size / 2, size * 1.5, size, colour, r=size * 0.2)
    canvas.text("?", x, y, size * 0.62, "#111b29", "block")


def code_plaque():
    plaque = Canvas(95, 24)
    plaque.rect(0, 0, 95, 24, NAVY, r=4)
    for x, colour in zip((19.5, 47.5, 75.5), DIGIT_COLOURS):
        _draw_blank(plaque, x, 12, 16, colour)
    return plaque


def _desktop():
    return Canvas(160, 100, gradient((0, 0), (160, 100), "#35557f", NAVY), scale=8)


def standby_screen():
    screen = _desktop()
    screen.arc(80, 52, 18, 35, 325, WHITE, 5)
    screen.line([(80, 28), (80, 50)], WHITE, 5)
    return screen


def insert_disc_screen():
    screen = _desktop()
    _draw_disc(screen, 58, 50, 30, NAVY)
    screen.text("?", 114, 50, 42, MUSTARD, "block")
    return screen


def chart_screen(code):
    """A bar for each digit, beside a picture of the door."""
    screen, base, step = Canvas(160, 100, WHITE, scale=8), 83, 8.5
    screen.rect(0, 0, 42, 100, NAVY)
    screen.rect(5, 25, 23, 50, CORAL, WHITE, 1.6)
    screen.rect(9, 29, 15, 20, "#d5e8f0")
    screen.line([(20, 54), (25, 54)], WHITE, 1.6)
    for x in 32, 35, 38:
        for y in 47, 50, 53:
            screen.rect(x - 1.1, y - 1.1, 2.2, 2.2, WHITE)
    for value in range(1, 10):
        y = base - value * step
        screen.line([(58, y), (155, y)], SLATE, 0.35)
        screen.text(str(value), 52, y, 5.6, NAVY, "block")
    for x, digit, colour in zip((76, 106, 136), code, DIGIT_COLOURS):
        for value in range(1, int(digit) + 1):
            screen.rect(x - 9.5, base - value * step, 19, step - 0.8, colour, r=0.8)
        _draw_blank(screen, x, 91.8, 12.5, colour)
    screen.line([(58, base), (155, base)], NAVY, 0.9)
    return screen
