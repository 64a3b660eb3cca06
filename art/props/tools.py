"""Hand tools, and the fastenings that call for them. Tools stand upright, facing the viewer.

A tool that comes in two pieces has a prop for each, which stands on its own origin.
"""

import math

from kit import *

RUBBER = paint("#2a2d33", 0.6)
BRIGHT = metal("#dfe5ea", 0.38)
HOLE = matte("#14110f")


@prop
def screwdriver_handle(colour="#e23b2e"):
    """0.11 long, with an empty socket on top."""
    grip = [(0, 0), (0.015, 0.003), (0.021, 0.02), (0.021, 0.055), (0.018, 0.072)]
    lathe(smooth(grip), gloss(colour))
    neck = [(0.018, 0.072), (0.013, 0.085), (0.018, 0.097), (0.015, 0.103), (0, 0.104)]
    lathe(smooth(neck), gloss(colour))
    for angle in around(6):
        ball((0.004, 0.0055, 0.027), RUBBER, at=polar(0.0185, angle, 0.04), rot=angle)
    cyl(0.0105, 0.009, BRIGHT, at=(0, 0, 0.101))
    cyl(0.006, 0.001, HOLE, at=(0, 0, 0.1095))


@prop
def screwdriver_blade():
    """0.13 long: a six-sided shank below, a flat tip above."""
    cyl(0.007, 0.028, brass(), r=0.0005, sides=6)
    rod((0, 0, 0.02), (0, 0, 0.1), 0.0052, BRIGHT)
    tip = [(0.093, 0.004, 0.004), (0.108, 0.0105, 0.0035), (0.13, 0.007, 0.0008)]
    loft([level(rectangle(2 * x, 2 * y), z) for z, x, y in tip], BRIGHT)


@prop
def screwdriver(colour="#e23b2e"):
    """0.21 long, tip up. Parts: handle, blade."""
    screwdriver_handle(colour, name="handle")
    screwdriver_blade(name="blade", at=(0, 0, 0.08))


@prop
def hammer_handle(colour="#e23b2e"):
    """A wooden shaft 0.3 long with a grip of this colour."""
    shaft = [(0.017, 0.01), (0.017, 0.12), (0.013, 0.2), (0.016, 0.25), (0.014, 0.3)]
    lathe(smooth(shaft) + [(0, 0.3)], wood("#e2b06a"), scale=(1, 0.8, 1))
    grip = [(0, 0), (0.02, 0.002), (0.023, 0.012), (0.02, 0.03), (0.022, 0.08), (0.02, 0.125)]
    lathe(smooth(grip) + [(0, 0.126)], paint(colour, 0.4), scale=(1, 0.85, 1))
    for z in spread(4, 0.055, 0.1):
        ring(0.021, 0.0016, paint(darker(colour, 0.35)), at=(0, 0, z), scale=(1, 0.85, 1))


@prop
def hammer_head(material=None):
    """A claw head 0.16 across and 0.05 high, face to the left, with an empty eye through it."""
    material = material or metal("#aab4c0", 0.36)
    eye = [(x, y * 0.8) for x, y in circle(0.0145)]
    cheeks = rectangle(0.048, 0.036, r=0.008)
    slab(cheeks, 0.05, material, holes=[eye], r=0.002, at=(0, 0, 0.025), rot=FLAT)
    face = [(0.017, 0), (0.013, 0.016), (0.022, 0.026), (0.022, 0.05), (0, 0.052)]
    lathe(rounded(face, 0.004, closed=False), material, at=(-0.021, 0, 0.029), rot=(0, -90, 0))
    back = smooth([(0.019, 0.049), (0.052, 0.042), (0.077, 0.02), (0.088, -0.008)])
    belly = smooth([(0.085, -0.009), (0.066, 0.012), (0.043, 0.02), (0.019, 0.015)])
    for side in -1, 1:
        slab(back + belly, 0.013, material, at=(0, side * 0.006, 0), rot=side * 4)


@prop
def hammer(colour="#e23b2e"):
    """A claw hammer 0.3 long. Parts: handle, head."""
    hammer_handle(colour, name="handle")
    hammer_head(name="head", at=(0, 0, 0.248))


@prop
def wrench(colour="#2f7fd6"):
    """A spanner 0.22 long: open jaws above, a ring below, a coloured grip between."""
    slab(circle(0.025, (0, 0.025)), 0.013, BRIGHT, holes=[circle(0.015, (0, 0.025), 6)])
    box((0.023, 0.009, 0.13), BRIGHT, at=(0, 0, 0.043))
    box((0.029, 0.016, 0.085), paint(colour, 0.35), r=0.007, at=(0, 0, 0.06))
    jaws = arc(0.036, 118, 422, steps=28) + [(0.016, 0.002), (0, -0.008), (-0.016, 0.002)]
    slab(jaws, 0.013, BRIGHT, at=(0, 0, 0.19), rot=(0, 15, 0))


