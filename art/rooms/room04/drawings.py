"""What is painted, written, woven or shown on a screen in the penthouse."""

from kit import *
from props.locks import draw_sliders

from .palette import AUBERGINE, CORAL, CREAM, INK, OCHRE, TEAL

ROW_COLOURS = OCHRE, CORAL, "#35c4c0"
NIGHT, LIT, SCORCH = "#1b2a66", "#ffd98a", "#4d2208"
SCREEN = 320, 216


# The city


def _tower(view, dice, x, top, width, stone, lights):
    """A block with a stepped crown. `lights` is the size of its windows."""
    view.rect(x, top, width, 400, gradient((x, 0), (x + width, 0), lighter(stone, 0.06), stone))
    steps = dice.choice([0, 1, 1, 2, 3])
    for step in range(1, steps + 1):
        inset = width * 0.13 * step
        view.rect(x + inset, top - step * width * 0.2, width - 2 * inset, width, stone)
    if steps == 3:
        tip = x + width / 2, top - width * 1.35
        view.polygon([(tip[0] - 1, top), tip, (tip[0] + 1, top)], stone)
        view.circle(*tip, 0.7, "#ff7060")
    for y in spread(int(200 / lights / 2.3), top + 2, top + 202):
        busy = dice.choice([0.1, 0.35, 0.8])
        for left in spread(int(width / lights / 1.8), x + lights, x + width - 2 * lights):
            pane = dice.choice([LIT, LIT, "#ffb85c", "#fff4d8"]) if dice.random() < busy else None
            view.rect(left, y, lights, lights * 1.25, pane or lighter(stone, 0.08))


def blue_hour():
    heavens = "#12236e", "#1f49ab", "#3a6fcc", "#6a7fd4", "#8791d8"
    view, dice = Canvas(330, 250, gradient((0, 0), (0, 160), *heavens), scale=6), Random(8)
    for _ in range(45):
        view.circle(dice.uniform(0, 330), dice.uniform(0, 70), dice.uniform(0.2, 0.5), "#dfe8ff")
    view.circle(245, 48, 36, radial((245, 48), 36, "#dfe8ff70", "#dfe8ff00"))
    view.circle(245, 48, 9, "#fff8e2")
    view.rect(0, 152, 330, 98, gradient((0, 152), (0, 200), "#7a7cc0", "#25307a"))
    rows = ("#6f78c0", 150, 9, 0.6), ("#3a4a9c", 158, 15, 0.9), ("#1a2460", 190, 24, 1.5)
    for stone, skyline, width, lights in rows:
        x = -5
        while x < 330:
            wide, rise = width * dice.uniform(0.8, 1.3), width * dice.choice([0, 0.6, 1.2, 2.6])
            _tower(view, dice, x, skyline - rise * dice.uniform(0.7, 1.1), wide, stone, lights)
            x += wide + width * dice.uniform(0, 0.4)
    return view


def lift_lobby():
    """A red carpet that leads to a waiting lift."""
    view = Canvas(100, 210, gradient((0, 0), (0, 150), "#b9793c", "#f2c98a", "#d99c58"))
    view.rect(0, 150, 100, 60, gradient((0, 150), (0, 210), "#6b5560", "#2b2430"))
    view.polygon([(30, 150), (70, 150), (92, 210), (8, 210)], "#b8323a", OCHRE, 1.5)
    view.circle(50, 52, 17, AUBERGINE, "#ffe08a", 2)
    view.arrow(50, 43, 11, "#ffe08a", 180)
    view.rect(19, 52, 62, 98, "#b07c22", "#ffe08a", 2)
    view.rect(33, 57, 34, 93, gradient((0, 57), (0, 150), "#fffdf0", "#ffe2a0"))
    view.line([(33, 112), (67, 112)], "#c99434", 1.4)
    view.rect(33, 140, 34, 10, "#d9735a")
    for x in 24, 28, 32, 68, 72, 76:
        view.line([(x, 57), (x, 149)], "#f5cd6a", 1)
    for x in 9, 91:
        view.circle(x, 76, 16, radial((x, 76), 16, "#fff6d8", "#fff6d800"))
        view.circle(x, 76, 4, "#ffffff")
    return view


# Furnishings


def _half_disc(canvas, x, y, radius, turn, colour):
    with canvas.at(x, y, turn):
        canvas.polygon(arc(radius, steps=40), colour)


