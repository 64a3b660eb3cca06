"""All that is printed, stitched or shown on the computer's screen."""

from kit import *
from props.decor import painting
from props.interior import garden_path
from props.locks import draw_clock

from .palette import *

GO = "#6df29a"
SCREEN = 160, 120
WHEELS = [(24 + 28 * i, 72, 24, 36) for i in range(4)]
ENTER = 138, 72, 24, 36
START = 80, 92, 84, 26

SQUARE = 150, 120
WINDOWS = (0, 1), (2, 0), (3, 2), (5, 1)
GRILLE = "#1b8f9c"

BANNER = 100, 140
TOWER_DIAL = 50, 55
SANDSTONE = "#e9cf9a"


# Signs


def name_board(words):
    board = Canvas(100, 17)
    board.rect(0, 0, 100, 17, NIGHT, r=3)
    board.rect(1.5, 1.5, 97, 14, None, GOLD, 0.7, 2)
    board.text(words, 50, 8.5, 7.5, GOLD, "serif")
    return board


def _draw_computer(canvas, x, y, size, ink=INK):
    with canvas.at(x, y, scale=size / 20):
        canvas.rect(-9, -9, 18, 14, CREAM, ink, 1.2, 2)
        canvas.rect(-6.5, -6.8, 13, 9.4, SAPPHIRE, r=1)
        canvas.polygon([(-8, 6.5), (8, 6.5), (10.5, 10), (-10.5, 10)], CREAM, ink, 1.2)


def _draw_padlock(canvas, x, y, size, colour, shut=True):
    with canvas.at(x, y, scale=size / 20):
        middle = 0 if shut else 9
        canvas.arc(middle, -5, 4.5, -90, 90, colour, 2.2)
        for side in -4.5, 4.5:
            canvas.line([(middle + side, -5), (middle + side, -2)], colour, 2.2)
        canvas.rect(-7.5, -1.5, 15, 11.5, colour, r=2)
        canvas.circle(0, 3, 1.7, NIGHT)
        canvas.line([(0, 3), (0, 6.5)], NIGHT, 1.4)


def remote_lock_plate():
    """Says that the computer opens this lock, which is true both before and after."""
    plate = Canvas(64, 28)
    plate.rect(0, 0, 64, 28, NIGHT, r=3)
    _draw_computer(plate, 14, 13.5, 19, GOLD)
    plate.arrow(33, 14, 11, CREAM, 90)
    _draw_padlock(plate, 48, 14, 17, GOLD, shut=False)
    return plate


def ladder_plate():
    plate = Canvas(40, 50)
    plate.rect(0, 0, 40, 50, CREAM, r=4)
    plate.rect(2, 2, 36, 46, None, RUBY, 1.2, 3)
    for x in 9, 21:
        plate.line([(x, 7), (x, 43)], INK, 2)
    for y in spread(5, 11, 39):
        plate.line([(9, y), (21, y)], INK, 1.6)
    plate.arrow(30, 25, 15, RUBY)
    return plate


def draw_owl(canvas, x, y, size, colour, ground):
    with canvas.at(x, y, scale=size / 40):
        canvas.path(
            "M -13 -20 L -6 -15 L 6 -15 L 13 -20 C 20 5 12 18 0 20 C -12 18 -20 5 -13 -20", colour
        )
        for side in -1, 1:
            canvas.circle(side * 6, -7, 5.2, ground)
            canvas.circle(side * 6, -7, 2.4, colour)
            canvas.line(smooth([(side * 12, 2), (side * 7, 8), (side * 6, 16)]), ground, 1)
        canvas.polygon([(-2, -2), (2, -2), (0, 3)], ground)
        canvas.line([(-16, 21), (16, 21)], colour, 2)


def owl_spines(count):
    """The owl that the sliding volumes make between them."""
    spines = Canvas(120, 100)
    draw_owl(spines, 60, 49, 56, SAPPHIRE, CREAM)
    for i in range(count):
        for y in 5, 89:
            spines.rect(i * 120 / count + 1.5, y, 120 / count - 3, 6, RUBY)
    return spines


# The computer's screens


def _screen(title):
    screen = Canvas(*SCREEN)
    screen.rect(0, 0, *SCREEN, radial((80, 55), 110, "#2558b8", NIGHT), r=7)
    screen.text(title, 80, 14, 8, GOLD, "serif")
    screen.line([(12, 24), (148, 24)], GOLD, 0.7)
    return screen


def _draw_key(screen, place, colour):
    x, y, w, h = place
    screen.rect(x - w / 2, y - h / 2, w, h, colour, "#ffffff", 1, 4)


