"""Flat drawing, for paper, screens, signs and the interface.

x runs right and y down. A paint is a colour, a `gradient` or a `radial`. Every figure takes a
`fill`, and an `outline` with its `width`.
"""

import math
import re
from contextlib import contextmanager

import cairo
from PIL import Image

from .colour import rgba

FONTS = {
    "sans": "Quicksand",
    "block": "League Spartan",
    "serif": "Vollkorn",
    "hand": "Comic Neue",
    "script": "Lobster Two",
    "mono": "DejaVu Sans Mono",
    "symbols": "DejaVu Sans",
    "lcd": "DSEG7 Classic",
}


def gradient(start, end, *colours):
    """Evenly spaced colours from one point to another."""
    return _with_stops(cairo.LinearGradient(*start, *end), colours)


def radial(centre, radius, *colours):
    """Evenly spaced colours from a centre outwards."""
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), colours)


def _with_stops(pattern, colours):
    for i, colour in enumerate(colours):
        pattern.add_color_stop_rgba(i / (len(colours) - 1), *rgba(colour))
    return pattern


class Canvas:
    """A picture `width` by `height` units, of `scale` pixels each (default: 1024 pixels long)."""

    def __init__(self, width, height, background=None, scale=None):
        self.width, self.height = width, height
        scale = scale or 1024 / max(width, height)
        pixels = round(width * scale), round(height * scale)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *pixels)
        self.pen = cairo.Context(self.surface)
        self.pen.scale(pixels[0] / width, pixels[1] / height)
        self.pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self.pen.set_line_join(cairo.LINE_JOIN_ROUND)
        if background:
            self.rect(0, 0, width, height, background)

    @contextmanager
    def at(self, x, y, turn=0, scale=1):
        """Draws about another origin, turned clockwise by degrees; `scale` may be a pair."""
        self.pen.save()
        self.pen.translate(x, y)
        self.pen.rotate(math.radians(turn))
        self.pen.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))
        yield
        self.pen.restore()

    def rect(self, x, y, w, h, fill=None, outline=None, width=1, r=0):
        corners = (x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r)
        for quarter, centre in enumerate(corners):
            self.pen.arc(*centre, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.pen.close_path()
        self.paint(fill, outline, width)

    def circle(self, x, y, r, fill=None, outline=None, width=1):
        self.ellipse(x, y, r, r, fill, outline, width)

    def ellipse(self, x, y, rx, ry, fill=None, outline=None, width=1):
        with self.at(x, y, scale=(rx, ry)):
            self.pen.arc(0, 0, 1, 0, math.tau)
        self.paint(fill, outline, width)

    def polygon(self, points, fill=None, outline=None, width=1):
        for point in points:
            self.pen.line_to(*point)
        self.pen.close_path()
        self.paint(fill, outline, width)

    def star(self, x, y, r, fill=None, outline=None, width=1, points=5, inner=0.45):
        angles = [i * math.pi / points for i in range(2 * points)]
        reach = zip(angles, [r, r * inner] * points)
        corners = [(x + d * math.sin(a), y - d * math.cos(a)) for a, d in reach]
        self.polygon(corners, fill, outline, width)

    def path(self, steps, fill=None, outline=None, width=1):
        """`steps` is an SVG path of M, L, C and Z, in absolute coordinates."""
        pen = self.pen
        moves = {"M": pen.move_to, "L": pen.line_to, "C": pen.curve_to, "Z": pen.close_path}
        for letter, numbers in re.findall(r"([MLCZ])([^MLCZ]*)", steps):
            moves[letter](*map(float, numbers.replace(",", " ").split()))
        self.paint(fill, outline, width)

    def line(self, points, colour, width=1):
        for point in points:
            self.pen.line_to(*point)
        self.paint(None, colour, width)

    def arc(self, x, y, r, start, end, colour, width=1):
        """Angles are degrees clockwise from twelve o'clock."""
        self.pen.arc(x, y, r, math.radians(start - 90), math.radians(end - 90))
        self.paint(None, colour, width)

    def arrow(self, x, y, length, fill, turn=0):
        """A block arrow about its middle; it points up until turned."""
        half = [(0, -0.5), (0.36, -0.04), (0.13, -0.04), (0.13, 0.5)]
        with self.at(x, y, turn, length):
            self.polygon(half + [(-px, py) for px, py in half[:0:-1]], fill)

    def text(self, words, x, y, size, fill, font="sans", align="centre", outline=None, width=1):
        """One line whose capitals are `size` high and centred on y."""
        with self.at(x, y, scale=size / 100):
            self.trace(words, font, align)
        self.paint(fill, outline, width)

    def text_width(self, words, size, font="sans"):
        self.pen.save()
        self.trace(words, font)
        self.pen.new_path()
        width = self.pen.text_extents(words).x_advance * size / 100
        self.pen.restore()
        return width

    def trace(self, words, font, align="centre"):
        """Lays out the outline of a line about the origin, with capitals 100 units high."""
        pen = self.pen
        pen.select_font_face(FONTS[font], cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        options = cairo.FontOptions()
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        pen.set_font_options(options)
        pen.set_font_size(100)
        pen.set_font_size(100 * 100 / pen.text_extents("8" if font == "lcd" else "H").height)
        share = {"left": 0, "centre": 0.5, "right": 1}[align]
        pen.move_to(-share * pen.text_extents(words).x_advance, 50)
        pen.text_path(words)

    def picture(self, source, x, y, w, h):
        """Stretches another canvas or a PIL image over a rectangle."""
        image = source.image() if isinstance(source, Canvas) else source.convert("RGBA")
        pixels = bytearray(image.tobytes("raw", "BGRa"))
        surface = cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *image.size)
        with self.at(x, y, scale=(w / image.width, h / image.height)):
            self.pen.set_source_surface(surface)
            self.pen.get_source().set_filter(cairo.FILTER_BEST)
            self.pen.paint()

    def rounded_picture(self, source, x, y, w, h, r):
        self.pen.push_group()
        self.picture(source, x, y, w, h)
        self.rect(x, y, w, h, self.pen.pop_group(), r=r)

    def erase(self, x, y, w, h, r=0):
        self.pen.set_operator(cairo.OPERATOR_CLEAR)
        self.rect(x, y, w, h, "#000000", r=r)
        self.pen.set_operator(cairo.OPERATOR_OVER)

    def paint(self, fill=None, outline=None, width=1):
        """Fills and outlines the path that `pen` holds."""
        if fill:
            self._dip(fill)
            self.pen.fill_preserve()
        if outline:
            self._dip(outline)
            self.pen.set_line_width(width)
            self.pen.stroke_preserve()
        self.pen.new_path()

    def image(self):
        size = self.surface.get_width(), self.surface.get_height()
        return Image.frombytes("RGBA", size, bytes(self.surface.get_data()), "raw", "BGRa")

    def _dip(self, paint):
        if isinstance(paint, str):
            self.pen.set_source_rgba(*rgba(paint))
        else:
            self.pen.set_source(paint)
