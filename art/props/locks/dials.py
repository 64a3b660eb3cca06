"""Locks whose pieces turn or slide. Angles are degrees clockwise from upright.

A turned piece is thin and has its origin on its face, so that perspective cannot make it wobble.
"""

from kit import *

from .clues import BEAK, HOUR_HAND, MINUTE_HAND, NUMERALS, POINTER, SWITCH_ANGLES
from .clues import clockwise, draw_clock
from .fittings import ANTIQUE, RECESS, STEEL, bezel, disc, draw_mark, grid, hoop, lock_prop
from .fittings import named, pad, plate, row, signed


@lock_prop
def knobs(
    start=(0, 0, 0, 0),
    positions=4,
    style=ANTIQUE,
    colours=None,
    called="boxbtn{}",
    pointer=POINTER,
):
    """A knob for each angle of `start`, with `positions` studs around it; four are 0.33 x 0.11.

    `colours` has one for each knob's arrow; `pointer` is its outline, in the knob's radius.
    """
    pieces, colours = [], colours or [style.accent] * len(start)
    with plate(len(start) * 0.076 + 0.026, 0.11, style):
        for angle, colour, x in zip(start, colours, row(len(start), 0.076)):
            with frame(at=(x, 0, 0)):
                for stud in around(positions, 90):
                    ball(0.0026, style.trim, at=upright([polar(0.0335, stud)])[0])
                disc(0.0295, 0.001, RECESS)
                grip = [(0.028, 0), (0.028, 0.007), (0.026, 0.01), (0, 0.01)]
                lathe(grip, style.trim, flutes=20, depth=0.08, rot=FORWARD)
                disc(0.0235, 0.012, paint(style.face, 0.4))
                with frame(at=(0, -0.0125, 0)):
                    arrow = _turning(angle, _blade, pointer, 0.025, paint(colour))
                    arrow.tap = zone((0.058, 0, 0.058), at=(0, 0, -0.029))
            pieces.append(arrow)
    return named(called, pieces)


@lock_prop
def clock_face(start=(300, 60), style=ANTIQUE, marks=NUMERALS):
    """0.24 across. Objects: cpo1, the hour hand, and cpo2, the minute hand, at the angles `start`.

    Parts: `dial`, and `hands`, which can be `gone` in other views. `marks` run from one o'clock.
    """
    with part("dial"):
        disc(0.12, 0.008, style.plate)
        hoop(0.111, 0.0055, style.trim, -0.009)
        face = Canvas(100, 100)
        face.circle(50, 50, 50, radial((50, 50), 50, *[style.face] * 4, darker(style.face, 0.12)))
        draw_clock(face, 50, 50, 98, ink=style.ink, marks=marks)
        decal(0.214, face, at=(0, -0.008, 0))
        disc(0.004, 0.01, style.trim)

    def hand(outline, colour):
        _blade(outline, 0.105, paint(colour))
        disc(0.008, 0.001, paint(colour))
        disc(0.004, 0.0018, style.trim)

    # The hour hand lies on top, and the minute hand reaches a finger's breadth beyond it.
    with part("hands", at=(0, -0.0105, 0)):
        minute = _turning(start[1], hand, MINUTE_HAND, style.accent)
        with frame(at=(0, -0.002, 0)):
            hour = _turning(start[0], hand, HOUR_HAND, style.ink)
    hour.shadow = minute.shadow = True
    return {"cpo2": minute, "cpo1": hour}


