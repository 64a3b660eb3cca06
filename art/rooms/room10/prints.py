"""All that is printed or drawn in the study: the night outside, papers, and the clues."""

import math
from random import Random

from kit import *
from props.interior import city
from props.locks import draw_clock
from props.locks.clues import POINTER, clockwise

from .palette import *

RED = "#c8372a"


def rain(canvas, seed=3, drops=260, colour="#c9d8f0"):
    dice = Random(seed)
    for _ in range(drops):
        x, y = dice.uniform(0, canvas.width + 20), dice.uniform(-10, canvas.height)
        length = dice.uniform(6, 16)
        canvas.line([(x, y), (x - length * 0.18, y + length)], colour + "70", 0.5)


def wet_night():
    """The city in the rain, seen through the window."""
    view = city("night", seed=7)
    view.rect(0, 0, view.width, view.height, "#1a2a5040")
    rain(view)
    return view


def wet_street():
    """Beyond the front door: a lamp-lit street and the rain."""
    view = Canvas(100, 200, gradient((0, 0), (0, 200), "#0d1530", "#28324f", "#3a3a44"))
    view.rect(0, 150, 100, 50, gradient((0, 150), (0, 200), "#2a2c36", "#565a66"))
    for x in 20, 80:
        view.ellipse(x, 170, 18, 4, "#ffd38a40")
    view.rect(47, 40, 4, 112, "#15171d")
    view.circle(49, 38, 9, radial((49, 38), 22, "#ffe6b0", "#ffd38a00"))
    view.circle(49, 38, 4, "#fff3d6")
    rain(view, 5, 120)
    return view


def cork_board():
    """The case on the board: photographs, notes and red thread, pinned to cork."""
    board = Canvas(160, 110, "#b98a55")
    dice = Random(4)
    for _ in range(500):
        board.circle(dice.uniform(0, 160), dice.uniform(0, 110), dice.uniform(0.4, 1.1), "#8f6538")
    spots = [(28, 26), (78, 20), (130, 30), (40, 80), (92, 72), (136, 84)]
    for a, b in (0, 1), (1, 2), (1, 4), (3, 4), (4, 5), (0, 3):
        board.line([spots[a], spots[b]], RED, 0.9)
    for i, (x, y) in enumerate(spots):
        turn = dice.uniform(-8, 8)
        with board.at(x, y, turn):
            if i % 3 == 1:
                board.rect(-13, -10, 26, 20, "#f4eec0")
                for line in range(4):
                    board.line([(-10, -5 + line * 4), (8 - line * 3, -5 + line * 4)], INK, 0.5)
            else:
                board.rect(-14, -11, 28, 22, "#f5f2ea")
                board.rect(-12, -9, 24, 15, "#55606a")
                board.circle(0, -4, 3.6, "#2b2f36")
                board.ellipse(0, 5, 6.5, 4.5, "#2b2f36")
        board.circle(x, y - 9, 1.6, RED)
    board.text("?", 132, 58, 16, RED, "serif")
    return board


def certificate():
    """A detective's licence with a round seal missing from its middle, where glue once was."""
    sheet = Canvas(100, 130, PAPER_WHITE)
    sheet.rect(4, 4, 92, 122, None, "#7a5a22", 1.6)
    sheet.rect(7, 7, 86, 116, None, "#7a5a22", 0.6)
    sheet.text("LICENCE", 50, 22, 10, INK, "serif")
    sheet.text("private detective", 50, 33, 5.5, "#4a3f30", "serif")
    for y in 103, 110:
        sheet.line([(18, y), (82, y)], "#8a7d66", 0.5)
    # The place of the seal: the felt that tore off its back, and the crust of its glue. The
    # caption says what it takes to put a seal back.
    sheet.circle(50, 64, 19, FELT)
    _glue_crust(sheet, 50, 64, 19)
    sheet.text("seal of office", 50, 89, 4.2, "#4a3f30", "serif")
    sheet.text("fix it with glue", 50, 96, 4.2, "#4a3f30", "serif")
    sheet.line([(56, 117), (80, 113)], INK, 0.8)
    return sheet


FELT = "#3a4a3a"


