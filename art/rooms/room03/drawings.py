"""The cabin's colours, and all that is painted or printed in it."""

from kit import *

RED, GREEN, BLUE, YELLOW = "#c42a24", "#23804e", "#2457c5", "#f7c026"
CREAM, INK, SNOW = "#f7edd6", "#2b1d16", "#f2f8ff"
RED_PLAID = plaid("#cf2a22", "#14261e", "#f3d9a0", 0.2)
GREEN_PLAID = plaid("#2f8a55", "#10283a", "#f0c040", 0.14)


# Outside


def _fir(canvas, x, y, height, colour, snow=SNOW):
    with canvas.at(x, y, scale=height):
        canvas.rect(-0.025, -0.15, 0.05, 0.15, colour)
        for foot, half in (-0.1, 0.3), (-0.3, 0.24), (-0.5, 0.18), (-0.68, 0.12):
            tip = (0, foot - 0.33)
            canvas.polygon([(-half, foot), tip, (half, foot), (0, foot + 0.03)], colour)
            drift = [(-half * 0.85, foot - 0.05), (-half * 0.3, foot - 0.1), (0, foot - 0.06)]
            canvas.polygon([tip, *drift, (half * 0.6, foot - 0.13)], snow)


def _peak(canvas, x, top, half):
    ridge = [(x, top), (x - half * 0.08, top + 18), (x + half * 0.14, top + 34), (x, 140)]
    canvas.polygon([(x - half, 140), (x - half * 0.35, top + 20), *ridge], "#dcebff")
    canvas.polygon([*ridge, (x + half, 140), (x + half * 0.4, top + 27)], "#7fa4e6")


def _snowfall(canvas, count):
    dice = Random(6)
    for _ in range(count):
        x, y = dice.uniform(0, canvas.width), dice.uniform(0, canvas.height)
        canvas.circle(x, y, dice.uniform(0.4, 1.3), "#ffffffd8")


def mountains():
    """The blue hour, with snow falling."""
    dice = Random(2)
    view = Canvas(300, 200, gradient((0, 0), (0, 130), "#16348c", "#3a74d4", "#a6cff8"), scale=5)
    view.circle(205, 30, 36, radial((205, 30), 36, "#dcebff90", "#dcebff00"))
    view.circle(205, 30, 10, "#fffdf0")
    for x, top, half in (30, 62, 70), (262, 58, 80), (188, 72, 60), (115, 42, 85):
        _peak(view, x, top, half)
    for x in range(0, 300, 6):
        _fir(view, x, 142, dice.uniform(13, 25), "#35599e", "#9dbdf0")
    snow = gradient((0, 135), (0, 200), "#d9eaff", "#9dc0f5")
    view.path("M 0 142 C 80 128 180 150 300 134 L 300 200 L 0 200 Z", snow)
    for x, y, height in (52, 176, 88), (82, 164, 52), (232, 170, 70), (262, 186, 104):
        _fir(view, x, y, height, "#173f5e")
    _snowfall(view, 330)
    return view


def trail():
    """Footprints that lead away through the snow."""
    view = Canvas(100, 200)
    view.picture(mountains(), -38, 0, 210, 140)
    view.rect(0, 112, 100, 88, gradient((0, 112), (0, 150), "#c4dcfb00", "#c4dcfb", "#e6f1ff"))
    for step in range(14):
        near = 0.84**step
        x = 58 - 12 * near + (-1) ** step * 8 * near
        view.ellipse(x, 98 + 92 * near, 4.5 * near, 6 * near, "#7f9fdc")
    _fir(view, 94, 142, 84, "#173f5e")
    _snowfall(view, 90)
    return view


def flames(seed):
    dice, fire = Random(seed), Canvas(100, 100, scale=5)
    for reach, foot, tip in (
        (1, "#ff7a14", "#e8300a"),
        (0.74, "#ffc030", "#ff8a18"),
        (0.44, "#fff6c8", "#ffd84a"),
    ):
        for x in spread(5, 50 - 32 * reach**0.5, 50 + 32 * reach**0.5):
            height = reach * (96 - abs(x - 50) * 1.3) * dice.uniform(0.7, 1)
            with fire.at(x, 100, dice.uniform(-6, 6), (dice.choice([-13, 13]), height)):
                tongue = "M -0.7 0 C -1.7 -0.4 0.5 -0.6 0 -1 C 1.1 -0.7 0.5 -0.55 1 -0.3 L 0.7 0 Z"
                fire.path(tongue, gradient((0, 0), (0, -1), foot, tip))
    return fire


# The digits' clue. Each emblem is about 2 across.


def _snowflake(canvas, colour):
    for angle in around(6):
        with canvas.at(0, 0, angle):
            canvas.line([(0, 0), (0, -1)], colour, 0.16)
            canvas.line([(-0.26, -0.82), (0, -0.56), (0.26, -0.82)], colour, 0.13)


def _tree(canvas, colour):
    half = [(0, -1.1), (0.5, -0.4), (0.25, -0.4), (0.7, 0.15), (0.4, 0.15), (0.9, 0.75)]
    canvas.polygon(mirrored(half + [(0.16, 0.75), (0.16, 1.05)]), colour)


def _heart(canvas, colour):
    canvas.path("M 0 0.95 C -1.7 -0.2 -0.6 -1.4 0 -0.45 C 0.6 -1.4 1.7 -0.2 0 0.95 Z", colour)


