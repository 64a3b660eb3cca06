"""The things on the desk, and the items."""

from kit import *
from props.decor import book, pen_pot
from props.devices import laptop
from props.tools import BRIGHT, HOLE, screw_head, screwdriver_blade

from . import drawings
from .palette import BIRCH, CORAL, LACQUER, MUSTARD, NAVY, SLATE, WHITE

WIRE = paint("#e3e9ee", 0.3)


@prop
def compact_disc(diameter):
    """Lies on its origin."""
    slab(circle(diameter / 2, steps=64), 0.002, BRIGHT, [circle(diameter * 0.08)], rot=FLAT)
    decal(diameter * 0.98, drawings.disc_face(), at=(0, 0, 0.001), rot=FLAT)


def _staple(path, **place):
    tube(upright(rounded(path, 0.002, closed=False)), 0.0016, WIRE, **place)


@prop
def stapled_book():
    """Parts `volume`, `cover`, `disc`, and its flap as `stapled` or (hidden) `undone`."""
    w, d, h = size = 0.23, 0.31, 0.045
    card, rows = matte(CORAL), (-0.075, 0, 0.075)
    with book("#27508a", size, drawings.book_cover(), drawings.sleeve_page(), name="volume"):
        compact_disc(0.17, name="disc", at=(0, 0, h - 0.002), hidden=True)
    with part("stapled"):
        box((0.065, 0.25, 0.003), card, at=(w / 2 - 0.029, 0, h))
        box((0.003, 0.25, h + 0.002), card, at=(w / 2 + 0.0025, 0, 0))
        # Pressed flat into the card, with only the bend of each leg above it, so that they read
        # as staples and not as rings standing up.
        for y in rows:
            with frame(at=(w / 2 - 0.029, y, h + 0.003), rot=20):
                _staple([(-0.025, -0.004), (-0.025, 0.0012), (0.025, 0.0012), (0.025, -0.004)])
                for end in -0.025, 0.025:
                    cyl(0.0026, 0.0004, HOLE, at=(end, 0, 0))
    with part("undone", hidden=True):
        box((0.075, 0.25, 0.003), card, at=(w / 2 + 0.035, 0, 0))
        for y, turn in zip(rows, (20, 130, -50)):
            for end in -1, 1:
                cyl(0.003, 0.0036, HOLE, at=(w / 2 + 0.04 + end * 0.023, y - end * 0.008, 0))
            bent = [(-0.027, 0.018), (-0.022, 0), (0, 0.004), (0.022, 0), (0.024, 0.018)]
            _staple(bent, at=(0.11 + y * 0.8, -0.195 + abs(y) * 0.15, 0.003), rot=(-90, 0, turn))


@prop
def computer(code):
    """Parts `standby`, and hidden: `asking` (with the disc tray out) and `chart`."""
    machine = laptop(colour="#dde2e8")
    screens = {
        "standby": drawings.standby_screen(),
        "asking": drawings.insert_disc_screen(),
        "chart": drawings.chart_screen(code),
    }
    # The chart stands a little proud of the others, so that the disc's program shows over
    # whatever the screen showed before.
    for name, canvas in screens.items():
        proud = 0.0008 if name == "chart" else 0
        with machine.lid, part(name, (0, -0.006 - proud, 0.118), hidden=name != "standby"):
            decal(0.312, canvas, glow=1)
    with part("disc_tray", (0.235, -0.035, 0.007), hidden=True):
        slab(rectangle(0.14, 0.135), 0.004, paint("#2b3038"), rot=FLAT)
        ring(0.06, 0.0018, BRIGHT, at=(0, 0, 0.002))
        cyl(0.011, 0.007, BRIGHT)
        box((0.006, 0.14, 0.013), paint("#dde2e8"), at=(0.072, 0, -0.006))


@prop
def pen_holder():
    """Two pots behind a trough, shallow enough that what lies in it shows from across the
    desk. Part `trough`."""
    box((0.29, 0.2, 0.012), LACQUER, r=0.005)
    tray((0.28, 0.088, 0.045), LACQUER, 0.007, 0.016, at=(0, -0.052, 0.01))
    with part("trough", (0, -0.05, 0.03)):
        box((0.262, 0.07, 0.013), fabric(MUSTARD), at=(0, -0.002, -0.013))
    for x, colour, turn in (-0.07, SLATE, 0), (0.07, CORAL, 110):
        pen_pot(colour, at=(x, 0.047, 0.012), rot=turn, scale=1.2)


@prop
def fat_pen():
    """0.21 long, with a screwdriver's `blade` under its `cap`, which opens. The blade's tip
    pokes through the end of the cap, the one sign from outside of what the pen holds."""
    resin = gloss("#1f4f96")
    barrel = smooth([(0, 0), (0.009, 0.004), (0.014, 0.03), (0.0155, 0.08), (0.0155, 0.112)])
    lathe(barrel + [(0, 0.112)], resin)
    ring(0.0125, 0.0018, brass(), at=(0, 0, 0.018))
    lathe([(0.012 + i % 2 * 0.0012, 0.11 + i * 0.002) for i in range(10)], brass())
    cyl(0.0118, 0.017, HOLE, at=(0, 0, 0.11))
    screwdriver_blade(name="blade", at=(0, 0, 0.108), rot=(0, 0, 90), scale=0.8)
    with part("cap", (0, 0, 0.115), opens=slide(0.06, 0, -0.06) @ swing(y=12)):
        lathe(smooth([(0.017, 0), (0.017, 0.05), (0.014, 0.082), (0, 0.092)]), resin)
        box((0.002, 0.0095, 0.004), HOLE, at=(0, 0, 0.0875))
        cyl(0.018, 0.012, brass())
        clip_path = [(0.012, 0.077), (0.024, 0.075), (0.021, 0.026)]
        tube(upright(rounded(clip_path, 0.005, closed=False)), 0.0028, brass(), rot=-50)
        ball(0.0045, brass(), at=polar(0.021, -50, 0.026))


