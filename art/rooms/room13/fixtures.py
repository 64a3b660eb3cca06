"""The laundry's machines, plumbing and washing things."""

from kit import *
from props.decor import bucket, towels
from props.furniture import cupboard, lidded_box, table
from props.keys import keyhole
from props.locks import ENAMEL, light_buttons, rotary_switches, timer_panel
from props.plants import flowerpot
from props.tools import spoon

from . import prints
from .palette import *

LOCKS = ENAMEL._replace(plate=paint(INK, 0.5), ink=INK, corner=0.014)
POWDER = mottle("#ffffff", "#bcd8f8", 220, detail=0)


def pipe(*corners):
    tube(rounded(corners, 0.06, closed=False), 0.02, COPPER)


@prop
def washer():
    """Parts `porthole` and `drawer` (both open), `drum`, `hopper`, `dose` (hidden), `console`."""
    w, d, h, hub = 0.84, 0.62, 1.08, 0.46
    enamel, front = paint(BUTTER, 0.25), -d / 2
    holes = [circle(0.24, (0, hub), 48), rectangle(0.2, 0.1, (-0.26, 0.935))]
    slab(rectangle(w, h - 0.04, (0, h / 2 + 0.02), r=0.06), d, enamel, holes, r=0.018)
    box((w - 0.06, d - 0.06, 0.05), paint(INK))
    box((w - 0.02, 0.012, 0.012), chrome(), at=(0, front, 0.8))
    with part("drum", (0, front, hub)):
        with frame(rot=FORWARD):
            lathe([(0.235, 0), (0.232, -0.3), (0, -0.3)], paint("#9fb0c4", 0.35))
            ring(0.24, 0.016, matte("#4a5468"))
            for radius, count in (0.07, 8), (0.13, 14), (0.19, 20):
                for angle in around(count):
                    cyl(0.009, 0.002, matte(INK), at=polar(radius, angle, -0.3))
    with part("porthole", (-0.3, front - 0.03, hub), opens=swing(z=-118)):
        cyl(0.016, 0.14, chrome(), at=(0, 0.012, -0.07))
        with frame((0.3, 0, 0), FORWARD):
            lathe(arc(0.04, -180, 180, (0.255, 0)), CHINA, scale=(1, 1, 0.7))
            ring(0.215, 0.014, chrome(), at=(0, 0, 0.02))
            # Clear, so that the drum shows through it with whatever lies in it.
            ball((0.22, 0.22, 0.05), glass("#d6e6fa", 0.9))
            box((0.035, 0.15, 0.035), COPPER, r=0.015, at=(0.262, 0, 0.02))
    with part("drawer", (-0.26, front, 0.89), opens=slide(y=-0.2)):
        with part("fascia"):
            box((0.235, 0.022, 0.13), CHINA, r=0.01, at=(0, -0.011, -0.02))
            decal(0.14, prints.drawer_mark(), at=(0, -0.022, 0.065))
            box((0.12, 0.02, 0.016), COPPER, r=0.007, at=(0, -0.028, -0.004))
        with part("hopper", (0, 0.13, 0.005)):
            tray((0.19, 0.26, 0.08), paint(DELFT), 0.008)
            with part("dose", (0, -0.02, 0.03), hidden=True):
                lump((0.075, 0.085, 0.05), POWDER, 0.12)
    with part("console", (0.15, front, 0.93)):
        timer_panel(style=LOCKS, at=(0, 0, -0.025), scale=1.3)
        for x, colour in zip((-0.108, -0.043, 0.022), prints.NAPKINS):
            decal(0.056, prints.napkin(colour), at=(x, -0.001, 0.092))


@prop
def closets():
    """Two wall closets in one case. The left has the switches, and the right a keyhole."""
    case = cupboard(
        (1.3, 0.34, 0.6), 2, 1, "flat", paint(WHITE), paint(LAVENDER), "knob", COPPER, hung=True
    )
    box((0.025, 0.31, 0.55), paint(WHITE), at=(0, -0.165, 0.02))
    box((1.25, 0.01, 0.55), matte(CREAM), at=(0, -0.02, 0.02))
    rod((-0.63, -0.24, 0.47), (0, -0.24, 0.47), 0.009, COPPER)
    # Opened less than the right one, the left door stays clear of the window.
    case.door1.opens = swing(z=-100)
    with case.door1, part("dials", (0.32, -0.003, 0)):
        style = LOCKS._replace(face="#e6dcf8", accent=CORAL, plate=paint(VIOLET))
        rotary_switches(style, [prints.dot()] * 7, at=(0, 0, -0.05), scale=1.3)
        decal(0.12, prints.bubbles(), at=(0, 0, 0.105))
    with case.door2:
        keyhole(0.2, COPPER, at=(-0.36, -0.003, 0))