def seal_back():
    """The back of the round mirror: felt and the crust of its old glue, as the licence has."""
    back = Canvas(100, 100)
    back.circle(50, 50, 50, FELT)
    _glue_crust(back, 50, 50, 50)
    return back


def _glue_crust(canvas, x, y, r):
    """Dried lumps of glue squeezed in a wavy loop, the same on the mirror's back and where it sat.

    Many lumps of every size, run together in places and broken in others, dull amber with a
    little gloss: old glue, with no strokes or ends to be counted as marks."""
    dice = Random(8)
    for step in range(0, 360, 5):
        if dice.random() < 0.12:
            continue
        reach = r * (0.6 + 0.06 * math.sin(math.radians(step * 3)) + dice.uniform(-0.04, 0.04))
        dx, dy = polar(reach, step + 15)
        size = r * dice.uniform(0.05, 0.11)
        canvas.ellipse(x + dx, y + dy, size * 1.3, size, "#a88a48")
        canvas.circle(x + dx - size * 0.3, y + dy - size * 0.3, size * 0.45, "#dcc58a")
        if dice.random() < 0.15:
            canvas.circle(x + dx * 1.12, y + dy * 1.12, size * 0.5, "#a88a48")


def glint():
    """Two bright streaks across a round glass, which say mirror where it reflects only the dark."""
    shine = Canvas(100, 100)
    for near, far, alpha in (-30, -18, "66"), (-12, -8, "44"):
        reach = [math.degrees(math.acos(offset / 47)) for offset in (near, far)]
        edge = [polar(47, 45 + a) for a in spread(8, reach[1], reach[0])]
        edge += [polar(47, 45 - a) for a in spread(8, reach[0], reach[1])]
        shine.polygon([(50 + x, 50 + y) for x, y in edge], "#ffffff" + alpha)
    return shine


def band(time):
    """The cigar's band, drawn to its own measure in millimetres (69 round the cigar by 14 along
    it) so that the crest stays round. The band's up runs along the cigar, so the crest and the
    stars are turned a quarter back: the clock stands upright, 12 on top, as the cigar lies."""
    length, width = 2 * math.pi * 11, 14
    ring = Canvas(length, width, gradient((0, 0), (0, width), "#8e1b1b", "#c23a2a", "#8e1b1b"))
    ring.rect(0, 1.3, length, 0.8, GOLD)
    ring.rect(0, 11.9, length, 0.8, GOLD)
    # The crest sits a little above the cigar's front, facing an eye that looks down on the desk.
    middle = length / 2 - 6.7
    with ring.at(middle, width / 2, -90):
        ring.circle(0, 0, 6.3, GOLD)
        ring.circle(0, 0, 5.6, CREAM)
        draw_clock(ring, 0, 0, 10.6, time, INK, RED)
    for x in middle - 13, middle + 13:
        with ring.at(x, width / 2, -90):
            ring.star(0, 0, 2.6, GOLD, points=5)
    return ring


def band_fine(time):
    """What the lens shows of the band: the crest's clock, large."""
    crest = Canvas(160, 100, gradient((0, 0), (0, 100), "#8e1b1b", "#c23a2a", "#8e1b1b"))
    crest.rect(0, 6, 160, 4, GOLD)
    crest.rect(0, 90, 160, 4, GOLD)
    crest.circle(80, 50, 38, GOLD)
    crest.circle(80, 50, 34, CREAM)
    draw_clock(crest, 80, 50, 64, time, INK, RED)
    for x in 28, 132:
        crest.star(x, 50, 14, GOLD, points=5)
    return crest


def draw_turn(canvas, x, y, r, right, colour, width):
    """A curved arrow over a dial: clockwise when `right`."""
    canvas.arc(x, y, r, -55, 55, colour, width)
    end = 55 if right else -55
    with canvas.at(
        *[a + b for a, b in zip((x, y), clockwise(r, end))], end if right else end + 180
    ):
        canvas.polygon(
            [(width * 2.4, 0), (-width * 1.2, -width * 2.2), (-width * 1.2, width * 2.2)], colour
        )


