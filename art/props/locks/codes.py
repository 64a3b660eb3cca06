"""Locks that take digits or letters."""

import math

from kit import *

from .fittings import ANTIQUE, RECESS, STEEL, bezel, disc, grid, lock_prop, pad, plate, row

GO, STOP = "#23964a", "#d13a2c"
TICK = [(-0.3, 0), (-0.08, -0.22), (0.3, 0.24)]


@lock_prop
def keypad(zero=True, style=STEEL, screen="#b9e6a8"):
    """0.19 x 0.205. Objects: numtxt, no1 to no9, no0, reset (a red cross), enter (a green tick)."""
    pitch, size = 0.04, 0.035
    with plate(0.19, 0.205, style):
        with frame(at=(0, 0, 0.063)):
            objects = {"numtxt": _display(0.148, 0.036, "", screen, style)}
        with frame(at=(0, 0, -0.023)):
            pad(4 * pitch + 0.001, 3 * pitch + 0.001, 0.0006, RECESS, 0.008)
            for legend, at in zip("123x4560789>", grid(4, 3, pitch)):
                if legend == "x":
                    objects["reset"] = _cross_key(size, at)
                elif legend == ">":
                    extra = 0 if zero else pitch
                    objects["enter"] = _tick_key(size, size + extra, (at[0], 0, at[2] + extra / 2))
                elif legend != "0" or zero:
                    with _key(size, size, style.face, at) as objects[f"no{legend}"]:
                        letters(legend, 0.018, matte(style.ink), "sans", 0.0006)
    return objects


@lock_prop
def digit_lock(start="000", style=ANTIQUE):
    """A wheel for each digit of `start`; three are 0.2 x 0.12. Objects: lock#, locktxt#_NN."""
    with plate(len(start) * 0.052 + 0.044, 0.12, style):
        wheels, texts = _wheels(start, style)
    return numbered("lock{}", wheels) | numbered("locktxt{}_", texts)


@lock_prop
def letter_lock(start="AAAA", style=STEEL, enter="enter", back=None):
    """A wheel for each letter of `start`; four are 0.3 x 0.12. Objects: pass#, locktxt#_NN.

    `enter` names its green key, and `back` a red one above it, if there is to be one.
    """
    width = len(start) * 0.052 + 0.094
    with plate(width, 0.12, style):
        with frame(at=(-0.026, 0, 0)):
            wheels, texts = _wheels(start, style)
        with frame(at=(width / 2 - 0.04, 0, 0)):
            pad(0.044, 0.086, 0.0006, RECESS, 0.008)
            if back:
                keys = {back: _cross_key(0.038, (0, 0, 0.021))}
                keys[enter] = _tick_key(0.038, 0.038, (0, 0, -0.021))
            else:
                keys = {enter: _tick_key(0.038, 0.08, (0, 0, 0))}
    return numbered("pass{}", wheels) | numbered("locktxt{}_", texts) | keys


@lock_prop
def timer_panel(start="000", style=STEEL, screen="#ffc46b"):
    """0.25 x 0.125: three counters over their keys. Objects: mwbtn#, mwtxt#_NN, mwstart."""
    counters, texts = [], []
    with plate(0.25, 0.125, style):
        for digit, x in zip(start, row(3, 0.05)):
            with part("counter", at=(x - 0.033, 0, 0.018)) as counter:
                texts.append(_display(0.038, 0.048, digit, screen, style))
                pad(0.044, 0.03, 0.0006, RECESS, 0.008, at=(0, 0, -0.047))
                with _key(0.04, 0.026, style.face, (0, 0, -0.047)):
                    slab([(-0.009, -0.005), (0.009, -0.005), (0, 0.007)], 0.001, matte(style.ink))
            counters.append(counter)
        with part("start", at=(0.078, 0, 0)) as button:
            disc(0.029, 0.004, style.trim)
            disc(0.0255, 0.0044, RECESS)
            disc(0.024, 0.011, paint(GO, 0.35))
            play = rounded([(-0.008, -0.012), (0.014, 0), (-0.008, 0.012)], 0.003)
            slab(play, 0.001, matte("#ffffff"), at=(0, -0.011, 0))
    return numbered("mwbtn{}", counters) | numbered("mwtxt{}_", texts) | {"mwstart": button}


def _key(width, height, colour, at):
    """A part whose origin is on the key's face."""
    with part("key", at=(at[0], -0.007, at[2])) as key:
        box((width, 0.012, height), paint(colour, 0.4), r=0.005, at=(0, 0.006, -height / 2))
    return key


def _tick_key(width, height, at):
    with _key(width, height, GO, at) as key:
        for start, end in zip(TICK, TICK[1:]):
            _stroke(start, end, width)
    return key


def _cross_key(size, at):
    with _key(size, size, STOP, at) as key:
        for side in -0.21, 0.21:
            _stroke((side, -0.21), (-side, 0.21), size)
    return key


def _stroke(start, end, size):
    ends = upright([start, end])
    with frame(scale=size):
        rod(*ends, 0.06, matte("#ffffff"))
        for point in ends:
            ball(0.06, matte("#ffffff"), at=point)


def _text(width, height, text, colour, font):
    """A field at the origin, and its first text in solid letters."""
    with part("text") as stand_in:
        if text:
            letters(text, height * 0.55, matte(colour), font, 0.0006)
    field = zone((width, 0, height), at=(0, 0, -height / 2))
    return label(field, text, colour, font, stand_in)


def _display(width, height, text, colour, style):
    bezel(width, height, style.trim)
    screen = Canvas(width, height, scale=2000)
    shades = darker(colour, 0.35), colour, colour, lighter(colour, 0.15), colour
    screen.rect(0, 0, width, height, gradient((0, 0), (0, height), *shades))
    decal(width + 0.001, screen, glow=0.9, at=(0, -0.0005, 0))
    with frame(at=(0, -0.0012, 0)):
        return _text(width * 0.94, height, text, darker(colour, 0.86), "mono")


def _wheels(start, style):
    wheels, texts = [], []
    for symbol, x in zip(start, row(len(start), 0.052)):
        with part("wheel", at=(x, 0, 0)) as wheel:
            pad(0.045, 0.085, 0.0006, RECESS)
            bezel(0.044, 0.084, style.trim, 0.003, 0.0028)
            _drum(style)
            with frame(at=(0, -0.0172, 0)):
                texts.append(_text(0.029, 0.039, symbol, style.ink, "sans"))
        wheels.append(wheel)
    return wheels, texts


def _drum(style):
    """The front of a wheel between two knurled rims, flattened so that it fits on a thin lid."""

    def on_rim(x, degrees):
        return x, -0.017 * math.cos(math.radians(degrees)), 0.04 * math.sin(math.radians(degrees))

    band, dim = Canvas(30, 90, scale=4), darker(style.face, 0.75)
    shades = dim, darker(style.face, 0.3), *[style.face] * 3, darker(style.face, 0.3), dim
    band.rect(0, 0, 30, 90, gradient((0, 0), (0, 90), *shades))
    for y in 14, 29, 61, 76:
        band.line([(0, y), (30, y)], darker(style.face, 0.55), 0.6)
    surface(lambda u, v: on_rim((u - 0.5) * 0.032, (v - 0.5) * 180), printed(band), (1, 32))
    for x in -0.0178, 0.0178:
        tube([on_rim(x, angle) for angle in spread(25, -90, 90)], 0.0018, iron())
        for angle in spread(19, -76, 76):
            box(
                (0.0054, 0.0056, 0.003), style.trim, at=on_rim(x, angle - 2), rot=(-angle / 2, 0, 0)
            )
