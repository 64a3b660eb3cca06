"""The dentist's chair, instruments and model teeth."""

import math

from kit import *
from props.decor import broad_leaves
from props.devices import monitor
from props.plants import soil

from . import drawings
from .drawings import BLUE, DEEP_MINT, ENAMEL, INK, MINT, PINK, ROSE, SERUM, WHITE

VINYL = paint("#ff6fa8", 0.32)
GUM = paint("#f7608f", 0.3)
RECLINE = 24


@prop
def molar(material):
    """1 high, on its roots."""
    box((0.72, 0.6, 0.5), material, r=0.22, at=(0, 0, 0.42))
    for x, y in rectangle(0.36, 0.24):
        ball((0.23, 0.21, 0.24), material, at=(x, y, 0.76))
    for side in -1, 1:
        root = smooth([(side * 0.15, 0.6), (side * 0.21, 0.3), (side * 0.18, 0.05)])
        tube(upright(root), [0.22, 0.17, 0.07], material, sides=16)
        ball(0.07, material, at=(side * 0.18, 0, 0.05))


# The chair and what stands about it


def _upholstery(width, length, pleats):
    """Lies from the origin towards -y, on an enamel shell."""
    box((width + 0.06, length + 0.04, 0.09), ENAMEL, r=0.044, at=(0, -length / 2, -0.15))
    for i in range(pleats):
        at = (0, -(i + 0.5) * length / pleats, -0.11)
        box((width, length / pleats + 0.025, 0.12), VINYL, r=0.05, at=at)


@prop
def dental_chair():
    """Part `seat`, whose origin is at the foot of the backrest."""
    foot = [(0, 0), (0.5, 0), (0.5, 0.06), (0.24, 0.14), (0.19, 0.3), (0, 0.3)]
    lathe(rounded(foot, 0.06, closed=False), ENAMEL, scale=(0.9, 1.15, 1))
    ring(0.5, 0.018, chrome(), at=(0, 0, 0.02), scale=(0.9, 1.15, 1))
    cyl(0.13, 0.24, chrome(), at=(0, 0, 0.28))
    for z in spread(4, 0.32, 0.44):
        ring(0.14, 0.02, paint(DEEP_MINT), at=(0, 0, z))
    with part("seat", (0, 0.28, 0.64)):
        _upholstery(0.74, 0.66, 3)
        with frame(at=(0, -0.66, 0), rot=(24, 0, 0)):
            _upholstery(0.66, 0.6, 3)
            rail = [(-0.26, -0.55, -0.1), (-0.26, -0.72, -0.06), (0.26, -0.72, -0.06)]
            tube(rounded(rail + [(0.26, -0.55, -0.1)], 0.07, closed=False), 0.018, chrome())
        with frame(rot=(90 - RECLINE, 0, 0)), frame(at=(0, 0.82, 0)):
            _upholstery(0.78, 0.82, 4)
            rod((0, -0.1, -0.12), (0, 0.2, -0.12), 0.025, chrome())
            box((0.5, 0.3, 0.26), VINYL, r=0.1, at=(0, 0.2, -0.13))
        for side in -1, 1:
            arm = [(side * 0.36, -0.4, -0.11), (side * 0.49, -0.4, -0.11), (side * 0.49, -0.4, 0.2)]
            tube(rounded(arm, 0.08, closed=False), 0.02, chrome())
            box((0.13, 0.5, 0.07), VINYL, r=0.034, at=(side * 0.49, -0.27, 0.18))


@prop
def operating_lamp():
    """A dish of five bulbs at the origin, shining along -z."""
    with part("dish", blocks="none"):
        lathe(smooth([(0.3, -0.04), (0.28, 0.03), (0.17, 0.11), (0, 0.14)]), ENAMEL)
        ring(0.3, 0.02, gloss(PINK), at=(0, 0, -0.04))
        cyl(0.29, 0.01, steel(), at=(0, 0, -0.035))
        for at in [polar(0.175, angle, -0.04) for angle in around(5, 18)]:
            ring(0.078, 0.01, chrome(), at=at)
            ball((0.072, 0.072, 0.025), glow("#fff3d0", 5), at=at)
        cyl(0.03, 0.07, chrome(), at=(0, 0, -0.1))
        for turn in 0, 180:
            grip = [(0.28, -0.09, 0), (0.39, -0.09, -0.04), (0.39, 0.09, -0.04), (0.28, 0.09, 0)]
            tube(rounded(grip, 0.04, closed=False), 0.013, chrome(), rot=turn)
    spotlight((0, 0, -0.14), (0, 0, -1), "#fff4e0", 42, 85, 0.6, 0.12)