def dial_card(stops):
    """Five dials in the safe's own drawing, numbered, each with the way to turn to it."""
    card = Canvas(200, 90, "#efe4c4")
    card.rect(2, 2, 196, 86, None, "#7a5a22", 1.2)
    for i, angle in enumerate(stops):
        x, y = 22 + i * 39, 52
        right = i % 2 == 0
        with card.at(x, y, scale=14):
            card.circle(0, 0, 1, "#1b1c20")
            card.circle(0, 0, 1, None, GOLD, 0.1)
            for tick in range(0, 360, 45):
                card.circle(*clockwise(0.82, tick), 0.07, GOLD)
            with card.at(0, 0, angle, (0.85, -0.85)):
                card.polygon(POINTER, RED)
            card.circle(0, 0, 0.14, GOLD)
        draw_turn(card, x, y, 19, right, "#2d5fa0", 1.6)
        card.text(str(i + 1), x, 15, 11, INK, "serif")
    return card


def maze(seed=6):
    """The radio's picture: a night sky over a maze, a red path from the moon to the house."""
    picture = Canvas(100, 100, gradient((0, 0), (0, 100), "#0f1c44", "#3a5aa0", "#e8c070"))
    picture.circle(18, 14, 7, "#fff4cc")
    picture.circle(21, 12, 6, "#0f1c44")
    dice = Random(seed)
    for _ in range(25):
        picture.circle(dice.uniform(40, 98), dice.uniform(2, 30), 0.6, "#ffffff")
    _skyline(picture)
    # A lit street under the roofs: turned, a sky tile shows it on its side or over its sky.
    picture.rect(0, 22, 100, 3, "#f0c878")
    for x in range(6, 100, 12):
        picture.rect(x, 22.6, 4, 1.6, "#fff4cc")
    # The walls, on a grid of 8, with the path below them.
    cell, walls = 10, "#1b1410"
    path = [(1, 2), (1, 4), (3, 4), (3, 3), (5, 3), (5, 6), (2, 6), (2, 8), (7, 8), (7, 5), (8, 5)]
    picture.line([(10 + x * cell, 10 + y * cell) for x, y in path], RED, 2.2)
    for x in range(0, 9):
        for y in range(2, 9):
            if dice.random() < 0.45:
                picture.line(
                    [
                        (10 + x * cell - 5, 10 + y * cell + 5),
                        (10 + x * cell + 5, 10 + y * cell + 5),
                    ],
                    walls,
                    1.4,
                )
            if dice.random() < 0.35:
                picture.line(
                    [
                        (10 + x * cell + 5, 10 + y * cell - 5),
                        (10 + x * cell + 5, 10 + y * cell + 5),
                    ],
                    walls,
                    1.4,
                )
    # Small firs in the empty cells of the middle tiles: those tiles touch no edge and no sky, so
    # the trees are what stands them upright; turned, a tree lies on its side or on its head.
    for x, y in (30, 30), (40, 30), (70, 30), (70, 40), (30, 60), (40, 60), (70, 60), (70, 70):
        picture.rect(x - 0.6, y + 1.5, 1.2, 2, "#4a2e1c")
        picture.polygon([(x - 3, y + 1.8), (x, y - 3.8), (x + 3, y + 1.8)], "#4f9a46")
    picture.rect(4, 25, 92, 71, None, walls, 1.6)
    # A dark frame round the maze, with lit lamps along its foot: turned, an edge tile shows its
    # band where its neighbours have none.
    frame = "#24160e"
    for x, y, w, h in (0, 25, 3.2, 75), (96.8, 25, 3.2, 75), (0, 96.8, 100, 3.2):
        picture.rect(x, y, w, h, frame)
    for x in range(5, 100, 10):
        picture.rect(x, 97.6, 3, 1.6, "#ffc97a")
    # The house where the path ends, lit.
    picture.polygon([(84, 52), (92, 45), (100, 52)], "#6e1f1c")
    picture.rect(86, 52, 12, 10, "#f3e8cc")
    picture.rect(90, 55, 4, 4, "#ffc97a")
    picture.circle(20, 30, 3, RED)
    return picture


