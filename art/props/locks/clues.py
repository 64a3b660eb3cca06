"""Drawings of the locks, for their clues. Each is centred on x and y of a Canvas.

`size` is the width of one dial, track or cell, and `ink` the colour of the lines.
"""

from kit import *

from .fittings import draw_mark, grid, row

INK, ACCENT = "#23201e", "#c8372a"
SWITCH_ANGLES = range(-135, 136, 45)
NUMERALS = [str(hour) for hour in range(1, 13)]

# Outlines that point up, for a dial of radius 1.
POINTER = mirrored([(0.17, -0.62), (0.17, 0.08), (0.48, 0.08), (0, 0.82)])
BEAK = rounded(mirrored([(0.2, -0.5), (0.2, 0.1), (0, 0.68)]), 0.08)
HOUR_HAND = mirrored([(0.045, -0.1), (0.04, 0.27), (0.11, 0.34), (0, 0.53)])
MINUTE_HAND = mirrored([(0.032, -0.14), (0.024, 0.68), (0.05, 0.73), (0, 0.92)])


def clockwise(radius, degrees):
    """A point of a canvas, by its angle from twelve o'clock."""
    return polar(radius, degrees - 90)


def draw_pointers(canvas, x, y, size, angles, ink=INK, colours=None, positions=4):
    """A row of `knobs`, at angles clockwise from upright; `colours` has one for each."""
    colours = colours or [ACCENT] * len(angles)
    for angle, colour, offset in zip(angles, colours, row(len(angles), size * 1.12)):
        with canvas.at(x + offset, y, scale=size / 2):
            canvas.circle(0, 0, 0.78, outline=ink, width=0.06)
            for tick in around(positions):
                canvas.circle(*clockwise(0.94, tick), 0.06, ink)
            _draw_outline(canvas, POINTER, angle, colour, 0.76)


def draw_switches(canvas, x, y, size, positions, ink=INK, colour=ACCENT):
    """A row of `rotary_switches`, at positions 0 to 6."""
    for position, offset in zip(positions, row(len(positions), size * 1.15)):
        with canvas.at(x + offset, y, scale=size / 2):
            canvas.circle(0, 0, 0.5, outline=ink, width=0.06)
            for i, angle in enumerate(SWITCH_ANGLES):
                canvas.circle(*clockwise(0.88, angle), 0.1, i == position and colour, ink, 0.04)
            _draw_outline(canvas, BEAK, SWITCH_ANGLES[position], colour, 1.1)


def draw_sliders(canvas, x, y, size, positions, stops=3, ink=INK, colours=None):
    """A row of `sliders`, at stops counted from 0 at the top; the stops are 0.7 `size` apart."""
    colours, heights = colours or [ACCENT] * len(positions), row(stops, 0.7)
    for position, colour, offset in zip(positions, colours, row(len(positions), size)):
        with canvas.at(x + offset, y, scale=size):
            canvas.line([(0, heights[0] - 0.2), (0, heights[-1] + 0.2)], ink, 0.08)
            for height in heights:
                canvas.line([(-0.2, height), (0.2, height)], ink, 0.04)
            canvas.rect(-0.34, heights[position] - 0.18, 0.68, 0.36, colour, ink, 0.04, 0.08)


def draw_grid(canvas, x, y, size, columns, rows, lit, ink=INK, colour=ACCENT, square=False):
    """`light_buttons`, with those filled whose numbers are in `lit`, counting from 1."""
    for number, (across, _, up) in enumerate(grid(columns, rows, size), 1):
        with canvas.at(x + across, y - up, scale=size):
            fill = number in lit and colour
            canvas.rect(-0.4, -0.4, 0.8, 0.8, fill, ink, 0.05, 0.12 if square else 0.4)


def draw_clock(canvas, x, y, size, hands=None, ink=INK, colour=ACCENT, marks=NUMERALS):
    """A `clock_face`. `hands` is the angles of the hour hand and the minute hand."""
    with canvas.at(x, y, scale=size / 2):
        canvas.circle(0, 0, 0.98, outline=ink, width=0.03)
        for minute, angle in enumerate(around(60)):
            tick = [clockwise(0.9, angle), clockwise(0.95, angle)]
            canvas.line(tick, ink, 0.008 if minute % 5 else 0.03)
        for mark, angle in zip(marks, around(12, 30)):
            draw_mark(canvas, mark, *clockwise(0.74, angle), 0.15, ink)
        if hands:
            _draw_outline(canvas, MINUTE_HAND, hands[1], colour)
            _draw_outline(canvas, HOUR_HAND, hands[0], ink)
            canvas.circle(0, 0, 0.07, ink)


def _draw_outline(canvas, outline, angle, colour, scale=1):
    with canvas.at(0, 0, angle, (scale, -scale)):
        canvas.polygon(outline, colour)
