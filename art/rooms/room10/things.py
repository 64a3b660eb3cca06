"""The study's own things: the clock with its bell, the globe, the radio, the coat stand, the
carpet over its hatch, the two-door safe and the small things that are taken."""

import math

from kit import *
from props.clothes import _drape
from props.furniture import hinge, safe
from props.locks import ANTIQUE, clock_face, tile_picture
from props.locks.fittings import disc
from props.tools import magnet, wire_coil

from . import prints
from .palette import *


# The clock


@prop
def bell_clock(start):
    """A wall clock in a case 0.56 wide; its dial is its `door` (opens). Parts `face` (the lock's
    objects), `recess`, `bell` (opens: moved aside), `seal_place` (where the mirror hangs)."""
    w, d, h = 0.56, 0.26, 0.78
    tray((w, h, d), WALNUT, 0.03, rot=FORWARD)
    box((w + 0.06, d - 0.01, 0.05), DARK_WALNUT, at=(0, -d / 2 + 0.005, -h / 2 - 0.05))
    slab(
        [
            (x, z)
            for x, z in [
                (-w / 2 - 0.03, 0),
                (w / 2 + 0.03, 0),
                (w / 2 - 0.04, 0.1),
                (0.06, 0.16),
                (-0.06, 0.16),
                (-w / 2 + 0.04, 0.1),
            ]
        ],
        d - 0.01,
        DARK_WALNUT,
        r=0.01,
        at=(0, -d / 2 + 0.005, h / 2),
    )
    ball(0.035, BRASS, at=(0, -d / 2, h / 2 + 0.19))
    with part("recess", at=(0, -0.02, 0)):
        slab(rectangle(w - 0.06, h - 0.06), 0.01, fabric("#2a1c14"))
    # Beside the bell, so that the mirror's rim shows past it.
    with part("seal_place", at=(-0.075, -0.035, 0.08)):
        pass
    # The bell hangs from a block on a rail, which runs on to the right: it slides along.
    rod((-0.04, -0.03, 0.22), (0.22, -0.03, 0.2), 0.006, BRASS)
    for x, z in (-0.04, 0.22), (0.22, 0.2):
        ball(0.011, BRASS, at=(x, -0.03, z))
    with part("bell", at=(0, -0.13, 0.1), opens=slide(x=0.17, z=-0.02)):
        box((0.04, 0.02, 0.024), BRASS, r=0.004, at=(0, 0.1, 0.12))
        rod((0, 0.1, 0.12), (0, 0, 0.12), 0.006, BRASS)
        lathe(
            smooth([(0.001, 0.12), (0.03, 0.115), (0.055, 0.085), (0.07, 0.02), (0.08, 0)]),
            BRASS,
            at=(0, 0, -0.02),
        )
        ball(0.012, BRASS, at=(0.05, -0.07, -0.06))
        rod((0.05, -0.07, -0.06), (0.09, -0.03, -0.2), 0.004, steel())
    with part("door", at=(-0.235, -d - 0.012, 0.02), opens=swing(z=-115)):
        hinge(0.14, BRASS, at=(0, 0, 0))
        with frame(at=(0.235, 0, 0)):
            ring(0.235, 0.014, BRASS, rot=FORWARD)
            clock_face(start, ANTIQUE._replace(face="#f4ead0"), name="face", scale=1.9)
        box((0.02, 0.03, 0.05), BRASS, at=(0.46, -0.01, -0.025))


@prop
def round_mirror():
    """0.16 across, on edge. Parts `glass`."""
    with frame(rot=FORWARD):
        cyl(0.08, 0.012, BRASS, r=0.004)
    with part("glass"):
        disc(0.07, 0.004, metal("#e6edf2", 0.05), at=(0, -0.012, 0))
        decal(0.14, prints.glint(), at=(0, -0.0165, 0))
    decal(0.15, prints.seal_back(), at=(0, 0.0004, 0), rot=(0, 0, 180))
    # Old glue squeezed out past the rim at the back: from the front, a sign of what is behind.
    crust = paint("#a88a48", 0.6)
    for angle in range(0, 360, 24):
        size = 0.004 + 0.003 * abs(math.sin(angle * 7))
        x, z = polar(0.078 + size * 0.4, angle + 9 * math.sin(angle))
        ball((size, size * 0.8, size * 0.7), crust, at=(x, 0.003, z))


