"""The diner's furniture and machines."""

import math

from kit import *
from props.decor import mug
from props.furniture import cupboard
from props.keys import keyhole
from props.locks import ENAMEL as ENAMEL_LOCK
from props.locks import rotary_switches, timer_panel

from . import prints
from .palette import *

LOCKS = ENAMEL_LOCK._replace(plate=paint(SEA, 0.4), accent=CHERRY, corner=0.012)
DIALS = LOCKS._replace(plate=paint(INK, 0.4))


@prop
def booth(length=1.15):
    """A bench in cherry vinyl, seat to -y, 0.62 deep. Part `seat` (its top, 0.47 up)."""
    piping = gloss(WHITE)
    box((length, 0.5, 0.1), paint("#2a2a2e"), r=0.01, at=(0, 0.02, 0))
    box((length, 0.54, 0.34), VINYL, r=0.04, at=(0, 0.0, 0.1))
    with part("seat", (0, -0.03, 0.47)):
        box((length - 0.02, 0.5, 0.05), VINYL, r=0.03, at=(0, 0, -0.05))
    tube(
        level(rectangle(length - 0.03, 0.5, r=0.035), 0.425),
        0.006,
        piping,
        closed=True,
        at=(0, -0.03, 0),
    )
    box((length, 0.16, 0.56), VINYL, r=0.05, at=(0, 0.24, 0.42), rot=(-5, 0, 0))
    for x in spread(5, -length / 2 + 0.12, length / 2 - 0.12):
        box((0.012, 0.02, 0.42), paint(WINE, 0.4), at=(x, 0.165, 0.5), rot=(-5, 0, 0))
    box((length + 0.02, 0.2, 0.04), CHROME, r=0.015, at=(0, 0.25, 0.975))
    for side in -1, 1:
        box((0.02, 0.56, 0.3), CHROME, r=0.006, at=(side * (length / 2 + 0.005), 0, 0.12))


@prop
def diner_table(size=(0.72, 1.05)):
    """Mint top with a chrome edge on one column. Parts `top`, `under` (the top's underside)."""
    w, d = size
    cyl(0.25, 0.03, CHROME, at=(0, 0, 0))
    cyl(0.04, 0.72, CHROME, at=(0, 0, 0.03))
    with part("under", (0, 0, 0.72)):
        box((0.3, 0.3, 0.02), steel(), at=(0, 0, -0.02))
        for x, y, colour in (
            (-0.2, 0.25, "#ff8fb0"),
            (0.25, -0.2, "#8fd0ff"),
            (-0.28, -0.3, "#b8f088"),
        ):
            lump((0.014, 0.012, 0.006), matte(colour), 0.3, 2, at=(x, y, -0.003))
    with part("top", (0, 0, 0.76)):
        box((w, d, 0.035), paint(MINT, 0.25), r=0.012, at=(0, 0, -0.035))
        box((w + 0.012, d + 0.012, 0.022), CHROME, r=0.01, at=(0, 0, -0.04))


@prop
def napkins():
    box((0.1, 0.07, 0.13), CHROME, r=0.01)
    box((0.08, 0.012, 0.06), matte(WHITE), at=(0, -0.036, 0.08))


@prop
def shakers():
    for x, cap in (-0.025, WHITE), (0.025, "#2a2a2e"):
        lathe(
            smooth([(0, 0), (0.017, 0), (0.018, 0.05), (0.014, 0.07), (0, 0.072)]),
            glass("#f4f4f0", 0.5),
            at=(x, 0, 0),
        )
        cyl(0.012, 0.045, matte(cap), at=(x, 0, 0.003))
        cyl(0.015, 0.014, CHROME, at=(x, 0, 0.068))
    with frame(at=(0.09, 0.01, 0)):
        lathe(
            smooth([(0, 0), (0.022, 0), (0.024, 0.14), (0.012, 0.17), (0.006, 0.2), (0, 0.2)]),
            gloss(CHERRY),
        )
    with frame(at=(-0.09, 0.01, 0)):
        lathe(
            smooth([(0, 0), (0.022, 0), (0.024, 0.14), (0.012, 0.17), (0.006, 0.2), (0, 0.2)]),
            gloss(MUSTARD),
        )