def _draw_volumes(screen, x, y, w):
    h = w / 1.2
    for i in range(6):
        screen.rect(x + i * w / 6, y, w / 6 - 0.5, h, CREAM, r=1)
    screen.picture(owl_spines(6), x, y, w, h)


def start_screen():
    screen = _screen("Library Catalogue")
    # Above the row where the password's letters come, or they would show through them.
    _draw_volumes(screen, 52, 28, 29)
    _draw_padlock(screen, 100, 40, 22, GOLD)
    _draw_key(screen, START, EMERALD)
    screen.text("Unlock", *START[:2], 11, "#ffffff")
    return screen


def reopened_screen():
    """The start once the password has been given: the lock is open, and the key leads on."""
    screen = _screen("Library Catalogue")
    _draw_volumes(screen, 52, 28, 29)
    _draw_padlock(screen, 100, 40, 22, GO, shut=False)
    _draw_key(screen, START, EMERALD)
    screen.text("Open", *START[:2], 11, "#ffffff")
    return screen


def turning_arrow():
    """Goes clockwise round a clock's middle."""
    arrow = Canvas(100, 100)
    arrow.arc(50, 50, 36, 30, 295, SAPPHIRE, 6)
    x, y = polar(36, 90 - 300, 0)[:2]
    arrow.arrow(50 + x, 50 - y, 26, SAPPHIRE, turn=300 + 90)
    return arrow


def password_screen():
    screen = _screen("Password")
    for wheel in WHEELS:
        _draw_key(screen, wheel, CREAM)
    _draw_key(screen, ENTER, EMERALD)
    with screen.at(*ENTER[:2]):
        screen.line([(-7, 0), (-2, 6), (7, -7)], "#ffffff", 3)
    screen.text("See today's newspaper", 80, 105, 7, CREAM)
    return screen


def unlocked_screen():
    screen = _screen("Unlocked")
    _draw_padlock(screen, 25, 62, 28, GO, shut=False)
    _draw_volumes(screen, 53, 34, 62)
    screen.arrow(133, 61, 24, GO, 90)
    screen.text("Nature shelf is open", 80, 103, 8, CREAM)
    return screen


# The newspaper, and the paper that is laid on it


def _draw_column(canvas, x, top, width, bottom, dice):
    for y in range(top, bottom, 5):
        share = dice.choice([1, 1, 1, 1, 0.6])
        canvas.rect(x, y, width * share, 1.8, "#8b857a")


def news_page(headline, subject):
    page, dice = Canvas(180, 240, "#efe9d8"), Random(len(headline))
    page.text("The Gazette", 90, 22, 19, INK, "serif")
    for y in 39, 42:
        page.line([(10, y), (170, y)], INK, 1)
    page.text(headline, 90, 57, 12, INK, "block")
    page.picture(painting(subject), 10, 72, 105, 75)
    for x, top in (10, 154), (65, 154), (120, 73):
        _draw_column(page, x, top, 50, 230, dice)
    return page


def _cell(column, line):
    return 20 + column * 22, 45 + line * 27


def _draw_square_heading(canvas, ink):
    _draw_computer(canvas, 40, 16, 19)
    for i in range(len(WINDOWS)):
        canvas.rect(58 + i * 16, 9, 13, 15, None, ink, 1.2, 2)


def puzzle_page(word):
    """A square of letters, with those of the word where the paper has its windows."""
    page, dice = Canvas(180, 240, "#efe9d8", scale=8), Random(5)
    page.text("Password of the Day", 90, 34, 11, INK, "serif")
    for x in 10, 65, 120:
        _draw_column(page, x, 7, 50, 20, dice)
        _draw_column(page, x, 182, 50, 232, dice)
    hidden = dict(zip(WINDOWS, word))
    with page.at(15, 50):
        page.rect(0, 0, *SQUARE, "#fbf8ee")
        page.pen.set_dash([4, 4])
        page.rect(1, 1, SQUARE[0] - 2, SQUARE[1] - 2, None, GRILLE, 1.6)
        page.pen.set_dash([])
        _draw_square_heading(page, INK)
        for place in [(column, line) for column in range(6) for line in range(3)]:
            page.text(hidden.get(place) or dice.choice("ABCDEFGH"), *_cell(*place), 12, INK)
    return page


