"""What the boutique sells. Hanging things have their origin on the rail."""

import math

import numpy as np

from kit import *

from . import drawings
from .palette import *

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


def _bow(size, material, **place):
    with frame(scale=size, **place):
        ball((0.16, 0.16, 0.2), material)
        for side in -1, 1:
            loop = rounded([(0, 0), (side, 0.5), (side, -0.4)], 0.25)
            slab(loop, 0.2, material, r=0.07)


def _figure(sections, material, **place):
    """A body over (z, half width, half depth) sections."""
    rings = [[(x * w, y * d, z) for x, y in circle(1)] for z, w, d in smooth(sections, 4)]
    loft(rings, material, **place)


def _skirt_point(u, v):
    """The folds die away at the back, where u is 0.25."""
    drop, angle = 1 - v, u * math.tau
    calm = min(1, (abs((u + 0.25) % 1 - 0.5) * 7) ** 3)
    radius = (0.112 + 0.36 * drop**0.68) * (1 + 0.11 * drop * calm * math.cos(angle * 15))
    return radius * math.cos(angle), radius * math.sin(angle) * 0.85, 1.13 - 0.7 * drop


@prop
def dress_form():
    """1.7 high. Parts `figure`, which opens by turning round, and on it `back_of_skirt`."""
    foot = [(0.2, 0), (0.19, 0.02), (0.06, 0.05), (0.025, 0.1), (0.04, 0.16), (0.018, 0.22)]
    lathe(smooth(foot) + [(0.018, 0.9)], GOLD)
    with part("figure", opens=swing(z=172)):
        bust = [(1.34, 0.16, 0.115), (1.43, 0.175, 0.1), (1.49, 0.195, 0.07), (1.53, 0.12, 0.058)]
        _figure(bust + [(1.56, 0.055, 0.048), (1.64, 0.046, 0.044)], fabric("#f0dcba"))
        finial = [(0.05, 0), (0.048, 0.012), (0.014, 0.025), (0.03, 0.055), (0, 0.085)]
        lathe(smooth(finial), GOLD, at=(0, 0, 1.64))
        satin, sash = paint(RASPBERRY, 0.5), paint(INK, 0.4)
        bodice = [(1.1, 0.11, 0.092), (1.2, 0.125, 0.1), (1.34, 0.172, 0.132), (1.41, 0.18, 0.116)]
        _figure(bodice, satin)
        _figure([(1.39, 0.186, 0.128), (1.405, 0.192, 0.128), (1.425, 0.182, 0.112)], IVORY)
        _figure([(1.11, 0.14, 0.118), (1.14, 0.124, 0.106), (1.18, 0.126, 0.104)], sash)
        _bow(0.085, sash, at=(0, -0.12, 1.145))
        for side in -1, 1:
            strap = [(-0.095, 1.41), (-0.062, 1.48), (0, 1.533), (0.062, 1.48), (0.095, 1.41)]
            tube(smooth([(side * 0.125, y, z) for y, z in strap]), 0.013, satin)
        for angle in around(30):
            x, y = polar(1, angle)
            dip = max(0, -y) ** 2
            ball(0.0095, PEARL, at=(x * 0.075, y * (0.06 + dip * 0.035), 1.553 - dip * 0.085))
        for y, z in (0.106, 1.21), (0.12, 1.26), (0.132, 1.31):
            ball(0.01, PEARL, at=(0, y, z))
        dots = drawings.polka_dots(RASPBERRY, CREAM, 34, 13, hem=CREAM)
        surface(_skirt_point, printed(dots, rough=0.55), (180, 20))
        x, y, z = _skirt_point(0.25, 0.62)
        part("back_of_skirt", (x, y + 0.006, z), rot=(-22, 0, 180))


# Half of each ring of a shoe, from toe to heel, as (x, y, z) in centimetres.
SOLE = [(13.5, 0, 0.4), (11, 2.2, 0.2), (6, 4, 0.2), (1, 3.3, 2.2), (-4, 2.7, 6.6)]
SOLE += [(-8.5, 2.6, 8.8), (-10.8, 0, 9.4)]
VAMP = [(12.5, 0, 2), (10.5, 2.2, 2.2), (6, 4.2, 2.6), (1, 3.9, 4.5), (-4, 3.4, 9)]
VAMP += [(-9.2, 3.2, 11.8), (-12, 0, 12.5)]
TOPLINE = [(6, 0, 4.6), (5.5, 1.4, 4.6), (4, 3, 4.6), (0.5, 3.5, 6.2), (-4, 3.1, 10.8)]
TOPLINE += [(-8.5, 2.6, 14.5), (-10.8, 0, 15.8)]
INSTEP = [(3, 0, 8), (2.5, 1.4, 8), (1, 2.8, 8.5), (-1.5, 3.4, 10), (-5, 3.4, 12.5)]
INSTEP += [(-9, 2.8, 14.5), (-11, 0, 15)]


def _whole(half):
    return smooth(half + [(x, -y, z) for x, y, z in half[-2:0:-1]], 3, closed=True)


def _shaft(radius, z):
    return [(x - 6, y * 0.8, z) for x, y in arc(radius, steps=6)]


@prop
def shoe(colour, boot=False):
    """A court shoe or an ankle `boot`, 0.26 long, toe to the right."""
    upper = paint(colour, 0.25)
    rings = [SOLE, VAMP] + ([INSTEP, _shaft(4.4, 17), _shaft(5, 23)] if boot else [TOPLINE])
    with frame(scale=0.01):
        skin = np.array(smooth([np.ravel(_whole(each)) for each in rings], 4))
        skin = skin.reshape(len(skin), -1, 3)
        loft(skin, upper, caps=False)
        tube(skin[0], 0.3, matte(INK), closed=True, sides=6)
        tube(skin[-1], 0.5 if boot else 0.22, GOLD if boot else upper, closed=True, sides=6)
        insole = [[(x, y, z + 0.3), (x, -y, z + 0.3)] for x, y, z in smooth(SOLE, 3)]
        loft(insole, matte("#ecd0a8"), caps=False)
        heel = [(0.6, 0), (0.7, 4), (1.3, 7.4), (2.4, 9.2)]
        lathe([(r + boot * 0.6, z) for r, z in smooth(heel)], GOLD, 16, at=(-8.4, 0, 0))
        if not boot:
            ball((1.2, 1.8, 0.8), GOLD, at=(7, 0, 4.5))


@prop
def pair(colour, boot=False):
    for x, y in (-0.025, -0.05), (0.025, 0.05):
        shoe(colour, boot, at=(x, y, 0))


@prop
def hat_on_stand(colour, band, height=0.22):
    lathe([(0.07, 0), (0.065, 0.012), (0.01, 0.025), (0.008, height + 0.05)], GOLD)
    with frame(at=(0, 0, height), rot=(18, 8, 0)):
        crown = [(0.21, -0.03), (0.15, 0), (0.1, 0.015), (0.085, 0.09), (0, 0.12)]
        lathe(smooth(crown), fabric(colour))
        cyl(0.103, 0.035, matte(band), top=0.095, at=(0, 0, 0.018))
        _bow(0.05, matte(band), at=(0, -0.106, 0.038))