@prop
def counter_run(length=2.2, sink_at=0.75):
    """Kitchen units along a wall, back at y = 0, 0.62 deep, 0.92 high. Parts `top`, `basin`,
    `tap`."""
    d, h = 0.62, 0.92
    box((length, d - 0.06, 0.1), paint("#2a2a2e"), at=(0, -d / 2 + 0.03, 0))
    box((length, d - 0.02, h - 0.36), ENAMEL, r=0.01, at=(0, -d / 2, 0.1))
    for y in -d + 0.02, -0.02:
        box((length, 0.04, 0.24), ENAMEL, r=0.008, at=(0, y, h - 0.27))
    for x in -length / 2 + 0.02, length / 2 - 0.02:
        box((0.04, d - 0.02, 0.24), ENAMEL, r=0.008, at=(x, -d / 2, h - 0.27))
    doors = int(length / 0.55)
    for i, x in enumerate(
        spread(doors, -length / 2 + length / doors / 2, length / 2 - length / doors / 2)
    ):
        box(
            (length / doors - 0.02, 0.02, h - 0.17),
            paint(MINT, 0.3),
            r=0.008,
            at=(x, -d + 0.005, 0.12),
        )
        box((0.12, 0.02, 0.02), CHROME, r=0.008, at=(x, -d - 0.01, h - 0.22))
    with part("top", (0, 0, h)):
        hole = rectangle(0.46, 0.36, (sink_at, -0.31), r=0.04)
        slab(
            rectangle(length + 0.03, d + 0.02, (0, -d / 2)),
            0.04,
            STEEL_TOP,
            holes=[hole],
            at=(0, 0, -0.02),
            rot=FLAT,
        )
        box((length + 0.03, 0.02, 0.1), STEEL_TOP, at=(0, -0.01, 0))
    with part("basin", (sink_at, -0.31, h - 0.17)):
        levels = [(0.46, 0.17), (0.45, 0.16), (0.42, 0.02), (0.36, 0)]
        loft([level(rectangle(x, x - 0.1, r=0.05), z) for x, z in levels], STEEL_TOP, caps=False)
        box((0.37, 0.27, 0.003), STEEL_TOP, r=0.001, at=(0, 0, -0.0015))
        ring(0.025, 0.004, CHROME, at=(0, 0, 0.003))
        cyl(0.022, 0.002, iron(), at=(0, 0, 0.001))
    with part("tap", (sink_at, -0.05, h)):
        spout = [(0, 0)] + arc(0.09, 0, 190, (-0.09, 0.26))
        tube([(0, y, z) for y, z in spout], 0.014, CHROME, sides=14)
        for x, colour in (-0.1, CHERRY), (0.1, "#2f7fd6"):
            cyl(0.022, 0.05, CHROME, top=0.014, at=(x, 0, 0))
            ball(0.012, gloss(colour), at=(x, 0, 0.062))


@prop
def puddle():
    """What the cup leaves in the basin."""
    lump((0.09, 0.07, 0.002), gloss("#3a1d0c"), 0.2, 2, at=(0, 0, 0.0015))
    lump((0.04, 0.03, 0.003), gloss("#2a1408"), 0.2, 2, at=(0.01, 0, 0.002))