def jointed_arm(joints, radius=0.03):
    for start, end in zip(joints, joints[1:]):
        rod(start, end, radius, ENAMEL)
    for joint in joints:
        ball(radius * 1.7, chrome(), at=joint)


@prop
def dental_unit():
    """A column 2.45 high with a rinsing bowl and drills. Part `display`."""
    body = [(0, 0), (0.25, 0), (0.24, 0.07), (0.16, 0.13), (0.19, 0.85), (0.05, 0.98), (0, 0.98)]
    lathe(rounded(body, 0.05, closed=False), gloss(MINT))
    for z, radius in (0.16, 0.165), (0.78, 0.188):
        ring(radius, 0.012, chrome(), at=(0, 0, z))
    cyl(0.03, 1.5, chrome(), at=(0, 0, 0.95))
    rod((0, 0, 0.7), (0.1, -0.36, 0.84), 0.03, chrome())
    with frame(at=(0.1, -0.36, 0.82)):
        bowl = [(0, 0), (0.1, 0.02), (0.18, 0.13), (0.165, 0.135), (0.09, 0.05), (0, 0.04)]
        lathe(smooth(bowl), ENAMEL)
        cyl(0.125, 0.002, gloss("#6fd3ea"), at=(0, 0, 0.085))
        spout = [(0, 0.17, 0.1), (0, 0.17, 0.26), (0, 0.07, 0.26), (0, 0.07, 0.21)]
        tube(rounded(spout, 0.04, closed=False), 0.011, chrome())
    with part("display", (0, -0.04, 1.42)):
        monitor(drawings.treatment(), 0.56, WHITE, stand=False)


@prop
def giant_toothbrush():
    """1.7 long, to hang on a wall, with a curl of paste."""
    edge = [(-0.85, 0), (-0.8, 0.06), (-0.3, 0.065), (0.2, 0.025), (0.45, 0.035), (0.83, 0.03)]
    outline = smooth(edge + [(x, -z) for x, z in edge[:0:-1]], closed=True)
    slab(outline, 0.07, gloss(ROSE), r=0.015, at=(0, -0.04, 0))
    for i, x in enumerate(spread(8, 0.46, 0.79)):
        cyl(0.022, 0.14, matte(WHITE if i % 3 else "#6fd3ea"), at=(x, -0.045, 0.03))
    for colour, y, z in (WHITE, -0.045, 0.21), (PINK, -0.068, 0.21):
        curl = [(0.42, 0), (0.52, 0.01), (0.63, -0.005), (0.75, 0.01), (0.83, 0.07)]
        girth = 1 if colour == WHITE else 0.6
        radii = [r * girth for r in (0.015, 0.05, 0.045, 0.05, 0.006)]
        tube(upright(smooth(curl)), radii, gloss(colour), at=(0, y, z))


@prop
def neon_sign(words):
    with part("tubes", blocks="none"):
        slab(rectangle(1.2, 0.5, r=0.22), 0.03, paint("#14555a"), at=(0, -0.015, 0))
        tube(upright(rectangle(1.1, 0.41, r=0.19), -0.045), 0.008, glow("#9fffe0", 2), closed=True)
        letters(words, 0.24, glow("#ff6fb0", 3), "script", at=(0, -0.05, 0))


# Small things


