"""The arcade's machines. Each faces -y and stands on its origin."""

import math

from kit import *
from props.keys import keyhole
from props.locks import STEEL, keypad

from . import prints
from .palette import *


def neon_tube(points, colour, radius=0.012, strength=5):
    tube(points, radius, glow(colour, strength), sides=8)


def screen_set(width, height, canvases, shown):
    """Dark glass about the origin, facing -y, with a part for each of its pictures. Each picture
    lies a hair before the one named before it, so that a later one covers an earlier one."""
    slab(rectangle(width + 0.04, height + 0.04, r=0.01), 0.02, BLACK, at=(0, 0.012, 0))
    slab(rectangle(width, height), 0.002, gloss("#05060c"), r=0)
    for i, (name, canvas) in enumerate(canvases.items()):
        with part(name, at=(0, -0.0014 - 0.0003 * i, 0), hidden=name != shown):
            decal(width, canvas, glow=1.05)


def _edge_lights(width, depth, height, colour):
    for side in -1, 1:
        x = side * (width / 2 + 0.004)
        neon_tube([(x, -depth / 2, 0.08), (x, -depth / 2, height - 0.05)], colour, 0.01)


def _cabinet_body(width, depth, height, colour, marquee, neon):
    """An upright cabinet: the body, the glowing marquee and lit edges. Returns where the screen is."""
    body = gloss(colour)
    box((width, depth, 0.06), RUBBER, at=(0, 0, 0))
    box((width, depth, height - 0.06), body, r=0.02, at=(0, 0, 0.06))
    for side in -1, 1:
        box((0.025, depth + 0.02, height - 0.1), CABINET, at=(side * width / 2, 0, 0.08))
    _edge_lights(width + 0.05, depth, height, neon)
    with frame(at=(0, -depth / 2 - 0.002, height - 0.16)):
        box((width - 0.04, 0.01, 0.24), BLACK, at=(0, 0.004, -0.1))
        decal(width - 0.06, marquee, glow=1.3, at=(0, -0.002, 0.02))


@prop
def arcade_cabinet(name, colour, neon, screens, shown, icon):
    """Parts `screen` (its pictures named as in `screens`), `deck`."""
    width, depth, height = 0.78, 0.72, 1.95
    _cabinet_body(width, depth, height, colour, prints.marquee(name, neon), neon)
    for side in -1, 1:
        decal(
            depth - 0.08,
            prints.side_art(neon, icon),
            glow=0.5,
            at=(side * (width / 2 + 0.014), 0, 0.95),
            rot=(0, 0, side * 90),
        )
    with part("deck", at=(0, -depth / 2 - 0.16, 0.98)):
        box((width - 0.02, 0.36, 0.06), CABINET, r=0.015, at=(0, 0.06, -0.06), rot=(-8, 0, 0))
        box((width - 0.06, 0.02, 0.8), gloss(darker(colour, 0.3)), at=(0, 0.2, -0.92))
        decal(0.3, _icon_plate(icon, neon), glow=1.1, at=(0, 0.18, -0.45))
    with part("screen", at=(0, -depth / 2 - 0.08, 1.4), rot=(-12, 0, 0)):
        box((width - 0.06, 0.06, 0.52), BLACK, at=(0, 0.04, -0.26))
        screen_set(0.56, 0.42, screens, shown)


def _icon_plate(icon, colour):
    plate = Canvas(60, 60, scale=8)
    plate.circle(30, 30, 28, "#0b0b1e", colour, 2.4)
    prints.draw_icon(plate, icon, 30, 30, 34, colour, "#0b0b1e")
    return plate


# The basket machine


BALL_RADIUS = 0.085
# How far the shut seat cushion stands open at its free edge, in degrees.
SEAT_PROUD = 7


def _basketball_canvas():
    skin = Canvas(200, 100, "#f07a1e", scale=5)
    for y in range(0, 100, 3):
        skin.rect(0, y, 200, 1.2, "#d9640f40")
    for x in 0, 50, 100, 150:
        skin.line([(x, 0), (x, 100)], "#1a0d05", 2.2)
    skin.line([(0, 50), (200, 50)], "#1a0d05", 2.2)
    for x in 25, 125:
        skin.line(smooth([(x - 12, 0), (x - 4, 50), (x - 12, 100)]), "#1a0d05", 2)
    return skin


SKIN = _basketball_canvas()


