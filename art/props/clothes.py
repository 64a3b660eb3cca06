"""Clothes on hangers. Each has its origin on the rail."""

import math

import numpy as np

from kit import *

GOLD = metal("#f0bf55", 0.3)
PEARL = gloss("#fffaf0")


def _drape(sections, material, folds=7, depth=0.12):
    """Cloth round (x, z, half width, half depth) sections, its folds deepening downwards."""
    sections = smooth(sections, 5)
    top, bottom = sections[0][1], sections[-1][1]
    heights = [-each[1] for each in sections]

    def point_at(u, v):
        z = bottom + (top - bottom) * v
        x, _, wide, deep = (np.interp(-z, heights, column) for column in zip(*sections))
        angle = u * math.tau
        swell = 1 + depth * (1 - v) * math.sin(angle * folds + 2.5 * v)
        return x + wide * math.cos(angle), deep * swell * math.sin(angle), z

    surface(point_at, material, (48, 36))


def _hook():
    curl = arc(0.024, 200, -70, (0, -0.006))
    tube([(0, y, z) for y, z in curl + [(0, -0.04), (0, -0.11)]], 0.004, GOLD)


@prop
def shirt(colour, pattern=None, collar=None):
    """0.56 across and 0.86 long."""
    cloth = printed(pattern) if pattern else fabric(colour)
    trim = fabric(collar or colour)
    _hook()
    body = [(0, -0.1, 0.05, 0.012), (0, -0.135, 0.14, 0.02), (0, -0.18, 0.215, 0.024)]
    body += [(0, -0.3, 0.205, 0.026), (0, -0.58, 0.19, 0.024), (0, -0.86, 0.215, 0.02)]
    _drape(body, cloth, 9, 0.45)
    box((0.03, 0.008, 0.69), trim, at=(0, -0.026, -0.86))
    box((0.08, 0.006, 0.09), trim, at=(0.105, -0.024, -0.39))
    cyl(0.058, 0.04, trim, top=0.052, at=(0, 0, -0.122), scale=(1, 0.45, 1))
    for z in spread(6, -0.21, -0.78):
        ball((0.009, 0.004, 0.009), PEARL, at=(0, -0.031, z))
    for side in -1, 1:
        sleeve = [(0.195, -0.165, 0.012, 0.01), (0.215, -0.24, 0.045, 0.022)]
        sleeve += [(0.235, -0.45, 0.05, 0.022), (0.235, -0.64, 0.045, 0.02)]
        with frame(at=(0, -0.012, 0), scale=(side, 1, 1)):
            _drape(sleeve + [(0.23, -0.7, 0.032, 0.016)], cloth, 5, 0.3)
            box((0.07, 0.036, 0.055), trim, r=0.014, at=(0.23, 0, -0.75))
            wing = [(0.002, -0.165), (0.055, -0.085), (0.09, -0.125), (0.06, -0.205)]
            slab(wing, 0.008, trim, at=(0, -0.02, 0))


@prop
def trousers(colour):
    """0.42 across and 1.15 long, on a hanger with clips."""
    cloth, seam = fabric(colour), matte(lighter(colour, 0.4))
    _hook()
    rod((-0.18, 0, -0.11), (0.18, 0, -0.11), 0.006, GOLD)
    _drape([(0, -0.15, 0.165, 0.016), (0, -0.28, 0.195, 0.02), (0, -0.43, 0.2, 0.014)], cloth, 2, 0)
    box((0.34, 0.042, 0.04), fabric(darker(colour, 0.15)), r=0.012, at=(0, 0, -0.175))
    ball((0.011, 0.004, 0.011), GOLD, at=(0, -0.022, -0.155))
    fly = [(0.025, -0.18), (0.025, -0.29), (0, -0.32), (0, -0.18)]
    tube(upright(fly, -0.02), 0.0018, seam)
    for side in -1, 1:
        with frame(scale=(side, 1, 1)):
            leg = [(0.093, -0.3, 0.09, 0.008), (0.102, -0.43, 0.101, 0.02)]
            leg += [(0.112, -0.78, 0.082, 0.02), (0.118, -1.12, 0.09, 0.018)]
            _drape(leg, cloth, 5, 0.4)
            box((0.184, 0.044, 0.04), fabric(lighter(colour, 0.2)), 0.016, at=(0.118, 0, -1.15))
            box((0.024, 0.05, 0.05), GOLD, at=(0.125, 0, -0.152))
            pocket = [(0.09, -0.018, -0.18), (0.115, -0.017, -0.235), (0.18, -0.009, -0.26)]
            tube(smooth(pocket), 0.002, seam)