@prop
def syringe(full=False):
    """0.3 long, needle up, in a clear barrel: empty, the stopper stands at its top; full, the
    serum fills it above the stopper drawn back."""
    plunger, grip = (-0.02 if full else 0.025), gloss(BLUE)
    stopper = plunger + 0.095 if full else 0.186
    cyl(0.03, 0.008, grip, at=(0, 0, plunger))
    cyl(0.009, stopper - plunger, grip, at=(0, 0, plunger + 0.002))
    cyl(0.03, 0.01, grip, at=(0, 0, 0.06), scale=(1.7, 1, 1))
    cyl(0.0235, 0.014, matte(INK), r=0.004, at=(0, 0, stopper))
    if full:
        cyl(0.0235, 0.204 - stopper - 0.014, gloss(SERUM), r=0.002, at=(0, 0, stopper + 0.014))
    cyl(0.026, 0.14, glass("#e4f6fb", 0.86), r=0.008, at=(0, 0, 0.066))
    for i, z in enumerate(spread(6, 0.09, 0.185)):
        lathe([(0.0265, z), (0.0265, z + 0.003)], matte(INK), sweep=60 + i % 2 * 30, rot=-140)
    cyl(0.02, 0.028, grip, top=0.007, at=(0, 0, 0.204))
    cyl(0.004, 0.06, steel(), top=0.002, at=(0, 0, 0.23))


@prop
def vial():
    """0.2 high, with a rubber seal for a needle."""
    lathe(rounded([(0, 0), (0.062, 0), (0.062, 0.125)], 0.015, closed=False), gloss(SERUM))
    neck = [(0.062, 0.125), (0.062, 0.145), (0.03, 0.16), (0.03, 0.18)]
    lathe(rounded(neck, 0.015, closed=False), gloss("#d9f1f5"))
    cyl(0.042, 0.024, steel(), at=(0, 0, 0.174))
    cyl(0.024, 0.005, matte(ROSE), at=(0, 0, 0.197))
    cyl(0.007, 0.001, matte(INK), at=(0, 0, 0.202))
    wrapper(0.062, 0.085, drawings.vial_label(), 105, at=(0, 0, 0.022))


@prop
def tumbler(colour):
    """With toothbrushes in it."""
    lathe(
        [(0, 0), (0.04, 0), (0.052, 0.13), (0.047, 0.13), (0.037, 0.01), (0, 0.01)], gloss(colour)
    )
    for angle, handle in zip(around(3, 20), (ROSE, BLUE, "#ffc21f")):
        with frame(at=(0, 0, 0.012), rot=(0, 14, angle)):
            box((0.01, 0.016, 0.25), gloss(handle))
            box((0.02, 0.014, 0.045), matte(WHITE), at=(-0.014, 0, 0.2))


@prop
def enamel_bin():
    """0.5 high. Parts `inside`, on top of the waste, and `fill_light`, hidden, to look in by."""
    wall = [(0, 0), (0.16, 0), (0.2, 0.5), (0.19, 0.5), (0.155, 0.02), (0, 0.02)]
    lathe(rounded(wall, 0.008, closed=False), gloss(PINK), flutes=20, depth=0.03)
    for z, radius in (0.015, 0.16), (0.5, 0.196):
        ring(radius, 0.014, chrome(), at=(0, 0, z))
    cyl(0.16, 0.01, matte(INK), at=(0, 0, 0.16))
    for i, angle in enumerate(around(7)):
        tissue = matte((MINT, "#6fd3ea", DEEP_MINT)[i % 3])
        lump(0.052, tissue, 0.45, 2.5, i, at=polar(0.105 * (i > 0), angle * 7 / 6, 0.2))
    part("inside", (0, 0, 0.27))
    with part("fill_light", hidden=True):
        lamp((0.05, -0.15, 1.0), "#fff4e0", 7, 0.15)


