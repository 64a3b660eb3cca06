"""What can be carried off."""

from kit import *
from props.furniture import hinge, lidded_box
from props.locks import ANTIQUE, light_buttons
from props.plants import leaves
from props.tools import screw_head

from . import clues
from .palette import *

TAPE = "#17a673"
HALF = 0.46
# How far round the clock is seen from when it is picked up.
CLOCK_TURN = 30


@prop
def half_stick():
    """Half a crooked stick, `HALF` long, with stubs of twigs and a slanting break at its top."""
    bark, sapwood = wood("#e6b566", 0.9, vary=0, figure=0.4), matte("#fff4d6")
    knots = [(0, 0, 0), (-0.012, 0, 0.12), (0.012, 0, 0.24), (0, 0, 0.34), (0, 0, 0.4)]
    tube(smooth(knots), [0.02, 0.017, 0.018], bark, sides=16)
    for (x, _, z), reach in (knots[1], -0.04), (knots[2], 0.04):
        tip = (x + reach, -0.004, z + 0.065)
        rod((x, 0, z - 0.01), tip, [0.013, 0.008], bark)
        ball(0.0075, sapwood, at=tip)
    leaves([(0.03, -0.012, 0.27)], [(0.15, -0.1, 1)], 0.085, matte("#6fbf4a"), [(0, -1, 0)])
    rim = circle(0.018, steps=16)
    torn = [(x, y, HALF - 0.025 + x + y * 1.3 + i % 3 * 0.007) for i, (x, y) in enumerate(rim)]
    loft([level(rim, 0.398), torn], bark, caps=False)
    loft([torn, [(0, 0, HALF - 0.018)] * len(torn)], sapwood, caps=False)


@prop
def stick(gap, kink=0):
    """Both halves, end to end. Part: binding (hidden)."""
    half_stick(at=(0, 0, -HALF - gap / 2))
    with frame(rot=(0, 180 + kink, 0)):
        half_stick(at=(0, 0, -HALF - gap / 2))
    with part("binding", hidden=True):
        for z in spread(6, -0.075, 0.05):
            cyl(0.0225, 0.03, paint(TAPE, 0.3, 0.2), top=0.0205, at=(0, 0, z), rot=(0, 5, 0))


@prop
def paired_halves():
    for side in -1, 1:
        half_stick(at=(side * 0.065, 0, 0), rot=(0, side * 3, 0))


@prop
def brush(wet=None):
    """0.34 long, bristles up. `wet` is the colour that they have been dipped in."""
    handle = [(0, 0), (0.006, 0.004), (0.011, 0.09), (0.016, 0.17), (0.012, 0.21)]
    lathe(smooth(handle), gloss(POPPY))
    cyl(0.013, 0.05, metal("#e3e6ea", 0.4), top=0.018, at=(0, 0, 0.205))
    tuft = smooth([(0.017, 0.254), (0.027, 0.282), (0.019, 0.315), (0, 0.35)])
    lathe(tuft, matte("#f0d9a4"), flutes=14, depth=0.14)
    if wet:
        lathe([(r + 0.002, z) for r, z in tuft[4:]] + [(0, 0.354)], gloss(wet))


@prop
def alarm_clock(code):
    """Centred on its case, 0.2 across. Parts: back, hatch (opens), screws, recess, arrow."""
    enamel = paint(POPPY, 0.3)
    case = [(0.088, 0.04), (0.1, 0.04), (0.1, -0.045), (0.074, -0.045), (0.074, 0.02)]
    lathe(rounded(case, 0.008, closed=False), enamel, 64, rot=FORWARD)
    cyl(0.092, 0.01, matte("#2c2420"), at=(0, -0.024, 0), rot=FORWARD)
    decal(0.178, clues.dial(code), at=(0, -0.0345, 0))
    lathe(arc(0.005, -90, 270, (0.092, 0.041)), brass(), 64, rot=FORWARD)
    for side in -1, 1:
        with frame(rot=(0, side * 33, 0)):
            rod((0, 0, 0.098), (0, 0, 0.15), 0.004, brass())
            lathe(arc(0.04, 0, 90), brass(), at=(0, 0, 0.11), scale=(1, 1, 0.75))
            ball(0.007, brass(), at=(0, 0, 0.15))
            rod((0, 0, -0.098), (0, 0, -0.128), [0.008, 0.005], brass())
            ball(0.009, brass(), at=(0, 0, -0.13))
    tube(upright(arc(0.088, 22, 158, (0, 0.093))), 0.0035, brass())
    rod((0, 0, 0.098), (0, 0, 0.128), 0.003, steel())
    rod((-0.011, 0, 0.13), (0.011, 0, 0.13), 0.006, steel())
    with part("back", (0, 0.045, 0), rot=180):
        _hatch()
    with part("arrow", hidden=True):
        _turning_arrow()


def _turning_arrow():
    """Sweeps round the clock's side, from its face to its back."""
    mark = Canvas(60, 80)
    mark.path("M 4 70 C 62 66 66 26 30 20", None, CREAM, 7)
    mark.polygon([(10, 18), (35, 5), (31, 35)], CREAM)
    with frame(rot=CLOCK_TURN):
        decal(0.075, mark, glow=1, at=(0.165, 0, -0.005))


def _hatch():
    part("recess", (0, 0.03, 0))
    # The plate is wider than the case, so that its edge and hinge show from the front.
    with part("hatch", (-0.11, -0.003, 0), opens=swing(z=-108)):
        hinge(0.07, steel())
        with frame(at=(0.11, 0, 0)):
            cyl(0.107, 0.008, metal("#e8b84e", 0.45), sides=64, at=(0, 0.006, 0), rot=FORWARD)
            ring(0.036, 0.0015, brass(), at=(0, -0.002, 0), rot=FORWARD)
            ball(0.009, brass(), at=(0.088, -0.006, 0))
            spots = upright([polar(0.08, angle) for angle in around(4, 45)], -0.002)
            for at in spots:
                cyl(0.006, 0.0006, matte("#1a1410"), at=at, rot=FORWARD)
            with part("screws"):
                for at in spots:
                    screw_head(0.026, material=paint("#aab4c2", 0.35), at=at)


@prop
def puzzle_box():
    """0.22 x 0.17, with six buttons on its lid. Parts: lid (opens), inside, light_buttons."""
    casket = lidded_box((0.22, 0.17, 0.085), paint(SUNFLOWER, 0.45), lining=NAVY)
    with casket.inside:
        box((0.19, 0.14, 0.036), fabric(NAVY), r=0.012)
    with casket.lid:
        style = ANTIQUE._replace(plate=paint(COBALT, 0.6))
        marks = clues.emblems()
        at = (0, -0.085, 0.024)
        light_buttons(3, 2, style=style, marks=marks, called="puz{}", at=at, rot=FLAT)