@prop
def pliers(colour="#e23b2e"):
    """0.2 long, with the jaws ajar."""
    teeth = [(0.012 - i * 0.0011 + i % 2 * 0.0025, 0.198 - i * 0.0045) for i in range(10)]
    jaw = [(-0.004, 0.135), *smooth([(0.018, 0.128), (0.027, 0.158), (0.018, 0.198)]), *teeth]
    arm = smooth([(0.003, 0.128), (0.02, 0.1), (0.035, 0.06), (0.033, 0.008)])
    for turn in 0, 180:
        with frame(rot=turn):
            slab(jaw, 0.012, BRIGHT, r=0.001, at=(0, 0.0005, 0))
            tube(upright(arm[:9]), 0.0065, BRIGHT)
            tube(upright(arm[6:]), [0.0125, 0.009, 0.0105, 0.0105, 0.009], gloss(colour), sides=14)
            ball(0.009, gloss(colour), at=(0.033, 0, 0.008))
    cyl(0.018, 0.016, BRIGHT, at=(0, 0.008, 0.134), rot=FORWARD)
    cyl(0.007, 0.02, iron(), at=(0, 0.01, 0.134), rot=FORWARD)


@prop
def saw_handle(colour="#d9622b"):
    """A closed wooden grip 0.14 wide and high, with two brass bolts."""
    horns = [(-0.07, 0), (-0.03, 0.016), (0.03, 0.012), (0.066, 0), (0.055, 0.04), (0.068, 0.09)]
    outline = rounded(horns + [(0.04, 0.145), (-0.04, 0.145), (-0.064, 0.09), (-0.052, 0.04)], 0.02)
    slab(outline, 0.024, wood(colour), holes=[rectangle(0.078, 0.036, (0, 0.062), 0.018)], r=0.005)
    for x in -0.024, 0.024:
        cyl(0.009, 0.028, brass(), at=(x, 0.014, 0.115), rot=FORWARD)


@prop
def saw_blade(material=None):
    """0.32 long, with its teeth to the right and two bolt holes below."""
    edge = enumerate(spread(29, (0.056, 0.04), (0.008, 0.32)))
    teeth = [(x + i % 2 * 0.014, z - i % 2 * 0.006) for i, (x, z) in edge]
    holes = [circle(0.006, at) for at in [(-0.024, 0.015), (0.024, 0.015), (-0.025, 0.298)]]
    outline = [(-0.052, 0), (0.05, 0), *teeth, (-0.046, 0.32)]
    slab(outline, 0.003, material or BRIGHT, holes=holes, r=0)


@prop
def saw(colour="#d9622b", material=None):
    """A hand saw 0.42 long. Parts: handle, blade."""
    saw_handle(colour, name="handle")
    saw_blade(material, name="blade", at=(0, 0, 0.1))


@prop
def scissors_half(colour="#f07a22"):
    """One blade and its loop, 0.19 long, about a pivot 0.09 up."""
    edge = smooth([(0.008, 0.06), (0.01, 0.09), (0.003, 0.192)])
    slab(edge + smooth([(0, 0.19), (-0.011, 0.14), (-0.01, 0.085), (-0.002, 0.06)]), 0.003, BRIGHT)
    loop = [(0.015 + x * 0.72, 0.027 + z) for x, z in circle(0.023)]
    tube(upright(loop), 0.0058, gloss(colour), closed=True)
    tube(upright([(0.009, 0.048), (0.003, 0.072)]), [0.008, 0.006], gloss(colour))


@prop
def scissors(colour="#f07a22", gape=32):
    """0.19 long, open by `gape` degrees. Parts: left, right, pivot."""
    for name, turn in ("left", 0), ("right", 180):
        with frame(at=(0, 0, 0.09), rot=(0, -gape / 2, turn)):
            scissors_half(colour, name=name, at=(0, 0.0016, -0.09))
    with part("pivot", at=(0, 0.005, 0.09)):
        cyl(0.0055, 0.01, brass(), rot=FORWARD)