@prop
def coffee_machine():
    """0.34 wide. Parts `head`, `tray` and `stand` (where a cup goes, on the tray)."""
    box((0.34, 0.3, 0.06), CHROME, r=0.012)
    box((0.34, 0.12, 0.46), gloss(CHERRY), r=0.02, at=(0, 0.09, 0.06))
    box((0.34, 0.3, 0.12), gloss(CHERRY), r=0.02, at=(0, 0, 0.4))
    box((0.3, 0.26, 0.012), CHROME, r=0.004, at=(0, -0.01, 0.52))
    for x in -0.09, 0, 0.09:
        mug(WHITE, None, at=(x, 0.0, 0.532), scale=0.8)
    with part("head", (0, -0.06, 0.4)):
        cyl(0.05, 0.03, CHROME, at=(0, 0, -0.03))
        cyl(0.012, 0.025, CHROME, at=(0, 0, -0.055))
        box((0.025, 0.12, 0.02), paint("#2a2a2e"), r=0.008, at=(0.06, -0.05, -0.04), rot=-20)
    with part("tray", (0, -0.04, 0.06)):
        box((0.26, 0.2, 0.012), paint("#2a2a2e"))
        for x in spread(7, -0.11, 0.11):
            box((0.008, 0.19, 0.004), CHROME, at=(x, 0, 0.012))
    with part("stand", (0, -0.06, 0.076)):
        zone((0.1, 0.1, 0.1))
    with frame(at=(-0.1, -0.151, 0.46)):
        cyl(0.03, 0.005, CHROME, rot=FORWARD)
        cyl(0.024, 0.006, glow("#fff2c8", 1), rot=FORWARD)
    with frame(at=(0.1, -0.151, 0.46)):
        for i, colour in enumerate(("#7cffb2", "#ffcd4a")):
            cyl(0.008, 0.006, glow(colour, 2), at=(i * 0.03 - 0.015, 0, 0), rot=FORWARD)


@prop
def microwave():
    """0.56 wide and 0.34 high. Parts `door` (opens), `inside`, `panel` (the timer)."""
    w, d, h = 0.56, 0.4, 0.34
    slab(
        rectangle(w, h, (0, h / 2), r=0.02),
        d,
        gloss(WHITE),
        [rectangle(0.36, 0.26, (-0.08, h / 2))],
        at=(0, d / 2, 0),
    )
    box((0.36, 0.01, 0.26), paint("#eae6da"), at=(-0.08, d - 0.01, 0.04))
    lamp((-0.08, 0.2, 0.27), "#fff2c8", 2, 0.03)
    with part("inside", (-0.08, 0.2, 0.045)):
        box((0.355, 0.35, 0.003), paint("#d8d4cc"), at=(0, 0, -0.003))
        cyl(0.14, 0.008, glass("#e8f2f2", 0.6), at=(0, 0, 0.005))
    for x in (-0.2, 0.04):
        box((0.03, 0.04, 0.012), matte("#2a2a2e"), at=(x, 0.1, -0.012))
    with part("door", (-0.27, -0.004, 0.02), opens=swing(z=140)):
        outline = rectangle(0.41, 0.3, (0.205, 0.15), r=0.015)
        slab(
            outline, 0.03, gloss(WHITE), [rectangle(0.3, 0.2, (0.18, 0.15), r=0.01)], at=(0, 0.0, 0)
        )
        # Clear enough to show what stands on the plate with the door shut, lit or not.
        box((0.3, 0.006, 0.2), glass("#c8d2d4", 0.85), at=(0.18, 0, 0.05))
        box((0.02, 0.03, 0.22), CHROME, r=0.008, at=(0.38, -0.03, 0.04))
    with part("panel", (0.2, -0.003, 0.2)):
        box((0.13, 0.006, 0.3), paint("#eceae4"), r=0.006, at=(0, 0.003, -0.18))
        timer_panel("000", LOCKS, at=(0, -0.004, -0.06), scale=0.48)


@prop
def toaster():
    """A chrome toaster with two slices in it."""
    box((0.3, 0.17, 0.19), CHROME, r=0.045)
    for x in -0.055, 0.055:
        box((0.09, 0.12, 0.004), matte("#1a1a1a"), at=(x, 0, 0.19))
        box((0.1, 0.014, 0.08), mottle("#e0a060", "#b87838", 20), r=0.012, at=(x, 0, 0.16))
    box((0.03, 0.03, 0.02), matte("#1a1a1a"), r=0.008, at=(0.16, 0, 0.12))
    for x in -0.11, 0.11:
        box((0.03, 0.15, 0.015), matte("#1a1a1a"), r=0.006, at=(x, 0, -0.012))
    with frame(at=(0, -0.087, 0.06)):
        cyl(0.018, 0.008, matte("#1a1a1a"), rot=FORWARD)


