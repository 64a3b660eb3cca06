"""The patient: a toy hippo with a toothache."""

import math

from kit import *

from . import drawings
from .dentistry import GUM, RECLINE, molar
from .drawings import INK, LILAC, MOLAR, PINK, WHITE

HIDE, PALE = paint(LILAC, 0.55), paint("#cdb8f0", 0.55)
MOUTH = matte("#8c1f4b")
MUZZLE_SWING, JAW_SWING = -5, 42


def _snout_outline(share):
    """The plan of the muzzle, shrunk about its middle."""
    plan = [(0, 0.2), (0.17, 0.15), (0.25, 0), (0.26, -0.11), (0.17, -0.2), (0, -0.22)]
    return [(x * share, y * share - 0.24) for x, y in smooth(mirrored(plan), 4, closed=True)]


def _half_snout(height):
    """A dome with a lip, lined on its flat side. It hangs down if `height` is negative."""
    sign = math.copysign(1, height)
    profile = [(0.86, 0), (0.94, 0.01), *arc(0.999, 12, 88, steps=10)]
    loft([level(_snout_outline(share), z * height) for share, z in profile], PALE)
    slab(_snout_outline(0.85), 0.004, MOUTH, r=0, at=(0, 0, -sign * 0.001), rot=FLAT)


def _eye(side):
    with frame(at=(side * 0.09, -0.15, 0.29)):
        ball((0.06, 0.05, 0.07), gloss(WHITE))
        with part("pupil"):
            ball((0.029, 0.016, 0.034), gloss(INK), at=(-side * 0.008, -0.042, 0.008))
            ball(0.008, glow(WHITE, 1), at=(0.004 - side * 0.008, -0.056, 0.022))
        with part("eyelid", hidden=True):
            ball((0.063, 0.054, 0.073), HIDE)
            smile = [(x, -0.055 + x * x * 7, z - 0.005) for x, z in arc(0.036, 10, 170)]
            tube(smile, 0.007, matte(INK))
        brow = [
            (-side * 0.03, 0.01, 0.105),
            (side * 0.01, 0.005, 0.092),
            (side * 0.055, 0.02, 0.07),
        ]
        tube(smooth(brow), [0.006, 0.011, 0.006], matte("#5b4494"))


def _throat():
    """The back of the open mouth, about the jaws' hinge, and the lips that join them at its sides."""

    def point_at(u, v):
        across, pinch = 2 * u - 1, math.sin(math.pi * v)
        reach = 0.205 + across**2 * (0.065 - 0.025 * pinch)
        y, z = polar(reach, MUZZLE_SWING + v * (JAW_SWING - MUZZLE_SWING))
        return across * (0.232 - 0.014 * v - 0.012 * pinch), -y, -z

    surface(point_at, MOUTH)
    ball((0.075, 0.012, 0.055), matte("#3a0f20"), at=point_at(0.5, 0.55), rot=(20, 0, 0))
    ball((0.018, 0.018, 0.035), GUM, at=point_at(0.5, 0.3))
    for u in 0, 1:
        tube([point_at(u, v) for v in spread(12, -0.06, 1.06)], [0.03, 0.022, 0.03], PALE, sides=16)


def _lower_teeth(count):
    """Gold molars, sunk in a gum that runs round the tongue."""
    tube(level(_snout_outline(0.76)), 0.022, GUM, closed=True)
    ball((0.075, 0.11, 0.03), paint(PINK, 0.3), at=(0, -0.28, 0))
    for x in spread(count, -0.115, 0.115):
        ball((0.068, 0.055, 0.034), GUM, at=(x, -0.365, 0))
        molar(paint(MOLAR.colour, 0.2), at=(x, -0.352, -0.035), rot=(-12, 0, 0), scale=0.15)


def _head(gold_teeth):
    ball((0.245, 0.22, 0.255), HIDE, at=(0, 0, 0.16))
    for side in -1, 1:
        _eye(side)
        ball((0.058, 0.03, 0.065), HIDE, at=(side * 0.205, -0.065, 0.36))
        ball((0.034, 0.016, 0.04), matte(PINK), at=(side * 0.208, -0.085, 0.365))
        ball(0.085 + side * 0.015, paint("#f58ab8"), at=(side * 0.2, -0.12, 0.08))
    with part("muzzle", (0, -0.02, 0.04), opens=swing(x=MUZZLE_SWING)):
        _half_snout(0.17)
        for side in -1, 1:
            ball((0.05, 0.045, 0.04), PALE, at=(side * 0.1, -0.35, 0.12))
            ball((0.026, 0.02, 0.022), matte("#5b4494"), at=(side * 0.103, -0.378, 0.133))
    with part("jaw", (0, -0.02, 0.032), scale=0.95, opens=swing(x=JAW_SWING)):
        _half_snout(-0.12)
        with part("gape", hidden=True):
            _lower_teeth(gold_teeth)
    with part("throat", (0, -0.02, 0.036), hidden=True):
        _throat()


def _limb(path, radius):
    """It ends in a paw with three nails."""
    tube(smooth(path), [radius * 1.15, radius, radius], HIDE, sides=18)
    ball(radius * 1.15, HIDE, at=path[0])
    with frame(at=path[-1]):
        ball(radius * 1.1, HIDE)
        for angle in -32, 0, 32:
            x, y = polar(radius * 0.85, angle - 90)
            ball(radius * 0.28, gloss(WHITE), at=(x, y, radius * 0.45))


@prop
def hippo(gold_teeth):
    """Sits against a backrest that rises from the origin. Part `head`; see `saying_aah`."""
    with frame(rot=(-RECLINE, 0, 0)):
        ball((0.37, 0.29, 0.42), HIDE, at=(0, -0.29, 0.25))
        ball((0.28, 0.2, 0.29), PALE, at=(0, -0.405, 0.17))

        def on_chest(u, v):
            across, up = math.radians((u - 0.5) * 66), math.radians(v * 56 - 14)
            x, y = math.sin(across) * math.cos(up), -math.cos(across) * math.cos(up)
            return x * 0.385, y * 0.33 - 0.29, 0.25 + math.sin(up) * 0.435

        surface(on_chest, printed(drawings.bib()))
    for side in -1, 1:
        _limb(
            [(side * 0.26, -0.06, 0.53), (side * 0.43, -0.17, 0.38), (side * 0.48, -0.4, 0.33)],
            0.08,
        )
        _limb(
            [(side * 0.17, -0.4, 0.13), (side * 0.2, -0.7, 0.11), (side * 0.22, -0.96, 0.02)], 0.115
        )
    with part("head", (0, -0.06, 0.83), rot=(-4, 0, -14), scale=1.1):
        _head(gold_teeth)


def saying_aah(patient):
    """The pose in which the ache is gone, and the mouth wide open."""
    eyes = [each.gone for each in patient.all("pupil")]
    eyes += [each.shown for each in patient.all("eyelid")]
    return (
        eyes,
        patient.head.turned(x=-7),
        patient.muzzle.open,
        patient.jaw.open,
        patient.gape.shown,
        patient.throat.shown,
    )