@prop
def torch(colour="#f5b81f"):
    """0.19 long, lens up. Parts: cap (unscrews below), switch, light (hidden: the lens alight)."""
    body = [(0.015, 0.06), (0.015, 0.012), (0.021, 0.012), (0.021, 0.12), (0.035, 0.155)]
    lathe(rounded(body + [(0.035, 0.168)], 0.004, closed=False), gloss(colour))
    cyl(0.0155, 0.002, HOLE, at=(0, 0, 0.02))
    for z in spread(5, 0.036, 0.068):
        ring(0.021, 0.002, RUBBER, at=(0, 0, z))
    bezel = [(0.034, 0.163), (0.039, 0.164), (0.039, 0.19), (0.032, 0.19), (0.032, 0.18)]
    lathe(bezel, RUBBER, flutes=16, depth=0.04)
    ball((0.032, 0.032, 0.01), gloss("#d8f1fa"), at=(0, 0, 0.185))
    box((0.018, 0.008, 0.034), RUBBER, r=0.004, at=(0, -0.02, 0.083))
    with part("switch"):
        ball((0.0065, 0.005, 0.009), gloss("#e23b2e"), at=(0, -0.024, 0.1))
    with part("cap", opens=slide(z=-0.04)):
        cyl(0.024, 0.022, RUBBER)
    with part("light", hidden=True):
        ball((0.0325, 0.0325, 0.012), glow("#fff3c4", 4), at=(0, 0, 0.185))


@prop
def battery(colour="#2fae66"):
    """A fat cell 0.06 high, plus end up."""
    cyl(0.0155, 0.058, BRIGHT)
    cyl(0.0055, 0.005, BRIGHT, at=(0, 0, 0.057))
    jacket = Canvas(98, 54, "#23303f")
    jacket.rect(0, 0, 98, 20, colour)
    jacket.text("+", 49, 10, 16, "#ffffff")
    jacket.polygon([(52, 24), (42, 39), (48, 39), (46, 51), (56, 35), (50, 35)], "#ffd23f")
    wrapper(0.0155, 0.054, jacket, rough=0.3, at=(0, 0, 0.002))


@prop
def magnifier(colour="#8a3b24", rim=None):
    """A magnifying glass 0.2 long. Parts: lens."""
    rim = rim or brass()
    grip = [(0, 0), (0.01, 0.004), (0.0125, 0.025), (0.008, 0.07), (0.009, 0.085)]
    lathe(smooth(grip), wood(colour, 0.3))
    cyl(0.0105, 0.018, rim, top=0.007, at=(0, 0, 0.082))
    with frame(at=(0, 0, 0.148)):
        ring(0.048, 0.006, rim, rot=FORWARD)
        with part("lens"):
            ball((0.046, 0.005, 0.046), glass("#bfe6f5", 0.6))
            tube(upright(arc(0.033, 105, 165), -0.005), [0.001, 0.003, 0.001], glow("#ffffff", 1))


@prop
def magnet(colour="#e0281f"):
    """A horseshoe 0.1 wide and 0.11 high, poles down."""
    outside = [(0.046, 0.024), *arc(0.05, 0, 180, (0, 0.06), 20), (-0.046, 0.024)]
    inside = [(-0.02, 0.024), *arc(0.024, 180, 0, (0, 0.06), 20), (0.02, 0.024)]
    slab(outside + inside, 0.022, gloss(colour))
    for x in -0.033, 0.033:
        box((0.026, 0.022, 0.025), BRIGHT, r=0.002, at=(x, 0, 0))


@prop
def wire_coil(material=None):
    """A hank 0.12 across with two loose ends; copper unless given another material."""
    material = material or metal("#e8874a", 0.35)
    turns = [
        polar(0.047 + 0.007 * math.sin(t * 29), t * 2520 - 60, 0.024 * (t - 0.5))
        for t in spread(190, 0, 1)
    ]
    first = smooth([(-0.04, -0.06, -0.012), (-0.01, -0.053, -0.012), turns[0]])
    last = smooth([turns[-1], (0.05, -0.032, 0.014), (0.075, -0.04, 0.014)])
    with frame(at=(0, 0, 0.062), rot=FORWARD):
        tube(first[:-1] + turns + last[1:], 0.0028, material, sides=8)
        for x in -0.004, 0.004:
            ring(0.015, 0.003, matte("#2f7fd6"), at=(x, 0.047, 0), rot=SIDEWAYS)


@prop
def tape_roll(colour="#2f7fd6"):
    """0.1 across, on edge, with a strip pulled out to the right."""
    tape = paint(colour, 0.3)
    with frame(at=(0, 0, 0.05)):
        section = rectangle(0.018, 0.036, (0.041, 0), 0.002)
        lathe(section + section[:1], tape, 48, rot=FORWARD)
        slab(circle(0.033), 0.038, matte("#e3c79a"), holes=[circle(0.028)], r=0.001)

    def strip(u, v):
        torn = round(v * 8) % 2 * 0.005
        return u * (0.085 + torn), (v - 0.5) * 0.034, 0.0005 + 0.02 * u**3

    surface(strip, tape, (10, 8))


