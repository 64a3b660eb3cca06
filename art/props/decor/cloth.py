"""Towels and bunting."""

from kit import *


@prop
def towels(colours=("#4fa3c4", "#fbf6e8", "#f0907a"), width=0.32):
    """A folded towel of each colour, 0.24 deep and 0.055 high apiece. Parts: towel (several)."""
    outline = [*arc(0.0275, 90, 270, (-0.092, 0.0275)), *arc(0.013, -90, 90, (0.107, 0.013))]
    outline += [*arc(0.0015, 270, 90, (-0.085, 0.0275), 4), *arc(0.013, -90, 90, (0.1, 0.042))]
    for i, colour in enumerate(colours):
        with part("towel", at=(0, 0, i * 0.055), rot=90 + (-1) ** i * 3):
            slab(outline, width, fabric(colour), r=0.006)
            stripe = fabric(mix(colour, "#ffffff" if i % 2 == 0 else colours[0], 0.7))
            for y in -0.36, -0.3, 0.3, 0.36:
                band = [(x * 1.006, (z - 0.0275) * 1.02 + 0.0275) for x, z in outline]
                slab(band, width * 0.03, stripe, r=0, at=(0, y * width, 0))


def bunting(start, end, colours, sag=0.25):
    """Eighteen pennants between two points. The string has the second of the `colours`."""
    count = 19
    shares = spread(count, 0, 1)
    line = [p - (0, 0, sag * 4 * s * (1 - s)) for p, s in zip(spread(count, start, end), shares)]
    tube(line, 0.004, matte(colours[1]))
    for i, (left, right) in enumerate(zip(line, line[1:])):
        tip = (left + right) / 2 - (0, 0.02, 0.2)
        mesh([left, right, tip], [[(0, 1, 2)]], matte(colours[i % len(colours)]))
