"""The surgery's palette and everything in it that is drawn: clues, screens, floor and view."""

from typing import NamedTuple

from kit import *

MINT, DEEP_MINT, PINK, ROSE = "#94e6d4", "#2a9d98", "#ff7fb2", "#e0407f"
WHITE, INK, LILAC, SERUM = "#fbfbfd", "#173b45", "#a48ad8", "#ff2f92"
BLUE = "#1f8fd6"
ENAMEL = gloss(WHITE)


class Tooth(NamedTuple):
    """A kind of tooth. `half` is the right half of its outline, which is 100 high."""

    colour: str
    weight: int
    half: list


INCISOR = Tooth(
    "#3d9bff", 314, [(0, -48), (25, -46), (28, -22), (22, 2), (15, 12), (10, 36), (0, 50)]
)
CANINE = Tooth(
    "#ff5fa5", 438, [(0, -51), (15, -42), (28, -26), (25, 0), (16, 12), (10, 36), (0, 50)]
)
MOLAR = Tooth(
    "#ffc21f",
    517,
    [(0, -39), (22, -48), (41, -32), (37, 0), (31, 32), (20, 49), (11, 30), (0, 16)],
)
KINDS = INCISOR, CANINE, MOLAR


# Motifs, each about (x, y)


def draw_tooth(c, kind, x, y, height, turn=0):
    with c.at(x, y, turn, height / 100):
        root = lighter(kind.colour, 0.65)
        shades = gradient((0, 5), (0, 9), kind.colour, root)
        c.polygon(smooth(mirrored(kind.half), closed=True), shades, INK, 4)
        c.line([(-18, -26), (-15, -33)], WHITE, 4)
        for side in -1, 1:
            c.circle(side * 10, -18, 4, INK)
        c.arc(0, -12, 10, 120, 240, INK, 3.5)


def draw_scale(c, x, y, width, colour=DEEP_MINT):
    """A kitchen scale, half as high as it is wide, whose pan's rim is at y."""
    with c.at(x, y, scale=width / 100):
        c.rect(-5, 6, 10, 10, INK)
        c.path("M -50 0 L 50 0 C 44 9 36 9 28 9 L -28 9 C -36 9 -44 9 -50 0 Z", "#dfe8ec", INK, 2)
        c.polygon(rounded([(-20, 14), (20, 14), (28, 48), (-28, 48)], 7), colour, INK, 2)
        c.circle(0, 31, 12, WHITE, INK, 2)
        c.line([(0, 31), (5, 24)], ROSE, 2.5)


def draw_weighing(c, kind, count, x, y, width):
    """The clue to one kind of tooth: so many of them on a scale."""
    draw_scale(c, x, y, width)
    for i in range(count):
        place = i - (count - 1) / 2
        draw_tooth(c, kind, x + place * width * 0.32, y - width * 0.225, width * 0.44, place * 7)


def draw_syringe(c, x, y, length, filling, turn=0):
    """It points to the right."""
    with c.at(x, y, turn, length / 100):
        c.line([(-48, 0), (50, 0)], INK, 3)
        c.line([(-48, -9), (-48, 9)], INK, 5)
        c.rect(-30, -10, 58, 20, filling, INK, 3, r=4)
        c.line([(-30, -15), (-30, 15)], INK, 5)
        for tick in -14, -2, 10:
            c.line([(tick, -10), (tick, -2)], INK, 2)


# Clues and signs


def prescription(count):
    c = Canvas(100, 120, "#fffbea")
    c.rect(0, 0, 100, 22, DEEP_MINT)
    c.text("Dr. Floss", 50, 11, 10, WHITE, "script")
    draw_weighing(c, INCISOR, count, 50, 72, 84)
    return c


def portrait(count):
    c = Canvas(140, 100, radial((70, 40), 90, "#fffbe6", "#ffe9a8"))
    c.star(70, 42, 150, "#ffffff70", points=14, inner=0.2)
    c.ellipse(70, 108, 95, 22, MINT)
    draw_weighing(c, CANINE, count, 70, 51, 92)
    for x, y, r in (14, 20, 6), (126, 16, 5), (120, 62, 7), (20, 66, 4):
        c.star(x, y, r, DEEP_MINT, points=4, inner=0.3)
    return c


