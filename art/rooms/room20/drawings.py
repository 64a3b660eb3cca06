"""What is printed or shown in the hall: the clues, the signs and the backdrop."""

from random import Random

from kit import *
from props.locks import draw_sliders

from .palette import *

# Pictograms of the three instruments, drawn about 0 within a unit square.


def _mic(c, x, y, size, ink):
    with c.at(x, y, scale=size):
        c.rect(-0.16, -0.48, 0.32, 0.5, ink, r=0.16)
        c.arc(0, -0.08, 0.26, 90, 270, ink, 0.07)
        c.line([(0, 0.18), (0, 0.4)], ink, 0.07)
        c.line([(-0.2, 0.42), (0.2, 0.42)], ink, 0.08)


def _drum(c, x, y, size, ink):
    with c.at(x, y, scale=size):
        c.rect(-0.4, -0.14, 0.8, 0.44, ink, r=0.04)
        c.ellipse(0, -0.14, 0.4, 0.12, "#ffffff", ink, 0.06)
        c.line([(-0.42, -0.5), (-0.05, -0.2)], ink, 0.07)
        c.line([(0.42, -0.5), (0.05, -0.2)], ink, 0.07)


def _guitar(c, x, y, size, ink):
    with c.at(x, y, turn=35, scale=size):
        c.circle(0, 0.22, 0.22, ink)
        c.circle(0, -0.02, 0.17, ink)
        c.circle(0, 0.14, 0.06, "#ffffff")
        c.rect(-0.035, -0.55, 0.07, 0.5, ink)
        c.rect(-0.07, -0.62, 0.14, 0.1, ink, r=0.02)


PICTOGRAMS = {"mic": _mic, "drum": _drum, "guitar": _guitar}


def monitor_screen(digits, colours):
    """The camera's monitor: the stage in its three beams, each carrying one digit.

    The beams stand in the order of `colours`, and the digits are those of the wheels under the
    same colours."""
    c = Canvas(160, 100, "#0b0c16")
    c.rect(0, 70, 160, 30, gradient((0, 70), (0, 100), "#2a2030", "#120e16"))
    for (digit, colour), x in zip(zip(digits, colours), (30, 80, 130)):
        beam = gradient((x, 0), (x, 80), colour + "ff", colour + "30")
        c.polygon([(x - 7, 4), (x + 7, 4), (x + 24, 78), (x - 24, 78)], beam)
        c.rect(x - 9, 0, 18, 7, "#3a3d45", r=2)
        c.ellipse(x, 80, 24, 5, colour + "90")
        c.circle(x, 46, 17, "#0b0c16", colour, 3)
        c.text(digit, x, 46, 20, "#ffffff", "block")
    c.rect(6, 88, 20, 8, "#d8262a", r=2)
    c.text("REC", 16, 92, 4.5, "#ffffff", "block")
    c.rect(1, 1, 158, 98, None, "#ffffff40", 0.8)
    return c


def running_order(order, heights):
    """The sound check's sheet: for each instrument, how far down its fader goes."""
    dice = Random(3)
    c = Canvas(100, 130, "#fbf5e4")
    for y in range(30, 130, 9):
        c.line([(6, y), (94, y)], "#c9d8ec", 0.5)
    c.text("Sound check", 50, 14, 9, INK, "hand")
    c.line([(12, 22), (88, 22)], INK, 0.9)
    for name, x in zip(order, (22, 50, 78)):
        PICTOGRAMS[name](c, x, 40, 16, INK)
    draw_sliders(c, 50, 84, 28, heights, stops=4, ink=INK, colours=["#ffffff"] * 3)
    for _ in range(5):
        x, y = dice.uniform(8, 92), dice.uniform(112, 124)
        c.circle(x, y, dice.uniform(0.8, 1.6), "#b9a58a")
    return c


def channel_card(order, colours):
    """The card from the speaker: which coloured fader carries which instrument."""
    c = Canvas(120, 90, "#f2f2ee")
    c.rect(0, 0, 120, 16, "#22252c")
    c.text("CHANNELS", 60, 8, 7, "#ffffff", "block")
    for i, (name, colour) in enumerate(zip(order, colours)):
        y = 30 + i * 24
        c.rect(12, y - 8, 36, 16, colour, INK, 1.2, 4)
        c.line([(54, y), (70, y)], INK, 1.6)
        c.polygon([(70, y - 4), (76, y), (70, y + 4)], INK)
        PICTOGRAMS[name](c, 94, y, 20, INK)
    return c


def exit_sign():
    c = Canvas(100, 36, "#0f7a3a")
    c.rect(3, 3, 94, 30, None, "#d9ffe6", 1.4, 3)
    c.text("EXIT", 58, 18, 15, "#f2fff6", "block")
    c.arrow(20, 18, 16, "#f2fff6", 90)
    return c


def drum_head(name):
    """The bass drum's front: the band's name round a star."""
    c = Canvas(100, 100)
    c.circle(50, 50, 50, radial((50, 50), 50, "#fbf3df", "#fbf3df", "#e9dcc0"))
    c.circle(50, 50, 40, None, "#c21d2b", 3)
    c.star(50, 44, 20, AMBER, "#7a2a10", 1.2)
    c.text(name, 50, 72, 9, "#1d1b22", "block")
    return c


def backdrop(name, seed=2):
    """The painted cloth behind the band: a city by night under a big moon."""
    dice = Random(seed)
    c = Canvas(300, 120)
    c.rect(0, 0, 300, 120, gradient((0, 0), (0, 120), "#0b1030", "#2a1a5a", "#6a2a6a"))
    for _ in range(140):
        c.circle(dice.uniform(0, 300), dice.uniform(0, 80), dice.uniform(0.2, 0.7), "#ffffffc0")
    c.circle(235, 30, 16, radial((235, 30), 16, "#fff8dc", "#f4e4b0", "#e0c880"))
    c.circle(235, 30, 26, radial((235, 30), 26, "#fff8dc30", "#fff8dc00"))
    x = 0
    while x < 300:
        wide, top = dice.uniform(10, 22), dice.uniform(62, 92)
        c.rect(x, top, wide, 130 - top, "#120c28")
        for wy in range(int(top) + 4, 118, 6):
            for wx in range(int(x) + 2, int(x + wide) - 2, 5):
                if dice.random() < 0.3:
                    c.rect(wx, wy, 2, 3, "#ffcf6a")
        x += wide + dice.uniform(0, 3)
    c.text(name, 110, 36, 16, "#ffd23f", "script", outline="#ff3a8a", width=1.5)
    return c


def poster(title, colour, seed=0):
    """A gig poster for the walls."""
    dice = Random(seed)
    c = Canvas(70, 100, colour)
    for _ in range(7):
        c.circle(dice.uniform(0, 70), dice.uniform(20, 80), dice.uniform(6, 22), "#ffffff22")
    c.text(title, 35, 16, 9, "#ffffff", "block")
    c.star(35, 52, 18, "#ffffffd0", None, points=dice.choice([5, 6, 8]))
    c.text("LIVE", 35, 86, 8, "#1d1b22", "block")
    return c


def grille():
    """Speaker cloth: a fine dark weave."""
    c = Canvas(60, 60, "#1b1b20", scale=8)
    for i in range(0, 60, 2):
        c.line([(i, 0), (i, 60)], "#26262c", 0.5)
        c.line([(0, i), (60, i)], "#131317", 0.5)
    return c