@prop
def boarded_box():
    """A box in a cubby, behind a screwed-on `board`. Parts `safe`, `flap` (opens), `hook`, and
    hidden, `unscrewed`: the board put aside."""
    w, d, h = 0.38, 0.26, 0.33
    screws = rectangle(w - 0.07, h - 0.07, (0, h / 2))
    mouth = rectangle(w - 0.11, h - 0.11, (0, h / 2))
    slab(rectangle(w, h, (0, h / 2), 0.025), d, LACQUER, [mouth], r=0.006)
    box((w - 0.04, 0.01, h - 0.04), BIRCH, at=(0, d / 2, 0.02))
    for x, z in screws:
        cyl(0.006, 0.001, HOLE, at=(x, -d / 2, z), rot=FORWARD)
    with part("safe", (0, -d / 2 + 0.03, 0.058)):
        with frame(at=(0, 0.06, 0.107), rot=FORWARD):
            tray((0.264, 0.214, 0.06), paint(NAVY), 0.008)
        with part("hook", (0, 0.025, 0.169)):
            cyl(0.013, 0.004, WIRE, at=(0, 0.027, 0), rot=FORWARD)
            bend = [(0, 0.027, 0), (0, -0.016, 0), (0, -0.02, 0.022)]
            tube(rounded(bend, 0.008, closed=False), 0.004, WIRE)
            ball(0.0062, WIRE, at=bend[-1])
        with part("flap", (0.128, -0.008, 0.107), opens=swing(z=100)):
            slab(rectangle(0.256, 0.206, (-0.128, 0), 0.01), 0.01, gloss(CORAL))
            tube(upright(rectangle(0.22, 0.17, (-0.128, 0), 0.012), -0.005), 0.002, WIRE, True)
            ball((0.019, 0.011, 0.019), WIRE, at=(-0.205, -0.01, 0))
            for z in -0.075, 0.04:
                cyl(0.006, 0.035, WIRE, at=(0, -0.004, z))

    def board(**place):
        slots = [rectangle(0.2, 0.016, (0, h / 2 + z), 0.008) for z in (-0.05, 0, 0.05)]
        holes = slots + [circle(0.006, at, 10) for at in screws]
        outline = rectangle(w - 0.012, h - 0.012, (0, h / 2), 0.02)
        slab(outline, 0.012, wood(MUSTARD, vary=0, figure=0.12), holes, r=0.001, **place)

    with part("board", (0, -d / 2 - 0.007, 0)):
        board()
        for x, z in screws:
            screw_head(0.044, material=WIRE, at=(x, -0.006, z), rot=(0, x * 200 + z * 300, 0))
    with part("unscrewed", hidden=True):
        board(at=(-w / 2 - 0.075, -0.05, -0.005), rot=(-12, 0, -90))


@prop
def stapler():
    """0.2 long, nose to the left, with a forked staple lifter for a tail."""
    enamel = gloss(CORAL)
    slab(rectangle(0.18, 0.048, r=0.02), 0.014, enamel, r=0.004, at=(0, 0, 0.007), rot=FLAT)
    box((0.035, 0.026, 0.003), WIRE, at=(-0.06, 0, 0.013))
    slab(rounded([(0.035, 0.01), (0.085, 0.01), (0.08, 0.05), (0.055, 0.05)], 0.008), 0.036, enamel)
    cyl(0.007, 0.048, WIRE, at=(0.068, 0.024, 0.036), rot=FORWARD)
    with frame(at=(0.068, 0, 0.036), rot=(0, 9, 0)):
        box((0.145, 0.024, 0.018), WIRE, r=0.002, at=(-0.072, 0, -0.012))
        arm = [(0.016, 0), (0.008, 0.022), (-0.07, 0.032), (-0.14, 0.04), (-0.158, 0.022)]
        slab(smooth(arm) + [(-0.154, 0.008)], 0.04, enamel, r=0.006)
        ball((0.032, 0.015, 0.006), paint(NAVY), at=(-0.115, 0, 0.038), rot=(0, 6, 0))
    for y in -0.009, 0.009:
        prong = [(0.08, 0.004), (0.11, 0.002), (0.128, 0.014), (0.108, 0.01), (0.08, 0.014)]
        slab(prong, 0.008, WIRE, at=(0, y, 0))


@prop
def model_tower():
    """An architect's model in card."""
    box((0.2, 0.16, 0.012), BIRCH)
    for x, floors, turn in (-0.04, 13, 4), (0.055, 6, 0):
        box((0.05, 0.05, floors * 0.024), matte(SLATE), at=(x, 0, 0.012))
        for i in range(1, floors + 1):
            box((0.075, 0.075, 0.008), matte(WHITE), at=(x, 0, 0.006 + i * 0.024), rot=i * turn)