# The cabinet's top


@prop
def globe():
    """A desk globe 0.5 high. Parts `sphere` (turns), on it `cap` (opens) and `inside`."""
    cyl(0.12, 0.025, DARK_WALNUT, top=0.1)
    lathe(smooth([(0.03, 0.02), (0.018, 0.1), (0.026, 0.16), (0.012, 0.22)]), BRASS)
    r = 0.17
    with frame(at=(0, 0, 0.4)):
        ring(r + 0.012, 0.006, BRASS, rot=SIDEWAYS)
        rod((0, 0, -r - 0.02), (0, 0, r + 0.02), 0.004, BRASS)
        # The latch of its cap stands on the right edge, a brass nub on the outline, until the
        # globe is turned to face it.
        with part("sphere"), frame(rot=90):
            chart = printed(prints.globe_map(), rough=0.5)

            def lower(u, v):
                x, z = polar(r, -90 + 90 * v)
                return (*polar(x, 360 * u), z)

            surface(lower, chart, (36, 12))
            slab(circle(r - 0.004), 0.008, matte("#3a2414"), at=(0, 0, 0), rot=FLAT)
            with part("inside", at=(0, 0, 0.004)):
                pass
            # The cap's hinge: a barrel on the seam, a leaf below it on the globe and one on the cap.
            cyl(0.007, 0.06, BRASS, at=(0, r + 0.002, 0), rot=SIDEWAYS)
            box((0.05, 0.003, 0.03), BRASS, at=(0, r + 0.001, -0.017))
            with part("cap", at=(0, r, 0), opens=swing(x=-95)):
                box((0.05, 0.003, 0.03), BRASS, at=(0, 0.001, 0.017))

                def upper(u, v):
                    x, z = polar(r, 90 * v)
                    return (*polar(x, 360 * u), z)

                with frame(at=(0, -r, 0)):
                    surface(upper, chart, (36, 12))
                ring(r, 0.004, BRASS, at=(0, -r, 0))
                # A hasp hung from the cap over a staple below the seam, undone to open the cap.
                with part("hasp", at=(0, -2 * r - 0.006, 0.014), opens=swing(x=-120)):
                    box((0.034, 0.006, 0.052), BRASS, r=0.003, at=(0, 0, -0.026))
                    ball(0.008, BRASS, at=(0, -0.005, -0.04))
            # The seam under the cap's brass edge, a dark line all round.
            ring(r - 0.0004, 0.0022, matte("#1a1008"), at=(0, 0, -0.009))
            ring(0.009, 0.0028, BRASS, at=(0, -r - 0.004, -0.034), rot=FORWARD)


@prop
def tombstone_radio(start):
    """A wooden radio 0.46 wide and 0.48 high. Its front over the speaker is the maze, which opens
    as a door. Parts `front` (opens; on it the lock's objects), `inside`."""
    w, d, h = 0.46, 0.26, 0.48
    with frame(at=(0, d / 2, 0)):
        shell_ = [(-w / 2, 0), (w / 2, 0), (w / 2, h - w / 2)]
        shell_ += [(x, z + h - w / 2) for x, z in [polar(w / 2, a) for a in range(0, 181, 10)]]
        slab(shell_, d, MAHOGANY, [rectangle(0.32, 0.32, (0, 0.235))], r=0.012, at=(0, -d / 2, 0))
    with part("inside", at=(0, -0.02, 0.1)):
        box((0.31, 0.2, 0.012), paint("#2a1f18"), at=(0, 0.1, -0.012))
        box((0.31, 0.012, 0.32), paint("#2a1f18"), at=(0, 0.2, -0.01))
    # The tuner and the knobs under the maze.
    with frame(at=(0, -0.002, 0.05)):
        slab(rectangle(0.2, 0.05, r=0.01), 0.006, BRASS, at=(0, 0, 0))
        decal(0.18, _tuner(), at=(0, -0.004, 0))
        for x in -0.17, 0.17:
            with frame(at=(x, 0, 0), rot=FORWARD):
                lathe([(0.022, 0), (0.02, 0.02), (0, 0.022)], paint("#2a1f18", 0.3), flutes=12)
    with part("front", at=(-0.16, -0.006, 0.235), opens=swing(z=-105)):
        with frame(at=(0.16, 0, 0)):
            tile_picture(
                prints.maze(), start, style=ANTIQUE, called="maze{}", name="tiles", scale=1.33
            )


