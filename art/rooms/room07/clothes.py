"""What the boutique sells."""

import math

import numpy as np
from mathutils import Vector

from kit import *
from props.clothes import PEARL

from . import drawings
from .palette import *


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


# Where the skirt's flank turns away from the front, as a share of its way round.
FLANK = 0.944


def _facing(u):
    return math.degrees(math.atan2(math.sin(u * math.tau) / 0.85, math.cos(u * math.tau)))


@prop
def dress_form():
    """1.7 high. Parts `figure`, which opens by turning a third of the way round, and on it
    `back_of_skirt`, on its right flank, where it shows from the front as a sliver."""
    foot = [(0.2, 0), (0.19, 0.02), (0.06, 0.05), (0.025, 0.1), (0.04, 0.16), (0.018, 0.22)]
    lathe(smooth(foot) + [(0.018, 0.9)], GOLD)
    with part("figure", opens=swing(z=-120)):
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
        for y, z in (0.106, 1.21), (0.12, 1.26), (0.132, 1.31):
            ball(0.01, PEARL, at=(0, y, z))
        dots = drawings.polka_dots(RASPBERRY, CREAM, 34, 13, hem=CREAM)
        surface(_skirt_point, printed(dots, rough=0.55), (180, 20))
        x, y, z = _skirt_point(FLANK, 0.62)
        out = polar(0.014, _facing(FLANK))
        part("back_of_skirt", (x + out[0], y + out[1], z), rot=(-22, 0, _facing(FLANK) + 90))


def tag_string(form, tag):
    """A cord from the sash down the flank to the top of `tag`, which it belongs to, so that the
    two go together."""
    path = [polar(0.128, _facing(FLANK), 1.15)]
    for v in spread(6, 0.95, 0.72):
        x, y, z = _skirt_point(FLANK, v)
        dx, dy = polar(0.005, _facing(FLANK))
        path.append((x + dx, y + dy, z))
    to_tag = tag.world().inverted() @ form.figure.world()
    with tag:
        tube(smooth([tuple(to_tag @ Vector(each)) for each in path], 3), 0.0025, matte(INK))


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
