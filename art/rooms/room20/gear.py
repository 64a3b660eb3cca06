"""The band's gear and the stage it stands on."""

import math
from random import Random

from kit import *
from props.furniture import hinge, lidded_box
from props.keys import keyhole
from props.locks import STEEL, digit_lock, sliders

from . import drawings
from .palette import *

STAGE = (7.4, 3.4, 0.8)  # width, depth and height; its back is against the wall
HATCH = (2.1, -2.0, 0.9)  # the middle of the floor hatch, and its side
SKIRT_DOOR = (0.5, 0.08, 0.9, 0.58)  # the access door in the stage's front: middle, sill, size


def _deck(size, holes, material):
    """A floor of boards at z = 0, in front of y = 0, cut square round each (x, y, side)."""
    w, d = size
    xs = sorted({-w / 2, w / 2, *[x + s * side / 2 for x, _, side in holes for s in (-1, 1)]})
    ys = sorted({0, -d, *[y + s * side / 2 for _, y, side in holes for s in (-1, 1)]})
    for left, right in zip(xs, xs[1:]):
        for near, far in zip(ys, ys[1:]):
            x, y = (left + right) / 2, (near + far) / 2
            if any(abs(x - hx) < side / 2 and abs(y - hy) < side / 2 for hx, hy, side in holes):
                continue
            box((right - left, far - near, 0.05), material, 0.004, at=(x, y, -0.05))


