"""Everything drawn flat: the street through the telescope, the plan, the tracing, the printout,
the light box's sheet, the computer's pages and the drawings on the wall."""

import math
from random import Random

from kit import *
from props.interior import city

from .palette import *

WINDOWS = 3, 3  # the round windows across the street, as many as the circles
SCREEN = 160, 90
FOLDER = 20, 18, 34, 34
CANCEL = 62, 62, 36, 14
PRINT_BUTTON = 108, 64, 40, 16
MESSAGE = 10, 64, 94, 14


def through_telescope(order):
    """The house across the street, its round windows in threes; the lit ones hold numbered cards.

    `order` lists the windows, numbered in reading order, in which the cards 1, 2, ... stand."""
    view = Canvas(200, 200)
    view.rect(0, 0, 200, 200, "#000000")
    with_street = Canvas(200, 200, gradient((0, 0), (0, 200), "#3b3a78", "#c46f8c", "#f0a86a"))
    with_street.rect(20, 30, 160, 190, "#8a5a4a")
    with_street.rect(14, 22, 172, 12, "#6d4438")
    for x in range(24, 180, 16):
        for y in range(40, 200, 8):
            with_street.rect(x + (y // 8 % 2) * 8, y, 15, 7, None, "#7a4c3e", 0.6)
    for i in range(9):
        column, line = i % 3, i // 3
        x, y = 52 + column * 48, 68 + line * 44
        number = order.index(i + 1) + 1 if i + 1 in order else None
        with_street.circle(x, y, 17, "#e8dcc0")
        light = radial((x, y - 4), 16, "#fff1b8", "#ffc65c") if number else "#2b3556"
        with_street.circle(x, y, 14, light)
        with_street.line([(x - 14, y), (x + 14, y)], "#e8dcc0", 1.2)
        if number:
            with_street.rect(x - 8, y - 9, 16, 18, PAPER, "#b48a4a", 0.8, r=1.5)
            with_street.text(str(number), x, y, 12, INK, "block")
    view.circle(100, 100, 96, "#000000")
    view.pen.save()
    view.pen.arc(100, 100, 94, 0, 2 * math.pi)
    view.pen.clip()
    view.picture(with_street, 0, 0, 200, 200)
    view.rect(0, 0, 200, 200, radial((100, 100), 96, "#00000000", "#00000000", "#00000090"))
    view.pen.restore()
    view.circle(100, 100, 95, None, "#1a1a1a", 3)
    return view


FOOTPRINTS = {"round": (48, 52), "square": (124, 44), "wedge": (150, 100)}


def _footprint(canvas, shape, x, y, ink, fill):
    if shape == "round":
        canvas.circle(x, y, 25, fill, ink, 1.8)
    elif shape == "square":
        canvas.rect(x - 23, y - 23, 46, 46, fill, ink, 1.8)
    else:
        canvas.polygon([(x, y - 27), (x + 28, y + 21), (x - 28, y + 21)], fill, ink, 1.8)


def site_plan(route):
    """A site plan on blue paper: the three buildings from above, each marked with the numbers of
    the walk's stops at it. `route` lists the footprint of each stop in turn."""
    plan = Canvas(200, 140, "#2a5f9e")
    for x in range(0, 200, 10):
        plan.line([(x, 0), (x, 140)], "#3b72b3", 0.4)
    for y in range(0, 140, 10):
        plan.line([(0, y), (200, y)], "#3b72b3", 0.4)
    plan.rect(6, 6, 188, 128, None, "#e8f0ff", 1.2)
    plan.path("M 10 124 C 60 122 90 92 190 84", None, "#9fc0ea", 5)
    stops = [FOOTPRINTS[shape] for shape in route]
    for start, end in zip(stops, stops[1:]):
        plan.line([start, end], "#ffe08a", 1.2)
    for shape, (x, y) in FOOTPRINTS.items():
        _footprint(plan, shape, x, y, "#f4f8ff", "#3b72b3")
        numbers = [n for n, stop in enumerate(route, 1) if stop == shape]
        for i, number in enumerate(numbers):
            cx = x + (i - (len(numbers) - 1) / 2) * 21
            cy = y + (6 if shape == "wedge" else 0)
            plan.circle(cx, cy, 9.5, "#ffe08a")
            plan.text(str(number), cx, cy, 11, "#173a66", "block")
    plan.text("SITE PLAN", 50, 124, 8, "#e8f0ff", "block")
    plan.arrow(178, 24, 16, "#e8f0ff")
    return plan


def rubbed(angles):
    """The pencil brings out the sheet's grooves: rings, and arrows whose heads are still a smudge."""
    sheet, dice = Canvas(160, 60, "#f4f1e6"), Random(7)
    for _ in range(900):
        x, y = dice.uniform(4, 156), dice.uniform(4, 56)
        sheet.line([(x, y), (x + 5, y - 2.5)], "#6b6e7560", 0.8)
    sheet.rect(4, 4, 152, 52, "#80838a55", r=3)
    for i, angle in enumerate(angles):
        x = 22 + i * 39
        sheet.circle(x, 30, 17, None, "#ffffff", 1.4)
        for tick in range(6):
            a = math.radians(tick * 60)
            sheet.circle(x + 20 * math.sin(a), 30 - 20 * math.cos(a), 1.4, "#ffffff")
        sheet.circle(x, 30, 9, "#5d6068")
    # One stroke of a rubber has been tried across the last smudge: the sheet shows clean through
    # it, the tail of an arrow with it, and the rubber's crumbs lie at its end.
    sheet.pen.push_group()
    sheet.picture(cleaned(angles), 0, 0, 160, 60)
    sheet.line([(121, 47), (151, 35)], sheet.pen.pop_group(), 9)
    for x, y, r in (154, 40, 1.8), (156, 35, 1.3), (151, 45, 1.5), (156, 44, 1.1), (147, 48, 1):
        sheet.ellipse(x, y, r * 1.5, r, "#a3a0a8", "#6f6c76", 0.5)
    return sheet


def cleaned(angles):
    """Rubbed out round the grooves, the arrows stand clear."""
    sheet = Canvas(160, 60, "#f4f1e6")
    for i, angle in enumerate(angles):
        x = 22 + i * 39
        sheet.circle(x, 30, 17, None, PENCIL, 1.4)
        for tick in range(6):
            a = math.radians(tick * 60)
            sheet.circle(x + 20 * math.sin(a), 30 - 20 * math.cos(a), 1.6, PENCIL)
        # As on the lock, each arrow's tip reaches the dot it points at.
        a = math.radians(angle)
        sheet.arrow(x + 3.5 * math.sin(a), 30 - 3.5 * math.cos(a), 30, "#3a3d44", angle)
    return sheet


# The light box and the printout: the printout's digits show through where the sheet is marked.
CELLS = 8
TRACING = "#fdfcf6"


def unlit_sheet():
    return Canvas(200, 120, TRACING)


def light_sheet(marked):
    """The elevation taped to the light box: a row of eight windows, `marked` ones ringed red."""
    sheet = unlit_sheet()
    # The facade is centred on the row of windows, which sits where the printout's digits do.
    left, right = _window(0) - 16, _window(CELLS - 1) + 16
    middle = (left + right) / 2
    sheet.rect(left, 18, right - left, 84, None, "#8d9aa8", 1.2)
    sheet.polygon([(left, 18), (middle, 4), (right, 18)], None, "#8d9aa8", 1.2)
    for i in range(CELLS):
        x = _window(i)
        sheet.rect(x - 7, 36, 14, 46, None, "#a9b4c0", 1)
        if i + 1 in marked:
            # Each ring stays clear of its neighbours' and of the facade's lines.
            sheet.rect(x - 9.5, 34, 19, 50, None, "#e0302a", 2.2)
    sheet.text("ELEVATION", middle, 110, 6, "#8d9aa8", "block")
    return sheet


def _window(i):
    """The middle of the elevation's window `i`, counted from 0 at the left."""
    return 23 + i * 22.5


def printout(digits):
    """The printed sheet: eight digits, one for each window of the elevation."""
    sheet = Canvas(200, 120, PAPER)
    for i, digit in enumerate(digits):
        sheet.text(digit, _window(i), 59, 21, "#000000", "block")
    sheet.rect(14, 96, 172, 3, "#c9c3b5")
    sheet.rect(14, 103, 110, 3, "#c9c3b5")
    return sheet


# The computer


def _desktop(title):
    screen = Canvas(*SCREEN)
    screen.rect(0, 0, *SCREEN, gradient((0, 0), (160, 90), "#1f5f6b", "#2d2f5e"))
    screen.rect(0, 0, 160, 9, "#14383f")
    screen.text(title, 80, 4.5, 4.5, CREAM)
    return screen


def desktop_page():
    screen = _desktop("Studio")
    x, y, w, h = FOLDER
    screen.rect(x, y + 5, w, h - 9, "#f2c230", r=2)
    screen.rect(x, y, w * 0.45, 8, "#e0ac1c", r=2)
    screen.rect(x, y + 9, w, h - 13, "#ffd75c", r=2)
    screen.text("Drive", x + w / 2, y + h + 6, 6, CREAM)
    for i, (name, colour) in enumerate((("Plans", "#9fc0ea"), ("Mail", "#f4a259"))):
        bx = 74 + i * 40
        screen.rect(bx, y + 6, 26, 22, colour, r=3)
        screen.text(name, bx + 13, y + h + 6, 6, CREAM)
    return screen


def empty_page():
    screen = _desktop("Drive")
    screen.rect(28, 22, 104, 58, "#f6efdd", r=4)
    screen.text("No drive", 80, 36, 8, INK)
    screen.text("Plug one in", 80, 50, 6, "#5a5f69")
    x, y, w, h = CANCEL
    screen.rect(x, y, w, h, "#d8432f", r=3)
    screen.text("Cancel", x + w / 2, y + h / 2, 6, "#ffffff")
    return screen


def file_page():
    screen = _desktop("Drive")
    screen.rect(8, 14, 144, 44, "#f6efdd", r=3)
    screen.rect(14, 19, 30, 34, PAPER, "#9aa3ad", 0.6)
    for i in range(8):
        screen.rect(16 + (i % 4) * 6.8, 28 + (i // 4) * 10, 5, 7, "#2b2b2b")
    screen.text("facade.prn", 96, 30, 7, INK)
    screen.text("1 page", 96, 44, 5.5, "#5a5f69")
    screen.rect(*MESSAGE, "#00000030", r=2)
    x, y, w, h = PRINT_BUTTON
    screen.rect(x, y, w, h, GO, r=3)
    screen.text("Print", x + w / 2, y + h / 2, 7, "#ffffff")
    return screen


# The walls


def dusk_city():
    return city("dusk", seed=19)


def sketch(seed, tone="#f7f1e1"):
    """A drawing pinned up for its looks: a tree, a bridge or hills under the sun, in broad washes
    with nothing in them to count or read."""
    dice = Random(seed)
    page = Canvas(100, 130, tone)
    ground = dice.uniform(92, 104)
    page.rect(0, ground, 100, 130 - ground, dice.choice(["#b9d49a", "#d8c79a", "#a9c8a0"]))
    subject = ("tree", "bridge", "hills")[seed % 3]
    if subject == "tree":
        page.rect(46, ground - 40, 8, 42, "#7a5234")
        page.circle(50, ground - 58, 30, dice.choice(["#6fa35a", "#8dbb5f", "#c98f4a"]))
        page.circle(36, ground - 46, 16, "#5d8f4c")
        page.circle(64, ground - 48, 18, "#7fb05a")
    elif subject == "bridge":
        page.rect(0, ground - 6, 100, 10, "#8fc0dc")
        page.arc(50, ground + 4, 44, -90, 90, "#5c5766", 6)
        page.rect(2, ground - 46, 96, 6, "#5c5766")
    else:
        page.polygon([(0, ground), (30, ground - 46), (62, ground)], "#9fb6d6")
        page.polygon(
            [(36, ground), (70, ground - 58), (100, ground - 20), (100, ground)], "#b6a6cc"
        )
        page.circle(76, 30, 12, "#f4c06a")
    page.rect(0, 0, 100, 130, None, "#4c5059", 1.4)
    return page


def door_beyond():
    """A landing with a window at the end, in the last of the light."""
    view = Canvas(100, 200, gradient((0, 0), (0, 200), "#4b4f78", "#6e5b77"))
    view.rect(25, 40, 50, 70, gradient((25, 40), (25, 110), "#44407f", "#d9748a", "#ffc873"))
    view.rect(25, 40, 50, 70, None, "#e8dcc8", 3)
    view.line([(50, 40), (50, 110)], "#e8dcc8", 2)
    view.rect(0, 150, 100, 50, "#3a2f3a")
    return view


def blank_tracing(angles):
    """The sheet before the pencil: pressed into it, its grooves barely catch the light."""
    sheet = Canvas(160, 60, "#f4f1e6")
    sheet.rect(0, 0, 160, 3, "#e6dfc8")
    for i in range(len(angles)):
        x = 22 + i * 39
        sheet.circle(x + 0.6, 30.6, 17, None, "#e2dccb", 1.0)
        sheet.circle(x, 30, 17, None, "#fbf9f2", 0.8)
    return sheet


def wallpaper():
    """A dusky stripe with a fine line, laid round the upper walls."""
    paper = Canvas(40, 40, "#e9d8bf")
    paper.rect(0, 0, 18, 40, "#e2cdb0")
    paper.line([(28, 0), (28, 40)], "#c9ab86", 0.6)
    for y in 6, 26:
        paper.circle(9, y, 1.4, "#c9ab86")
    return paper


def blueprint(seed):
    """A framed print of an old competition entry: a facade in white on blue."""
    dice = Random(seed)
    sheet = Canvas(140, 100, "#2a5f9e")
    sheet.rect(5, 5, 130, 90, None, "#e8f0ff", 0.8)
    base, top = 86, dice.uniform(26, 46)
    width = dice.uniform(70, 110)
    left = 70 - width / 2
    sheet.rect(left, top, width, base - top, None, "#e8f0ff", 1)
    sheet.polygon([(left - 5, top), (70, top - 18), (left + width + 5, top)], None, "#e8f0ff", 1)
    for col in range(int(width // 12)):
        sheet.rect(left + 4 + col * 12, top + 8, 6, base - top - 16, None, "#bcd2f0", 0.6)
    sheet.line([(10, base), (130, base)], "#e8f0ff", 1)
    return sheet


def board_grid():
    """The drawing board's green cutting mat."""
    mat = Canvas(130, 90, "#cfe0d2")
    for x in range(0, 131, 5):
        mat.line([(x, 0), (x, 90)], "#b4cbb8", 0.35 if x % 25 else 0.8)
    for y in range(0, 91, 5):
        mat.line([(0, y), (130, y)], "#b4cbb8", 0.35 if y % 25 else 0.8)
    return mat