def _skyline(picture):
    """Roofs along the foot of the sky, a different one over each tile of the top row, so that
    every sky tile has a ground and an up: a cottage, a church, a block of flats, a chimney."""
    roof, lit = "#0a0f22", "#ffc97a"
    picture.polygon([(2, 25), (2, 19), (8, 14), (14, 19), (14, 25)], roof)
    picture.rect(10, 13, 2.5, 4, roof)
    picture.rect(6.5, 20, 3, 3, lit)
    picture.rect(31, 11, 9, 14, roof)
    picture.polygon([(30, 11.5), (35.5, 1.5), (41, 11.5)], roof)
    picture.rect(34, 15, 3, 4.5, lit, r=1.4)
    picture.rect(42, 19, 7, 6, roof)
    picture.rect(52, 17, 7, 8, roof)
    picture.rect(60, 9, 12, 16, roof)
    for x, y in (62, 12), (66.5, 12), (62, 17), (66.5, 21):
        picture.rect(x, y, 3, 2.5, lit)
    picture.rect(80, 5, 4.5, 20, roof)
    for i, (x, y) in enumerate([(84, 3), (89, 2.5), (94.5, 3.5)]):
        picture.circle(x, y, 2 + i * 0.6, "#8a93b0b0")
    picture.polygon([(86, 25), (86, 19), (91.5, 16), (97, 19), (97, 25)], roof)
    picture.rect(90, 20.5, 3, 3, lit)


def newspaper():
    sheet = Canvas(140, 100, "#ece6d6")
    sheet.text("THE EVENING STAR", 70, 11, 11, INK, "serif")
    sheet.line([(6, 19), (134, 19)], INK, 0.8)
    sheet.text("STORM GOES ON", 70, 30, 12, INK, "serif")
    sheet.rect(8, 40, 50, 34, "#8a8f96")
    sheet.circle(33, 54, 8, "#4a4f56")
    dice = Random(2)
    for column, x in enumerate((64, 102)):
        for line in range(16):
            sheet.line(
                [(x, 40 + line * 3.5), (x + 32 - dice.uniform(0, 6), 40 + line * 3.5)],
                "#5a5650",
                0.7,
            )
    for line in range(5):
        sheet.line([(8, 79 + line * 3.5), (56, 79 + line * 3.5)], "#5a5650", 0.7)
    return sheet