@prop
def basketball(radius=BALL_RADIUS, taped=False):
    """Centred on its origin. A taped one has parts `whole` and, hidden, `opened`: cut along
    the tape, its top half tipped back on the bottom one, for what lies inside."""
    ink = printed(SKIN, rough=0.6)

    def point_at(u, v):
        lat, lon = (v - 0.5) * 3.14159, u * 6.28318
        return (
            radius * math.cos(lat) * math.cos(lon),
            radius * math.cos(lat) * math.sin(lon),
            radius * math.sin(lat),
        )

    with part("whole"):
        surface(point_at, ink, (40, 20))
        if taped:
            # Someone has cut it open and taped it shut again.
            for turn in -35, 35:
                box(
                    (radius * 0.9, 0.004, radius * 0.2),
                    matte("#c8ccd4"),
                    r=0.002,
                    at=(0, -radius * 0.985, radius * 0.05),
                    rot=(0, turn, 0),
                )
    if taped:
        with part("opened", hidden=True):
            ball_half(radius)
            with frame(at=(0, radius, 0), rot=(-40, 0, 0)):
                ball_half(radius, at=(0, -radius, 0), rot=(180, 0, 0))


@prop
def ball_half(radius=BALL_RADIUS):
    """Half a ball, cut face up, centred on its origin."""
    ink = printed(SKIN, rough=0.6)

    def point_at(u, v):
        lat, lon = -v * math.pi / 2, u * 2 * math.pi
        return (
            radius * math.cos(lat) * math.cos(lon),
            radius * math.cos(lat) * math.sin(lon),
            radius * math.sin(lat),
        )

    surface(point_at, ink, (40, 10))
    cyl(radius * 0.999, 0.002, matte("#3a2010"), r=0.001, at=(0, 0, -0.001))
    cyl(radius * 0.9, 0.003, matte("#1c0f08"), r=0.001, at=(0, 0, -0.001))