def grille():
    sheet = Canvas(*SQUARE, GRILLE)
    sheet.rect(3, 3, SQUARE[0] - 6, SQUARE[1] - 6, None, CREAM, 0.8)
    for crease in [(75, 0), (75, 120)], [(0, 60), (150, 60)]:
        sheet.line(crease, darker(GRILLE, 0.15), 0.7)
    _draw_square_heading(sheet, CREAM)
    centres = [_cell(*place) for place in WINDOWS]
    sheet.line(centres, GOLD, 1.6)
    sheet.arrow(centres[0][0], centres[0][1] - 21, 13, GOLD, 180)
    for x, y in centres:
        sheet.rect(x - 11.5, y - 12.5, 23, 25, GOLD, r=4)
        sheet.erase(x - 9.5, y - 10.5, 19, 21, 3)
    return sheet


def book_page():
    page, dice = Canvas(120, 170, CREAM), Random(2)
    page.rect(12, 12, 22, 22, RUBY)
    page.star(23, 23, 9, GOLD, points=4)
    _draw_column(page, 39, 13, 69, 36, dice)
    _draw_column(page, 12, 40, 96, 158, dice)
    return page


def postcard(subject, seed):
    card = Canvas(140, 100, "#fffaf0", scale=3)
    card.picture(painting(subject, seed=seed), 6, 6, 128, 88)
    return card


# The banner


def banner_cloth(time):
    """A clock tower, whose dial is too small to read but for the dark marks of its hands."""
    cloth = Canvas(*BANNER)
    cloth.polygon([(0, 0), (100, 0), (100, 118), (50, 140), (0, 118)], RUBY)
    cloth.polygon([(4, 6), (96, 6), (96, 115), (50, 135), (4, 115)], None, GOLD, 1.4)
    cloth.text("Look Closely", 50, 17, 8.5, GOLD, "serif")
    cloth.rect(16, 88, 68, 22, darker(SANDSTONE, 0.15))
    cloth.polygon([(13, 88), (20, 79), (80, 79), (87, 88)], NIGHT)
    cloth.rect(41, 46, 18, 64, SANDSTONE)
    cloth.polygon([(38, 46), (50, 26), (62, 46)], NIGHT)
    for x, y in (22, 94), (32, 94), (63, 94), (73, 94), (47.5, 68), (47.5, 99):
        cloth.rect(x, y, 5, 11, SAPPHIRE, r=2.4)
    for x, y in (20, 40), (29, 60), (79, 44), (72, 64), (50, 121):
        cloth.star(x, y, 3.5, GOLD, points=4)
    x, y = TOWER_DIAL
    cloth.circle(x, y, 3.4, CREAM, INK, 0.6)
    for angle in around(12):
        dx, dy = polar(2.5, angle)
        cloth.circle(x + dx, y + dy, 0.22, INK)
    # The hands at the time, as strokes only a few pixels long: the glass is what makes them plain.
    for angle, length, width in zip(time, (1.5, 2.3), (0.75, 0.5)):
        dx, dy = polar(length, angle - 90)
        cloth.line([(x, y), (x + dx, y + dy)], INK, width)
    cloth.circle(x, y, 0.45, INK)
    return cloth


def magnified_dial(time):
    view = Canvas(100, 100)
    view.circle(50, 50, 50, SANDSTONE)
    view.circle(50, 50, 44, CREAM)
    draw_clock(view, 50, 50, 90, time)
    view.arc(50, 50, 47, 290, 340, "#ffffffc0", 2)
    return view


# Further afield


def golden_park():
    park = garden_path()
    park.rect(0, 0, 100, 200, gradient((0, 0), (0, 200), "#ffa83c70", "#ffc04a80", "#c8781e50"))
    return park


def world_map():
    chart = Canvas(360, 180, "#2f8fa3")
    lands = [
        [(20, 25), (75, 18), (120, 35), (100, 58), (84, 66), (98, 82), (66, 62), (52, 36)],
        [(102, 82), (125, 86), (144, 99), (125, 124), (110, 144), (108, 108)],
        [(165, 62), (190, 56), (213, 62), (229, 80), (217, 104), (201, 124), (189, 88), (167, 82)],
        [
            (172, 50),
            (192, 24),
            (270, 16),
            (345, 24),
            (305, 52),
            (284, 80),
            (268, 68),
            (257, 81),
            (236, 62),
            (205, 48),
        ],
        [(295, 112), (318, 102), (333, 118), (322, 128), (298, 123)],
    ]
    for land, colour in zip(lands, ["#e9c877", "#9fbf6a", "#e6a659", "#ecd9a0", "#d98a5f"]):
        chart.polygon(smooth(land, closed=True), colour, "#5a4020", 0.7)
    for degrees in range(0, 360, 20):
        chart.line([(degrees, 0), (degrees, 180)], "#fff4d060", 0.4)
        chart.line([(0, degrees + 10), (360, degrees + 10)], "#fff4d060", 0.4)
    return chart