def blotter():
    """What lies under the newspaper: the blotter, and on the part that the moved paper bares a
    chalk doodle, large enough to read there: a pistol shooting out a window's lower pane, and a
    magnet on a line lowered through the hole to the key hung on the nail beyond."""
    pad = Canvas(140, 100, "#2d4a3c")
    pad.rect(0, 0, 12, 100, "#5b3620")
    pad.rect(128, 0, 12, 100, "#5b3620")
    chalk, gold = "#e4eef0", "#ffd45a"
    with pad.at(105, 44):
        pad.line([(-18, 28), (18, 28)], chalk, 1.6)  # the sill
        pad.rect(-18, -36, 36, 64, None, chalk, 1.2)  # the sash, four panes
        pad.line([(0, -36), (0, 28)], chalk, 1)
        pad.line([(-18, -4), (18, -4)], chalk, 1)
        for i in range(8):
            x, y = -15 + (i * 7) % 30, -32 + (i * 13) % 56
            if x < 1 or y < -5:  # the rain, on the whole panes only
                pad.line([(x, y), (x - 1.2, y + 4)], "#9fb6c0", 0.7)
        # The shot pane: a jagged hole with cracks running out of it.
        hole = [(4, 4), (8, 2), (12, 5), (15, 4), (14, 10), (16, 16), (12, 21), (7, 19), (3, 14)]
        pad.polygon(hole, "#1a2a26", chalk, 0.8)
        for x, y in (1, 0), (18, 1), (18, 24), (0, 26), (9, -3), (18, 12):
            pad.line([(9.5, 11.5), (x, y)], chalk, 0.45)
        # The line from the hank of wire down through the hole, the horseshoe on it.
        for r in 4.5, 3.2:
            pad.circle(9, -46, r, None, "#e8874a", 1.3)
        pad.line([(9, -42), (7, -30), (10, -18), (9, 5)], chalk, 1.3)
        pad.arc(9, 10, 4.5, -90, 90, RED, 2.6)  # poles down
        for x in 4.5, 13.5:
            pad.rect(x - 1.3, 10, 2.6, 2.2, chalk)
        pad.circle(9, 15.5, 2.4, None, gold, 1.2)  # the key's bow at the poles
        pad.line([(9, 18), (9, 26)], gold, 1.2)
        pad.line([(9, 24), (11.5, 24)], gold, 1.2)
        # Below the sill a revolver in profile, aimed up at the hole, its shot dashed from the
        # muzzle: barrel, drum, hammer, trigger guard and grip, each its own shape.
        muzzle = 8, 29.5
        aim = math.atan2(12 - muzzle[1], 9.5 - muzzle[0])

        def aimed(x, y):
            x, y = x * 1.5, y * 1.5
            return (
                muzzle[0] + x * math.cos(aim) - y * math.sin(aim),
                muzzle[1] + x * math.sin(aim) + y * math.cos(aim),
            )

        def shape(points, fill):
            pad.polygon([aimed(x, y) for x, y in points], fill)

        shape([(-7.5, -0.9), (0, -0.9), (0, 0.9), (-7.5, 0.9)], chalk)  # barrel
        shape([(-0.9, -0.9), (-0.2, -0.9), (-0.2, -1.7), (-0.9, -1.7)], chalk)  # sight
        shape([(-13, -1.8), (-7, -2.2), (-7, 2.2), (-12.5, 2)], chalk)  # frame
        shape([(-11.6, -1.6), (-7.6, -1.6), (-7.6, 1.6), (-11.6, 1.6)], "#9fb6c0")  # drum
        for y in -0.5, 0.5:
            pad.line([aimed(-11.3, y), aimed(-7.9, y)], "#1a2a26", 0.35)
        shape([(-13.2, -1.6), (-14.6, -3.6), (-13.6, -3.9), (-12, -1.8)], chalk)  # hammer
        shape([(-13, 1.6), (-10.6, 1.8), (-11, 8.2), (-14.4, 8.2)], chalk)  # grip
        pad.circle(*aimed(-9, 3.6), 1.6 * 1.5, None, chalk, 0.6)  # trigger guard
        for step in range(3):
            pad.line([aimed(2 + step * 4, 0), aimed(4 + step * 4, 0)], chalk, 0.9)
    return pad


def casebook_page(side):
    """A page of the open casebook: its notes, and on the right a plan of the study's floor with
    the sofa, the star carpet and, marked in red, the place of the hatch."""
    page = Canvas(80, 100, "#f4ecd4")
    dice = Random(5 + side)
    page.text("Notes" if side else "Case 20", 41 if side else 39, 10, 7, INK, "serif")
    for line in range(3 if side else 12):
        width = dice.uniform(40, 66)
        page.line([(6, 20 + line * 6), (6 + width, 20 + line * 6)], "#5a4e3c", 0.6)
    if side:
        page.line([(8, 40), (72, 40)], INK, 0.8)  # the back wall
        page.rect(33, 42, 24, 7, None, INK, 0.7, r=1.5)  # the sofa
        page.rect(62, 42, 9, 9, None, INK, 0.7)  # the safe
        page.rect(14, 60, 50, 32, None, INK, 0.8)  # the carpet, its star in the middle
        page.rect(16.5, 62.5, 45, 27, None, INK, 0.4)
        page.star(39, 76, 9, None, INK, 0.6, points=8, inner=0.55)
        page.rect(50.5, 72, 8, 8, None, RED, 0.9)
        page.line([(50, 71.5), (59, 80.5)], RED, 0.7)
        page.line([(59, 71.5), (50, 80.5)], RED, 0.7)
    return page


def book_cover(colour, title=""):
    cover = Canvas(60, 90, colour)
    cover.rect(5, 5, 50, 80, None, GOLD, 1)
    return cover


def globe_map():
    """An old map, to be wrapped round the globe."""
    chart = Canvas(200, 100, "#c9b88a")
    dice = Random(11)
    for x, y, size in (40, 40, 18), (60, 70, 12), (110, 35, 22), (125, 65, 14), (165, 72, 10):
        for _ in range(10):
            chart.ellipse(
                x + dice.uniform(-size, size) * 0.6,
                y + dice.uniform(-size, size) * 0.5,
                dice.uniform(4, size * 0.7),
                dice.uniform(3, size * 0.5),
                "#7c8a4c",
            )
    for y in range(0, 100, 12):
        chart.line([(0, y), (200, y)], "#8a6f48", 0.4)
    for x in range(0, 200, 16):
        chart.line([(x, 0), (x, 100)], "#8a6f48", 0.4)
    return chart