@prop
def hoop_machine():
    """Parts `chute`, with `tray` (its origin on the floor of the ball return), `hoop`, `button`,
    `cradle`, `board`."""
    width, body = 1.0, gloss("#2a1a5e")
    box((width, 0.9, 0.06), RUBBER, at=(0, 0, 0))
    box((width, 0.9, 0.5), body, r=0.02, at=(0, 0, 0.06))
    mouth = rectangle(0.4, 0.3, (-0.22, -0.25))
    slab(rectangle(width, 0.9), 0.3, body, holes=[mouth], at=(0, 0, 0.71), rot=FLAT)
    _edge_lights(width + 0.03, 0.9, 0.9, PINK)
    # The lane climbs from the deck to the board, between low walls with a net above them.
    for side in -1, 1:
        x = side * (width / 2 - 0.02)
        slab(
            [(0, 0), (2.3, 0), (2.3, 0.5), (0, 0.3)], 0.03, body, at=(x, 1.1, 0.86), rot=(0, 0, -90)
        )
        decal(
            0.8,
            prints.marquee("HOOP STAR", PINK, 160, 40),
            glow=0.6,
            at=(side * (width / 2 + 0.001), 0.0, 0.5),
            rot=(0, 0, side * 90),
        )
        for y in 0.5, 1.4, 2.2:
            rod((x, y, 0.86), (x, y, 2.2), 0.012, CHROME)
        neon_tube([(x, -0.45, 0.87), (x, 2.2, 1.2)], CYAN, 0.012)
        rod((x, 0.5, 2.2), (x, 2.2, 2.2), 0.012, CHROME)
    with part("net", blocks="sky"):
        for i, z in enumerate(spread(8, 1.3, 2.15)):
            for side in -1, 1:
                rod(
                    (side * (width / 2 - 0.02), 0.5, z),
                    (side * (width / 2 - 0.02), 2.2, z),
                    0.002,
                    matte("#d0c8ff"),
                )
    box((width - 0.06, 2.25, 0.02), wood("#c98b4a", 0.35, 0.05), at=(0, 1.05, 0.88), rot=(5, 0, 0))
    # The machine's own balls wait against a rail at the foot of the lane, for the button to throw.
    box((width - 0.06, 0.03, 0.05), CHROME, r=0.01, at=(0, 0.02, 0.89))
    for x in -0.3, -0.12, 0.06:
        basketball(at=(x, 0.04 + BALL_RADIUS, 0.905 + BALL_RADIUS), rot=(0, 0, x * 300))
    box((width, 0.2, 1.1), body, at=(0, 2.25, 0.0))
    box((width, 0.1, 1.5), body, at=(0, 2.32, 1.1))
    with part("board", at=(0, 2.2, 1.35)):
        box((width - 0.1, 0.04, 0.8), gloss("#eef0ff"), r=0.01, at=(0, 0, 0))
        box((0.36, 0.042, 0.28), paint("#ff3b3b", 0.3), at=(0, -0.001, 0.22))
        box((0.32, 0.044, 0.24), gloss("#eef0ff"), at=(0, -0.002, 0.24))
        for side in -1, 1:
            neon_tube([(side * 0.46, -0.03, 0), (side * 0.46, -0.03, 0.8)], PINK, 0.01)
        with frame(at=(0, -0.03, 0.86)):
            box((width + 0.04, 0.08, 0.3), BLACK, at=(0, 0, 0))
            decal(width, prints.marquee("HOOP STAR", PINK, 160, 40), glow=1.3, at=(0, -0.045, 0.15))
    with part("hoop", at=(0, 1.98, 1.55)):
        ring(0.14, 0.01, paint("#ff5a1e", 0.3), at=(0, 0, 0))
        box((0.05, 0.2, 0.02), paint("#ff5a1e", 0.3), at=(0, 0.13, -0.02))
        for a in around(12):
            tube(
                [polar(0.14, a, 0), polar(0.115, a + 15, -0.11), polar(0.09, a, -0.22)],
                0.003,
                matte("#f4f4f4"),
            )
        for t, r in (0.5, 0.115), (1, 0.09):
            ring(r, 0.003, matte("#f4f4f4"), at=(0, 0, -0.22 * t))
    # The ball return: a trough a little deeper than a ball, so that a ball lying in it shows its
    # top at the mouth.
    with part("chute", at=(-0.22, -0.25, 0.86)):
        tray((0.4, 0.3, 0.21), gloss("#15102e"), wall=0.02, at=(0, 0, -0.2))
        for x in -0.2, 0.2:
            neon_tube([(x, -0.15, 0.005), (x, 0.15, 0.005)], LIME, 0.006)
        part("tray", at=(0, 0, -0.18))
        lamp((0, 0.05, -0.05), "#ffe0c0", 4, 0.03)
    with part("button", at=(0.25, -0.28, 0.86)):
        cyl(0.1, 0.02, CHROME)
        cyl(0.085, 0.05, glow("#ff7a1e", 2.2), r=0.02)
        decal(0.14, _ball_mark(), glow=1, at=(0, 0, 0.052), rot=FLAT)
    # Behind the button, a cradle with the phone drawn on it: the button's throws are recorded.
    with part("cradle", at=(0.25, -0.1, 0.86)):
        box((0.16, 0.08, 0.015), CHROME, r=0.005)
        box((0.15, 0.015, 0.035), RUBBER, r=0.005, at=(0, -0.035, 0.01))
        with frame(at=(0, 0.015, 0.012), rot=(-14, 0, 0)):
            box((0.15, 0.014, 0.25), RUBBER, r=0.008)
            decal(0.145, prints.phone_cradle(), glow=1.3, at=(0, -0.0075, 0.125))


def _ball_mark():
    mark = Canvas(40, 40, scale=10)
    prints.draw_icon(mark, "basket", 20, 20, 30, "#fff3d6", "#ff7a1e")
    return mark


# The car