def _tuner():
    tuner = Canvas(100, 25, "#f3ddb0")
    for i in range(19):
        tuner.line([(6 + i * 4.9, 20), (6 + i * 4.9, 14 if i % 3 else 8)], "#5a3a22", 0.9)
    tuner.line([(64, 3), (64, 23)], "#c8372a", 1.6)
    return tuner


# The coat stand


@prop
def fedora(colour="#6b5a4c"):
    felt = fabric(colour)
    lathe(
        smooth([(0.001, 0), (0.17, 0), (0.18, 0.008), (0.165, 0.015), (0.1, 0.012)], 2),
        felt,
        scale=(1, 0.85, 1),
    )
    lathe(
        smooth([(0.1, 0.01), (0.098, 0.06), (0.085, 0.11), (0.04, 0.125), (0.001, 0.115)], 3),
        felt,
        scale=(1, 0.85, 1),
    )
    # A black band, so that nothing red about the hat is taken for the handle's grip under it.
    lathe([(0.101, 0.012), (0.1, 0.038), (0.001, 0.038)], fabric("#1d1a18"), scale=(1, 0.86, 1))


@prop
def coat_stand():
    """1.85 high. Parts `hook1` to `hook4` (origins where things hang), `top`."""
    lathe(
        smooth(
            [(0.02, 0), (0.03, 0.05), (0.022, 0.3), (0.018, 1.6), (0.025, 1.8), (0.001, 1.86)], 3
        ),
        DARK_WALNUT,
    )
    for angle in around(3, 30):
        tube(
            smooth([(0, 0, 0.25), polar(0.22, angle, 0.08), polar(0.3, angle, 0.0)], 4),
            0.018,
            DARK_WALNUT,
        )
    for i, angle in enumerate(around(4, 45), 1):
        with frame(rot=angle):
            curl = smooth([(0, 0, 1.66), (0, -0.12, 1.7), (0, -0.16, 1.78), (0, -0.13, 1.8)], 4)
            tube(curl, 0.009, BRASS)
            ball(0.014, BRASS, at=curl[-1])
            part(f"hook{i}", at=(0, -0.12, 1.69))
    part("top", at=(0, 0, 1.86))


@prop
def trench_coat(colour="#a08458"):
    """About 1.1 long, hung from its origin. Parts `pocket` (the middle of the right pocket)."""
    cloth = fabric(colour)
    body = [(0, -0.05, 0.05, 0.03), (0, -0.14, 0.19, 0.09), (0, -0.25, 0.22, 0.11)]
    body += [(0, -0.6, 0.22, 0.11), (0, -1.1, 0.27, 0.12)]
    _drape(body, cloth, 7, 0.25)
    belt = [(0, -0.62, 0.225, 0.115), (0, -0.68, 0.225, 0.115)]
    _drape(belt, fabric(darker(colour, 0.15)), 3, 0.02)
    for side in -1, 1:
        sleeve = [
            (side * 0.2, -0.17, 0.04, 0.04),
            (side * 0.23, -0.5, 0.06, 0.06),
            (side * 0.24, -0.85, 0.06, 0.055),
        ]
        _drape(sleeve, cloth, 4, 0.2)
        lapel = [(side * 0.02, -0.12), (side * 0.14, -0.16), (side * 0.05, -0.42)]
        slab(lapel, 0.01, fabric(darker(colour, 0.08)), at=(0, -0.115, 0))
    with part("pocket", at=(0.12, -0.13, -0.82)):
        slab(rectangle(0.13, 0.035, r=0.005), 0.012, fabric(darker(colour, 0.12)), at=(0, 0, 0.03))
    for z in -0.3, -0.45:
        for x in -0.07, 0.07:
            cyl(0.012, 0.006, paint("#2a1f18"), at=(x, -0.118, z), rot=FORWARD)