@prop
def casket():
    """The box with the circle lock. Part `pillow`, inside."""
    chest = lidded_box((0.36, 0.22, 0.34), paint(CORAL, 0.4), brass(), CREAM)
    # Any further, and the lid would pass through the back of the wardrobe.
    chest.lid.opens = swing(x=-92)
    with part("pillow", (0, 0, 0.225)):
        box((0.31, 0.17, 0.2), fabric(DELFT), r=0.02, at=(0, 0, -0.2))
    with chest.face:
        light_buttons(4, 4, 0.2, LOCKS, "#ffb820", at=(0, 0, -0.016), scale=0.72)
        box((0.13, 0.006, 0.034), paint(CREAM), at=(0, 0, 0.072))
        decal(0.115, prints.sprig_pair(), at=(0, -0.003, 0.089))


@prop
def butler_sink():
    """Part `tin`, the soap's, on the draining board."""
    table((1.16, 0.54, 0.62), paint(DELFT), PINE)
    with frame((-0.22, 0, 0.62)):
        tray((0.7, 0.52, 0.27), CHINA, 0.035, 0.06)
        cyl(0.035, 0.004, COPPER, at=(0, 0.05, 0.035))
    for x, colour in (-0.34, CORAL), (-0.1, DELFT):
        pipe((x, 0.285, 0.6), (x, 0.285, 1.03), (x, 0.1, 1.03), (x, 0.1, 0.96))
        cyl(0.024, 0.07, COPPER, top=0.012, at=(x, 0.19, 1.03))
        for turn in 30, 120:
            ball((0.055, 0.011, 0.011), COPPER, at=(x, 0.19, 1.1), rot=turn)
        ball(0.016, gloss(colour), at=(x, 0.19, 1.11))
    box((0.42, 0.5, 0.23), paint(DELFT), at=(0.35, 0, 0.62))
    for x in spread(6, 0.175, 0.545):
        box((0.068, 0.54, 0.03), PINE, at=(x, 0, 0.85))
    with lidded_box(
        (0.34, 0.22, 0.17), gloss(CORAL), brass(), CREAM, name="tin", at=(0.36, -0.1, 0.88)
    ) as tin:
        with tin.face:
            decal(0.2, prints.soap_sign(), at=(0, -0.001, 0.002))
    bucket(COPPER, at=(-0.22, -0.02, 0))
    towels((WHITE, SKY, BUTTER), at=(0.24, -0.05, 0))


@prop
def soap(switches=None):
    """0.2 long. Worn down, it shows the `switches`."""
    deep = 0.025 if switches else 0.06
    colour = "#e6dcf8" if switches else LAVENDER
    slab(rectangle(0.2, 0.122, r=0.045), deep, paint(colour, 0.4), r=deep * 0.3)
    decal(0.176, prints.soap_face(switches), at=(0, -deep / 2, 0))
    if switches:
        for x, z in (-0.09, 0.058), (0.085, -0.062):
            suds(0.016, 9, 0.012, at=(x, -0.006, z))


@prop
def suds(reach, count, size):
    dice = Random(count)
    for _ in range(count):
        at = polar(
            dice.uniform(0.2, 1) * reach, dice.uniform(0, 360), dice.uniform(-0.5, 0.5) * size
        )
        ball(size * dice.uniform(0.4, 1), gloss("#f4f9ff"), at=at)


@prop
def wash_tub():
    """A tub of water, and a washboard that asks for soap."""
    lathe([(0, 0.005), (0.19, 0.005), (0.245, 0.2)], COPPER)
    ring(0.245, 0.012, COPPER, at=(0, 0, 0.2))
    cyl(0.23, 0.004, paint("#62b8e4", 0.12), at=(0, 0, 0.16))
    for x, y in (-0.14, -0.06), (0.15, 0):
        suds(0.06, 14, 0.026, at=(x, y, 0.17))
    with frame((0, 0, 0.02), (-16, 0, 0)):
        for x in -0.15, 0.15:
            box((0.03, 0.03, 0.62), PINE, at=(x, 0, 0))
        for z in spread(14, 0.15, 0.44):
            rod((-0.14, 0, z), (0.14, 0, z), 0.012, paint("#b8c6d6", 0.3))
        box((0.28, 0.02, 0.14), PINE, at=(0, 0, 0.46))
        decal(0.26, prints.soap_sign(), at=(0, -0.01, 0.53))