@prop
def stage():
    """The platform. Parts `top` (its floor), `well` (the pit below the hatch), `hatch`, `skirt`,
    `access` (the door into the space below it), `under` (that space's floor)."""
    w, d, h = STAGE
    hx, hy, side = HATCH
    with part("top", at=(0, 0, h)):
        _deck((w, d), [HATCH], BOARDS)
        # The seams between the boards, broken where the hatch's hole is, so that none crosses it.
        for x in spread(24, -w / 2 + 0.15, w / 2 - 0.15):
            runs = [(-0.01, -d + 0.01)]
            if abs(x - hx) < side / 2 + 0.02:
                runs = [(-0.01, hy + side / 2 + 0.02), (hy - side / 2 - 0.02, -d + 0.01)]
            for near, far in runs:
                seam = (0.006, near - far, 0.002)
                box(seam, matte("#120d0b"), 0, at=(x, (near + far) / 2, -0.001))
        # Gaffer tape marks where the band stand.
        for x, y in (-0.6, -2.7), (0.3, -1.2), (-2.6, -1.8):
            for turn in 45, -45:
                box((0.22, 0.04, 0.002), matte("#f3f0e6"), 0, at=(x, y, 0.0), rot=turn)
        box((w + 0.04, 0.06, 0.06), STAGE_BLACK, 0.01, at=(0, -d - 0.02, -0.06))
    dx, sill, dw, dh = SKIRT_DOOR
    with part("skirt"):
        cloth = paint("#0d0c10", 0.9)
        for left, right in (-w / 2, dx - dw / 2), (dx + dw / 2, w / 2):
            box((right - left, 0.04, h - 0.06), cloth, at=((left + right) / 2, -d, 0))
        box((dw, 0.04, h - 0.06 - sill - dh), cloth, at=(dx, -d, sill + dh))
        box((dw, 0.04, sill), cloth, at=(dx, -d, 0))
        for x in -w / 2, w / 2:
            box((0.04, d, h - 0.06), cloth, at=(x, -d / 2, 0))
        # The doorway's frame.
        for x in dx - dw / 2 - 0.02, dx + dw / 2 + 0.02:
            box((0.04, 0.06, dh + 0.04), ALUMINIUM, at=(x, -d - 0.01, sill - 0.02))
        for z in sill - 0.02, sill + dh:
            box((dw + 0.08, 0.06, 0.02), ALUMINIUM, at=(dx, -d - 0.01, z))
    with part("access", at=(dx - dw / 2, -d - 0.045, sill), opens=swing(z=96)):
        box((dw - 0.01, 0.03, dh - 0.01), paint("#2c2a31", 0.6), 0.01, at=(dw / 2, 0, 0.005))
        for z in 0.1, dh - 0.1:
            hinge(0.08, steel(), at=(0.005, -0.016, z))
        ring(0.035, 0.006, steel(), at=(dw - 0.08, -0.03, dh / 2), rot=FORWARD)
        decal(0.42, _stencil("UNDER STAGE"), at=(dw / 2, -0.016, dh * 0.7))
        # Long louvres, which read as a vent and not as blanks to fill in.
        for z in spread(4, dh * 0.18, dh * 0.36):
            box((dw - 0.24, 0.004, 0.012), matte("#0a0a0c"), 0, at=(dw / 2, -0.016, z))
    # The space below: a concrete floor, and crates and cables in the dark.
    with part("under"):
        box((w - 0.1, d - 0.1, 0.02), mottle("#4b4a4a", "#3a3939", 4), 0, at=(0, -d / 2, 0))
    with part("well", at=(hx, hy, h)):
        tray((side, side, 0.62), paint("#2b2a30", 0.8), 0.03, at=(0, 0, -0.62))
        for s in -1, 1:
            box((side + 0.04, 0.04, 0.02), ALUMINIUM, at=(0, s * side / 2, -0.02))
            box((0.04, side + 0.04, 0.02), ALUMINIUM, at=(s * side / 2, 0, -0.02))
    with part("hatch", at=(hx, hy + side / 2, h), opens=swing(x=-100)):
        with frame(at=(0, -side / 2, 0)):
            for x in spread(6, -side / 2 + 0.075, side / 2 - 0.075):
                box(
                    (0.148, side - 0.01, 0.045),
                    wood("#6a4630", 0.4, 0.1, 0.3),
                    0.004,
                    at=(x, 0, -0.046),
                )
            decal(side - 0.01, _hazard_frame(), at=(0, 0, 0.0), rot=FLAT)
            for y in -side / 2 + 0.08, side / 2 - 0.08:
                box((side - 0.02, 0.08, 0.02), wood("#2a1d17"), at=(0, y, -0.066))
            ring(0.04, 0.007, brass(), at=(0, -side / 2 + 0.09, 0.004))
            box((0.05, 0.03, 0.012), brass(), at=(0, -side / 2 + 0.05, -0.002))
        rod((-side / 2 + 0.05, 0.0, 0.006), (side / 2 - 0.05, 0.0, 0.006), 0.008, steel())
    # Pins that stand proud of the hatch's edges: they must be knocked down before it lifts.
    with part("pins"):
        for x, y in [
            (hx + s * (side / 2 - 0.03), hy + t * (side / 2 - 0.1))
            for s in (-1, 1)
            for t in (-1, 1)
        ]:
            with frame(at=(x, y, h)):
                cyl(0.016, 0.028, steel(), at=(0, 0, 0), r=0.004)
                cyl(0.024, 0.008, steel(), at=(0, 0, 0.028), r=0.003)


def _hazard_frame():
    """Yellow and black tape round the hatch's edge."""
    c = Canvas(100, 100, "#1a1a1a")
    for i in range(-100, 200, 8):
        c.polygon([(i, 0), (i + 4, 0), (i + 104, 100), (i + 100, 100)], "#f2c21a")
    c.erase(6, 6, 88, 88)
    return c


def _stencil(words):
    c = Canvas(len(words) * 11 + 12, 30)
    c.text(words, c.width / 2, 15, 14, "#e8c53a", "block")
    return c


@prop
def riser(size=(2.6, 1.6, 0.25)):
    box(size, STAGE_BLACK, 0.02)
    box((size[0], size[1], 0.03), BOARDS, 0.004, at=(0, 0, size[2]))


def crank_socket(size):
    """A chrome boss round the origin whose face, toward -y, is the crank's red with a square
    hole and a white turning arrow: wherever the crank fits, it shows the same."""
    face = -size * 0.45
    box((size, size * 0.9, size * 1.1), chrome(), size * 0.13, at=(0, 0, -size * 0.55))
    box((size * 0.84, 0.006, size * 0.84), gloss("#d8262a"), 0.005, at=(0, face, -size * 0.42))
    decal(size * 0.8, _turning_arrow(), at=(0, face - 0.0035, 0))
    box(
        (size * 0.3, 0.008, size * 0.3), matte("#050505"), 0.001, at=(0, face - 0.002, -size * 0.15)
    )