def abstract():
    """Half moons balanced on one another."""
    art = Canvas(100, 112, CREAM)
    art.rect(54, 0, 46, 66, "#efc7a0")
    art.circle(66, 30, 21, CORAL)
    _half_disc(art, 42, 112, 36, 180, AUBERGINE)
    _half_disc(art, 46, 46, 31, -14, OCHRE)
    _half_disc(art, 100, 84, 21, 90, TEAL)
    art.circle(29, 38, 11, TEAL)
    art.line([(8, 54), (92, 33)], INK, 1.2)
    art.line([(14, 8), (14, 52)], INK, 0.8)
    art.circle(14, 12, 4, INK)
    return art


def rug_weave():
    weave = Canvas(280, 200, "#e6d2ac", scale=6)
    dice, wools = Random(5), ["#d9a13a", "#d9a13a", "#c9793f", "#f3e6c8", "#8a4a72"]
    for x in range(14, 250, 28):
        for y in range(16, 180, 28):
            for turn in 0, 180:
                _half_disc(weave, x + 14, y + 14, 13, turn + (x + y) // 28 * 90, dice.choice(wools))
    weave.rect(4, 4, 272, 192, None, AUBERGINE, 9)
    return weave


def memo(*lines):
    slip = Canvas(140, 100, "#fff6dc")
    slip.rect(0, 0, 140, 13, CORAL)
    for i, words in enumerate(lines):
        slip.line([(8, 39 + i * 24), (132, 39 + i * 24)], "#c9b99a", 0.6)
        slip.text(words, 70, 31 + i * 24, 11, "#1d2a5c", "hand")
    return slip


def up_arrow():
    mark = Canvas(100, 100)
    mark.arrow(50, 48, 84, INK)
    return mark


def book_cover():
    cover = Canvas(100, 140)
    cover.rect(5, 5, 90, 130, None, "#ffd873", 2)
    cover.text("Trade", 50, 28, 15, "#ffe9ac", "serif")
    cover.text("Secrets", 50, 50, 15, "#ffe9ac", "serif")
    cover.star(50, 96, 28, "#ffd873", points=12, inner=0.4)
    return cover


def book_page():
    page, dice = Canvas(100, 140, "#b39a6a"), Random(2)
    for y in range(14, 130, 7):
        page.line([(10, y), (dice.choice([90, 90, 90, 64]), y)], "#6b5838", 1.8)
    return page


def glare(width, height):
    """A faint tint and two slanting streaks of reflected light, so that a clear pane reads as
    glass when it stands open over the slatted wall as well as shut over the shelves."""
    pane = Canvas(100, round(100 * height / width), "#d8ecff14")
    for x, wide, alpha in (8, 16, "38"), (30, 6, "2a"):
        rise = pane.height * 0.6
        pane.polygon(
            [(x, pane.height), (x + wide, pane.height), (x + wide + rise, 0), (x + rise, 0)],
            "#ffffff" + alpha,
        )
    return pane


# The paper, and the flame that it shares with the lighter and the digit lock


def flame():
    mark = Canvas(100, 100, scale=4)
    outer = "M 52 3 C 56 28 82 40 82 66 C 82 86 66 97 50 97 C 32 97 18 85 18 66 C 18 54 24 45 31 38"
    mark.path(outer + " C 32 46 35 50 39 52 C 36 34 40 16 52 3 Z", CORAL)
    mark.path("M 52 50 C 56 64 66 68 66 79 C 66 96 35 96 35 79 C 35 68 48 64 52 50 Z", "#ffd24a")
    return mark


def secret_note(code, warmed):
    """Four frames, in the first `warmed` of which the heat has brought out a digit."""
    sheet = Canvas(300, 210, "#fffaf0")
    sheet.rect(7, 7, 286, 196, None, AUBERGINE, 3)
    sheet.picture(flame(), 44, 20, 58, 58)
    sheet.text("Warm me", 176, 52, 25, AUBERGINE, "script")
    for i, digit in enumerate(code):
        x = 57 + i * 62
        if i < warmed:
            sheet.circle(x, 138, 62, radial((x, 138), 62, "#eeb055c0", "#eeb05570", "#eeb05500"))
            sheet.text(digit, x, 138, 50, SCORCH, "hand")
        sheet.rect(x - 26, 96, 52, 84, None, AUBERGINE, 2.5, 7)
    return sheet


def half_warmed_note(code):
    """One digit is out, the heat is spreading into the next frame, and the rest show only
    faintly: the flame has more to do."""
    sheet = secret_note(code, 1)
    x = 57 + 62
    sheet.circle(x, 138, 48, radial((x, 138), 48, "#eeb05590", "#eeb05540", "#eeb05500"))
    for i, digit in enumerate(code[1:], 1):
        sheet.text(digit, 57 + i * 62, 138, 50, SCORCH + ("60" if i == 1 else "30"), "hand")
    return sheet


# The tablet's screens


def draw_power(canvas, x, y, radius, colour):
    canvas.arc(x, y, radius, 35, 325, colour, radius * 0.22)
    canvas.line([(x, y - radius * 1.2), (x, y - radius * 0.15)], colour, radius * 0.22)


def standby_screen():
    screen = Canvas(*SCREEN, gradient((0, 0), SCREEN, "#2a55b8", NIGHT, AUBERGINE))
    screen.polygon([(170, 0), (250, 0), (110, 216), (30, 216)], "#ffffff14")
    draw_power(screen, 160, 112, 42, CREAM)
    return screen


def sunset():
    """Five tiles by four. The three in the top left corner look the same either way up."""
    art = Canvas(500, 400, NIGHT)
    bands = "#7a3a86", "#b8437a", CORAL, "#f2862e", "#ffbe45", "#fff0b8"
    for radius, colour in zip(spread(len(bands), 356, 110), bands):
        art.circle(400, 400, radius, colour)
    for x, y in (50, 50), (150, 50), (50, 150):
        art.star(x, y, 17, CREAM, points=4, inner=0.3)
    towers = (8, 240), (56, 285), (112, 225), (160, 320), (214, 262), (262, 335), (318, 350)
    for x, top in *towers, (366, 330), (412, 356), (454, 255):
        art.rect(x, top, 40, 400, "#120f26")
        art.polygon([(x + 8, top + 1), (x + 20, top - 18), (x + 32, top + 1)], "#120f26")
        for y in range(top + 10, 340, 20):
            for left in x + 8, x + 24:
                art.rect(left, y, 8, 10, LIT)
        art.rect(x + 14, 346, 12, 22, "#ffd27a", r=2)  # the doorway, lit
    # The street below, so that the bottom tiles read which way is up.
    art.rect(0, 368, 500, 32, "#2b2547")
    for x in range(10, 500, 40):
        art.rect(x, 383, 20, 3, OCHRE)
    art.polygon([(262, 48), (226, 18), (232, 48), (226, 78)], OCHRE)
    art.ellipse(335, 48, 105, 30, CREAM)
    art.line([(240, 52), (432, 52)], CORAL, 6)
    art.rect(322, 75, 56, 16, OCHRE, r=7)
    for x, y in (345, 160), (450, 140), (255, 165), (365, 245):
        with art.at(x, y):
            art.path("M -20 -6 C -12 -12 -4 -8 0 2 C 4 -8 12 -12 20 -6", None, "#120f26", 4)
    return art


def tile_screen(picture):
    """Beside the tiles' place: the picture that they are to make, and how they move."""
    screen = Canvas(*SCREEN, "#0c0c1c")
    screen.rect(0, 0, 60, 216, "#3b2a55")
    screen.rect(3, 51, 54, 44, CREAM)
    screen.picture(picture, 4, 52, 52, 42)
    # A tile with its sun hanging from the top, the half turn a tap gives it, the tile upright.
    for top, turn in (106, 0), (170, 180):
        screen.rect(18, top, 24, 24, "#7a3a86", CREAM, 1.5)
        _half_disc(screen, 30, top + 24 * (turn == 180), 9, turn, "#ffbe45")
    screen.arc(30, 150, 11, 90, 360, CREAM, 3)
    screen.polygon([(29, 133), (38, 139), (29, 145)], CREAM)
    return screen


def safe_screen(stops):
    """The safe's door, with its sliders at `stops`, which are listed in reading order."""
    screen = Canvas(*SCREEN, NIGHT)
    screen.rect(8, 5, 304, 206, "#171622", OCHRE, 3, 10)
    with screen.at(160, 108):
        screen.circle(0, 0, 34, None, OCHRE, 6)
        screen.circle(0, 0, 10, OCHRE)
        for angle in around(6):
            screen.line([(0, 0), polar(46, angle)], OCHRE, 5)
    for i, stop in enumerate(stops):
        x, y = (66, 254)[i % 2], 42 + i // 2 * 66
        screen.rect(x - 27, y - 31, 54, 62, "#3b2a55", OCHRE, 1, 4)
        with screen.at(x, y, scale=(1.8, 1)):
            draw_sliders(screen, 0, 0, 28, [stop], ink=CREAM, colours=[ROW_COLOURS[i // 2]])
    return screen
