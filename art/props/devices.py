"""Screens, lamps and other small machines.

A lamp's shade glows by itself; given `watts` (3 to 20) it lights its surroundings as well.
"""

import math

from kit import *

CHARCOAL = paint("#25282e", 0.45)
DARK_GLASS = gloss("#10151c")


def _screen(width, height, canvas):
    """Dark glass about the origin, and a part `screen` that shows the canvas, fitted into it."""
    slab(rectangle(width, height), 0.001, DARK_GLASS, r=0)
    if canvas:
        with part("screen", at=(0, -0.0006, 0)):
            decal(min(width, height * canvas.width / canvas.height), canvas, glow=1)


def screen_zone(width, page, x, y, w, h):
    """A zone on a screen `width` wide, about the point x, y of a drawing whose size is `page`."""
    unit = width / page[0]
    at = (x - page[0] / 2) * unit, 0, (page[1] / 2 - y - h / 2) * unit
    return zone((w * unit, 0, h * unit), at)


def _keys(width, material):
    """Five rows of keys about the origin, a third as deep as they are wide."""
    pitch = width / 14
    rows = [1, 1, 1.5, 6, 1.5, 1, 1, 1], [2] + [1] * 10 + [2], [1.5] + [1] * 11 + [1.5]
    for row, spans in enumerate([*rows, [1] * 12 + [2], [1] * 14]):
        for i, span in enumerate(spans):
            at = (sum(spans[:i]) + span / 2 - 7) * pitch, (row - 2) * pitch, 0
            box(((span - 0.14) * pitch, pitch * 0.86, pitch * 0.16), material, at=at)


@prop
def laptop(canvas=None, colour="#c5cbd3", shut=False):
    """0.34 x 0.24, for a 16:10 canvas. Parts: lid (opens, if `shut`), screen."""
    shell = paint(colour, 0.35)
    slab(rectangle(0.34, 0.235, r=0.014), 0.014, shell, at=(0, 0, 0.007), rot=FLAT)
    with frame(at=(0, 0.035, 0.0135)):
        _keys(0.3, CHARCOAL)
    box((0.1, 0.06, 0.002), paint(darker(colour, 0.15), 0.3), at=(0, -0.072, 0.0125))
    cyl(0.007, 0.26, CHARCOAL, at=(-0.13, 0.112, 0.017), rot=SIDEWAYS)
    lean = 90 if shut else -15
    with part("lid", at=(0, 0.115, 0.023), rot=(lean, 0, 0), opens=swing(x=-15 - lean)):
        with frame(at=(0, 0, 0.116)):
            slab(rectangle(0.34, 0.232, r=0.014), 0.008, shell)
            slab(rectangle(0.331, 0.223, r=0.011), 0.002, CHARCOAL, at=(0, -0.0038, 0))
            cyl(0.02, 0.001, chrome(), at=(0, 0.0048, 0), rot=FORWARD)
            ball(0.002, chrome(), at=(0, -0.004, 0.105))
            with frame(at=(0, -0.005, 0.002)):
                _screen(0.312, 0.195, canvas)
    if shut:
        # Shut, it must still read as a laptop and not as a flat box: a heavier hinge along its
        # back, the keys' dark edge in the seam under the lid, and ports in its sides.
        cyl(0.011, 0.3, CHARCOAL, at=(-0.15, 0.116, 0.02), rot=SIDEWAYS)
        seam = rectangle(0.33, 0.226, (0, -0.003), 0.01)
        slab(
            seam,
            0.0045,
            CHARCOAL,
            holes=[rectangle(0.31, 0.206, (0, -0.003), 0.004)],
            at=(0, 0, 0.0162),
            rot=FLAT,
        )
        for side in -1, 1:
            for y in -0.05, -0.02, 0.02:
                box((0.004, 0.016, 0.005), CHARCOAL, r=0.001, at=(side * 0.169, y, 0.007))


@prop
def monitor(canvas=None, width=0.55, colour="#25282e", stand=True):
    """A flat screen or television for a 16:9 canvas; without a `stand` it hangs. Parts: screen."""
    shell, height = paint(colour, 0.35), width * 9 / 16
    lift = 0.06 + width * 0.07 if stand else 0
    if stand:
        foot = rectangle(width * 0.45, 0.17, r=0.05)
        slab(foot, 0.014, shell, at=(0, -0.01, 0.007), rot=FLAT)
        box((width * 0.12, 0.025, lift + height / 2), steel(), at=(0, 0.008, 0.01))
    box((width + 0.03, 0.035, height + 0.042), shell, r=0.009, at=(0, -0.0175, lift))
    ball(0.003, glow("#6df29a"), at=(width * 0.45, -0.035, lift + 0.014))
    with frame(at=(0, -0.0352, lift + 0.027 + height / 2)):
        _screen(width, height, canvas)