def _turning_arrow():
    c = Canvas(100, 100)
    c.arc(50, 50, 36, 30, 300, "#ffffff", 9)
    c.polygon([(27, 17), (29, 37), (10, 27)], "#ffffff")
    return c


@prop
def crank():
    """The microphone stand's clamp handle, which also fits the bass drum: a bent steel crank with
    a red knob, 0.16 long."""
    rod((0, 0, 0), (0, 0, 0.05), 0.008, chrome())
    box((0.018, 0.018, 0.02), chrome(), 0.002, at=(0, 0, -0.02))
    rod((0, 0, 0.05), (0.12, 0, 0.05), 0.008, chrome())
    ball(0.0095, chrome(), at=(0, 0, 0.05))
    ball(0.0095, chrome(), at=(0.12, 0, 0.05))
    cyl(0.017, 0.06, gloss("#d8262a"), r=0.008, at=(0.12, 0, 0.052))


@prop
def mic_stand(height=1.55):
    """A round-based stand with a boom. Parts `clamp` (the knuckle, whose socket faces +x, where
    the crank sits), `mic`."""
    cyl(0.15, 0.025, iron(), r=0.01)
    cyl(0.05, 0.03, RUBBER, at=(0, 0, 0.02))
    rod((0, 0, 0.04), (0, 0, 0.95), 0.013, iron())
    cyl(0.02, 0.06, RUBBER, at=(0, 0, 0.92))
    rod((0, 0, 0.95), (0, 0, height - 0.2), 0.009, chrome())
    with part("clamp", at=(0, 0, height - 0.2)):
        with frame(rot=(0, 0, 90)):
            crank_socket(0.065)
    boom = [(0, 0, height - 0.2), (0, -0.38, height)]
    rod(*boom, 0.008, chrome())
    rod((0, 0, height - 0.2), (0, 0.2, height - 0.3), 0.008, chrome())
    ball(0.03, iron(), at=(0, 0.2, height - 0.3))
    with part("mic", at=(0, -0.4, height), rot=(-60, 0, 0)):
        cyl(0.022, 0.16, matte("#1a1a1e"), top=0.028, at=(0, 0, -0.08))
        cyl(0.036, 0.025, chrome(), at=(0, 0, 0.075))
        ball(0.042, metal("#c9ced4", 0.45), at=(0, 0, 0.12))
        cyl(0.024, 0.02, iron(), at=(0, 0, -0.095))
    tube(
        [
            (0, -0.38, height - 0.03),
            (0.02, -0.2, height - 0.15),
            (0.015, 0, 0.8),
            (0.08, 0.05, 0.1),
            (0.3, 0.2, 0.005),
            (0.7, 0.4, 0.005),
        ],
        0.007,
        RUBBER,
    )


def _lugs(radius, length, count, material):
    for angle in around(count):
        x, z = polar(radius + 0.008, angle)
        box((0.02, length * 0.4, 0.02), material, 0.005, at=(x, 0, z - 0.01), rot=(0, -angle, 0))


