"""One-colour signs. Each is drawn about the origin and fits a square of 48 units."""

import cairo


def _pierced(canvas, steps, paint):
    """Fills a path whose inner outlines are holes."""
    canvas.pen.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    canvas.path(steps, paint)
    canvas.pen.set_fill_rule(cairo.FILL_RULE_WINDING)


def home(canvas, paint):
    canvas.line([(-21, -2), (0, -20), (21, -2)], paint, 4.5)
    walls = "M-14 1 L0 -11 L14 1 L14 19 L5 19 L5 6 L-5 6 L-5 19 L-14 19 Z"
    canvas.path(walls, paint, paint, 1.5)


def play(canvas, paint):
    canvas.path("M-11 -16 L16 0 L-11 16 Z", paint, paint, 5)


def resume(canvas, paint):
    canvas.line([(-16, -16), (-16, 16)], paint, 6)
    canvas.path("M-4 -15 L19 0 L-4 15 Z", paint, paint, 4)


def video(canvas, paint):
    canvas.rect(-21, -16, 42, 32, None, paint, 4, r=7)
    canvas.path("M-5 -7 L8 0 L-5 7 Z", paint, paint, 2)


def _speaker(canvas, paint):
    canvas.path("M-20 -6 L-12 -6 L-1 -16 L-1 16 L-12 6 L-20 6 Z", paint, paint, 2.5)


def sound(canvas, paint):
    _speaker(canvas, paint)
    for radius in (11, 20):
        canvas.arc(0, 0, radius, 48, 132, paint, 4)


def silence(canvas, paint):
    _speaker(canvas, paint)
    with canvas.at(14, 0, scale=0.5):
        canvas.line([(-13, -13), (13, 13)], paint, 8)
        canvas.line([(-13, 13), (13, -13)], paint, 8)


def cross(canvas, paint):
    for side in (-14, 14):
        canvas.line([(-14, side), (14, -side)], paint, 7)


def back(canvas, paint, width=8):
    canvas.line([(-2, -17), (-19, 0), (-2, 17)], paint, width)
    canvas.line([(-17, 0), (19, 0)], paint, width)


def onward(canvas, paint):
    with canvas.at(0, 0, turn=180, scale=0.85):
        back(canvas, paint)


def gear(canvas, paint):
    canvas.circle(0, 0, 11.5, None, paint, 8)
    for tooth in range(8):
        with canvas.at(0, 0, turn=tooth * 45):
            canvas.rect(-4, -21, 8, 9, paint, r=2)


def question(canvas, paint):
    canvas.circle(0, 0, 20, None, paint, 3.5)
    canvas.text("?", 0, 0, 22, paint, outline=paint)


def star(canvas, paint):
    canvas.star(0, 2, 21, paint, paint, 3, inner=0.48)


def tiles(canvas, paint):
    for x in (-19, 3):
        for y in (-19, 3):
            canvas.rect(x, y, 16, 16, paint, r=4)


def padlock(canvas, paint):
    canvas.path("M-10 -3 L-10 -11 C-10 -25 10 -25 10 -11 L10 -3", None, paint, 5)
    body = "M-17 -4 L17 -4 L17 18 C17 21 16 22 13 22 L-13 22 C-16 22 -17 21 -17 18 Z"
    hole = "M-1.8 9 C-6 6 -4 1.5 0 1.5 C4 1.5 6 6 1.8 9 L3 16 L-3 16 Z"
    _pierced(canvas, body + hole, paint)
