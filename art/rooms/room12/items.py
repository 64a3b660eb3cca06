"""What can be carried in the playroom, besides the common tools."""

from kit import *
from props.locks.fittings import disc, pad
from props.tools import BRIGHT, battery, magnet

from . import drawings
from .palette import *
from .toys import lacquer, star, wheel


@prop
def toy_key(bow, colour, shank):
    """A chunky key 0.12 long, whose coloured `bow` is an outline about its own middle."""
    teeth = [(0.024, 0), (0.024, 0.011), (0.014, 0.011), (0.014, 0.019), (0.024, 0.019)]
    outline = [(-0.006, 0), *teeth, (0.024, 0.03), (0.006, 0.03), (0.006, 0.08), (-0.006, 0.08)]
    slab(outline, 0.007, shank, r=0.0015)
    slab(bow, 0.012, gloss(colour), holes=[circle(0.007)], r=0.002, at=(0, 0, 0.092))


def flower():
    return [p for a in around(6, 30) for p in arc(0.0105, a - 80, a + 80, polar(0.019, a), 8)]


@prop
def toy_car():
    """0.26 long, heading right. Hidden parts: loose, a magnet lying askew, and taped."""
    body = [(-0.13, 0.025), (0.13, 0.025), (0.13, 0.078), (0.015, 0.078), (-0.012, 0.135)]
    body += [(-0.09, 0.135), (-0.11, 0.082), (-0.13, 0.078)]
    slab(rounded(body, 0.018), 0.115, gloss(YELLOW), r=0.009)
    panes = [(-0.097, 0.086), (-0.056, 0.086), (-0.056, 0.124), (-0.083, 0.124)]
    for pane in panes, [(-0.048, 0.086), (0, 0.086), (-0.019, 0.124), (-0.048, 0.124)]:
        slab(rounded(pane, 0.006), 0.117, gloss("#2f78b8"), r=0.001)
    box((0.004, 0.09, 0.04), gloss("#2f78b8"), at=(0.0095, 0, 0.088), rot=(0, -25, 0))
    for at in level(rectangle(0.16, 0.118), 0.033):
        wheel(0.033, 0.026, INK, RED, at)
    for side in -1, 1:
        box((0.016, 0.12, 0.016), lacquer(RED), r=0.007, at=(side * 0.131, 0, 0.022))
        ball((0.006, 0.012, 0.012), gloss("#ffffff"), at=(0.129, side * 0.034, 0.056))
    slab(star(0.019), 0.118, lacquer(RED), at=(0, 0, 0.052))
    rod((-0.118, 0.03, 0.07), (-0.135, 0.03, 0.15), 0.002, steel())
    ball(0.008, gloss(RED), at=(-0.135, 0.03, 0.15))
    # The bonnet is flat from 0.027 to 0.112. The sticker covers it, and the magnet lies within
    # the sticker's dashes with its poles forward.
    decal(0.085, drawings.magnet_outline(), at=(0.0695, 0, 0.0782), rot=(-90, 0, 90))
    size = 0.68
    lying = 0.078 + size * 0.011
    with part("loose", at=(0.108, -0.01, lying), rot=-10, hidden=True):
        magnet(rot=(-90, 0, 90), scale=size)
    with part("taped", at=(0.107, 0, lying), hidden=True):
        magnet(rot=(-90, 0, 90), scale=size)
        # Over the magnet and down both flanks.
        band = [(0.06, -0.02), (0.056, -0.004), (0.046, 0.0095)]
        slab(mirrored(band), 0.022, paint(GREEN, 0.3), r=0.001, at=(-0.0374, 0, 0), rot=90)


@prop
def remote_control():
    """0.2 wide. On its front the gauge: flat, and the hidden charged. On its back: hatch, well
    and the hidden cells.

    The back is a shell of its own colour, whose edge shows from the front.
    """
    case = rounded(mirrored([(0.04, 0.008), (0.08, -0.01), (0.108, 0.02), (0.095, 0.125)]), 0.03)
    slab(case, 0.02, gloss(BLUE), r=0.005, at=(0, -0.01, 0))
    well = rectangle(0.104, 0.088, (0, 0.066), r=0.004)
    slab(case, 0.028, gloss(RED), holes=[well], r=0.005, at=(0, 0.011, 0))
    rod((0.055, 0, 0.12), (0.055, 0, 0.175), 0.0035, BRIGHT)
    ball(0.009, gloss(RED), at=(0.055, 0, 0.178))
    with frame(at=(0, -0.02, 0)):
        for x in -0.055, 0.055:
            disc(0.031, 0.003, lacquer(YELLOW), at=(x, 0, 0.052))
            disc(0.02, 0.004, matte(INK), at=(x, 0, 0.052))
            rod((x, 0, 0.052), (x, -0.018, 0.054), 0.005, BRIGHT)
            ball(0.012, gloss(RED), at=(x, -0.02, 0.054))
        # Its gauge tells from the front that the cells in its back are wanted.
        pad(0.05, 0.028, 0.002, lacquer(CREAM), at=(0, 0, 0.1))
        for name, charged in ("flat", False), ("charged", True):
            with part(name, hidden=charged):
                decal(0.044, drawings.battery_gauge(charged), at=(0, -0.0025, 0.1))
    with frame(at=(0, 0.025, 0.066), rot=180):
        _battery_bay()


def _battery_bay():
    with part("well", at=(0, 0.02, 0)):
        pad(0.104, 0.088, 0.001, matte(INK))
        # Two empty cradles, each with its spring and its contact, so that two cells are wanted.
        for z in -0.021, 0.021:
            decal(0.084, drawings.empty_cradle(), at=(0.002, -0.001, z))
            tube(helix(0.008, 0.012, 4), 0.001, BRIGHT, at=(-0.052, -0.011, z), rot=SIDEWAYS)
            pad(0.003, 0.02, 0.008, BRIGHT, 0.001, at=(0.046, -0.001, z))
    with part("cells", hidden=True):
        for z in -0.021, 0.021:
            battery(ORANGE, at=(-0.038, 0.009, z), rot=SIDEWAYS, scale=(1.2, 1.2, 1.38))
    with part("hatch"):
        pad(0.112, 0.096, 0.004, lacquer(YELLOW), 0.008)
        decal(0.07, drawings.battery_gauge(), at=(0, -0.004, 0.012))
        for z in -0.02, -0.028, -0.036:
            pad(0.04, 0.003, 0.006, lacquer(ORANGE), 0.001, at=(0, 0, z))


@prop
def batteries():
    for x, lean in (-0.019, -8), (0.019, 8):
        battery(ORANGE, at=(x, 0, 0), rot=(0, lean, 0))


@prop
def unfolding(canvas, width):
    """A sheet that lies on its front half, while its back half springs up along the fold."""
    half = width * canvas.height / canvas.width / 2

    def point_at(u, v):
        y, z = polar(abs(v - 0.5) * 2 * half, 55 if v > 0.5 else 180)
        return (u - 0.5) * width, y, z + 0.002

    surface(point_at, printed(canvas), (1, 16))
