"""Crockery and glass, and the labels that they wear."""

import math

from kit import *
from props.plants import daisy, tulip


def vessel(outside, material, wall=0.004, **options):
    """Lathes a hollow thing from its outside, given from the edge of its foot up to its lip."""
    radius, top = outside[-1]
    lip = arc(wall / 2, 0, 180, (radius - wall / 2, top), 4)[1:-1]
    inside = [(r - wall, max(z, outside[0][1] + wall)) for r, z in outside[::-1]]
    profile = [(0, outside[0][1]), *outside, *lip, *inside, (0, inside[-1][1])]
    lathe(profile, material, **options)


@prop
def mug(colour="#e0492f", drink="#4a2a17"):
    """0.095 high, handle to the right. `drink` is a colour, or None."""
    vessel(smooth([(0.034, 0), (0.041, 0.012), (0.042, 0.05), (0.042, 0.093)]), gloss(colour))
    for z in 0.07, 0.078:
        ring(0.0412, 0.0016, gloss("#fbf6e8"), at=(0, 0, z))
    tube(upright(arc(0.027, -95, 95, (0.043, 0.048))), 0.006, gloss(colour))
    if drink:
        cyl(0.039, 0.002, gloss(drink), at=(0, 0, 0.074))


@prop
def plate(radius=0.12, colour="#fbf8f0", band="#2f6fb5"):
    """Its well lies 0.005 up."""
    profile = [(0, 0), (0.62, 0), (1, 0.13), (0.99, 0.155), (0.7, 0.1), (0.6, 0.04), (0, 0.04)]
    lathe(rounded(profile, 0.04, closed=False), gloss(colour), 48, scale=radius)
    lathe([(0.93, 0.148), (0.84, 0.131)], gloss(band), 48, scale=radius)


@prop
def teacup(colour="#fbf8f0", band="#2f6fb5", drink="#a85f24"):
    """0.065 high on a saucer 0.15 across. `drink` is a colour, or None. Parts: cup."""
    plate(0.075, colour, band)
    with part("cup", at=(0, 0, 0.003)):
        vessel(smooth([(0.022, 0), (0.024, 0.008), (0.04, 0.028), (0.046, 0.06)]), gloss(colour))
        ring(0.0445, 0.002, gloss(band), at=(0, 0, 0.054))
        ear = smooth([(0.044, 0.05), (0.062, 0.052), (0.062, 0.032), (0.036, 0.021)])
        tube(upright(ear), 0.0035, gloss(colour))
        if drink:
            cyl(0.041, 0.002, gloss(drink), at=(0, 0, 0.046))


def plain_label(colour="#c8402f"):
    """A canvas for a bottle, jar or tin: an emblem between two bands."""
    sheet = Canvas(160, 100, "#f8f0da", scale=3)
    for y in 5, 87:
        sheet.rect(0, y, 160, 8, colour)
    sheet.circle(80, 42, 21, colour)
    sheet.path("M 70 52 C 66 36 78 30 91 31 C 92 44 86 56 70 52 Z", "#f8f0da")
    sheet.line([(70, 52), (84, 38)], colour, 1.5)
    sheet.line([(56, 74), (104, 74)], "#4a4038", 4)
    return sheet


def wrap_label(radius, height, middle, canvas):
    """Wraps a canvas round the front without stretching it."""
    sweep = math.degrees(height * canvas.width / canvas.height / radius)
    wrapper(radius, height, canvas, min(sweep, 360), at=(0, 0, middle - height / 2))


@prop
def bottle(colour="#2f7048", shape="wine", height=0.3, cap="#c8402f", label=None):
    """`shape` is "wine", "soda" or "lotion"; `label` is a canvas. Parts: cap."""
    radius, shoulder, throat, neck = {
        "wine": (0.13, 0.6, 0.72, 0.045),
        "soda": (0.14, 0.48, 0.88, 0.052),
        "lotion": (0.2, 0.74, 0.84, 0.085),
    }[shape]
    outline = [(0, 0), (radius, 0), (radius, shoulder), (neck, throat), (neck, 0.97), (0, 0.97)]
    profile = rounded(outline, 0.05, closed=False)
    lathe([(r * height, z * height) for r, z in profile], gloss(colour), 32)
    wrap_label(
        radius * height, shoulder * height * 0.58, shoulder * height / 2, label or plain_label(cap)
    )
    with part("cap", at=(0, 0, height * 0.88)):
        cyl((neck + 0.01) * height, height * 0.12, paint(cap, 0.3))


@prop
def jar(contents="#d9782b", radius=0.045, height=0.12, lid="#c8402f", label=None):
    """Glass, filled with a colour or None. `label` is a canvas, or False. Parts: lid (opens)."""
    outline = [(0, 0), (radius, 0), (radius, height * 0.8), (radius * 0.8, height * 0.86)]
    lathe(rounded(outline + [(radius * 0.8, height * 0.95)], 0.008, closed=False), glass())
    if contents:
        cyl(radius - 0.003, height * 0.7, gloss(contents), r=0.007, at=(0, 0, 0.003))
    if label is not False:
        wrap_label(radius, height * 0.42, height * 0.38, label or plain_label(lid))
    with part("lid", at=(0, 0, height * 0.88), opens=slide(radius * 2.1, 0, -height * 0.88)):
        cyl(radius * 0.88, height * 0.12, paint(lid, 0.3))


@prop
def vase(colour="#3f7fb5", flowers=("#e8332a", "#ffc928", "#ffffff"), seed=0):
    """0.2 high, and 0.42 with its tulips and daisies in the colours `flowers`. Parts: flowers."""
    dice = Random(seed)
    belly = [(0.04, 0), (0.068, 0.06), (0.06, 0.12), (0.034, 0.165), (0.045, 0.2)]
    vessel(smooth(belly), gloss(colour), flutes=14)
    with part("flowers"):
        for i, bloom in enumerate(flowers * 3):
            lean = polar(8 + i * 2.2, i * 137.5, 0)
            with frame(at=(0, 0, 0.15), rot=lean, scale=0.72):
                (daisy if i % 3 == 2 else tulip)((0, 0, 0), bloom, dice, 0.3)
