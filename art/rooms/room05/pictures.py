"""What the painter has painted, and the view that she paints."""

import math

from kit import *

from .palette import *


def rooftops():
    """Zinc roofs, chimney pots and a far dome under a late sun; 600 x 400."""
    dice = Random(5)
    heavens = gradient((0, 40), (0, 230), "#4f74d0", "#9a94dc", "#ffab8c", "#ffdf86")
    view = Canvas(600, 400, heavens, scale=3.4)
    view.circle(250, 178, 90, radial((250, 178), 90, "#fff3c0e0", "#ffd98a50", "#ffd98a00"))
    view.circle(250, 178, 13, "#fffdf0")
    for _ in range(34):
        x, y, length = dice.uniform(0, 600), dice.uniform(60, 165), dice.uniform(14, 40)
        view.ellipse(x, y, length, 2.6, "#ffd2b090")
        view.ellipse(x + 8, y - 2.5, length * 0.5, 2.8, "#ffc2b880")
    with view.at(335, 203, scale=0.8):
        dome = "M -17 0 L -17 -22 C -19 -44 -4 -48 -3 -54 L 0 -70 L 3 -54 C 4 -48 19 -44 17 -22"
        view.path(dome + " L 17 0 Z", "#b98fb4")
    for top, size, mist in (198, 0.4, 0.7), (212, 0.62, 0.42), (234, 0.95, 0.14), (280, 1.5, 0):
        x = -dice.uniform(0, 30)
        while x < 600:
            bays = dice.randint(2, 4)
            with view.at(x, top + dice.uniform(-9, 9) * size, scale=size):
                _house(view, bays, mist, dice)
            x += (bays * 18 + 12) * size
    return view


def _house(view, bays, mist, dice):
    def far(colour):
        return mix(colour, "#d9a3b4", mist)

    w, zinc = bays * 18 + 14, mix("#4d6299", "#7c93c4", dice.random())
    view.rect(1, 24, w - 2, 400, far(dice.choice(["#f0c79a", "#dba98f", "#b995a3"])))
    view.polygon([(0, 26), (6, 4), (w - 6, 4), (w, 26)], far(zinc))
    view.polygon([(6, 4), (16, -3), (w - 16, -3), (w - 6, 4)], far("#c5c3e0"))
    for x in range(7, w - 5, 4):
        view.line([(x, 4.5), (x + (x / w - 0.5) * 11, 25)], far(darker(zinc, 0.22)), 0.45)
    view.line([(0, 26), (6, 4), (16, -3)], far("#ffdca0"), 0.9)
    view.rect(-1, 25, w + 2, 2, far("#39406e"))
    for x in range(12, w - 14, 18):
        view.rect(x - 1.5, 9, 10, 14, far("#f3dcc0"), r=1.5)
        for y in 11, 34, 54, 74:
            view.rect(x, y, 7, 11, far(dice.choice(["#2f3562", "#2f3562", "#ffd05e"])))
            view.line([(x + 3.5, y), (x + 3.5, y + 11)], far("#f3dcc0"), 0.6)
    x = dice.choice([5, w - 20])
    view.rect(x, -11, 15, 15, far("#c98468"))
    view.rect(x - 1, -12, 17, 2, far("#f6cf9f"))
    for pot in range(4):
        view.rect(x + 0.6 + pot * 3.7, -17.5, 2.5, 5.5, far("#c9522f"))


def terrace(view):
    """The leads outside the door, with a rail and a way down."""
    way = Canvas(100, 220)
    way.picture(view, -115, -30, 375, 250)
    way.rect(0, 165, 100, 55, gradient((0, 165), (0, 220), "#e9a874", "#ffd9a0"))
    for x in range(-100, 201, 25):
        way.line([(50 + (x - 50) * 0.4, 165), (x, 220)], "#b9764f", 0.6)
    for y in 172, 183, 199:
        way.line([(0, y), (100, y)], "#b9764f", 0.6)
    for start in 0, 70:
        way.line([(start, 132), (start + 30, 132)], NAVY, 2)
        for x in range(start, start + 31, 6):
            way.line([(x, 132), (x, 165)], NAVY, 1.1)
    return way


def draw_sunflower(canvas, x, y, r):
    for reach, colour, turn in (1, OCHRE, 11), (0.92, SUNFLOWER, 0):
        for angle in around(16, turn):
            with canvas.at(x, y, angle, r * reach):
                canvas.ellipse(0, 0.66, 0.13, 0.36, colour)
    canvas.circle(x, y, r * 0.42, radial((x, y), r * 0.42, "#8a5520", UMBER))


def sunflower_field():
    field = Canvas(140, 100, gradient((0, 0), (0, 60), COBALT, "#9cc4f5"))
    for x, y in (25, 14), (36, 17), (108, 11), (120, 14):
        field.ellipse(x, y, 13, 5, CREAM)
    field.path("M 0 58 C 40 40 70 62 140 46 L 140 100 L 0 100 Z", "#6a6fc0")
    field.rect(0, 60, 140, 40, gradient((0, 60), (0, 100), SUNFLOWER, LEAF, "#1f5a3c"))
    for x, y, r in (30, 48, 21), (112, 52, 19), (72, 36, 25), (52, 80, 13), (94, 82, 13):
        field.line([(x, y), (x + 3, 100)], "#1f5a3c", 3)
        draw_sunflower(field, x, y, r)
    return in_oils(field)


def study_of(view):
    """The view from the skylight, half finished."""
    study = Canvas(100, 120)
    study.picture(view, -205, -140, 600, 400)
    study.rect(0, 0, 100, 120, gradient((0, 0), (0, 44), COBALT + "f0", "#e0553a50", "#e0553a00"))
    study.rect(0, 62, 100, 58, gradient((0, 62), (0, 90), NAVY + "00", NAVY + "80"))
    return in_oils(study, finished=0.95, dabs=11000)


def in_oils(sketch, finished=1, dabs=7000):
    """Goes over a drawing in short strokes, from the top down as far as it is `finished`."""
    dice, image = Random(1), sketch.image()
    w, h = sketch.width, sketch.height
    oils, unit = Canvas(w, h, CREAM), max(w, h) / 140
    if finished == 1:
        oils.picture(sketch, 0, 0, w, h)
    for i in range(dabs):
        u, v, size = dice.random(), dice.random(), unit * (2.6 - 1.9 * i / dabs)
        if v > finished + 0.2 * (0.5 - u):
            continue
        colour = "#%02x%02x%02x" % image.getpixel((int(u * image.width), int(v * image.height)))[:3]
        colour = mix(colour, dice.choice([CREAM, NAVY, SUNFLOWER]), dice.uniform(0, 0.16))
        with oils.at(u * w, v * h, 35 * math.sin(u * 9 + v * 7)):
            oils.line([(-size, 0), (size, 0)], colour, size)
    return oils


def patchwork(columns=9, rows=9):
    dice, quilt = Random(3), Canvas(columns, rows)
    for x in range(columns):
        for y in range(rows):
            blue = dice.choice([COBALT, CORNFLOWER, "#3b6fd6"])
            quilt.rect(x, y, 1, 1, CREAM if (x + y) % 2 else blue, NAVY, 0.02)
            if (x + y) % 2:
                quilt.star(x + 0.5, y + 0.5, 0.48, SUNFLOWER, points=8, inner=0.6)
                quilt.circle(x + 0.5, y + 0.5, 0.13, OCHRE)
    return quilt
