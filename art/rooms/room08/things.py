"""What can be taken, opened or wiped: the burger, the knife, the cup, the bottle and the rest."""

import math

from kit import *
from props.decor import bottle
from props.decor.crockery import vessel
from props.furniture import lidded_box
from props.tools import screw_head

from . import prints
from .palette import *

SWITCHES = 5, 2, 6, 3


@prop
def knife():
    """A table knife 0.22 long, lying flat along x with its edge to the front."""
    blade = [(0, -0.004), (0.12, -0.006), (0.135, 0.0), (0.13, 0.009), (0, 0.009)]
    slab(rounded(blade, 0.003), 0.0025, chrome(), at=(0.0, 0, 0.0025), rot=FLAT)
    box((0.095, 0.017, 0.011), gloss(WINE), r=0.005, at=(-0.05, 0.0025, 0))
    for x in -0.08, -0.05, -0.02:
        cyl(0.0022, 0.0012, CHROME, at=(x, 0.0025, 0.011))
    box((0.01, 0.015, 0.008), CHROME, r=0.002, at=(0.0, 0.0025, 0.001))


@prop
def burger():
    """On a paper-lined basket. Parts `top` (opens: lifted aside), `sauce`, `brand`."""
    tray((0.24, 0.17, 0.035), gloss(CHERRY), 0.006, r=0.02)
    decal(0.22, prints.tray_paper(), at=(0, 0, 0.0075), rot=FLAT)
    with frame(at=(-0.04, 0, 0.008)):
        lathe(
            smooth([(0, 0), (0.055, 0.002), (0.058, 0.012), (0.05, 0.022), (0, 0.022)]),
            paint(BUN, 0.6),
        )
        lathe([(0, 0.022), (0.062, 0.022), (0.064, 0.026), (0, 0.027)], matte("#58b848"))
        box((0.085, 0.085, 0.004), gloss(CHEESE), r=0.001, at=(0, 0, 0.026), rot=45)
        cyl(0.056, 0.02, mottle(PATTY, "#4a2612", 40), r=0.006, at=(0, 0, 0.029))
        with part("brand", (0, 0, 0.0495)):
            decal(0.07, prints.brand_mark(), at=(0, 0, 0.0003), rot=FLAT)
        # The smear hides the whole brand, so that the napkin is needed to read it.
        with part("sauce", (0, 0, 0.05)):
            decal(0.104, prints.sauce(), rough=0.25, at=(0, 0, 0.0006), rot=FLAT)
        with part("top", (0, 0, 0.051), opens=slide(0.105, 0.02, -0.04) @ swing(z=20)):
            dome = smooth(
                [(0, 0), (0.057, 0), (0.06, 0.012), (0.05, 0.035), (0.025, 0.045), (0, 0.047)]
            )
            lathe(dome, paint(BUN, 0.45))
            for angle, reach in zip(
                around(9), (0.02, 0.034, 0.028, 0.04, 0.018, 0.036, 0.03, 0.042, 0.024)
            ):
                ball(
                    (0.004, 0.0022, 0.0018),
                    paint(CREAM),
                    at=polar(reach, angle, 0.047 - reach * 0.38),
                )


@prop
def napkin(size=0.22):
    """A paper napkin `size` square, folded once corner to corner into a triangle, its top layer
    curling up at the square corner. That corner is at the front left, the fold at the back
    right."""
    paper = printed(prints.napkin(), rough=0.85)
    half = size / 2

    def layer(lift):
        def point_at(u, v):
            # Along the front edge by u, and towards the left edge's far end by v; v = 1 is
            # the fold.
            x, y = -half + u * size, -half + v * (1 - u) * size
            corner = math.dist((x, y), (-half, -half))
            fold = 1 - v
            z = 0.0014 + 0.0022 * math.sin(u * 9) * math.sin(v * 7 + 1) ** 2
            z += lift * (0.004 * min(1, fold * 6) + 0.035 * max(0, 1 - corner / 0.08) ** 2)
            return x, y, z + 0.0016 * math.exp(-((fold / 0.05) ** 2))

        surface(point_at, paper, (28, 28))

    layer(0)
    layer(1)