def glue_label():
    label = Canvas(100, 40, TUBE_WHITE)
    label.rect(0, 12, 100, 16, "#c8372a")
    label.text("GLUE", 50, 20, 11, "#fff6dc", "block")
    return label


def dial_face():
    """The safe's dial: eight marks, one for each of the arrow's stops."""
    face = Canvas(100, 100)
    face.circle(50, 50, 50, radial((50, 50), 50, "#2a2b30", "#15161a"))
    face.circle(50, 50, 47, None, GOLD, 1.2)
    for tick in range(0, 360, 45):
        face.circle(*[50 + v for v in clockwise(40, tick)], 3.2, GOLD)
    return face


def turn_sign(right):
    sign = Canvas(60, 60)
    sign.circle(30, 30, 30, "#f3e8cc")
    draw_turn(sign, 30, 34, 16, right, "#2d5fa0", 4)
    return sign


def raindrops(hole=()):
    """Beads of rain stuck to a window's glass, some with the trail that they ran down. Those
    that would touch the `hole` (metres on the glass, as for `cracks`) went with its glass; the
    rest fall where they do on the whole glass, drop for drop."""
    glass_ = Canvas(110, 122)
    dice = Random(12)
    gap = [(55 + x * 100, 61 - z * 100) for x, z in hole]
    for _ in range(90):
        x, y, r = dice.uniform(2, 108), dice.uniform(2, 120), dice.uniform(0.5, 1.3)
        trail = dice.uniform(4, 12) if dice.random() < 0.3 else 0
        reach = [(x - r, y), (x + r, y), (x, y + r), (x, y - trail / 2), (x, y - trail - r)]
        if gap and any(_within(gap, *point) for point in reach):
            continue
        if trail:
            glass_.line([(x, y - trail), (x, y)], "#e8f0ff50", r * 0.7)
        glass_.circle(x, y, r, "#dfe8ff90")
        glass_.circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#ffffffd0")
    return glass_


def _within(outline, x, y):
    """Whether the point lies inside the closed `outline`, by the crossings of a ray to the right."""
    inside = False
    for (x1, y1), (x2, y2) in zip(outline, outline[1:] + outline[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def chip():
    """An old star of cracks in the glass, where a stone once hit it: the pane would break."""
    glass_ = Canvas(40, 40)
    dice = Random(4)
    for angle in range(0, 360, 40):
        angle += dice.uniform(-12, 12)
        reach = dice.uniform(10, 19)
        end = polar(reach, angle)
        glass_.line([(20, 20), (20 + end[0], 20 + end[1])], "#ffffffe0", 1.1)
    glass_.circle(20, 20, 5.5, None, "#ffffffc0", 0.9)
    glass_.circle(20, 20, 2, "#ffffff")
    return glass_


def cracks(hole, light):
    """What the shot leaves in the glass round its `hole`: cracks running out from the hole's
    corners across what is left of the pane, `light` (left, bottom, right, top), and none over
    the hole itself. Both are in metres on the pane, whose middle is the picture's."""
    glass_ = Canvas(110, 122)
    dice = Random(9)

    def spot(x, z):
        return 55 + x * 100, 61 - z * 100

    left, bottom, right, top = light
    middle = sum(x for x, _ in hole) / len(hole), sum(z for _, z in hole) / len(hole)
    for x, z in hole:
        heading = math.atan2(z - middle[1], x - middle[0])
        for fork in -0.35, 0.3:
            points, at = [spot(x, z)], (x, z)
            for _ in range(4):
                angle = heading + fork + dice.uniform(-0.3, 0.3)
                step = dice.uniform(0.025, 0.05)
                at = at[0] + step * math.cos(angle), at[1] + step * math.sin(angle)
                if not (left < at[0] < right and bottom < at[1] < top):
                    break
                points.append(spot(*at))
            if len(points) > 1:
                glass_.line(points, "#ffffffd0", 0.5)
    return glass_