@prop
def bass_drum(name, radius=0.3, depth=0.42):
    """Lying on its side, its front head facing -y. Parts `front` (swings open to the left),
    `socket` (on its right side, where a crank fits), `inside`."""
    shell = gloss("#b0142a")
    with frame(at=(0, 0, radius + 0.02)):
        lathe([(radius, -depth / 2), (radius, depth / 2)], shell, at=(0, 0, 0), rot=(90, 0, 0))
        lathe(
            [(radius - 0.004, -depth / 2), (radius - 0.004, depth / 2)],
            matte("#2a1a1e"),
            at=(0, 0, 0),
            rot=(-90, 0, 0),
        )
        ring(radius + 0.004, 0.01, chrome(), at=(0, depth / 2, 0), rot=FORWARD)
        cyl(radius, 0.004, matte("#d9cfb8"), at=(0, depth / 2 - 0.004, 0), rot=FORWARD)
        for angle in around(8):
            x, z = polar(radius + 0.012, angle)
            box((0.022, depth * 0.5, 0.022), chrome(), 0.006, at=(x, 0, z - 0.011))
        # A damping pillow, narrow enough to lie wholly inside the shell's curve.
        with part("inside", at=(0, 0, -radius + 0.03)):
            box((0.2, 0.24, 0.05), fabric("#d9d2c0"), 0.025, at=(0, 0.06, 0))
        # The same socket as the one that holds the crank on the microphone stand.
        with part("socket", at=(radius + 0.065, -depth / 2 + 0.08, 0.02)):
            crank_socket(0.13)
        with part("front", at=(-radius, -depth / 2, 0), opens=swing(z=95)):
            with frame(at=(radius, 0, 0)):
                cyl(radius + 0.012, 0.016, chrome(), at=(0, 0, 0), rot=FORWARD, sides=56)
                decal(radius * 2 - 0.02, drawings.drum_head(name), at=(0, -0.017, 0))
            hinge(0.08, chrome(), at=(0, -0.01, 0))
    for s in -1, 1:
        rod(
            (s * radius * 0.8, -depth / 2 + 0.05, 0.12),
            (s * (radius + 0.12), -depth / 2 - 0.05, 0),
            0.008,
            chrome(),
        )
    box((0.08, 0.2, 0.03), iron(), at=(0, -depth / 2 - 0.16, 0))


@prop
def drum(radius, depth, stand=0.6, colour="#b0142a", mount=0):
    """A tom or a snare on a stand, head up; with a `mount` it sits on a post that high instead,
    such as the one on top of the bass drum."""
    rod((0, 0, mount), (0, 0, stand - depth), 0.01, chrome())
    for angle in around(3) if not mount else ():
        x, y = polar(0.22, angle)
        rod((0, 0, 0.22), (x, y, 0), 0.007, chrome())
    with frame(at=(0, 0, stand - depth)):
        cyl(radius, depth, gloss(colour), r=0.004)
        cyl(radius - 0.004, 0.004, matte("#f4efe2"), at=(0, 0, depth))
        ring(radius + 0.003, 0.006, chrome(), at=(0, 0, depth))
        ring(radius + 0.003, 0.006, chrome(), at=(0, 0, 0.002))
        for angle in around(6):
            x, y = polar(radius + 0.006, angle)
            box((0.014, 0.014, depth * 0.5), chrome(), 0.004, at=(x, y, depth * 0.25))


@prop
def cymbal(radius=0.22, height=1.2, tilt=12):
    rod((0, 0, 0), (0, 0, height), 0.009, chrome())
    for angle in around(3):
        x, y = polar(0.25, angle)
        rod((0, 0, 0.3), (x, y, 0), 0.007, chrome())
    with frame(at=(0, 0, height), rot=(tilt, 0, 0)):
        lathe([(0.002, 0.02), (0.04, 0.016), (radius, 0)], metal("#d9a844", 0.22))
        cyl(0.01, 0.03, RUBBER, at=(0, 0, 0.01))


@prop
def drum_kit(name):
    """Parts `kick` (the bass drum), seen from -y."""
    bass_drum(name, name="kick")
    drum(0.15, 0.14, 0.62, at=(-0.45, -0.15, 0))
    with frame(at=(0, 0.02, 0.62)):
        box((0.08, 0.06, 0.05), chrome(), 0.01, at=(0, 0, -0.02))
        rod((0, 0, 0), (0, 0, 0.08), 0.012, chrome())
        rod((-0.16, 0, 0.08), (0.16, 0, 0.08), 0.01, chrome())
    drum(0.13, 0.18, 0.82, at=(-0.16, 0.06, 0), mount=0.7)
    drum(0.14, 0.2, 0.84, at=(0.16, 0.08, 0), mount=0.7)
    drum(0.2, 0.36, 0.6, at=(0.82, -0.05, 0))
    cymbal(0.2, 1.25, 14, at=(-0.75, 0.15, 0))
    cymbal(0.25, 1.4, 10, at=(0.7, 0.35, 0))
    with frame(at=(-0.62, -0.3, 0)):
        rod((0, 0, 0), (0, 0, 0.95), 0.01, chrome())
        lathe([(0.002, 0.015), (0.16, 0)], metal("#d9a844", 0.22), at=(0, 0, 0.9))
        lathe([(0.16, 0), (0.002, 0.015)], metal("#d9a844", 0.22), at=(0, 0, 0.86))
    with frame(at=(0.05, 0.55, 0)):
        rod((0, 0, 0), (0, 0, 0.45), 0.015, chrome())
        cyl(0.17, 0.08, leather("#1c1c20"), r=0.03, at=(0, 0, 0.45))