@prop
def racer(screens, shown):
    """A kart before its machine. Parts `seat` (its cushion, which lifts), `back` (the backrest),
    `well` (under the seat, its origin on its floor), `machine`."""
    with part("machine", at=(0, 0.95, 0)):
        arcade_cabinet("TURBO", "#3a1020", RED, screens, shown, "car", name="cabinet")
    red, dark = gloss("#e0262b"), paint("#20222c", 0.4)
    # The body, from its tail to its nose at the machine, and its wheels.
    hull = [(0, 0.04), (0.06, 0), (1.3, 0), (1.45, 0.06), (1.45, 0.16), (1.0, 0.24), (0.75, 0.34)]
    hull += [(0.1, 0.36), (0, 0.3)]
    slab(rounded(hull, 0.04), 0.72, red, at=(0, -1.35, 0.1), rot=(0, 0, 90), r=0.03)
    for x in -0.43, 0.43:
        for y in -1.1, -0.05:
            cyl(0.15, 0.13, RUBBER, r=0.03, at=(x - 0.065, y, 0.15), rot=SIDEWAYS)
            cyl(0.075, 0.135, CHROME, at=(x - 0.0675, y, 0.15), rot=SIDEWAYS)
    for y in -1.38, 0.12:
        box((0.8, 0.07, 0.06), gloss("#ffd25a"), r=0.02, at=(0, y, 0.12))
    for side in -1, 1:
        decal(0.3, _number_plate(), at=(side * 0.362, -0.55, 0.3), rot=(0, 0, side * 90))
    # The dash and the wheel.
    box((0.6, 0.25, 0.16), dark, r=0.04, at=(0, -0.3, 0.42))
    rod((0, -0.35, 0.55), (0, -0.5, 0.72), 0.018, CHROME)
    with frame(at=(0, -0.52, 0.74), rot=(55, 0, 0)):
        ring(0.13, 0.018, RUBBER)
        box((0.24, 0.02, 0.03), RUBBER, at=(0, 0, -0.015))
        cyl(0.035, 0.03, gloss("#ffd25a"), at=(0, 0, -0.015))
    # The seat well, and the cushion over it, hinged at its front so that it tips up towards the
    # wheel and leaves the backrest where it stands. Shut, it rests a little proud at its free
    # edge, as on something left under it, and the gap shows the well's dark inside.
    with part("well", at=(0, -0.9, 0.455)):
        tray((0.56, 0.44, 0.07), paint("#2a2c3c", 0.6), wall=0.05)
    with part("seat", at=(0, -0.68, 0.525), rot=(-SEAT_PROUD, 0, 0), opens=swing(x=-70)):
        for x in -0.16, 0.16:
            cyl(0.016, 0.07, CHROME, at=(x - 0.035, 0.005, 0.012), rot=SIDEWAYS)
        with frame(at=(0, -0.22, 0)):
            box((0.52, 0.46, 0.08), leather("#202028"), r=0.035)
            box((0.44, 0.38, 0.03), leather("#d11f2a"), r=0.015, at=(0, 0, 0.075))
            # A yellow pull loop at each side of its free edge, to lift it by.
            for side in -1, 1:
                x = side * 0.26
                loop = [(x, -0.19, 0.05), (x + side * 0.06, -0.19, 0.05)]
                loop += [(x + side * 0.06, -0.11, 0.05), (x, -0.11, 0.05)]
                tube(rounded(loop, 0.02, closed=False), 0.009, gloss("#ffc21a"), sides=10)
    with part("back", at=(0, -1.1, 0.525)):
        box((0.52, 0.1, 0.55), leather("#b3161f"), r=0.05, rot=(-10, 0, 0))
        box((0.12, 0.102, 0.5), leather("#f4f4f4"), r=0.02, at=(0, 0, 0.02), rot=(-10, 0, 0))
        box((0.4, 0.05, 0.38), leather("#d11f2a"), r=0.02, at=(0, 0.05, 0.12), rot=(-10, 0, 0))


def _number_plate():
    """A racing flash rather than a number, which would read as a clue."""
    plate = Canvas(60, 40)
    plate.circle(30, 20, 18, "#ffffff")
    plate.polygon([(33, 5), (21, 22), (29, 22), (26, 35), (39, 17), (31, 17)], "#e0262b")
    return plate


# The sword stand


@prop
def sword(blade="#dfe6ee", grip="#3a1a0e", guard="#ffd25a"):
    """Stands on its point, 0.9 long."""
    steel_ = metal(blade, 0.15)
    slab([(-0.02, 0.05), (0, 0), (0.02, 0.05), (0.02, 0.68), (-0.02, 0.68)], 0.006, steel_)
    box((0.16, 0.025, 0.025), metal(guard, 0.3), r=0.008, at=(0, 0, 0.68))
    cyl(0.014, 0.16, leather(grip), at=(0, 0, 0.7))
    ball(0.022, metal(guard, 0.3), at=(0, 0, 0.875))