@prop
def spoon(material=None):
    """0.18 long, bowl up."""
    material = material or BRIGHT
    bowl = smooth([(0, 0), (0.014, 0.002), (0.025, 0.01), (0.0235, 0.011), (0.013, 0.004)])
    lathe(bowl + [(0, 0.002)], material, at=(0, 0.009, 0.145), rot=FORWARD, scale=(1, 1.42, 1))
    stem = smooth([(0, 0), (0.01, 0.005), (0.012, 0.022), (0.006, 0.06), (0.004, 0.1)])
    slab(mirrored(stem + [(0.007, 0.113)]), 0.004, material)


@prop
def pencil(colour="#f7bd1e", lead="#2a2d33"):
    """A stout pencil 0.15 long, point down, with a rubber on its end."""
    cyl(0.0004, 0.009, paint(lead), top=0.003, r=0)
    cyl(0.003, 0.02, wood("#f0d2a0"), top=0.0078, r=0, at=(0, 0, 0.009))
    cyl(0.0085, 0.098, paint(colour, 0.35), r=0, sides=6, at=(0, 0, 0.029))
    cyl(0.0088, 0.012, BRIGHT, at=(0, 0, 0.125))
    cyl(0.008, 0.015, matte("#f2889b"), r=0.004, at=(0, 0, 0.135))


@prop
def note(canvas, width=0.15, curl=1):
    """A once-folded sheet as tall as its canvas makes it, in front of y = 0; `rot=FLAT` lays it."""
    height = width * canvas.height / canvas.width

    def point_at(u, v):
        creases = 0.05 * abs(u - 0.5) + 0.04 * abs(v - 0.5)
        corner = 0.9 * max(0, u - v - 0.65) ** 2
        return (u - 0.5) * width, -0.0006 - (creases + corner) * width * curl, v * height

    surface(point_at, printed(canvas))


@prop
def screw_head(size=0.03, cross=False, material=None):
    """`size` across, slotted or crossed, centred on its origin, to lay on a face at y = 0."""
    material = material or BRIGHT
    quarter = [(0.07, 0.07), *arc(0.45, 9, 81)]
    with frame(scale=size):
        cyl(0.5, 0.07, material, r=0.02, rot=FORWARD)
        cyl(0.44, 0.08, HOLE, rot=FORWARD)
        for turn in around(4 if cross else 2, -25):
            outline = quarter if cross else arc(0.45, 9, 171)
            slab(outline, 0.14, material, r=0.03, at=(0, -0.09, 0), rot=(0, turn, 0))


@prop
def bolt(size=0.04, material=None):
    """A stud and washer on a face at y = 0. Parts: nut (`size` across)."""
    material = material or BRIGHT
    with frame(rot=FORWARD, scale=size):
        cyl(0.64, 0.07, iron(), r=0.02, sides=32)
        lathe([(0.19 + i % 2 * 0.05, i * 0.045) for i in range(15)] + [(0, 0.63)], material)
        with part("nut", at=(0, 0, 0.24), rot=12):
            slab(circle(0.5, steps=6), 0.34, material, holes=[circle(0.25)], r=0.04, rot=FLAT)


@prop
def nail(length=0.09, material=None):
    """Point down; `rot=FORWARD` drives it into a face."""
    profile = [(0, 0), (0.04, 0.12), (0.04, 0.93), (0.13, 0.96), (0.13, 0.99), (0, 1)]
    lathe(profile, material or BRIGHT, scale=length)


@prop
def padlock(size=0.07, material=None):
    """`size` wide and 1.5 times as high, with a keyhole. Parts: shackle (opens)."""
    with frame(scale=size):
        slab(rectangle(1, 0.85, (0, 0.425), 0.16), 0.36, material or brass(), r=0.05)
        for z in 0.1, 0.71:
            box((1.02, 0.38, 0.04), iron(), r=0.018, at=(0, 0, z))
        cyl(0.23, 0.2, BRIGHT, r=0.015, at=(0, 0, 0.425), rot=FORWARD)
        slot = [(-0.07, 0.27), (0.07, 0.27), *arc(0.09, -65, 245, (0, 0.49))]
        slab(slot, 0.02, HOLE, r=0, at=(0, -0.195, 0))
        with part("shackle", at=(-0.29, 0, 0.8), opens=slide(z=0.2) @ swing(z=150)):
            bow = [(0.58, 0), *arc(0.29, 0, 180, (0.29, 0.33)), (0, -0.3)]
            tube(upright(bow), 0.085, BRIGHT, sides=14)