def bib():
    c = Canvas(100, 100, WHITE, scale=5)
    c.rect(0, 0, 100, 100, None, PINK, 12)
    draw_scale(c, 50, 48, 70)
    return c


def lock_plaque():
    """So many of each kind, weighed together."""
    c = Canvas(252, 130)
    c.rect(2, 2, 248, 126, "#fffbea", DEEP_MINT, 4, r=14)
    draw_scale(c, 126, 64, 120)
    c.rect(12, 61, 228, 7, "#dfe8ec", INK, 2.4, r=3.5)
    for kind, x in zip(KINDS, (58, 136, 214)):
        c.text("?×", x - 30, 36, 19, INK, "block")
        draw_tooth(c, kind, x + 4, 36, 46)
    return c


def treatment():
    """A full syringe opens the patient's mouth."""
    c = Canvas(160, 90, "#e9fff7")
    draw_syringe(c, 38, 45, 76, SERUM, -45)
    c.arrow(81, 47, 24, DEEP_MINT, 90)
    for x in 110, 140:
        c.circle(x, 13, 6, LILAC, INK, 2)
    c.ellipse(125, 27, 20, 17, LILAC, INK, 2)
    c.rect(99, 28, 52, 56, LILAC, INK, 2, r=20)
    c.rect(106, 44, 38, 33, "#8c1f4b", INK, 2, r=13)
    c.ellipse(125, 70, 12, 6, PINK)
    for side in -1, 1:
        c.circle(125 + side * 7, 21, 2.4, INK)
        c.ellipse(125 + side * 10, 36, 3, 2, INK)
    return c


def vial_label():
    c = Canvas(130, 100, WHITE, scale=5)
    for y in 0, 92:
        c.rect(0, y, 130, 8, DEEP_MINT)
    draw_syringe(c, 65, 50, 88, SERUM, -40)
    return c


def lid_sticker():
    c = Canvas(100, 100, scale=4)
    c.circle(50, 50, 48, WHITE)
    draw_scale(c, 50, 34, 76)
    return c


def lid_logo():
    """The clinic's smile, in white on the lid."""
    c = Canvas(100, 100, scale=4)
    c.circle(50, 50, 44, None, WHITE, 7)
    c.arc(50, 42, 26, 115, 245, WHITE, 8)
    return c


def key_tag():
    """In the blue of the key's head and of its keyhole."""
    c = Canvas(60, 90, scale=4)
    c.polygon([(18, 2), (42, 2), (58, 20), (58, 88), (2, 88), (2, 20)], WHITE, BLUE, 4)
    c.circle(30, 12, 4, BLUE)
    c.circle(30, 36, 10, None, BLUE, 7)
    c.line([(30, 47), (30, 78), (41, 78)], BLUE, 7)
    c.line([(30, 66), (40, 66)], BLUE, 6)
    return c


def pliers_tag():
    c = Canvas(100, 100, scale=4)
    c.circle(50, 50, 47, "#fff3a8", INK, 4)
    for side in -1, 1:
        with c.at(50, 42, 25, (side * 0.9, 0.9)):
            c.path("M -4 4 C 16 2 18 -18 8 -32 L 4 -12 L -4 -6 Z", "#8794a0", INK, 2.5)
            c.path("M 4 6 C 16 20 19 32 15 46", None, ROSE, 8)
    c.circle(50, 42, 6, "#8794a0", INK, 2)
    return c


# The laptop's pictures, all 320 by 200

SCREEN = 320, 200
SCALE_XS, PAN_Y = (56, 160, 264), 104


def desktop():
    c = Canvas(*SCREEN, gradient((0, 0), (320, 200), DEEP_MINT, MINT, "#ffc4dc"))
    dice = Random(3)
    for _ in range(22):
        c.circle(dice.uniform(0, 320), dice.uniform(0, 200), dice.uniform(5, 24), "#ffffff28")
    c.rect(105, 40, 110, 120, WHITE, INK, 3, r=20)
    draw_scale(c, 160, 66, 88)
    c.rect(120, 121, 80, 28, ROSE, r=14)
    c.polygon([(153, 126), (171, 135), (153, 144)], WHITE)
    return c