@prop
def sword_stand(word, shown):
    """A rack of swords on a plinth. Parts `plaque`, `bucket` (its origin on the bucket's floor, its
    sand 0.2 deep)."""
    plinth = wood("#3a2416", 0.5)
    box((0.9, 0.45, 0.55), plinth, r=0.02)
    box((0.94, 0.49, 0.04), gloss("#ffd25a"), r=0.01, at=(0, 0, 0.55))
    with part("plaque", at=(0, -0.228, 0.4)):
        box((0.5, 0.01, 0.25), metal("#c9a250", 0.3), at=(0, 0.004, -0.125))
        decal(0.48, prints.sword_plaque(word, shown), at=(0, -0.002, 0))
    box((0.8, 0.12, 0.06), plinth, at=(0, 0.05, 0.59))
    blades = "#dfe6ee", "#ffe9a8", "#dfe6ee", "#cfe8ff"
    grips = "#3a1a0e", "#0e1f3a", "#3a0e2a", "#102a10"
    for i, (x, blade, grip) in enumerate(zip(spread(4, -0.3, 0.3), blades, grips)):
        sword(blade, grip, at=(x, 0.05, 0.61), rot=(0, (i - 1.5) * 3, 0))
    # An upright back, lit along its top.
    box((0.9, 0.06, 1.35), plinth, at=(0, 0.2, 0.59))
    neon_tube([(-0.45, 0.16, 1.9), (0.45, 0.16, 1.9)], AMBER, 0.012)
    crate = wood("#8a5a30", 0.6)
    box((0.42, 0.42, 0.36), crate, r=0.01, at=(0.55, -0.62, 0))
    for z in 0.08, 0.26:
        box((0.43, 0.43, 0.05), wood("#6a4424", 0.6), at=(0.55, -0.62, z))
    with part("bucket", at=(0.55, -0.62, 0.36)):
        lathe(
            [(0.15, 0), (0.17, 0.3), (0.16, 0.3), (0.14, 0.012), (0, 0.012)], paint("#3f6fb0", 0.4)
        )
        ring(0.168, 0.008, steel(), at=(0, 0, 0.3))
        # Filled with sand, heaped a little, up to two thirds of its height.
        lathe(
            [(0.152, 0.012), (0.152, 0.2), (0.08, 0.212), (0, 0.216)],
            mottle("#d4b680", "#a8874f", scale=40, detail=6),
        )


# The gun stand


@prop
def pistol(colour):
    """A light gun lying on its side, pointing to -x."""
    shell = gloss(colour)
    box((0.2, 0.04, 0.05), shell, r=0.015, at=(-0.04, 0, 0.06))
    box((0.06, 0.04, 0.11), shell, r=0.015, at=(0.05, 0, -0.04), rot=(0, -18, 0))
    cyl(0.016, 0.02, BLACK, at=(-0.145, 0, 0.085), rot=SIDEWAYS)
    tube(
        rounded([(0.01, 0, 0.05), (0.01, 0, 0.01), (0.04, 0, 0.0)], 0.01, closed=False),
        0.004,
        BLACK,
    )


@prop
def shooting_gallery(screens, shown):
    """Parts `machine` (its screen), `drawer` (it slides out; its origin on the floor)."""
    with part("machine"):
        arcade_cabinet("SHOOTOUT", "#102a3a", LIME, screens, shown, "gun", name="cabinet")
    # The counter before it, with a gun on each side and a drawer underneath.
    body = gloss("#14343f")
    box((1.0, 0.42, 0.06), RUBBER, at=(0, -0.62, 0))
    box((1.0, 0.42, 0.86), body, r=0.02, at=(0, -0.62, 0.06))
    box((1.04, 0.46, 0.04), CHROME, r=0.01, at=(0, -0.62, 0.92))
    neon_tube([(-0.5, -0.84, 0.9), (0.5, -0.84, 0.9)], LIME, 0.01)
    for x, colour in (-0.32, "#ff7a1e"), (0.32, "#2f8cff"):
        box((0.16, 0.3, 0.04), BLACK, at=(x, -0.62, 0.96))
        pistol(colour, at=(x, -0.68, 1.03), rot=(90, 0, 90), scale=1.3)
        tube([(x, -0.5, 1.0), (x + 0.05, -0.4, 1.1), (x + 0.1, -0.3, 1.0)], 0.006, BLACK)
    # The drawer's front is flush with the counter's, and its pull stands out on posts.
    with part("drawer", at=(0, -0.62, 0.55), opens=slide(y=-0.3)):
        box((0.7, 0.02, 0.2), gloss("#1d4a58"), r=0.008, at=(0, -0.21, -0.08))
        # A pull that stands well out from the front, on posts.
        for x in -0.13, 0.13:
            box((0.025, 0.05, 0.025), CHROME, r=0.008, at=(x, -0.24, 0.04))
        box((0.32, 0.025, 0.035), CHROME, r=0.012, at=(0, -0.27, 0.04))
        tray((0.66, 0.38, 0.14), paint("#3f7f8f", 0.5), wall=0.012, at=(0, 0, -0.08))
    box((0.74, 0.005, 0.24), BLACK, at=(0, -0.832, 0.45))