# The carpet and the hatch under it


@prop
def carpet(size=(2.6, 1.7), fold=0.8):
    """A rug whose right end folds back over itself. Parts `flap` (opens), `rest`."""
    w, d = size
    pattern = prints_rug(w, d)
    rest = w - fold
    with part("rest"):
        box((rest, d, 0.01), fabric("#4a1a18"), at=(-fold / 2, 0, 0))
        _printed_floor(pattern, (0, 0, rest / w, 1), rest, d, at=(-fold / 2, 0, 0.0102))
    with part("flap", at=(w / 2 - fold, 0, 0.011), opens=swing(y=-176)):
        box((fold, d, 0.01), fabric("#4a1a18"), at=(fold / 2, 0, -0.011))
        _printed_floor(pattern, (rest / w, 0, 1, 1), fold, d, at=(fold / 2, 0, 0.0002))
        box((fold - 0.01, d - 0.01, 0.001), fabric("#a89070"), at=(fold / 2, 0, -0.0122))


@prop
def rug_bulge(field, size=(0.46, 0.32), height=0.14):
    """The carpet raised into a tent by the handle under it: flat on top over the grip, falling
    away to the carpet all round, in the plain colour of the field, since stars would stretch."""
    w, d = size

    def rise(t):
        t = abs(t)
        return 1 if t < 0.4 else 0.5 * (1 + math.cos(math.pi * min(1, (t - 0.4) / 0.6)))

    def point_at(u, v):
        x, y = (u - 0.5) * w, (v - 0.5) * d
        return x, y, height * rise(2 * x / w) * rise(2 * y / d)

    surface(point_at, printed(Canvas(w * 100, d * 100, field)), (24, 18))


def prints_rug(w, d):
    from props.interior import _rug_pattern

    return _rug_pattern(w * 100, d * 100, OXBLOOD, NAVY, "#d8b978")


def _printed_floor(canvas, crop, w, d, at):
    left, top, right, bottom = crop
    uv = [(left, 1 - bottom), (right, 1 - bottom), (right, 1 - top), (left, 1 - top)]
    corners = [(-w / 2, d / 2, 0), (w / 2, d / 2, 0), (w / 2, -d / 2, 0), (-w / 2, -d / 2, 0)]
    corners = [(x, y, z) for x, y, z in corners]
    mesh(corners, [[range(4)]], printed(canvas), uv=[(u, 1 - v) for u, v in uv], at=at)


@prop
def hatch(clue):
    """A trap in the floor 0.5 square, with a square socket for a handle in a round iron plate.
    Parts `lid` (opens), `socket`, `pit` (in which the clue card lies)."""
    s = 0.5
    with part("pit", at=(0, 0, -0.3)):
        tray((s, s, 0.3), DARK_WALNUT, 0.02)
        with part("card", at=(0, 0, 0.022), rot=FLAT):
            decal(0.34, clue)
    with part("lid", at=(0, s / 2, 0), opens=swing(x=-100)):
        with frame(at=(0, -s / 2, 0)):
            for x in spread(4, -s * 3 / 8, s * 3 / 8):
                box((s / 4 - 0.004, s - 0.006, 0.025), WALNUT, at=(x, 0, -0.025))
            with part("socket", at=(0, -s / 2 + 0.09, 0)):
                cyl(0.06, 0.006, iron(), r=0.002)
                ring(0.06, 0.003, BRASS, at=(0, 0, 0.004))
                for angle in 45, 135, 225, 315:
                    ball((0.006, 0.006, 0.003), BRASS, at=polar(0.045, angle, 0.006))
                box((0.028, 0.028, 0.002), matte("#050403"), at=(0, 0, 0.006))


