"""What can be picked up, opened or read."""

import math

from kit import *
from props.furniture import lidded_box
from props.locks import digit_lock
from props.tools import note

from . import drawings
from .palette import *


@prop
def hand_dryer():
    """0.3 high, blowing to the left."""
    shell = gloss(TANGERINE)
    with frame(at=(0.05, 0, 0.215)):
        ball((0.085, 0.055, 0.085), shell)
        lathe(
            smooth([(0.055, 0), (0.046, 0.1), (0.036, 0.17)]),
            shell,
            at=(0, 0, 0.025),
            rot=(0, -90, 0),
        )
        cyl(0.039, 0.05, chrome(), top=0.033, at=(-0.16, 0, 0.025), rot=(0, -90, 0))
        cyl(0.05, 0.057, chrome(), rot=FORWARD)
        for radius in 0.012, 0.025, 0.038:
            ring(radius, 0.0035, DARK, at=(0, -0.057, 0), rot=FORWARD)
    tube(
        [(0.06, 0, 0.16), (0.07, 0, 0.08), (0.085, 0, 0.01)],
        [0.024, 0.028, 0.022],
        ENAMEL,
        sides=16,
    )
    box((0.014, 0.016, 0.035), DARK, at=(0.04, 0, 0.08))
    flex = [(0.085, 0, 0.02), (0.06, -0.02, 0.006), (-0.04, -0.04, 0.006), (-0.1, 0, 0.006)]
    tube(smooth(flex), 0.006, ENAMEL)


@prop
def dye_tube():
    """0.3 long, cap up. Parts: end, the sealed end below the dashes; leaflet (hidden), within."""
    ink = printed(drawings.tube_print(), rough=0.35)

    def skin(start, end, side):
        def point_at(u, v):
            t, angle = start + v * (end - start), u * math.pi
            thick = 0.001 + 0.036 * t**0.7
            return (
                -math.cos(angle) * (0.058 - 0.02 * t) * side,
                -math.sin(angle) * thick * side,
                t * 0.25,
            )

        cells = [(u, v) for v in spread(13, 0, 1) for u in spread(17, 0, 1)]
        faces = [(i, i + 1, i + 18, i + 17) for i in range(12 * 17) if i % 17 < 16]
        uv = [((1 - math.cos(u * math.pi)) / 2, start + v * (end - start)) for u, v in cells]
        mesh([point_at(*cell) for cell in cells], [faces], ink, uv=uv)

    for side in -1, 1:
        skin(0.15, 1, side)
    cyl(0.038, 0.015, steel(), top=0.018, at=(0, 0, 0.249))
    lathe([(0.024, 0.262), (0.021, 0.3), (0, 0.3)], DARK, flutes=12)
    with part("end"):
        for side in -1, 1:
            skin(0, 0.15, side)
        box((0.118, 0.006, 0.012), steel(), at=(0, 0, -0.006))
    # Slid out askew and lying clear of the mouth, so that it reads as a card of its own.
    with part("leaflet", hidden=True):
        note(
            drawings.stained_leaflet(),
            0.08,
            0.4,
            at=(0.01, 0.002, 0),
            rot=(0, 212, 0),
            scale=(1, 1, 1.3),
        )


@prop
def rinsed_leaflet(lit):
    """The leaflet as held once rinsed. Parts: wet; dry (hidden), with the grid brought out."""
    with part("wet"):
        note(drawings.wet_leaflet(), curl=1.6)
    with part("dry", hidden=True):
        note(drawings.dry_leaflet(lit), curl=0.5)


@prop
def dye_flask(colour):
    """Round-bellied and 0.24 high, with a disc of exactly its colour."""
    cyl(0.04, 0.012, ENAMEL)
    with frame(at=(0, 0.025, 0.072), rot=FORWARD):
        cyl(0.068, 0.05, gloss(WHITE), r=0.014)
        cyl(0.052, 0.051, swatch(colour), r=0)
    cyl(0.017, 0.08, gloss(WHITE), at=(0, 0, 0.125))
    cyl(0.025, 0.036, gloss(TANGERINE), at=(0, 0, 0.19))


@prop
def atomiser(colour=AMBER):
    lathe(
        smooth([(0.03, 0), (0.052, 0.04), (0.04, 0.085), (0.012, 0.11)]), gloss(colour), flutes=10
    )
    cyl(0.014, 0.035, brass(), at=(0, 0, 0.105))
    rod((-0.025, 0, 0.13), (0.04, 0, 0.13), 0.005, brass())
    ball((0.03, 0.021, 0.021), fabric(CHARCOAL), at=(0.062, 0, 0.128))


@prop
def perfume_box():
    case = lidded_box((0.4, 0.24, 0.19), DARK, brass(), WHITE)
    with case.face:
        letters("Parfum", 0.06, matte(AMBER), "script", 0.004)
    with case.inside:
        atomiser(at=(-0.125, 0.055, 0), scale=0.95)
        box((0.35, 0.11, 0.075), fabric("#33363f"), r=0.02, at=(0, -0.05, 0))


@prop
def star_box(code):
    """Parts: lock; solved (hidden), the same lock with its wheels on the code."""
    case = lidded_box((0.24, 0.12, 0.18), paint(LIME, 0.35), chrome(), CHARCOAL)
    with case.face:
        with frame(at=(0.027, 0, 0), scale=0.8):
            digit_lock("000", LOCKS, name="lock")
            digit_lock(code, LOCKS, name="solved", hidden=True)
        decal(0.05, drawings.box_emblem(), at=(-0.085, 0, 0))
    with case.lid:
        decal(0.095, drawings.box_emblem(), at=(0, -0.06, 0.051), rot=FLAT)
    with case.inside:
        box((0.2, 0.09, 0.095), fabric(CHARCOAL), r=0.015)
