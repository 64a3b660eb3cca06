"""The barrel's lock: three rings of four lamps, which light up clockwise from the top."""

from kit import *
from props.locks.fittings import ANTIQUE, RECESS, disc, hoop, lock_prop, plate

from .palette import CREAM, INK

# From left to right: the ring's name, its place, its radius and the colour of its lamps.
RINGS = (
    ("cirs", -0.188, 0.054, "#ffd23f"),
    ("cirm", -0.044, 0.074, "#ff7a1a"),
    ("cirb", 0.145, 0.098, "#35c8d6"),
)
SIZE = 0.56, 0.26


def _segment(radius, number):
    """The outline of a ring's lamp, counted from 0."""
    start, end = 90 - 90 * number, -90 * number
    return arc(radius * 0.88, start - 3.5, end + 3.5) + arc(radius * 0.44, end + 7, start - 7)


@lock_prop
def ring_lock():
    """Parts `lamp` (twelve, hidden), ring by ring."""
    objects = {}
    with plate(*SIZE, ANTIQUE._replace(plate=wood("#3a2a38", 0.8, vary=0))):
        for name, x, radius, colour in RINGS:
            with part(name, at=(x, 0, 0)) as objects[name]:
                disc(radius, 0.004, RECESS)
                hoop(radius * 0.97, 0.0045, swatch(colour), -0.005)
                disc(radius * 0.28, 0.012, swatch(colour))
                for i in range(4):
                    slab(_segment(radius, i), 0.014, matte("#3d3a4c"))
                    with part("lamp", hidden=True) as light:
                        slab(_segment(radius, i), 0.016, glow(colour, 1.15), r=0)
                    objects[f"{name}{i + 1}"] = piece(light, visible=False, tap=False)
    return objects


def ring_drawing(counts):
    """The rings with their lit lamps in colour and the others left as dark as the ring itself, so
    that an unlit quarter reads as a gap even on the note seen from across the barrels."""
    sheet = Canvas(640, 400, CREAM)
    with sheet.at(320, 200, scale=(1000, -1000)):
        sheet.rect(-SIZE[0] / 2, -SIZE[1] / 2, *SIZE, None, INK, 0.004, r=0.02)
        for (_, x, radius, colour), count in zip(RINGS, counts):
            with sheet.at(x, 0):
                sheet.circle(0, 0, radius, INK)
                sheet.circle(0, 0, radius * 0.28, colour)
                for i in range(count):
                    sheet.polygon(_segment(radius, i), colour)
    return sheet