@prop
def powder_sack():
    """Parts `seal`, which is cut off, and the hidden `mouth`."""

    def paper(*levels):
        rings = [level(rectangle(w, d, r=0.03), z) for w, d, z in levels]
        loft(rings, paint(DELFT, 0.6), caps=False)

    paper(
        (0.3, 0.18, 0), (0.33, 0.2, 0.03), (0.33, 0.2, 0.05), (0.33, 0.2, 0.34), (0.33, 0.2, 0.36)
    )
    decal(0.26, prints.powder_label(), at=(0, -0.101, 0.19))
    with part("seal"):
        paper((0.33, 0.2, 0.36), (0.34, 0.1, 0.42), (0.35, 0.012, 0.46))
        box((0.35, 0.014, 0.09), paint(DELFT, 0.6), at=(0, 0, 0.455))
        decal(0.34, prints.cutting_line(), at=(0, -0.007, 0.5))
    with part("mouth", hidden=True):
        paper((0.33, 0.2, 0.36), (0.36, 0.24, 0.4))
        lump((0.16, 0.1, 0.085), POWDER, 0.1, at=(0, 0, 0.385))


@prop
def scoop(filled=False):
    spoon(COPPER, scale=(1.4, 2, 1))
    rim = [(x * 1.4, z * 1.42 + 0.145) for x, z in circle(0.0245)]
    tube(upright(rim, -0.004), 0.0022, paint("#ffd0a8", 0.3), closed=True)
    if filled:
        lump((0.029, 0.018, 0.031), POWDER, 0.12, at=(0, -0.003, 0.145))


@prop
def mug():
    lathe([(0, 0), (0.07, 0), (0.075, 0.16), (0.067, 0.16), (0.063, 0.01), (0, 0.01)], gloss(DELFT))
    tube(upright(arc(0.048, -90, 90, (0.07, 0.085))), 0.01, gloss(DELFT))


@prop
def ironing_board():
    """0.8 high. Part `top`."""
    edge = smooth([(0.62, 0), (0.56, 0.08), (0.3, 0.18), (0, 0.21)]) + [(-0.6, 0.21)]
    outline = edge + [(x, -y) for x, y in edge[:0:-1]]
    with part("top", (0, 0, 0.8)):
        slab(outline, 0.04, fabric("#bcd4f4"), r=0.012, at=(0, 0, -0.02), rot=FLAT)
        decal(0.74, prints.sprigged(74, 34, None), at=(-0.2, 0, 0), rot=FLAT)
    for side in -1, 1:
        for y in -0.1, 0.1:
            y += side * 0.014
            rod((side * 0.35, y, 0.76), (-side * 0.45, y, 0.015), 0.014, paint(WHITE))
        rod((side * 0.45, -0.22, 0.015), (side * 0.45, 0.22, 0.015), 0.015, paint(INK))


@prop
def smoothing_iron():
    """0.28 long, nose to the left."""
    half = smooth([(-0.15, 0), (-0.1, 0.04), (0, 0.066), (0.11, 0.066), (0.13, 0.045)], 4)
    sole = half + [(x, -y) for x, y in half[:0:-1]]

    def hull(material, *levels):
        loft([[(x * s, y * s, z) for x, y in sole] for s, z in levels], material)

    hull(chrome(), (1, 0), (1.02, 0.006), (1, 0.02))
    hull(gloss(CORAL), *smooth([(0.97, 0.02), (0.93, 0.05), (0.8, 0.078), (0.5, 0.088)], 3))
    grip = [(-0.075, 0.06), (-0.05, 0.155), (0.105, 0.155), (0.1, 0.06)]
    tube(upright(rounded(grip, 0.04, closed=False)), 0.018, gloss(CREAM), sides=14)
    cyl(0.026, 0.014, chrome(), at=(0.02, 0, 0.086))
    ball(0.008, glow("#ffd060", 1.5), at=(0.05, -0.058, 0.055))
    flex = [
        (0.11, 0, 0.11),
        (0.17, 0.02, 0.09),
        (0.19, 0.1, 0.01),
        (0.17, 0.2, 0),
        (0.16, 0.23, -0.3),
    ]
    tube(smooth(flex + [(0.1, 0.2, -0.56)]), 0.005, matte(INK))


@prop
def lavender_pot(seed=0):
    flowerpot(0.08, DELFT, 0.12)
    dice = Random(seed)
    for _ in range(34):
        reach, angle, tall = dice.uniform(0, 0.13), dice.uniform(0, 360), dice.uniform(0.22, 0.33)
        path = [polar(reach * t, angle, 0.1 + (tall - 0.1) * t) for t in (0.1, 1, 1.15, 1.35)]
        rod(*path[:2], 0.003, matte("#6f9a68"), sides=5)
        tube(path[1:], [0.007, 0.011, 0.003], matte("#8a62d0", 0.3), sides=6)