def weighing_program():
    c = Canvas(*SCREEN, "#e9fff7", scale=4)
    c.rect(0, 0, 320, 50, INK)
    draw_scale(c, 84, 18, 32, MINT)
    c.rect(108, 8, 104, 34, "#c9f7dd", r=6)
    c.circle(297, 25, 14, ROSE)
    for side in -5, 5:
        c.line([(297 + side, 20), (297 - side, 30)], WHITE, 3)
    for kind, x in zip(KINDS, SCALE_XS):
        c.rect(x - 50, 55, 100, 140, lighter(kind.colour, 0.8), r=8)
        draw_scale(c, x, PAN_Y, 94, kind.colour)
        c.rect(x - 46, 155, 92, 36, WHITE, INK, 2, r=12)
        c.text("+", x - 34, 172, 18, INK)
        draw_tooth(c, kind, x - 12, 173, 27)
        c.text(str(kind.weight), x + 22, 173, 14, INK)
    return c


def tooth_sprite(kind):
    c = Canvas(90, 110, scale=3)
    draw_tooth(c, kind, 45, 56, 100)
    return c


# Surfaces and views


def terrazzo(ground, chips, seed=0):
    dice, c = Random(seed), Canvas(100, 100, ground)
    for count, size in (1500, 0.45), (260, 1.2), (45, 2.6):
        for _ in range(count):
            corners = [polar(size * dice.uniform(0.5, 1.3), a) for a in around(dice.randint(4, 6))]
            with c.at(dice.uniform(0, 100), dice.uniform(0, 100), dice.uniform(0, 360)):
                c.polygon(corners, dice.choice(chips))
    return c


def scuffs(push):
    """A square metre of desk, scratched from its middle by what is often pushed so far."""
    dice, c = Random(4), Canvas(100, 100)
    for across in spread(7, -11, 9):
        start, end = dice.uniform(0, 0.15), dice.uniform(0.8, 1.1)
        track = [(50 + across + 100 * push[0] * t, 50 - 100 * push[1] * t) for t in (start, end)]
        c.line(track, "#8a3a58c0", dice.uniform(0.4, 0.9))
    return c


def seaside(boardwalk=False):
    """A bay late in the afternoon, 300 by 200."""
    dice = Random(5)
    c = Canvas(300, 200, gradient((0, 0), (0, 118), "#58b4ea", "#a9dcf2", "#ffd3dc", "#ffe9b0"), 5)
    c.circle(165, 88, 60, radial((165, 88), 60, "#fff8d8d0", "#fff8d800"))
    c.circle(165, 88, 13, "#fffdf0")
    for x, y in (60, 42), (135, 28), (235, 58):
        for dx, dy, r in (-14, 2, 6), (-4, -2, 9), (8, 0, 7), (17, 3, 5):
            c.ellipse(x + dx, y + dy, r * 1.4, r * 0.75, "#fff6f8")
    c.path("M 0 118 L 0 92 C 30 84 60 98 105 118 Z", "#6fae9f")
    c.rect(0, 116, 300, 84, gradient((0, 116), (0, 175), "#2f9fc9", "#55dccb"))
    for _ in range(70):
        c.rect(dice.gauss(160, 38), dice.uniform(118, 165), dice.uniform(4, 12), 0.9, "#fff6dcb0")
    c.polygon([(216, 124), (216, 98), (230, 124)], WHITE)
    c.polygon([(214, 124), (214, 103), (204, 124)], ROSE)
    c.polygon([(202, 126), (231, 126), (226, 131), (206, 131)], INK)
    c.path("M -5 172 C 80 158 190 178 305 162 L 305 205 L -5 205 Z", "#ffe2a8", "#ffffff", 3)
    if boardwalk:
        c.polygon([(144, 132), (156, 132), (196, 200), (104, 200)], "#d99a62")
        for t in spread(13, 0, 1):
            y, half = 132 + 68 * t * t, 6 + 40 * t * t
            c.line([(150 - half, y), (150 + half, y)], "#96603a", 0.3 + t * 0.6)
    return c