@lock_prop
def tile_picture(picture, start, columns=4, style=ANTIQUE, called="puz{}"):
    """Cuts a Canvas into square tiles of 0.05, one for each angle of `start`, in reading order.

    The canvas has the grid's proportions. The hidden part `whole` is the solved picture.
    """
    rows, pitch = len(start) // columns, 0.05
    width, height, pieces = columns * pitch, rows * pitch, []
    with plate(width + 0.036, height + 0.036, style):
        pad(width + 0.003, height + 0.003, 0.001, RECESS)
        bezel(width + 0.002, height + 0.002, style.trim, 0.002, 0.002, 0.002)
        with frame(at=(0, -0.002, 0)):
            for i, (angle, at) in enumerate(zip(start, grid(columns, rows, pitch))):
                face = _tile(picture, i % columns, i // columns, columns, rows)
                with part("tile", at=at, hidden=True) as tile:
                    decal(pitch * face.width / 100, face)
                with part("stand_in", at=at, rot=(0, angle, 0)) as stand_in:
                    decal(pitch * 0.98, face)
                pieces.append(piece(tile, signed(angle), stand_in=stand_in))
            with part("whole", at=(0, -0.0005, 0), hidden=True):
                decal(width, picture)
    return named(called, pieces)


@lock_prop
def sliders(start=(0, 0, 0, 0), stops=3, step=0.045, style=STEEL, colours=None, called="boxbtn{}"):
    """A slider for each stop of `start`, counted from 0 at the top; four are 0.27 x 0.16.

    The stops are `step` apart. `colours` has one for each slider.
    """
    heights, pieces = tuple(row(stops, -step)), []
    colours, travel = colours or [style.accent] * len(start), step * (stops - 1)
    with plate(len(start) * 0.058 + 0.036, travel + 0.066, style):
        for stop, colour, x in zip(start, colours, row(len(start), 0.058)):
            with frame(at=(x, 0, 0)):
                pad(0.008, travel + 0.025, 0.0006, RECESS)
                bezel(0.007, travel + 0.024, style.trim, 0.003, 0.002, 0.002)
                for z in heights:
                    for side in -1, 1:
                        pad(0.015, 0.0026, 0.0012, style.trim, 0.001, at=(side * 0.016, 0, z))
                grip = _grip(colour, style, at=(0, -0.004, 0), hidden=True)
                stand_in = _grip(colour, style, at=(0, -0.004, heights[stop]))
            pieces.append(piece(grip, stops=heights, start=stop, shadow=True, stand_in=stand_in))
    return named(called, pieces)


@lock_prop
def rotary_switches(style=STEEL, marks="0123456"):
    """0.38 x 0.115: four switches, each on the first of seven `marks`. Objects: sbtn#, switch#."""
    scale = Canvas(100, 100, scale=5)
    scale.circle(50, 50, 50, style.face)
    with scale.at(50, 50):
        for mark, angle in zip(marks, SWITCH_ANGLES):
            draw_mark(scale, mark, *clockwise(39, angle), 13, style.ink)
    switches, clips = [], []
    with plate(0.38, 0.115, style):
        for x in row(4, 0.087):
            with part("switch", at=(x, 0, 0)) as switch:
                hoop(0.0405, 0.0018, style.trim, -0.001)
                decal(0.08, scale, at=(0, -0.001, 0))
                disc(0.016, 0.005, paint(style.ink, 0.35))
                with part("lever", at=(0, -0.008, 0), rot=(0, SWITCH_ANGLES[0], 0)) as lever:
                    beak = [(x * 0.038, z * 0.038) for x, z in BEAK]
                    slab(beak, 0.008, paint(style.accent, 0.35), r=0.0012)
                    pad(0.002, 0.018, 0.0043, matte("#ffffff"), 0.001, at=(0, 0, 0.01))
            turns = [lever.turned(y=angle - SWITCH_ANGLES[0]) for angle in SWITCH_ANGLES]
            switches.append(switch)
            clips.append(clip(*map(state, turns)))
    return numbered("sbtn{}", switches) | numbered("switch{}", clips)


def _turning(angle, build, *args):
    """Builds a piece upright, and once more at its first angle for the other views."""
    with part("piece", hidden=True) as made:
        build(*args)
    with part("stand_in", rot=(0, angle, 0)) as stand_in:
        build(*args)
    return piece(made, signed(angle), stand_in=stand_in)


def _blade(outline, radius, material):
    slab([(x * radius, z * radius) for x, z in outline], 0.001, material)


def _tile(picture, column, line, columns, rows):
    """A tile reaches a little over its neighbours, so that no seam shows between two that match."""
    bleed, size = 1, 102
    cut, face = Canvas(size, size, scale=3), Canvas(size, size, scale=3)
    cut.picture(picture, bleed - 100 * column, bleed - 100 * line, 100 * columns, 100 * rows)
    face.rounded_picture(cut, 0, 0, size, size, 9)
    return face


@prop
def _grip(colour, style):
    box((0.038, 0.008, 0.026), paint(colour, 0.35), r=0.0035, at=(0, 0, -0.013))
    pad(0.032, 0.0028, 0.0046, matte(style.face), 0.001)
    for z in -0.008, -0.005, 0.005, 0.008:
        pad(0.028, 0.0012, 0.0045, paint(darker(colour, 0.35)), 0.0005, at=(0, 0, z))