@prop
def keyboard(colour="#d9dce1", keys="#fafafa"):
    """0.38 x 0.15."""
    box((0.38, 0.148, 0.016), paint(colour, 0.4), r=0.007)
    with frame(at=(0, 0, 0.0155), scale=(1, 1, 1.8)):
        _keys(0.355, paint(keys, 0.4))


@prop
def desk_lamp(colour="#e0492f", watts=0):
    """A jointed lamp 0.48 high that reaches 0.25 to the right. Parts: light."""
    enamel = gloss(colour)
    lathe(smooth([(0.085, 0), (0.083, 0.016), (0.03, 0.03), (0, 0.034)]), enamel)
    cyl(0.007, 0.012, CHARCOAL, at=(0, -0.055, 0.02))
    joints = [(0, 0.045), (-0.09, 0.27), (0.11, 0.45)]
    for y in -0.011, 0.011:
        for start, end in zip(upright(joints, y), upright(joints[1:], y)):
            rod(start, end, 0.0055, enamel)
    for x, z in joints:
        cyl(0.016, 0.04, steel(), at=(x, 0.02, z), rot=FORWARD)
    tube(helix(0.006, 0.12, 16, 8), 0.0015, steel(), at=(-0.022, 0, 0.05), rot=(0, -14, 0))
    with frame(at=(0.125, 0, 0.45), rot=(-12, -30, 0)):
        hood = [(0.08, -0.13), (0.066, -0.08), (0.034, -0.045), (0.03, 0.01), (0, 0.025)]
        lathe(smooth(hood), enamel)
        ring(0.08, 0.003, steel(), at=(0, 0, -0.13))
        with part("light"):
            ball(0.032, glow("#fff0c4", 4), at=(0, 0, -0.112))
            if watts:
                spotlight((0, 0, -0.15), (0, 0, -1), "#ffe0ae", watts, cone=110, radius=0.02)


def _shade(radius, height, colour, watts):
    """A pleated shade that stands on the origin, brightest level with its bulb."""
    tones = darker(colour, 0.1), lighter(colour, 0.4), colour
    cloth = Canvas(240, 40, gradient((0, 0), (0, 40), *tones))
    for x in range(0, 240, 5):
        cloth.rect(x, 0, 5, 40, gradient((x, 0), (x + 5, 0), "#60300000", "#60300026"))

    def point_at(u, v):
        return polar(radius * (1 - 0.38 * v), 360 * u + 90, height * v)

    with part("shade", blocks="sky"):
        surface(point_at, printed(cloth, glow=1.1), (48, 1))
        for share, z in (1, 0), (0.62, height):
            ring(radius * share, 0.004, matte(darker(colour, 0.3)), at=(0, 0, z))
        if watts:
            lamp((0, 0, height * 0.5), watts=watts)


@prop
def table_lamp(colour="#2f7f86", shade="#ffd98f", watts=0):
    """0.52 high and 0.32 across, on a fluted china urn. Parts: shade."""
    cyl(0.065, 0.018, brass())
    urn = [(0.04, 0.016), (0.075, 0.08), (0.088, 0.15), (0.055, 0.22), (0.022, 0.255)]
    lathe(smooth(urn), gloss(colour), flutes=12)
    lathe([(0.028, 0.248), (0.028, 0.26), (0.01, 0.27), (0.01, 0.36)], brass())
    with frame(at=(0, 0, 0.31)):
        _shade(0.16, 0.21, shade, watts)


def _clock_face(colour):
    face = Canvas(200, 200)
    face.circle(100, 100, 100, colour)
    for minute in range(60):
        with face.at(100, 100, minute * 6):
            face.line([(0, -93), (0, -88)], "#25282e", 1 if minute % 5 else 3)
    for hour in range(1, 13):
        x, y = polar(71, hour * 30 - 90)
        face.text(str(hour), 100 + x, 100 + y, 17, "#25282e", "block")
    return face


@prop
def wall_clock(hour=10, minute=10, radius=0.17, rim=None, face="#fbf6e8"):
    """Centred on its origin, back at y = 0. Parts: hands, hour_hand, minute_hand."""
    with frame(scale=radius):
        moulding = [(1, 0), (1, 0.22), (0.9, 0.26), (0.85, 0.12), (0, 0.12)]
        lathe(rounded(moulding, 0.04, closed=False), rim or gloss("#d9432f"), 64, rot=FORWARD)
        decal(1.7, _clock_face(face), at=(0, -0.125, 0))
        cyl(0.055, 0.2, brass(), r=0.015, rot=FORWARD)
        hands = ("hour", hour * 30 + minute / 2, 0.42, 0.055), ("minute", minute * 6, 0.68, 0.038)
        with part("hands"):
            for i, (name, angle, length, half) in enumerate(hands):
                with part(f"{name}_hand", at=(0, -0.145 - i * 0.025, 0), rot=(0, angle, 0)):
                    outline = [(half * 0.6, -0.13), (half, length * 0.7), (0, length)]
                    slab(mirrored(outline), 0.015, CHARCOAL)