# In the order of the lock's wheels.
EMBLEMS = _tree, _heart, _snowflake


def mitten_card(digits):
    """Three mittens on a line, each with a wheel's emblem and digit, in a shuffled order."""
    card = Canvas(300, 200, CREAM)
    card.rect(7, 7, 286, 186, None, GREEN, 3, r=6)
    card.path("M 8 24 C 100 46 200 46 292 24", None, INK, 1.6)
    for wheel, x, y, turn in (2, 58, 36, 5), (0, 148, 43, 0), (1, 238, 36, -5):
        with card.at(x, y, turn):
            card.line([(18, 56), (36, 86)], RED, 21)
            card.rect(-32, 18, 60, 116, RED, r=28)
            card.rect(-27, 4, 50, 24, GREEN, r=5)
            for rib in spread(6, -20, 16):
                card.line([(rib, 8), (rib, 24)], lighter(GREEN, 0.3), 1.5)
            card.rect(-5, -10, 6, 22, "#c99a5b", INK, 0.8, r=2)
            with card.at(-2, 54, scale=18):
                EMBLEMS[wheel](card, "#ffffff")
            card.text(digits[wheel], -2, 101, 36, "#ffffff")
    return card


def wheel_emblems():
    """A strip as wide as three wheels."""
    strip = Canvas(156, 52)
    for i, emblem in enumerate(EMBLEMS):
        strip.rect(3 + i * 52, 3, 46, 46, RED, CREAM, 1.5, r=10)
        with strip.at(26 + i * 52, 26, scale=16):
            emblem(strip, "#ffffff")
    return strip


# Other paintwork


def chair_sign():
    """A ladder-back chair, beside an arrow up and down."""
    sign = Canvas(50, 130)
    for x in 10, 40:
        sign.line([(x, 46), (x, 124)], CREAM, 4.5)
    for y, height in (46, 11), (64, 5), (76, 5), (110, 3):
        sign.rect(8, y, 34, height, CREAM, r=1.5)
    sign.polygon([(9, 88), (41, 88), (47, 97), (3, 97)], CREAM, CREAM, 2)
    for y, turn in (13, 0), (29, 180):
        sign.arrow(25, y, 20, CREAM, turn)
    return sign


def hammer_sign():
    sign = Canvas(60, 40)
    with sign.at(30, 21, 55):
        sign.rect(-2.8, -14, 5.6, 38, CREAM, r=2)
        head = "M -13 -19 L 4 -19 C 11 -19 15 -14 16 -8 C 12 -12 8 -12 4 -11 L -13 -10 Z"
        sign.path(head, CREAM)
    return sign


def folk_flowers():
    """A painted spray for a door's panel."""
    spray = Canvas(60, 80, CREAM)
    spray.rect(2, 2, 56, 76, None, RED, 1.6)
    spray.line([(30, 70), (30, 22)], GREEN, 1.8)
    for side in -1, 1:
        with spray.at(30, 0, scale=(side, 1)):
            spray.path("M 0 62 C 4 50 16 54 16 40", None, GREEN, 1.6)
            spray.path("M 0 70 C 4 60 14 58 21 60 C 16 68 8 70 0 70 Z", GREEN)
            spray.path("M 0 44 C 1 36 5 32 10 30 C 10 37 6 42 0 44 Z", GREEN)
    for x, y, radius in (30, 19, 11), (14, 41, 7), (46, 41, 7):
        for angle in around(6, 30):
            dx, dy = polar(radius * 0.62, angle)
            spray.circle(x + dx, y + dy, radius * 0.4, RED)
        spray.circle(x, y, radius * 0.33, YELLOW)
    return spray


def birch_bark(length, girth, seed):
    """Centimetres; the trunk runs from left to right."""
    dice, skin = Random(seed), Canvas(length, girth, "#efe8da")
    for colour, count in ("#d3c6b0", 2.5), ("#3d332c", 0.9):
        for _ in range(int(length * count)):
            x, y = dice.uniform(0, length), dice.uniform(0, girth)
            skin.ellipse(x, y, dice.uniform(0.12, 0.45), dice.uniform(1, 4), colour)
    return skin


def brand_key(skin, x, y):
    """Cuts the bark away and burns a key into the wood."""
    with skin.at(x, y):
        skin.rect(-12, -6.5, 24, 13, "#eebb6c", "#7b5a3e", 0.7, r=5)
        skin.circle(-5.5, 0, 3, None, INK, 1.5)
        skin.line([(-2.5, 0), (8.5, 0), (8.5, 3.2)], INK, 1.5)
        skin.line([(5.4, 0), (5.4, 2.6)], INK, 1.5)


def mark_cut(skin, x, y):
    """A dashed line round the trunk at x, with a saw drawn beside it."""
    for top in range(0, int(skin.height), 5):
        skin.rect(x - 0.8, top, 1.6, 3.2, RED)
    with skin.at(x - 16, y):
        skin.rect(-13, -6, 26, 12, "#efe8da", r=3)
        teeth = [(-4 + i * 1.2, 3.6 - i * 0.2 - i % 2 * 1.3) for i in range(14)]
        skin.polygon([(-4, -3), *teeth, (11.6, -2.2)], RED)
        skin.rect(-10, -2.8, 5, 5.8, None, RED, 1.7, r=1.6)