# The slot machine

# The card's slit in the slot machine's side: across, high and deep.
SLIT = 0.045, 0.14, 0.2


@prop
def slot_machine(screens, shown):
    """Parts `screen`, `coin_slot`, `door` (it swings open), `inside`, `pocket` (the compartment
    in its left side, its origin on the floor) and `pad` (with `lid`, `keys` and `vault`)."""
    width, depth, height = 0.76, 0.62, 1.55
    body, trim = gloss("#5a0f3a"), metal("#ffd25a", 0.25)
    box((width, depth, 0.08), trim, r=0.01)
    # The body is a shell round the cupboard, with the card's slit cut into its left side.
    thick = 0.03
    box((width, depth, thick), body, at=(0, 0, 0.08))
    box((thick, depth, height - 0.08), body, at=(width / 2 - thick / 2, 0, 0.08))
    left = -width / 2 + thick / 2
    slit_y, slit_z = -0.06, 0.99
    box((thick, depth, slit_z - 0.08), body, at=(left, 0, 0.08))
    front = slit_y - SLIT[0] / 2 + depth / 2
    back = depth / 2 - slit_y - SLIT[0] / 2
    box((thick, front, SLIT[1]), body, at=(left, -depth / 2 + front / 2, slit_z))
    box((thick, back, SLIT[1]), body, at=(left, depth / 2 - back / 2, slit_z))
    top = slit_z + SLIT[1]
    box((thick, depth, height - top), body, at=(left, 0, top))
    box((width, thick, height - 0.08), body, at=(0, depth / 2 - thick / 2, 0.08))
    box((width, depth, 0.04), body, at=(0, 0, 0.86))
    box((width, thick, height - 0.9), body, at=(0, -depth / 2 + thick / 2, 0.9))
    box((width, depth, 0.04), body, r=0.01, at=(0, 0, height - 0.04))
    box((width - 2 * thick, depth - 2 * thick, 0.005), paint("#3a1a2e", 0.6), at=(0, 0, 0.11))
    _edge_lights(width + 0.03, depth, height + 0.35, GOLD)
    # The slit: barely wider than the card and far deeper than a finger, so that the card standing
    # at its end wants something long to fetch it.
    with part("pocket", at=(-width / 2, slit_y, slit_z)):
        _slit()
        # A plate above it says what it keeps.
        decal(0.15, prints.card_sign(), glow=1.4, at=(-0.0015, 0, SLIT[1] + 0.085), rot=(0, 0, -90))
    # The top: sign, dome light and the screen.
    with frame(at=(0, -depth / 2 - 0.004, height - 0.04)):
        box((width + 0.04, depth + 0.04, 0.3), trim, r=0.02, at=(0, depth / 2, 0))
        decal(width - 0.06, prints.marquee("LUCKY 7", PINK, 160, 52), glow=1.3, at=(0, -0.02, 0.15))
        ball((0.1, 0.1, 0.08), glow("#ff4a8a", 2), at=(0, depth / 2, 0.32))
    with part("screen", at=(0, -depth / 2 - 0.005, 1.2)):
        screen_set(0.5, 0.375, screens, shown)
    with part("deck", at=(0, -depth / 2 - 0.1, 0.9)):
        box((width, 0.22, 0.06), trim, r=0.015, at=(0, 0.06, -0.04), rot=(-10, 0, 0))
        for x, colour in (-0.22, RED), (-0.1, AMBER), (0.02, LIME):
            cyl(0.03, 0.03, glow(colour, 1.6), r=0.012, at=(x, 0.04, 0.03))
    with part("coin_slot", at=(0.31, -depth / 2 - 0.07, 0.9)):
        box((0.12, 0.1, 0.12), paint("#2a0a1a", 0.35), r=0.02, at=(0, 0.04, 0))
        box((0.03, 0.012, 0.08), glow(GOLD, 2.5), at=(0, -0.012, 0.02))
        box((0.012, 0.016, 0.06), matte("#050505"), at=(0, -0.016, 0.03))
        decal(0.07, _coin_mark(), glow=1.3, at=(0, -0.012, 0.105))
    # The handle on the right.
    with frame(at=(width / 2, 0, 1.05)):
        cyl(0.05, 0.06, CHROME, rot=SIDEWAYS)
        rod((0.06, 0, 0), (0.12, -0.04, 0.38), 0.016, CHROME)
        ball(0.045, gloss(RED), at=(0.12, -0.04, 0.4))
    # The cupboard door, with its keyhole, and what it keeps.
    with part("door", at=(width / 2 - 0.03, -depth / 2 - 0.004, 0.1), opens=swing(z=105)):
        with frame(at=(-width / 2 + 0.03, 0, 0.37)):
            box((width - 0.06, 0.02, 0.72), gloss("#7a1650"), r=0.012, at=(0, 0, -0.36))
            box((width - 0.16, 0.005, 0.56), trim, r=0.01, at=(0, -0.011, -0.28))
            box((width - 0.18, 0.006, 0.54), gloss("#7a1650"), r=0.01, at=(0, -0.012, -0.27))
            decal(0.2, _seven_mark(), glow=1.1, at=(0, -0.016, 0.1))
            keyhole(0.07, CHROME, at=(-0.25, -0.011, 0.12))
    box((0.44, 0.3, 0.18), paint("#2a1424", 0.6), at=(0.11, 0.0, 0.115))
    part("inside", at=(0.11, 0.06, 0.555))
    lamp((0.0, -0.15, 0.7), "#ffd0f0", 6, 0.05)
    with part("pad", at=(0.11, 0.0, 0.295)):
        box((0.4, 0.26, 0.26), paint("#5a6476", 0.35), r=0.015)
        with part("keys", at=(0, -0.131, 0.125)):
            keypad(style=STEEL, at=(0, 0, 0), scale=0.9)
        with part("vault", at=(0, 0, 0.26)):
            tray((0.34, 0.2, 0.012), paint("#20242c", 0.6), at=(0, 0, -0.012))
        with part("lid", at=(0, 0.13, 0.26), opens=swing(x=-95)):
            box((0.41, 0.27, 0.03), paint("#6a7488", 0.35), r=0.01, at=(0, -0.13, 0))
            box((0.12, 0.03, 0.02), CHROME, at=(0, -0.25, 0.03))