@prop
def t_handle():
    """A steel T-handle for the hatch with a red grip, 0.16 long, square shank down."""
    box((0.022, 0.022, 0.06), steel(), at=(0, 0, 0))
    rod((0, 0, 0.06), (0, 0, 0.11), 0.008, steel())
    rod((-0.07, 0, 0.115), (0.07, 0, 0.115), 0.012, gloss("#b3261b"))  # red, not the stand's wood
    for x in -0.075, 0.075:
        ball(0.014, BRASS, at=(x, 0, 0.115))


# The safe


@prop
def two_door_safe():
    """Two safes, one on the other: the upper door's lock is a dial, the lower's a key. Parts
    `upper` and `lower`, each with `door` (opens), `shelf1`, and the dial's `dial`."""
    with part("lower"):
        safe((0.64, 0.55, 0.62), "#2e3b35", lock="key")
    with part("upper", at=(0, 0, 0.62)):
        safe((0.64, 0.55, 0.62), "#2e3b35", lock=None)


# Small things


@prop
def cigar(time=None):
    """0.15 long, along x, its foot at -x, with its band, whose clock shows `time`. Parts `band`."""
    leaf = mottle("#6b3f1e", "#4a2a12", 40, rough=0.8)
    with frame(rot=SIDEWAYS, at=(-0.075, 0, 0.011)):
        lathe(
            smooth(
                [
                    (0.001, 0),
                    (0.009, 0.004),
                    (0.0105, 0.02),
                    (0.0105, 0.13),
                    (0.008, 0.145),
                    (0.001, 0.15),
                ],
                3,
            ),
            leaf,
        )
        with part("band", at=(0, 0, 0.108)):
            wrapper(0.011, 0.014, prints.band(time), rough=0.4)


@prop
def ashtray():
    lathe(
        smooth(
            [(0.001, 0), (0.07, 0), (0.075, 0.025), (0.06, 0.028), (0.05, 0.012), (0.001, 0.012)], 2
        ),
        glass("#d7c9a8", 0.7),
    )


@prop
def glue_tube():
    """0.12 long, lying along x: white, so that it stands apart from gilt and brass."""
    with frame(rot=SIDEWAYS, at=(-0.06, 0, 0.016)):
        lathe(
            [(0.002, 0), (0.015, 0.003), (0.016, 0.09), (0.006, 0.1), (0.006, 0.11)],
            paint(TUBE_WHITE, 0.4),
        )
        wrapper(0.0163, 0.05, prints.glue_label(), at=(0, 0, 0.025))
        cyl(0.009, 0.025, paint("#c8372a", 0.4), at=(0, 0, 0.1))


@prop
def revolver():
    """0.24 long, standing in profile with its muzzle to the right."""
    # Blued steel light enough to catch the lamp, so that barrel and cylinder read from afar.
    gun, grip = metal("#6f7884", 0.3), wood("#8a4a20", 0.35)
    body = [
        (-0.035, 0.085),
        (0.035, 0.085),
        (0.042, 0.079),
        (0.165, 0.079),
        (0.165, 0.06),
        (0.04, 0.06),
        (0.032, 0.036),
        (-0.012, 0.036),
        (-0.022, 0.03),
        (-0.048, -0.048),
        (-0.08, -0.043),
        (-0.062, 0.046),
        (-0.05, 0.072),
    ]
    slab(body, 0.018, gun, r=0.003)
    slab([(-0.026, 0.028), (-0.047, -0.04), (-0.074, -0.036), (-0.058, 0.04)], 0.024, grip, r=0.004)
    cyl(0.023, 0.05, gun, sides=12, at=(-0.008, 0, 0.061), rot=SIDEWAYS)
    for z in 0.052, 0.07:
        rod((-0.006, -0.0235, z), (0.04, -0.0235, z), 0.0022, steel())
    tube(upright(arc(0.016, 180, 360, (0.008, 0.036))), 0.0026, gun)
    slab([(0.004, 0.036), (0.01, 0.036), (0.006, 0.02)], 0.006, gun)
    slab([(-0.04, 0.08), (-0.034, 0.1), (-0.026, 0.098), (-0.026, 0.08)], 0.01, gun)
    box((0.008, 0.006, 0.01), gun, at=(0.158, 0, 0.079))