@prop
def planter():
    """A tall pot with a broad-leaved plant at its back. Part `bed`, the sunken soil."""
    wall = [(0, 0), (0.2, 0), (0.31, 0.4), (0.3, 0.68), (0.275, 0.68), (0.275, 0.5)]
    lathe(rounded(wall, 0.12, closed=False), gloss("#ffc94d"), flutes=18, depth=0.04)
    ring(0.287, 0.024, ENAMEL, at=(0, 0, 0.675))
    with part("bed", (0, 0, 0.56)):
        cyl(0.278, 0.02, soil(), at=(0, 0, -0.02))
        dice = Random(2)
        for i in range(26):
            at = polar(dice.uniform(0.2, 0.25), i * 137.5, 0.004)
            lump((0.02, 0.016, 0.01), matte("#9a8270", 0.3), seed=i, at=at)
        with frame(at=(0, 0.14, 0), rot=(-5, 0, 0), scale=(0.95, 0.7, 1.35)):
            broad_leaves(Random(1))


# The model of a mouth


def _arch(angle):
    """A point of a jaw, from -90 at its left end through 0 at its front."""
    return 0.135 * math.sin(math.radians(angle)), -0.04 - 0.17 * math.cos(math.radians(angle))


def _jaw():
    """A gum with its teeth upwards, 0.09 high, that reaches forward from its hinge."""
    curve = [(-0.135, 0), *(_arch(angle) for angle in spread(21, -90, 90)), (0.135, 0)]
    tube(level(curve, 0.028), 0.03, GUM, sides=16)
    for end in curve[0], curve[-1]:
        ball(0.03, GUM, at=(*end, 0.028))
    slab(curve, 0.03, paint("#c2305f", 0.4), at=(0, 0, 0.014), rot=FLAT)
    for angle in spread(10, -82, 82):
        size = (0.046, 0.026 + abs(angle) * 0.0002, 0.056)
        box(size, ENAMEL, r=0.012, at=(*_arch(angle), 0.034), rot=angle)


@prop
def decayed_molar():
    """Grey, so that it is not counted among the gold ones."""
    molar(paint("#a3adb0", 0.4))
    crack = [(0.02, 0.93), (-0.07, 0.8), (0.04, 0.7), (-0.05, 0.56)]
    tube(upright(crack, -0.31), [0.012, 0.028, 0.01], matte(INK))
    for x, z, radius in (0.2, 0.74, 0.09), (-0.2, 0.68, 0.05):
        ball((radius, 0.04, radius), matte("#4a4038"), at=(x, -0.3, z))


@prop
def model_teeth():
    """Parts `jaws` (all but the stand), `upper` (opens), `socket` and `bad_tooth` in it; hidden,
    `pliers_tag` on that tooth and `pulled` out."""
    cyl(0.2, 0.025, gloss(DEEP_MINT), r=0.01, at=(0, -0.1, 0))
    with part("jaws", (0, 0, 0.026)):
        _jaw()
        for x in -0.135, 0.135:
            rod((x, 0.01, 0.03), (x, 0.03, 0.09), 0.011, chrome())
        rod((-0.15, 0.03, 0.09), (0.15, 0.03, 0.09), 0.012, chrome())
        # Shut, it stands a little agape, so that it plainly opens.
        with part("upper", (0, 0.03, 0.09), rot=(-6, 0, 0), opens=swing(x=-72)):
            with frame(at=(0, -0.03, 0.091), rot=(0, 180, 0)):
                _jaw()
            for x in -0.135, 0.135:
                rod((x, 0, 0), (x, -0.02, 0.06), 0.011, chrome())
        with part("socket", (0.045, -0.1, 0.03)):
            ring(0.036, 0.014, GUM, at=(0, 0, 0.006))
            cyl(0.034, 0.004, matte("#3a0f20"))
            with part("bad_tooth"):
                decayed_molar(at=(0, 0, -0.018), rot=(0, 8, 0), scale=0.12)
                with part("pliers_tag", hidden=True):
                    rod((-0.03, -0.02, 0.05), (-0.06, -0.02, 0.062), 0.002, matte(WHITE))
                    at = (-0.092, -0.024, 0.066)
                    decal(0.085, drawings.pliers_tag(), at=at, rot=(-25, 0, 0))
        # Pulled, it lies on its back on the floor of the mouth, beside its empty socket.
        decayed_molar(
            name="pulled", hidden=True, at=(-0.058, -0.15, 0.06), rot=(-90, 0, 0), scale=0.1
        )