def _slit():
    """The card's slit, its mouth at the origin in the side wall, running in along x."""
    wide, high, deep = SLIT
    lining, wall = paint("#4a2040", 0.7), 0.005
    box((deep, wide + 2 * wall, wall), lining, at=(deep / 2, 0, -wall))
    box((deep, wide + 2 * wall, wall), lining, at=(deep / 2, 0, high))
    for side in -1, 1:
        box((deep, wall, high), lining, at=(deep / 2, side * (wide + wall) / 2, 0))
    box((wall, wide + 2 * wall, high), lining, at=(deep + wall / 2, 0, 0))
    # Lit from near the mouth, so that the card at the end shows its face and no glare.
    lamp((0.03, 0, high - 0.02), "#ffe6c0", 1.2, 0.01)
    # A chrome bezel stands proud of the side round the dark mouth, so that from the front its lit
    # edges show the slit for what it is.
    band, proud = 0.026, 0.04
    for z in -band, high:
        box((proud, wide + 2 * band, band), CHROME, at=(-proud / 2, 0, z))
    for side in -1, 1:
        box((proud, band, high), CHROME, at=(-proud / 2, side * (wide + band) / 2, 0))
        # A lit stripe along each edge of the bezel, which the machine's front views see.
        y = side * (wide / 2 + band + 0.001)
        box((proud - 0.012, 0.002, high + band), glow(CYAN, 3), at=(-proud / 2, y, -band / 2))
    edge = band / 2
    rim = [(-wide / 2 - edge, -edge), (wide / 2 + edge, -edge)]
    rim += [(wide / 2 + edge, high + edge), (-wide / 2 - edge, high + edge)]
    neon_tube([(-proud - 0.004, y, z) for y, z in rim + rim[:1]], CYAN, 0.005)


def _coin_mark():
    mark = Canvas(40, 40, scale=10)
    prints.draw_icon(mark, "coin", 20, 20, 30, GOLD)
    return mark


def _seven_mark():
    mark = Canvas(60, 30, scale=10)
    mark.text("777", 30, 15, 20, GOLD, "block")
    return mark