@prop
def telephone(colour="#d9382c"):
    """A dial telephone 0.26 wide and 0.16 high. Parts: handset, dial."""
    shell = gloss(colour)
    box((0.16, 0.19, 0.012), CHARCOAL)
    side = [(-0.105, 0.008), (0.1, 0.008), (0.09, 0.108), (0.005, 0.108), (-0.105, 0.035)]
    slab(rounded(side, 0.02), 0.17, shell, r=0.009, rot=90)
    with part("dial", at=(0, -0.05, 0.0715), rot=(-56.4, 0, 0)):
        cyl(0.052, 0.003, CHARCOAL, rot=FORWARD)
        holes = [circle(0.0078, polar(0.037, angle), 14) for angle in spread(10, 20, 290)]
        slab(circle(0.05), 0.004, gloss("#f6efdc"), holes=holes, r=0, at=(0, -0.005, 0))
        cyl(0.019, 0.009, brass(), rot=FORWARD)
    for x in -0.04, 0.04:
        box((0.014, 0.04, 0.032), chrome(), at=(x, 0.05, 0.104))
    with part("handset", at=(0, 0.05, 0.13)):
        grip = smooth([(-0.11, -0.01), (-0.075, 0.014), (0, 0.02), (0.075, 0.014), (0.11, -0.01)])
        tube(upright(grip), 0.0145, shell, sides=14)
        for sign in -1, 1:
            cup = [(0, -0.03), (0.032, -0.028), (0.031, -0.01), (0.016, 0.008), (0, 0.012)]
            lathe(smooth(cup), shell, at=(sign * 0.113, 0, -0.008), rot=(0, sign * 12, 0))
    cord = smooth(
        [(-0.13, 0.05, 0.1), (-0.15, 0, 0.016), (-0.13, -0.06, 0.01), (-0.08, -0.03, 0.02)], 70
    )
    coils = [
        (x + 0.007 * math.cos(i), y + 0.004 * math.sin(i), z + 0.007 * math.sin(i))
        for i, (x, y, z) in enumerate(cord)
    ]
    tube(coils, 0.002, shell, sides=6)


@prop
def radio(colour="#4fb0a5"):
    """A portable radio 0.32 x 0.11 x 0.2, with a handle and an aerial. Parts: dial, knob (two)."""
    cream = paint("#f6ecd2", 0.4)
    for x in -0.11, 0.11:
        box((0.03, 0.08, 0.012), CHARCOAL, at=(x, 0, 0))
    box((0.32, 0.11, 0.19), gloss(colour), r=0.028, at=(0, 0, 0.008))
    strap = rounded([(-0.09, 0.19), (-0.085, 0.235), (0.085, 0.235), (0.09, 0.19)], 0.025, 5, False)
    tube(upright(strap), 0.007, leather("#6b4028"))
    rod((0.115, 0.03, 0.19), (0.2, 0.03, 0.38), 0.0025, chrome())
    ball(0.006, chrome(), at=(0.2, 0.03, 0.38))
    tuner = Canvas(100, 45, "#ffe2a0")
    for i in range(17):
        tuner.line([(10 + i * 5, 35), (10 + i * 5, 26 if i % 4 else 14)], "#5a3a22", 1.3)
    tuner.line([(62, 5), (62, 40)], "#d9382c", 2.5)
    with frame(at=(0, -0.055, 0.103)):
        slab(rectangle(0.275, 0.145, r=0.016), 0.006, cream)
        with frame(at=(-0.063, -0.003, 0)):
            cyl(0.058, 0.001, CHARCOAL, rot=FORWARD)
            ring(0.058, 0.004, brass(), rot=FORWARD)
            for z in spread(9, -0.048, 0.048):
                half = math.sqrt(0.058**2 - z * z)
                rod((-half, -0.002, z), (half, -0.002, z), 0.003, cream)
        with part("dial", at=(0.068, -0.003, 0.03)):
            slab(rectangle(0.112, 0.056, r=0.006), 0.004, brass())
            decal(0.1, tuner, at=(0, -0.002, 0))
        for x in 0.04, 0.097:
            with part("knob", at=(x, -0.003, -0.034), rot=FORWARD):
                lathe([(0.02, 0), (0.018, 0.014), (0, 0.015)], gloss("#6b4028"), flutes=12)
                cyl(0.009, 0.017, brass())
