"""Everything that is drawn: the four marks, the clue, the enamel signs and the walls."""

from kit import *

CHERRY, CREAM, NAVY, BLUE, YELLOW = "#c00a1e", "#f7edd5", "#14284b", "#1f62b0", "#ffc21a"

# The colours of the drop, the flame, the star and the cog, in the order of the lift's circles.
MARK_COLOURS = "#1f7fe0", "#e8451c", "#ffc21a", "#17753f"


def _drop(canvas, ink):
    canvas.path("M 50 14 C 58 34 73 45 73 61 C 73 91 27 91 27 61 C 27 45 42 34 50 14 Z", ink)


def _flame(canvas, ink):
    tongues = "M 52 12 C 54 28 66 32 63 46 C 68 44 72 39 73 33 C 88 60 76 84 50 84"
    canvas.path(tongues + " C 22 84 14 58 30 34 C 31 42 33 46 38 48 C 34 32 42 22 52 12 Z", ink)
    canvas.path("M 50 54 C 66 70 58 80 50 80 C 42 80 34 70 50 54 Z", MARK_COLOURS[1])


def _star(canvas, _):
    canvas.star(50, 52, 38, NAVY)


def _cog(canvas, ink):
    for angle in around(8):
        with canvas.at(50, 50, angle):
            canvas.rect(-6.5, -36, 13, 20, ink, r=2)
    canvas.circle(50, 50, 19, outline=ink, width=15)


def mark(number):
    """The badge that a barrel shares with the circle of this number, from 1."""
    badge = Canvas(100, 100, scale=4)
    badge.circle(50, 50, 47.5, MARK_COLOURS[number - 1], "#ffffff", 4)
    (_drop, _flame, _star, _cog)[number - 1](badge, "#ffffff")
    return badge


def _enamel(width, height, ground, border):
    sign = Canvas(width, height)
    sign.rect(0, 0, width, height, ground, r=7)
    sign.rect(3.5, 3.5, width - 7, height - 7, None, border, 1.8, r=5)
    return sign


def order_chart(order):
    chart = _enamel(250, 62, CREAM, NAVY)
    for place, (number, x) in enumerate(zip(order, spread(len(order), 24, 226))):
        chart.picture(mark(number), x - 16.5, 14.5, 33, 33)
        if place:
            chart.polygon([(x - 23, 25.5), (x - 17, 31), (x - 23, 36.5)], NAVY)
    return chart


def boot_symbol(ground=NAVY, ink="#ffffff"):
    """A car with its front lid up."""
    sign = _enamel(100, 66, ground, ink)
    side = "M 12 48 C 12 39 22 37 40 35 L 48 22 C 56 18 66 19 72 24 L 78 34 C 86 36 89 42 88 48 Z"
    sign.path(side, ink)
    sign.polygon([(46, 34), (52, 25), (68, 25), (72, 34)], ground)
    sign.line([(38, 32), (20, 14)], ink, 4)
    sign.arrow(15, 27, 13, YELLOW if ground == NAVY else ink)
    for x in 29, 72:
        sign.circle(x, 49, 8, ink, ground, 2.5)
    return sign


def battery_symbol():
    """A battery and three digits to find: on the battery, and on the lock that wants them."""
    sign = _enamel(150, 54, YELLOW, NAVY)
    sign.rect(12, 17, 44, 27, NAVY, r=2)
    for x in 17, 42:
        sign.rect(x, 11, 9, 7, NAVY, r=1)
    sign.polygon([(37, 19), (26, 32), (33, 32), (31, 42), (42, 28), (35, 28)], YELLOW)
    for x in 76, 101, 126:
        sign.rect(x - 11, 12, 22, 31, "#ffffff", NAVY, 1.5, 3)
        sign.text("?", x, 27.5, 19, NAVY, "block")
    return sign


def number_plate():
    plate = _enamel(130, 36, "#16181d", CREAM)
    plate.text("CHERRY", 65, 18, 17, CREAM, "block")
    return plate


def gauge():
    face = Canvas(100, 100, scale=3)
    face.circle(50, 50, 50, CREAM)
    face.arc(50, 50, 38, 75, 125, CHERRY, 9)
    for angle in spread(11, -125, 125):
        with face.at(50, 50, angle):
            face.line([(0, -44), (0, -34)], NAVY, 3)
    face.line([(56, 54), (20, 34)], CHERRY, 4)
    face.circle(50, 50, 7, NAVY)
    return face


def hazard_stripes(width, height):
    band = Canvas(width, height, YELLOW)
    for y in range(-width, height, 16):
        band.polygon([(0, y), (width, y + width), (width, y + width + 8), (0, y + 8)], "#1d1f24")
    return band


def service_sign():
    sign = _enamel(250, 56, CHERRY, CREAM)
    sign.text("Service & Repairs", 125, 26, 22, CREAM, "script")
    return sign


def oil_sign():
    sign = Canvas(100, 100)
    sign.circle(50, 50, 50, CHERRY)
    sign.circle(50, 50, 43, CREAM, YELLOW, 3)
    sign.rect(1.5, 38, 97, 24, NAVY)
    sign.text("MOTOR OIL", 50, 50, 11.5, CREAM, "block")
    sign.text("Finest", 50, 26, 12, CHERRY, "script")
    sign.text("Grade", 50, 74, 12, CHERRY, "script")
    return sign


def tyre_sign():
    sign = _enamel(80, 110, YELLOW, NAVY)
    sign.circle(44, 43, 19, CREAM, NAVY, 14)
    sign.circle(44, 43, 6, CHERRY)
    for y, x in (30, 10), (43, 8), (56, 10):
        sign.line([(x, y), (x + 7, y)], CHERRY, 3)
    sign.text("TYRES", 40, 89, 13, NAVY, "block")
    return sign


def exit_sign():
    sign = _enamel(90, 36, "#13904d", "#ffffff")
    sign.text("EXIT", 45, 18, 18, "#ffffff", "block")
    return sign


def street(skyline):
    """The road into town, seen through the door."""
    view = Canvas(100, 200)
    view.picture(skyline, -70, 0, 210, 140)
    view.rect(0, 136, 100, 64, gradient((0, 136), (0, 200), "#6b4f70", "#c98f7c"))
    view.polygon([(44, 136), (56, 136), (110, 200), (-10, 200)], "#4a4468")
    for y, length in (139, 3), (147, 6), (160, 10), (178, 16):
        view.line([(50, y), (50, y + length)], YELLOW, length / 6)
    return view


def blockwork(width, height):
    """One repeat of the painted wall, in centimetres: blue below a red course, white above."""
    wall, dice = Canvas(width, height, scale=5), Random(11)
    for course, y in enumerate(range(height - 20, -20, -20)):
        coat = BLUE if course < 6 else "#e9eef0"
        wall.rect(0, y, width, 20, darker(coat, 0.24))
        tones = [darker(coat, dice.uniform(0, 0.08)) for _ in range(width // 45)]
        for column, tone in enumerate(tones + tones[:1]):
            x = (column - course % 2 / 2) * 45
            wall.rect(x + 0.5, y + 0.5, 44, 19, lighter(tone, 0.25), r=1)
            wall.rect(x + 0.5, y + 1.1, 43.5, 18.4, tone, r=1)
    wall.rect(0, height - 131, width, 6, CHERRY)
    return wall