@prop
def cash_desk(length=1.2):
    """A counter 1.05 high, front to -y. Parts `top`, `till`, `menu`."""
    d, h = 0.55, 1.05
    box((length, d, 0.1), paint("#2a2a2e"), at=(0, 0, 0))
    box((length, d - 0.02, h - 0.12), gloss(MINT), r=0.01, at=(0, 0, 0.08))
    for z in 0.3, 0.5, 0.7:
        box((length + 0.01, 0.02, 0.03), CHROME, r=0.008, at=(0, -d / 2 + 0.005, z))
    with part("top", (0, 0, h)):
        box((length + 0.06, d + 0.06, 0.05), gloss(CHERRY), r=0.015, at=(0, 0, -0.05))
    with part("till", (-0.1, 0.02, h)):
        box((0.36, 0.38, 0.1), gloss(CREAM), r=0.02)
        box((0.34, 0.3, 0.06), gloss(CREAM), r=0.02, at=(0, 0.04, 0.1), rot=(15, 0, 0))
        for i in range(4):
            for j in range(5):
                cyl(
                    0.012,
                    0.01,
                    gloss(WHITE if j < 4 else CHERRY),
                    at=(-0.1 + j * 0.05, -0.04 + i * 0.05, 0.16 + i * 0.013),
                )
        with frame(at=(0, 0.15, 0.2)):
            box((0.24, 0.08, 0.1), gloss(CREAM), r=0.02)
            decal(0.16, prints_display(), at=(0, -0.042, 0.05), glow=0.9)
        box((0.33, 0.02, 0.06), CHROME, r=0.008, at=(0, -0.19, 0.02))
    with part("menu", (0.32, 0.05, h)):
        box((0.5, 0.14, 0.02), CHROME, r=0.008, at=(0, 0.05, 0))
        with frame(at=(0, 0.02, 0.02), rot=(-16, 0, 0)):
            box((0.5, 0.02, 0.4), CHROME, r=0.01, at=(0, 0.01, 0))
            decal(0.48, prints.MENU, at=(0, -0.0005, 0.2))


def prints_display():
    screen = Canvas(80, 30, "#123a30", scale=6)
    screen.text("0.00", 40, 15, 16, "#7cffb2", "lcd")
    return screen


@prop
def freezer():
    """An ice-cream freezer 0.72 wide and 1.45 high. Parts `door` (opens), `tub` (moves), `shelf`."""
    w, d, h = 0.72, 0.66, 1.45
    slab(
        rectangle(w, h - 0.1, (0, (h - 0.1) / 2 + 0.08), r=0.04),
        d - 0.03,
        ENAMEL,
        [rectangle(w - 0.1, h - 0.3, (0, h / 2 + 0.02), r=0.02)],
        at=(0, 0.03 - d / 2 + d / 2, 0),
    )
    box(
        (w - 0.1, 0.02, h - 0.3),
        matte("#e6f2f4"),
        at=(0, d / 2 - 0.02, h / 2 + 0.02 - (h - 0.3) / 2),
    )
    box((w - 0.08, d - 0.06, 0.02), matte("#e6f2f4"), at=(0, 0.03, 0.21))
    box((w, d - 0.1, 0.08), paint("#2a2a2e"), at=(0, 0.03, 0))
    with part("shelf", (0, 0.02, 0.78)):
        box((w - 0.1, d - 0.12, 0.015), CHROME, at=(0, 0.0, -0.015))
    # The back row stands on a step, above the tub in front wherever that tub stands.
    box((w - 0.1, 0.2, 0.09), matte("#e6f2f4"), at=(0, 0.19, 0.78))
    for x, colour in (-0.2, "#ff9fb8"), (0.0, "#a8e0a0"):
        tub_(colour, at=(x, 0.19, 0.87), scale=0.9)
    for i, (x, colour) in enumerate(((-0.17, "#fff4dc"), (0.04, "#ffd34a"), (0.2, "#ff9fb8"))):
        tub_(colour, at=(x, 0.06, 0.23), scale=1.1)
    # Striped in teal, so that the red handle behind it stands apart from it.
    with part("tub", (-0.01, -0.12, 0.78), opens=slide(0.18, 0.02, 0)):
        tub_("#fff4dc", scale=1.25, stripe=TEAL)
    with part("door", (-w / 2, -d / 2 - 0.005, 0.1), opens=swing(z=-112)):
        slab(
            rectangle(w - 0.01, h - 0.13, (w / 2, (h - 0.13) / 2), r=0.035),
            0.05,
            ENAMEL,
            at=(0, -0.015, 0),
        )
        box((w - 0.12, 0.008, h - 0.35), paint(TEAL, 0.3), r=0.02, at=(w / 2, -0.044, 0.11))
        box((0.035, 0.04, 0.45), CHROME, r=0.015, at=(w - 0.06, -0.06, 0.45))
        decal(0.34, prints.cone_sign(), at=(w / 2, -0.049, 0.72))
    lamp((0, -0.1, h - 0.25), "#e8f4ff", 6, 0.05)