@prop
def speaker(locked=True):
    """A tall cabinet, 0.7 wide, 0.55 deep and 1.5 high, its front at y = -0.275. Parts `door`
    (the compartment below, which swings open to the left), `inside`."""
    w, d, h = 0.7, 0.55, 1.5
    black = paint("#1e1e22", 0.75)
    box((w, d, 0.03), black, 0.01)
    box((w, d, h - 0.45), black, 0.02, at=(0, 0, 0.45))
    for x in -w / 2 + 0.015, w / 2 - 0.015:
        box((0.03, d, 0.44), black, 0.008, at=(x, 0, 0.01))
    box((w, 0.03, 0.44), black, 0.008, at=(0, d / 2 - 0.015, 0.01))
    box((w - 0.06, d - 0.05, 0.005), fabric("#3a3a44"), at=(0, 0.0, 0.03))
    with frame(at=(0, -d / 2, 0.47)):
        box((w - 0.05, 0.01, h - 0.52), printed(drawings.grille()), 0.005, at=(0, -0.002, 0.02))
        for z, r in (0.3, 0.2), (0.72, 0.13):
            ring(r, 0.012, iron(), at=(0, -0.01, z), rot=FORWARD)
            lathe(
                [(r - 0.01, 0), (r * 0.4, 0.05), (0.04, 0.06)],
                matte("#141417"),
                at=(0, -0.005, z),
                rot=(-90, 0, 0),
            )
            ball((0.04, 0.02, 0.04), gloss("#2a2a30"), at=(0, -0.05, z))
        box((0.3, 0.02, 0.09), iron(), 0.01, at=(0, -0.01, 0.9))
        decal(0.12, _badge(), at=(0, -0.02, 0.94))
    for s in -1, 1:
        box((0.02, 0.16, 0.06), iron(), 0.01, at=(s * (w / 2 + 0.005), 0, 1.1))
    with part("inside", at=(0, 0, 0.03)):
        pass
    if not locked:
        box((w - 0.04, 0.01, 0.4), printed(drawings.grille()), 0.005, at=(0, -d / 2, 0.03))
        return
    with part("door", at=(-w / 2 + 0.02, -d / 2 - 0.005, 0.03), opens=swing(z=-105)):
        box((w - 0.04, 0.025, 0.4), paint("#2a2a30", 0.5), 0.01, at=((w - 0.04) / 2, 0, 0))
        for z in 0.08, 0.32:
            hinge(0.07, steel(), at=(0, -0.013, z))
        for x in 0.08, w - 0.12:
            for z in 0.05, 0.35:
                ball(0.008, steel(), at=(x, -0.014, z))
        with frame(at=(w - 0.14, -0.014, 0.2)):
            keyhole(0.07, chrome())
        decal(0.3, _stencil("SPARES"), at=((w - 0.04) / 2 - 0.06, -0.014, 0.32))


def _badge():
    c = Canvas(100, 40)
    c.rect(0, 0, 100, 40, "#c9ced4", r=8)
    c.text("LOUD", 50, 20, 20, "#1d1b22", "block")
    return c