@prop
def cheese():
    """A wedge 0.13 long with its holes."""
    outline = [(-0.06, -0.035), (0.07, 0), (-0.06, 0.035)]
    slab(rounded(outline, 0.006), 0.055, gloss("#ffd34a"), at=(0, 0, 0.0275), rot=FLAT)
    for x, y, r in (
        (-0.03, -0.01, 0.008),
        (0.0, 0.008, 0.006),
        (-0.045, 0.016, 0.005),
        (0.025, -0.004, 0.004),
    ):
        cyl(r, 0.002, matte("#e0a820"), at=(x, y, 0.0545))
    for x, z, r in (-0.02, 0.02, 0.007), (0.015, 0.035, 0.005), (-0.045, 0.038, 0.006):
        with frame(at=(x, -0.0305 + (x + 0.06) * 0.27, z), rot=(90, 0, 15)):
            cyl(r, 0.002, matte("#e0a820"))


@prop
def cup(hot=False):
    """A diner mug 0.1 high, handle to the right. Parts `coffee` (hidden), `floor`. A `hot` one
    shows on its front where to look once it is empty."""
    outline = smooth([(0.032, 0), (0.039, 0.01), (0.042, 0.05), (0.043, 0.1)])
    vessel(outline, gloss(WHITE), 0.005)
    for z in 0.082, 0.09:
        ring(0.0432, 0.0018, gloss(CHERRY), at=(0, 0, z))
    tube(upright(arc(0.028, -95, 95, (0.044, 0.05))), 0.007, gloss(WHITE))
    with part("floor", (0, 0, 0.0062)):
        decal(0.058, prints.cup_bottom(SWITCHES), at=(0, 0, 0.0003), rot=FLAT)
    if hot:
        # Turned a little towards the handle, so that on the machine's stand, where the mug turns
        # as much the other way, the whole mark faces the camera.
        wrapper(0.0428, 0.064, prints.hot_mark(), 112, at=(0, 0, 0.014), rot=(0, 0, 10))
    with part("coffee", (0, 0, 0.082), hidden=True):
        cyl(0.041, 0.003, gloss("#3a1d0c"))
        ring(0.03, 0.004, gloss("#c79766"), at=(0, 0, 0.003))


@prop
def soda_bottle():
    """A soda bottle with a silver panel to scratch. Parts `panel` (under it) and `silver`."""
    bottle("#3fa9a0", "soda", 0.3, CHERRY, prints.soda_label())
    radius = 0.14 * 0.3
    sweep = math.degrees(0.042 * 100 / 70 / radius)
    with part("panel"):
        wrapper(radius + 0.0006, 0.042, prints.scratch_clue(SWITCHES), sweep, at=(0, 0, 0.038))
    with part("silver"):
        wrapper(radius + 0.0012, 0.042, prints.silver(), sweep, rough=0.3, at=(0, 0, 0.038))


@prop
def bare_blade(face=0):
    """A screwdriver's blade 0.13 long with no handle, all of one polished steel: a short
    six-sided tang at one end, barely wider than the rod and cut off square, is what the handle
    takes, and a flat tip twice the rod's width is at the other. The tip's faces look along x,
    turned by `face` about the length."""
    # Glossy steel-grey paint rather than metal, so that it stays light where a mirror would show
    # the dark, and the ground tip lighter still. The tang is kept thin and short: a thick one
    # reads as a small handle, and the blade as a whole screwdriver.
    polished = paint("#b4bec7", 0.2)
    with frame(rot=(0, 0, face)):
        cyl(0.0055, 0.012, polished, r=0.0004, sides=6)
        rod((0, 0, 0.008), (0, 0, 0.1), 0.0044, polished)
        tip = [(0.098, 0.0044, 0.0044), (0.116, 0.0038, 0.0088), (0.13, 0.001, 0.0088)]
        loft([level(rectangle(2 * x, 2 * y), z) for z, x, y in tip], paint("#e4e9ed", 0.2))


@prop
def screwed_box():
    """A tin box whose lid is held by a hasp and two screws. Parts `lid`, `inside`, `screws`."""
    chest = lidded_box((0.3, 0.2, 0.16), gloss(TEAL), CHROME, CREAM)
    chest.lid.opens = swing(x=-100)
    with chest.lid:
        box((0.085, 0.006, 0.08), steel(), r=0.004, at=(0, -0.204, -0.062))
    with part("screws", (0, -0.1075, 0.083)):
        for x in -0.02, 0.02:
            screw_head(0.024, material=brass(), at=(x, -0.001, 0))