@prop
def plaque():
    """The round ice-cream sign by the freezer, 0.5 across, back at y = 0."""
    cyl(0.25, 0.03, gloss(CHERRY), rot=FORWARD, at=(0, 0.03, 0))
    cyl(0.225, 0.032, CHROME, rot=FORWARD, at=(0, 0.031, 0))
    decal(0.42, prints.sundae(), at=(0, -0.0025, 0))


@prop
def tub_(colour="#fff4dc", stripe=None):
    """A round tub of ice cream, 0.16 across."""
    cyl(0.075, 0.11, gloss(WHITE), top=0.082)
    cyl(0.083, 0.012, gloss(stripe or colour), at=(0, 0, 0.108))
    if stripe:
        ring(0.079, 0.006, gloss(stripe), at=(0, 0, 0.05))
    lump((0.06, 0.06, 0.03), matte(colour), 0.2, 2, at=(0, 0, 0.12))


@prop
def closets():
    """A wall closet of two doors, back at y = 0. `door1` has a keyhole, `door2` the switches.
    Parts `shelf1` (inside) and `dials`."""
    case = cupboard(
        (1.2, 0.38, 0.64), 2, 2, "flat", paint(WHITE), paint(TEAL, 0.35), "knob", CHROME, hung=True
    )
    box((1.15, 0.01, 0.6), matte(CREAM), at=(0, -0.02, 0.02))
    with case.door1:
        keyhole(0.11, brass(), at=(0.5, -0.003, -0.1))
    with case.door2, part("dials", (-0.3, -0.003, 0.04)):
        rotary_switches(DIALS, at=(0, 0, 0), scale=1.25)


@prop
def jukebox():
    """An arched jukebox 0.8 wide and 1.45 high."""
    outline = [
        (-0.4, 0),
        (0.4, 0),
        (0.4, 1.05),
        *arc(0.4, 0, 180, (0, 1.05), 20)[1:-1],
        (-0.4, 1.05),
    ]
    slab(outline, 0.5, wood("#6a2c1c", 0.4), at=(0, 0, 0))
    inner = [
        (-0.32, 0.1),
        (0.32, 0.1),
        (0.32, 1.02),
        *arc(0.32, 0, 180, (0, 1.02), 20)[1:-1],
        (-0.32, 1.02),
    ]
    slab(inner, 0.02, glow("#ff9a3a", 1.6), at=(0, -0.25, 0))
    with frame(at=(0, -0.27, 0)):
        slab(rectangle(0.5, 0.34, (0, 0.8), r=0.04), 0.02, glass("#30383c", 0.2))
        for i in range(3):
            ring(0.07, 0.004, CHROME, at=(-0.15 + i * 0.15, 0, 0.8), rot=FORWARD)
        box((0.5, 0.02, 0.32), CHROME, r=0.01, at=(0, 0, 0.3))
        for x in spread(8, -0.22, 0.22):
            box((0.012, 0.03, 0.26), glow("#ffd080", 1.2), at=(x, -0.01, 0.33))
        for x in spread(6, -0.2, 0.2):
            box((0.04, 0.02, 0.025), gloss(CHERRY), r=0.005, at=(x, -0.01, 0.18))