@prop
def camera_dolly(monitor):
    """A video camera on a slide rail, on a wheeled stand; the lens faces -y. Parts `rail`,
    `carriage` (slides along the rail with the camera when `open`), `screen` (the monitor on the
    camera's back), `deck` (the stand's shelf, origin on top)."""
    deck_h, rail_h = 0.42, 1.25
    for x, y in rectangle(0.8, 0.5):
        with frame(at=(x, y, 0)):
            cyl(0.045, 0.02, RUBBER, at=(0, 0, 0.03), rot=SIDEWAYS)
            box((0.05, 0.02, 0.06), iron(), at=(0, 0, 0.05))
        rod((x, y, 0.1), (x * 0.9, y * 0.9, deck_h), 0.014, iron())
    with part("deck", at=(0, 0, deck_h)):
        box((0.9, 0.6, 0.04), paint("#3b3e45", 0.6), 0.008, at=(0, 0, -0.04))
    rod((-0.25, 0, deck_h), (-0.25, 0, rail_h - 0.06), 0.03, iron())
    cyl(0.06, 0.05, iron(), at=(-0.25, 0, rail_h - 0.1))
    # The rods stand wide apart, so that a key can lie flat between them under the carriage.
    with part("rail", at=(0, 0, rail_h)):
        box((1.1, 0.21, 0.02), ALUMINIUM, 0.004, at=(0, 0, -0.02))
        for y in -0.088, 0.088:
            rod((-0.56, y, 0.012), (0.56, y, 0.012), 0.012, chrome())
        for x in -0.56, 0.56:
            box((0.04, 0.23, 0.05), RUBBER, 0.008, at=(x, 0, -0.025))
        decal(0.3, _scale_marks(), at=(0, -0.106, -0.01))
    with part("carriage", at=(-0.3, 0, rail_h), opens=slide(x=0.6)):
        box((0.24, 0.22, 0.035), iron(), 0.006, at=(0, 0, 0.024))
        shell = paint("#e4e6ea", 0.35)
        with frame(at=(0, 0, 0.062)):
            box((0.17, 0.36, 0.2), shell, 0.03, at=(0, 0, 0))
            box((0.172, 0.2, 0.03), paint("#d8262a", 0.4), 0.01, at=(0, 0.0, 0.08))
            cyl(0.07, 0.16, paint("#15161a", 0.4), at=(0, -0.17, 0.1), rot=(90, 0, 0))
            cyl(0.085, 0.08, paint("#15161a", 0.5), top=0.1, at=(0, -0.32, 0.1), rot=(90, 0, 0))
            ball((0.07, 0.006, 0.07), gloss("#2a3550"), at=(0, -0.37, 0.1))
            ring(0.07, 0.005, chrome(), at=(0, -0.33, 0.1), rot=FORWARD)
            # The handle on top, and the tally lamp that says it records.
            for y in 0.1, -0.1:
                rod((0, y, 0.2), (0, y, 0.25), 0.01, iron())
            rod((0, 0.12, 0.25), (0, -0.12, 0.25), 0.014, RUBBER)
            ball(0.014, glow("#ff2020", 5), at=(0.06, -0.16, 0.19))
            with part("screen", at=(0, 0.19, 0.1), rot=(0, 0, 180)):
                box((0.08, 0.02, 0.02), iron(), at=(0, 0.012, -0.09))
                with part("display"):
                    box((0.22, 0.022, 0.145), paint("#1a1b20", 0.5), 0.008, at=(0, 0, -0.072))
                    decal(0.2, monitor, glow=1.1, at=(0, -0.0115, 0))


def _scale_marks():
    c = Canvas(100, 10)
    for i in range(0, 101, 5):
        c.line([(i, 0), (i, 4 if i % 10 else 7)], "#1d1b22", 0.6)
    return c


@prop
def camera_box(start="111", code="111", colours=(RED, AMBER, BLUE)):
    """A hard case with a three-wheel lock on its front, whose wheels carry coloured bands.
    Parts `lid`, `inside`, `face` with the lock `digit_lock`, whose `dial` stands at `start`
    and its hidden twin `solved` at `code`, a hair in front so that it covers the dial."""
    case = lidded_box((0.42, 0.3, 0.28), paint("#3a3f4a", 0.45), steel(), lining="#1f2f55")
    style = STEEL._replace(plate=paint("#1a1c22", 0.5))
    with case.face:
        with part("digit_lock"):
            digit_lock(start, style=style, name="dial")
            digit_lock(code, style=style, name="solved", hidden=True, at=(0, -0.0015, 0))
            # The three bands, above the wheels they name.
            for colour, x in zip(colours, (-0.052, 0, 0.052)):
                box((0.04, 0.004, 0.014), swatch(colour), 0.002, at=(x, -0.003, 0.066))


