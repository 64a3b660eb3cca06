"""Locks whose buttons light up."""

from kit import *

from .fittings import RECESS, STEEL, bezel, disc, draw_mark, grid, hoop, lock_prop, named, pad
from .fittings import plate, row


@lock_prop
def light_buttons(
    columns, rows=1, dark=0, style=STEEL, light="#ffd34d", square=False, marks=(), called="cir{}"
):
    """Buttons 0.05 apart, numbered in reading order, with a mark on each if there are `marks`.

    Each object is a button's light, which starts at the alpha `dark`.
    """
    lights = []
    with plate(columns * 0.05 + 0.03, rows * 0.05 + 0.03, style):
        for i, at in enumerate(grid(columns, rows, 0.05)):
            mark = marks[i] if marks else ""
            with part("button", at=at) as button:
                _button(paint(mix(darker(light, 0.7), "#30343c"), 0.3), square, style)
                if mark:
                    legend = Canvas(100, 100, scale=3)
                    draw_mark(legend, mark, 50, 50, 34, style.face)
                    decal(0.052, legend, at=(0, -0.006, 0))
            with part("light", at=(at[0], -0.007, at[2]), hidden=True) as lit:
                decal(0.052, _lit_face(light, square, mark, style), glow=1.3)
            lights.append(piece(lit, alpha=dark, tap=button))
    return named(called, lights)


@lock_prop
def colour_lamps(start=("#ff0000", "#3300cc", "#ff8c00"), style=STEEL, called="cirpuz{}"):
    """A lamp for each colour of `start`; three are 0.25 x 0.11. Paint its clue with `swatch`."""
    lens, shine = Canvas(100, 100, scale=4), Canvas(100, 100, scale=4)
    lens.circle(50, 50, 50, radial((47, 45), 56, *["#ffffff"] * 7, "#d0d0d0", "#707070"))
    shine.arc(50, 50, 39, -70, -22, "#ffffffb0", 6)
    shine.arc(50, 50, 42, 110, 165, "#ffffff38", 3)
    lamps, glints = [], []
    with plate(len(start) * 0.074 + 0.03, 0.11, style):
        for colour, x in zip(start, row(len(start), 0.074)):
            with frame(at=(x, 0, 0)):
                lathe([(0.034, 0), (0.033, 0.003), (0, 0.003)], style.trim, flutes=24, rot=FORWARD)
                hoop(0.0278, 0.0026, style.trim, -0.004)
                with part("stand_in") as stand_in:
                    ball((0.026, 0.005, 0.026), gloss(colour), at=(0, -0.004, 0))
                with part("lens", at=(0, -0.005, 0), hidden=True) as white:
                    decal(0.052, lens, glow=1)
                with part("glint", at=(0, -0.005, 0), hidden=True) as glint:
                    decal(0.052, shine, glow=1.4)
            lamps.append(piece(white, tint=colour, stand_in=stand_in))
            glints.append(piece(glint, tap=False))
    return named(called, lamps) | numbered("glint{}", glints)


def _button(material, square, style):
    if square:
        bezel(0.039, 0.039, style.trim, 0.006, 0.0025)
        pad(0.04, 0.04, 0.0006, RECESS)
        pad(0.037, 0.037, 0.006, material, 0.006)
    else:
        hoop(0.0208, 0.002, style.trim, -0.002)
        disc(0.02, 0.0006, RECESS)
        disc(0.018, 0.006, material)


def _lit_face(colour, square, mark, style):
    face, corner = Canvas(100, 100, scale=3), 9 if square else 35
    for spill in range(1, 14):
        edge, size = 15 - spill, 70 + 2 * spill
        face.rect(edge, edge, size, size, colour + "0e", r=corner + spill)
    face.rect(15, 15, 70, 70, radial((50, 48), 40, lighter(colour, 0.8), colour), r=corner)
    if mark:
        draw_mark(face, mark, 50, 50, 34, style.ink)
    return face