@prop
def neon(canvas, width):
    box(
        (width, 0.03, width * canvas.height / canvas.width),
        paint("#1d2330"),
        r=0.01,
        at=(0, 0.015, -width * canvas.height / canvas.width / 2),
    )
    decal(width * 0.98, canvas, glow=1.6, at=(0, -0.001, 0))


@prop
def plate_shelf(width=0.75):
    """An open shelf of plates, jars and a pot of herbs, back at y = 0."""
    from props.decor import jar, plate
    from props.decor import succulent

    box((width, 0.22, 0.025), paint(WHITE), r=0.006, at=(0, -0.11, -0.025))
    for side in -1, 1:
        box((0.02, 0.02, 0.14), CHROME, at=(side * width * 0.38, -0.01, -0.16))
    for i in range(5):
        plate(0.09, WHITE, CHERRY, at=(-width / 2 + 0.12, -0.11, i * 0.012), scale=1)
    for x, colour, lid in (
        (-0.08, "#e05a2a", CHERRY),
        (0.04, "#f0d080", TEAL),
        (0.15, "#7a3a1a", MUSTARD),
    ):
        jar(colour, 0.04, 0.13, lid, False, at=(x, -0.1, 0))
    succulent(WHITE, at=(width / 2 - 0.1, -0.1, 0))


@prop
def gumball_machine():
    """A red gumball machine on a chrome stand, 1.2 high."""
    cyl(0.16, 0.03, CHROME)
    cyl(0.025, 0.75, CHROME, at=(0, 0, 0.03))
    lathe(
        smooth([(0, 0), (0.11, 0), (0.12, 0.12), (0.09, 0.2), (0, 0.2)]),
        gloss(CHERRY),
        at=(0, 0, 0.78),
    )
    box((0.05, 0.03, 0.05), CHROME, r=0.01, at=(0, -0.115, 0.84))
    with frame(at=(0, 0, 1.12)):
        dice = __import__("random").Random(4)
        colours = (CHERRY, MUSTARD, MINT, "#2f7fd6", WHITE, TANGERINE, "#b36ae0")
        for i in range(70):
            a, r, z = dice.uniform(0, 360), dice.uniform(0, 0.12), dice.uniform(-0.13, 0.02)
            if r * r + z * z < 0.125**2:
                ball(0.018, gloss(colours[i % len(colours)]), at=polar(r, a, z))
        ball(0.15, glass("#f0fbff", 0.95))
    cyl(0.05, 0.05, gloss(CHERRY), at=(0, 0, 1.26))


@prop
def pie_stand():
    """A cherry pie on a stand under a glass dome."""
    cyl(0.05, 0.08, CHROME, top=0.02)
    cyl(0.16, 0.01, CHROME, at=(0, 0, 0.08))
    with frame(at=(0, 0, 0.09)):
        cyl(0.13, 0.04, mottle("#e8b070", "#c98a48", 30), top=0.12)
        cyl(0.115, 0.006, gloss(WINE), at=(0, 0, 0.04))
        # A woven lattice of parallel strips, with no spokes that could read as a star.
        for offset in -0.075, -0.025, 0.025, 0.075:
            reach = 2 * math.sqrt(0.112**2 - offset**2)
            for angle in 0, 90:
                box(
                    (reach, 0.014, 0.008),
                    mottle("#f0c080", "#d09858", 30),
                    at=polar(offset, angle + 90, 0.045),
                    rot=angle,
                )
        lathe(
            smooth([(0.15, 0), (0.15, 0.14), (0.1, 0.2), (0.02, 0.215), (0, 0.215)]),
            glass("#f4fbff", 0.95),
        )
        ball(0.018, glass("#f4fbff", 0.9), at=(0, 0, 0.225))