@prop
def card_case():
    """A flat leather case that opens like a book. Parts `lid`, `inside`."""
    lidded_box((0.38, 0.28, 0.1), leather("#6b3a1f"), brass(), lining="#1c4f3a")


@prop
def road_case(size=(0.8, 0.55, 0.6), colour="#2b2c31", label=None):
    w, d, h = size
    box(size, paint(colour, 0.5), 0.02)
    for x in -w / 2, w / 2:
        for z in 0, h - 0.06:
            for y in -d / 2, d / 2:
                box((0.08, 0.08, 0.08), steel(), 0.02, at=(x * 0.93, y * 0.9, z))
    for z in 0.02, h - 0.02:
        box((w + 0.006, d + 0.006, 0.02), ALUMINIUM, 0.004, at=(0, 0, z - 0.01))
    box((0.16, 0.02, 0.05), steel(), 0.01, at=(0, -d / 2 - 0.01, h * 0.7))
    if label:
        decal(w * 0.4, _stencil(label), at=(0, -d / 2 - 0.004, h * 0.45))


@prop
def mixer(start=(0, 0, 0), solved=(0, 0, 0), colours=(GREEN, PINK, VIOLET)):
    """A small desk, 0.62 wide, its top leaning to the front. Parts `panel` (the top, with the
    faders `faders` and their hidden twin `solved`, set at `solved`), `drawer` (slides out to the
    front), `inside` (of the drawer)."""
    w, d = 0.62, 0.5
    body = paint("#2a2c33", 0.45)
    box((w, d, 0.14), body, 0.01)
    with part("panel", at=(0, 0, 0.2), rot=(12, 0, 0)):
        box((w, d, 0.04), body, 0.01, at=(0, 0, -0.04))
        box((w - 0.03, d - 0.03, 0.004), matte("#2a2c33"), at=(0, 0, 0))
        dice = Random(1)
        for x in spread(8, -w / 2 + 0.04, w / 2 - 0.04):
            for y in spread(4, 0.07, 0.22):
                cyl(0.011, 0.014, paint("#15161a", 0.4), r=0.003, at=(x, y, 0.004))
                box((0.002, 0.006, 0.002), paint(CREAM), 0, at=(x, y - 0.005, 0.018))
            ball(0.004, glow(dice.choice([GREEN, AMBER, "#ff3030"]), 3), at=(x, -0.22, 0.005))
        style = STEEL._replace(plate=matte("#1c1d22"))
        faders = dict(stops=4, step=0.04, style=style, colours=list(colours))
        faders.update(at=(0.1, -0.04, 0.004), rot=FLAT)
        sliders(start, name="faders", **faders)
        sliders(solved, name="solved", hidden=True, **faders)
        for x in spread(3, -0.24, -0.12):
            box((0.006, 0.2, 0.003), matte("#0a0a0c"), at=(x, -0.08, 0.004))
            box((0.03, 0.014, 0.02), paint("#9aa0a8"), 0.003, at=(x, -0.12, 0.004))
    box((w, d, 0.05), body, 0.01, at=(0, 0, 0.09))
    with part("drawer", at=(0, -d / 2, 0.01), opens=slide(y=-0.16)):
        tray((w - 0.06, d - 0.06, 0.1), paint("#1f2126", 0.6), 0.012, at=(0, d / 2 - 0.01, 0))
        box((w - 0.04, 0.016, 0.11), body, 0.005, at=(0, -0.01, 0))
        box((0.14, 0.02, 0.025), chrome(), 0.008, at=(0, -0.025, 0.05))
        with part("inside", at=(0, 0.075, 0.014)):
            pass