@prop
def magnet_on_wire(hand=None):
    """The magnet tied to the copper wire: it hangs, poles down, from the hank above it, or, held,
    from a line that runs away to `hand`, a point in the magnet's own frame."""
    magnet()
    copper = metal("#e8874a", 0.35)
    ring(0.014, 0.003, copper, at=(0, 0, 0.1), rot=SIDEWAYS)
    if hand:
        x, y, z = hand
        line = [(0, 0, 0.11), (x * 0.15, y * 0.15, 0.11 + z * 0.1), (x * 0.5, y * 0.5, z * 0.45)]
        line.append((x, y, z))
        tube(smooth(line, 8), 0.0025, copper)
        return
    tube(
        smooth([(0, 0, 0.11), (0.006, 0.0, 0.17), (-0.008, 0, 0.24), (0.0, 0, 0.3)], 6),
        0.0025,
        copper,
    )
    wire_coil(at=(0, 0, 0.29), scale=0.8)


# Clutter


@prop
def umbrella_stand():
    """A brass pot 0.5 high with a wet black umbrella in it."""
    lathe(smooth([(0.001, 0), (0.11, 0), (0.12, 0.05), (0.1, 0.48), (0.11, 0.5)], 3), BRASS)
    with frame(at=(0.02, 0, 0.05), rot=(0, 8, 0)):
        lathe(
            smooth([(0.001, 0.1), (0.06, 0.35), (0.05, 0.7), (0.012, 0.86)], 3),
            gloss("#16171c"),
            flutes=8,
            depth=0.2,
        )
        rod((0, 0, 0.85), (0, 0, 0.97), 0.006, steel())
        tube(
            smooth([(0, 0, 0.97), (0, 0, 1.03), (0.04, 0, 1.06), (0.07, 0, 1.02)], 4),
            0.011,
            wood("#5a2a12", 0.4),
        )
    slab(circle(0.16, steps=24), 0.004, water("#4a5a7a", 0.5), at=(0.05, -0.05, 0.002), rot=FLAT)


@prop
def decanter():
    lathe(
        smooth([(0.001, 0), (0.06, 0), (0.07, 0.08), (0.05, 0.16), (0.018, 0.2), (0.018, 0.24)], 3),
        glass("#e8b36a", 0.75),
    )
    lathe(
        smooth([(0.001, 0.005), (0.058, 0.005), (0.064, 0.07), (0.001, 0.07)], 2),
        paint("#9a4a12", 0.2),
    )
    ball(0.028, glass("#f3e3c4", 0.8), at=(0, 0, 0.262))


@prop
def tumbler():
    lathe(
        [(0.001, 0), (0.035, 0), (0.038, 0.085), (0.034, 0.085), (0.031, 0.006), (0.001, 0.006)],
        glass("#eef2f5", 0.85),
    )
    cyl(0.03, 0.025, paint("#b0601a", 0.2), at=(0, 0, 0.006))


@prop
def sconce():
    """A brass wall lamp with a glowing shade, its back plate at y = 0."""
    box((0.07, 0.02, 0.14), BRASS, at=(0, -0.01, -0.07))
    rod((0, -0.02, 0), (0, -0.12, 0.05), 0.008, BRASS)
    lathe(
        smooth([(0.03, 0), (0.06, 0.1), (0.04, 0.12)], 2), glow(LAMPLIGHT, 2.5), at=(0, -0.12, 0.04)
    )
    lamp((0, -0.14, 0.12), LAMPLIGHT, 14, 0.03)