@prop
def par_can(colour, watts=0, aim=(0, 0, -1), beam=3.0):
    """A stage spot hanging from a truss, its beam falling along `aim`. Parts `beam`."""
    lean = math.degrees(math.atan2(math.hypot(aim[0], aim[1]), -aim[2]))
    turn = math.degrees(math.atan2(aim[1], aim[0])) - 90
    with frame(rot=(0, 0, turn)), frame(rot=(lean, 0, 0)):
        tube([(-0.14, 0, 0.1), (-0.14, 0, -0.1), (0.14, 0, -0.1), (0.14, 0, 0.1)], 0.008, iron())
        with frame(at=(0, 0, -0.1)):
            cyl(0.11, 0.3, paint("#141418", 0.45), top=0.12, at=(0, 0, -0.2))
            ring(0.115, 0.012, iron(), at=(0, 0, -0.2))
            cyl(0.1, 0.01, glow(colour, 6), at=(0, 0, -0.205))
            with part("beam", blocks="none"):
                lathe([(0.1, -0.2), (0.1 + beam * 0.28, -0.2 - beam)], haze(colour, 0.12), sides=40)
    if watts:
        spotlight((0, 0, -0.3), aim_point(aim, 4), colour, watts, 26, 0.35, 0.08)


def aim_point(aim, length):
    return (aim[0] * length, aim[1] * length, -0.3 + aim[2] * length)


@prop
def truss(length, height):
    """A box truss along x at `height`, hung from the ceiling."""
    for y, z in rectangle(0.3, 0.3):
        rod((-length / 2, y, height + z), (length / 2, y, height + z), 0.02, ALUMINIUM)
    for x in spread(int(length / 0.3) + 1, -length / 2, length / 2):
        for y in -0.15, 0.15:
            rod(
                (x, y, height - 0.15),
                (x + 0.3, y, height + 0.15) if x < length / 2 else (x, y, height + 0.15),
                0.007,
                ALUMINIUM,
            )
    for x in -length / 2 + 0.3, length / 2 - 0.3:
        rod((x, 0, height + 0.15), (x, 0, height + 3), 0.01, iron())


@prop
def guitar(colour="#1f8ad8"):
    """An electric guitar on a stand, 1.0 high."""
    with frame(at=(0, 0.05, 0.08), rot=(-12, 0, 0)):
        half = [
            (0, 0),
            (0.16, 0.03),
            (0.18, 0.15),
            (0.12, 0.24),
            (0.14, 0.34),
            (0.07, 0.42),
            (0, 0.38),
        ]
        outline = rounded(mirrored(half), 0.03)
        slab(outline, 0.045, gloss(colour), r=0.01, at=(0, 0, 0))
        slab(
            rounded(mirrored([(0.06, 0.14), (0.09, 0.36)]), 0.02), 0.05, gloss(CREAM), at=(0, 0, 0)
        )
        box((0.05, 0.02, 0.55), wood("#c98a4a"), 0.008, at=(0, 0, 0.38))
        box((0.08, 0.025, 0.14), wood("#3a2418"), 0.01, at=(0, 0, 0.92))
        for z in 0.12, 0.2:
            box((0.09, 0.03, 0.018), chrome(), 0.004, at=(0, -0.012, z))
    rod((0, -0.12, 0), (0, 0.05, 0.55), 0.01, iron())
    for s in -1, 1:
        rod((0, 0.0, 0.1), (s * 0.18, -0.2, 0), 0.01, iron())


@prop
def amp(colour="#2a2420"):
    box((0.62, 0.3, 0.5), leather(colour), 0.02)
    box((0.56, 0.01, 0.34), printed(drawings.grille()), 0.004, at=(0, -0.152, 0.04))
    box((0.6, 0.02, 0.08), paint("#c9b58a", 0.35), 0.008, at=(0, -0.15, 0.4))
    for x in spread(5, -0.2, 0.2):
        cyl(0.014, 0.02, matte("#111111"), at=(x, -0.16, 0.44), rot=FORWARD)
    ball(0.006, glow("#ff3020", 5), at=(0.26, -0.165, 0.44))


@prop
def cable_run(points, colour="#101012"):
    tube(smooth(points, 8), 0.012, matte(colour), sides=8)


@prop
def bottle_water():
    cyl(0.032, 0.2, glass("#d8f0ff", 0.8))
    cyl(0.016, 0.03, gloss("#2f7bff"), at=(0, 0, 0.2))
    wrapper(0.033, 0.06, _stencil("AQUA"), at=(0, 0, 0.07))
