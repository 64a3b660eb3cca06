"""The studio's own furniture, instruments and items."""

import math

from kit import *
from props.furniture import bookcase, pull
from props.keys import keyhole
from props.locks import ENAMEL, STEEL, digit_lock, knobs
from props.locks.fittings import pad

from . import prints
from .palette import *

BRASS_TUBE = metal("#d9a848", 0.3)
RUBBER = matte("#1d1f24")


# The telescope by the window


@prop
def eyepiece():
    """The telescope's eyepiece, 0.09 long, standing on its barrel."""
    cyl(0.013, 0.04, chrome())
    cyl(0.019, 0.035, RUBBER, r=0.004, at=(0, 0, 0.038))
    ring(0.019, 0.0025, BRASS_TUBE, at=(0, 0, 0.04))
    cyl(0.017, 0.018, matte("#2b2d33"), top=0.02, at=(0, 0, 0.072))
    cyl(0.01, 0.002, gloss("#4a7bd0"), at=(0, 0, 0.0895))


@prop
def telescope(aim=18):
    """On a tripod, aimed along +y and raised `aim` degrees. Parts: `tube`, and on it `socket`
    (where the eyepiece goes) and `fitted`, the eyepiece in it, hidden."""
    legs = [
        (0.42 * math.cos(math.radians(a)), 0.42 * math.sin(math.radians(a))) for a in (90, 210, 330)
    ]
    for x, y in legs:
        rod((x, y, 0), (0, 0, 1.05), 0.014, WALNUT)
        ball(0.018, RUBBER, at=(x, y, 0.01))
    ring(0.16, 0.008, brass(), at=(0, 0, 0.45))
    cyl(0.05, 0.08, BRASS_TUBE, at=(0, 0, 1.0))
    with part("tube", (0, 0, 1.12), rot=(aim, 0, 0)):
        cyl(0.07, 0.95, gloss("#f4efe2"), r=0.01, at=(0, -0.45, 0), rot=(-90, 0, 0))
        cyl(0.08, 0.16, gloss(TEAL), r=0.01, at=(0, 0.42, 0), rot=(-90, 0, 0))
        cyl(0.066, 0.002, glass("#9fd0ff"), at=(0, 0.582, 0), rot=(-90, 0, 0))
        for y in -0.2, 0.2:
            ring(0.074, 0.01, BRASS_TUBE, at=(0, y, 0), rot=FORWARD)
        cyl(0.045, 0.12, BRASS_TUBE, at=(0, -0.57, 0), rot=(-90, 0, 0))
        cyl(0.04, 0.01, RUBBER, at=(0, -0.581, 0), rot=(-90, 0, 0))
        with part("socket", (0, -0.55, 0.045)):
            cyl(0.016, 0.03, BRASS_TUBE)
            cyl(0.012, 0.002, matte("#050505"), at=(0, 0, 0.03))
        for side in -1, 1:
            cyl(0.016, 0.03, brass(), at=(side * 0.05, -0.52, 0), rot=SIDEWAYS)
        with part("fitted", (0, -0.55, 0.06), hidden=True):
            eyepiece(scale=1.3)
        cyl(0.02, 0.05, BRASS_TUBE, at=(0, 0.0, 0.07))
        cyl(0.018, 0.28, gloss(TEAL), at=(0, 0.0, 0.1), rot=(-90, 0, 0))


# The drawing board


@prop
def drafting_table(size=(1.3, 0.9), tilt=52):
    """A drawing table whose user stands at its -y side. Part `board`, whose origin is the middle
    of its face and whose -y is the face's normal; on it `ledge`, the rail along its foot."""
    w, d = size
    for x in -w / 2 + 0.08, w / 2 - 0.08:
        rod((x, -0.3, 0), (x, 0.1, 0.9), 0.025, STEEL_GREY)
        rod((x, 0.3, 0), (x, -0.1, 0.9), 0.025, STEEL_GREY)
        box((0.08, 0.7, 0.03), STEEL_GREY, r=0.01, at=(x, 0, 0))
    rod((-w / 2 + 0.08, 0, 0.45), (w / 2 - 0.08, 0, 0.45), 0.02, STEEL_GREY)
    with part("board", (0, 0.25, 1.4), rot=(tilt - 90, 0, 0)):
        box((w, 0.035, d), wood("#e8cfa2", 0.6, 0.06), r=0.006, at=(0, 0.018, -d))
        box((w - 0.04, 0.003, d - 0.04), matte("#cfe0d2"), at=(0, -0.0005, -d + 0.02))
        decal(w - 0.05, prints.board_grid(), at=(0, -0.0021, -d / 2))
        with part("ledge", (0, -0.02, -d)):
            box((w, 0.05, 0.035), wood("#b98a58"), r=0.008, at=(0, 0, -0.01))
        # A parallel rule across the top of the board.
        box((w - 0.02, 0.012, 0.04), paint("#e9eef2", 0.3), r=0.004, at=(0, -0.007, -0.06))


@prop
def handle():
    """A drawer's bar pull, 0.15 long, lying on its feet on a face at y = 0."""
    with frame(scale=1.4):
        pull("bar", brass())


@prop
def screw():
    """A small brass wood screw 0.028 long, lying along x with its head at -x."""
    cyl(0.0028, 0.024, brass(), top=0.0008, at=(-0.01, 0, 0.005), rot=SIDEWAYS)
    cyl(0.006, 0.003, brass(), at=(-0.013, 0, 0.006), rot=SIDEWAYS)


# The plan chest under the drawings


# The lock's arrows reach out to the stud they point at, so that each of its six steps reads as
# one stud and no diagonal passes for a step of an eighth.
REACHING = mirrored([(0.17, -0.62), (0.17, 0.52), (0.48, 0.52), (0, 1.26)])
DRAWER_HEIGHT = 0.18
PULLS = 0.5, 0.4, 0.42, 0.32  # how far each drawer comes out


@prop
def plan_chest(arrows, width=1.2, depth=0.62):
    """Four wide drawers, numbered from the top: 1 plain, 2 with an arrow lock, 3 with a keyhole,
    4 with screw holes where its handle belongs. Parts `top`, `drawer1`.. (open), in each `inside`;
    `lock` on drawer 2; on drawer 4 `bare`, the print its handle left, and `fitted`, the handle
    (hidden)."""
    base = 0.1
    height = base + 4 * DRAWER_HEIGHT + 0.04
    box((width, depth, base), WALNUT, r=0.01)
    for side in -1, 1:
        box((0.03, depth, height - base), WALNUT, at=(side * (width / 2 - 0.015), 0, base))
    box((width - 0.06, 0.02, height - base), WALNUT, at=(0, depth / 2 - 0.01, base))
    with part("top", (0, 0, height)):
        box((width + 0.04, depth + 0.03, 0.035), WALNUT, r=0.012, at=(0, -0.015, -0.035))
    front = paint("#2f5f66", 0.45)
    for number in range(1, 5):
        z = height - 0.04 - number * DRAWER_HEIGHT
        pulled = PULLS[number - 1]
        with part(f"drawer{number}", (0, -depth / 2, z), opens=slide(y=-pulled)):
            tray(
                (width - 0.08, depth - 0.05, DRAWER_HEIGHT - 0.03),
                wood("#d9b98a"),
                0.012,
                at=(0, depth / 2 - 0.01, 0.01),
            )
            with part("inside", (0, depth / 2 - 0.03, 0.025)):
                box((width - 0.11, depth - 0.12, 0.004), fabric("#8c2f3a"))
            box(
                (width - 0.066, 0.022, DRAWER_HEIGHT - 0.008), front, r=0.006, at=(0, -0.011, 0.004)
            )
            with frame(at=(0, -0.022, DRAWER_HEIGHT / 2)):
                card = Canvas(60, 24, CREAM)
                card.rect(1, 1, 58, 22, None, "#8a7a5a", 1.5)
                card.text(str(number), 30, 12, 14, INK, "block")
                if number != 2:
                    decal(0.07, card, at=(-width * 0.36, -0.001, 0))
                if number == 1:
                    pull("cup", brass())
                elif number == 2:
                    with part("lock", (0.0, -0.003, 0.0)):
                        knobs(
                            arrows,
                            6,
                            ENAMEL._replace(plate=paint("#203a3f", 0.4)),
                            called="arrow{}",
                            pointer=REACHING,
                            scale=1.25,
                        )
                    decal(0.07, card, at=(-width * 0.36, -0.001, 0))
                elif number == 3:
                    keyhole(0.075, brass(), at=(0, 0, 0))
                    for x in -0.12, 0.12:
                        with frame(at=(x, 0, 0)):
                            pull("knob", brass())
                else:
                    # Where the handle was, the paint never faded: a pale print of its bar and
                    # feet, and in each foot's print a bare hole waiting for its screw.
                    unfaded = paint("#74aaae", 0.45)
                    with part("bare"):
                        pad(0.14, 0.026, 0.0008, unfaded, 0.013)
                        for x in -0.07, 0.07:
                            cyl(0.022, 0.0008, unfaded, at=(x, 0, 0), rot=FORWARD)
                            cyl(0.008, 0.002, matte("#0b0b0b"), at=(x, 0, 0), rot=FORWARD)
                    with part("fitted", hidden=True):
                        handle()


@prop
def hard_hat(colour=YELLOW):
    """A site helmet 0.3 across, brim forward. It `opens` by being set aside."""
    shell = gloss(colour)
    dome = smooth([(0.13, 0), (0.128, 0.04), (0.11, 0.1), (0.07, 0.135), (0, 0.148)])
    lathe(dome, shell, scale=(1, 1.15, 1))
    lathe([(0.15, 0), (0.13, 0.006), (0, 0.006)], shell, scale=(1, 1.2, 1))
    # The ridge runs over the crown from front to back, lying on the shell all the way.
    crown = [(r * 1.15, z + 0.001) for r, z in dome if r < 0.1]
    front, back = [(0, -y, z) for y, z in crown], [(0, y, z) for y, z in reversed(crown[:-1])]
    tube(front + back, 0.006, shell)
    decal(0.07, _hat_badge(), at=(0, -0.139, 0.07), rot=(8, 0, 0))


def _hat_badge():
    badge = Canvas(60, 60)
    badge.circle(30, 30, 28, TEAL)
    badge.polygon([(14, 40), (30, 16), (46, 40)], None, CREAM, 4)
    return badge


@prop
def eraser():
    """A pink rubber 0.06 long, lying flat: its fresh end at +x is bevelled, its worn end at -x
    rubbed round and grey with graphite."""
    length, height, width = 0.06, 0.014, 0.024
    worn = -length / 2 + 0.011
    body = [(worn, 0), (length / 2, 0), (length / 2 - 0.008, height), (worn, height)]
    slab(body, width, matte("#ee8a9e"), r=0.002)
    # The worn end, a quarter round from the top down to the foot.
    corner = [(worn - 0.011 * math.sin(t), height * math.cos(t)) for t in spread(8, 0, math.pi / 2)]
    slab([*corner, (worn, 0)], width, matte("#a98087"), r=0.0015)


# The wall of drawings


@prop
def light_box(marked, digits):
    """A lit tracing box, 0.62 x 0.42, hung on the wall. Parts `panel` (its face), `glow` (lit,
    hidden), `dark` (unlit), `printout` (the printout laid on it, hidden) and `switch`."""
    box((0.66, 0.06, 0.46), paint("#e9e6df", 0.4), r=0.012, at=(0, -0.03, -0.23))
    with part("panel", (0, -0.061, 0)):
        # The elevation's pale lines show only with the light behind them, so that no view from
        # afar draws its windows smaller than they can be read.
        with part("dark"):
            decal(0.56, _dimmed(prints.unlit_sheet()), at=(0, -0.001, 0))
        with part("glow", hidden=True):
            decal(0.56, prints.light_sheet(marked), glow=1.4, at=(0, -0.001, 0))
            lamp((0, -0.25, 0), "#fff4dc", 6, 0.1)
        with part("printout", hidden=True):
            decal(0.56, prints.printout(digits), at=(0, -0.003, 0))
    with part("switch", (0.26, -0.062, -0.19)):
        box((0.05, 0.012, 0.03), paint("#2b2d33"), r=0.004)
        box((0.012, 0.012, 0.02), paint(RED), r=0.003, at=(0, -0.008, 0.002))


def _dimmed(canvas):
    dim = Canvas(canvas.width, canvas.height)
    dim.picture(canvas, 0, 0, canvas.width, canvas.height)
    dim.rect(0, 0, canvas.width, canvas.height, "#3c3f4cb0")
    return dim


@prop
def switch_panel():
    """Three toggles with red, blue and yellow caps, 0.26 x 0.13. Parts `switch1`.. and `led1`..,
    the lights above them, hidden."""
    box((0.28, 0.016, 0.15), paint("#efe9dc", 0.35), r=0.012, at=(0, -0.008, -0.075))
    for number, (x, colour) in enumerate(zip((-0.085, 0, 0.085), (RED, BLUE, YELLOW)), 1):
        with part(f"switch{number}", (x, -0.016, -0.02)):
            box((0.05, 0.01, 0.07), paint("#d7d0c1", 0.4), r=0.006)
            box((0.02, 0.03, 0.034), gloss(colour), r=0.006, at=(0, -0.016, -0.012))
        # Lights large enough to be seen lit from across the room.
        ball(0.013, paint("#4b4b52"), at=(x, -0.02, 0.035))
        with part(f"led{number}", (x, -0.026, 0.035), hidden=True):
            ball(0.0145, glow("#8dff9a", 4))


@prop
def sketches(count, seed, width=0.34):
    """Drawings pinned side by side, `width` wide each."""
    for i in range(count):
        x = (i - (count - 1) / 2) * (width + 0.04)
        with frame(at=(x, 0, 0), rot=(0, (i % 2 - 0.5) * 4, 0)):
            box((width, 0.004, width * 1.3), matte(PAPER), at=(0, -0.002, -width * 1.3))
            decal(width * 0.98, prints.sketch(seed + i), at=(0, -0.0045, -width * 0.65))
            ball(0.008, gloss(RED if i % 2 else TEAL), at=(0, -0.009, -0.03))


# The rack


@prop
def printer(digits):
    """A desktop printer 0.42 x 0.32 x 0.2. Its tray and its output are on top: parts `stack`
    (paper in the tray) and `printout`, both hidden."""
    body = paint("#e8e9ec", 0.35)
    box((0.42, 0.32, 0.17), body, r=0.02)
    box((0.42, 0.02, 0.05), paint("#c9ccd2", 0.4), r=0.01, at=(0, -0.155, 0.04))
    with frame(at=(0, 0, 0.17)):
        tray((0.3, 0.2, 0.028), paint("#b9bdc4", 0.4), 0.008, at=(0, 0.03, 0))
        box((0.28, 0.18, 0.002), matte("#2b2d33"), at=(0, 0.03, 0.0085))
        with part("stack", (0, 0.03, 0.0105), hidden=True):
            box((0.26, 0.17, 0.016), matte(PAPER))
        box((0.06, 0.05, 0.005), paint("#2b2d33"), at=(0.16, -0.11, 0))
        ball(0.006, glow(GO, 2), at=(0.18, -0.11, 0.004))
        with part("printout", (-0.02, -0.05, 0.03), rot=(0, 0, -4), hidden=True):
            box((0.25, 0.17, 0.002), matte(PAPER))
            decal(0.24, prints.printout(digits), at=(0, 0, 0.0026), rot=FLAT)


@prop
def model_buildings():
    """The three buildings of the site plan on a baseboard: the round tower blue, the square block
    red and the wedge yellow."""
    box((0.62, 0.28, 0.02), matte("#e6e1d4"), r=0.004)
    base = 0.02
    with frame(at=(-0.2, 0, base)):
        cyl(0.06, 0.3, paint(BLUE, 0.4), sides=48)
        cyl(0.066, 0.012, matte(CREAM), at=(0, 0, 0.3))
        for z in spread(5, 0.05, 0.26):
            ring(0.061, 0.003, matte(CREAM), at=(0, 0, z))
    with frame(at=(0.02, 0, base)):
        box((0.13, 0.13, 0.2), paint(RED, 0.45), r=0.004)
        box((0.14, 0.14, 0.012), matte(CREAM), at=(0, 0, 0.2))
        for z in spread(3, 0.05, 0.15):
            box((0.131, 0.131, 0.004), matte(CREAM), at=(0, 0, z))
    with frame(at=(0.21, 0.0, base), rot=-28):
        wedge = [(0, 0.095), (0.085, -0.055), (-0.085, -0.055)]
        slab(wedge, 0.2, paint(YELLOW, 0.4), r=0.003, at=(0, 0, 0.1), rot=FLAT)
        slab(wedge, 0.012, matte(CREAM), r=0.002, at=(0, 0, 0.206), rot=FLAT, scale=1.06)
        for z in 0.06, 0.12:
            slab(wedge, 0.004, matte(CREAM), r=0.001, at=(0, 0, z), rot=FLAT, scale=1.01)
    for x in -0.28, 0.28:
        for y in -0.1, 0.1:
            ball(0.018, matte("#5f9e54"), at=(x, y, base + 0.02))


@prop
def rack():
    """Open shelves 0.95 wide; its parts `shelf1`.. (from the top) hold what is put on them."""
    bookcase((0.95, 0.4, 2.15), 4, WALNUT)


# The closet


@prop
def plan_tube(open_cap=False):
    """A drawing tube 0.5 long lying along x, its cap at +x. Parts `cap` (opens), `roll` (the plan
    inside, its end showing once the cap is off)."""
    with frame(rot=(0, 90, 0)):
        cyl(0.045, 0.46, paint(TEAL, 0.35), r=0.004, at=(0, 0, -0.23))
        for z in -0.2, 0.18:
            ring(0.046, 0.004, matte("#1d1f24"), at=(0, 0, z))
        box((0.015, 0.01, 0.3), matte("#1d1f24"), at=(0, -0.048, -0.15))
        with part("roll", (0, 0, 0.0), opens=slide(z=0.2)):
            wrapper(0.036, 0.24, prints.blueprint(3), at=(0, 0, 0.0))
            cyl(0.036, 0.002, matte("#9fc0ea"), at=(0, 0, 0.239))
            ring(0.037, 0.004, matte(RED), at=(0, 0, 0.12))
        with part("cap", (0, 0, 0.23), opens=slide(z=0.3)):
            cyl(0.05, 0.06, paint(TEAL, 0.35), r=0.006, at=(0, 0, -0.03))
            ring(0.05, 0.004, matte("#1d1f24"), at=(0, 0, -0.02))


@prop
def rolled_plan():
    """The site plan, rolled up and tied."""
    with frame(rot=(0, 90, 0)):
        cyl(0.03, 0.4, matte("#9fc0ea"), at=(0, 0, -0.2))
        for z in -0.19, 0.19:
            ring(0.026, 0.003, matte("#2a5f9e"), at=(0, 0, z))
        ring(0.031, 0.003, matte(RED), at=(0, 0, 0))


@prop
def paper_stack(sheets=0.12):
    """A ream of plain paper, unwrapped: 0.3 x 0.21."""
    box((0.3, 0.21, sheets), matte(PAPER), r=0.002)
    for z in spread(12, 0.006, sheets - 0.006):
        box((0.301, 0.211, 0.0008), matte("#e7e2d6"), at=(0, 0, z))


@prop
def set_square():
    """A drafting triangle of orange plastic lying flat, 0.3 x 0.2, open in the middle."""
    outline = [(0, 0), (0.3, 0), (0, 0.2)]
    window = [(0.04, 0.03), (0.2, 0.03), (0.04, 0.137)]
    slab(outline, 0.004, paint("#f08a3c", 0.3), holes=[window], r=0.001, rot=FLAT)


@prop
def sheet():
    """One sheet of plain paper, lying flat, a corner lifted."""
    box((0.21, 0.3, 0.001), matte(PAPER))
    box((0.21, 0.3, 0.001), matte("#ece7da"), at=(0.004, 0.004, -0.0012))


@prop
def cube_box(code_start, code):
    """A metal strongbox 0.4 x 0.3 x 0.22 with a four-wheel lock on its face. Parts `lid` (opens),
    `inside`, `face` and on it `lock`, with `digit_lock` and `solved` (hidden, on the code)."""
    from props.furniture import lidded_box

    lidded_box((0.42, 0.3, 0.22), paint(PLUM, 0.4), brass(), "#e8c060")
    style = STEEL._replace(plate=paint("#2b2d33", 0.4))
    with part("lock", (0, -0.151, 0.085)):
        digit_lock(code_start, style, scale=0.9)
        # A hair proud of the start, so that it hides it wherever both are shown.
        digit_lock(code, style, scale=0.9, name="solved", hidden=True, at=(0, -0.003, 0))


# The computer desk


@prop
def usb_stick(colour=RED):
    """0.06 long, lying flat, its plug at +x."""
    box((0.045, 0.018, 0.008), gloss(colour), r=0.003, at=(-0.005, 0, 0))
    box((0.015, 0.012, 0.0045), chrome(), at=(0.025, 0, 0.0018))
    ring(0.004, 0.0012, chrome(), at=(-0.023, 0, 0.004), rot=FLAT)


@prop
def computer_tower():
    """0.2 x 0.42 x 0.42, front at -y. Part `port`, where a stick goes in."""
    box((0.2, 0.42, 0.42), paint("#2b2d33", 0.35), r=0.01)
    # A raised bezel along the front of the top hides what lies there from low views.
    box((0.2, 0.035, 0.04), paint("#3b3e46", 0.3), r=0.008, at=(0, -0.195, 0.41))
    box((0.16, 0.004, 0.3), paint("#3b3e46", 0.3), at=(0, -0.211, 0.08))
    ball(0.008, glow("#6df29a", 3), at=(0.06, -0.212, 0.36))
    cyl(0.016, 0.006, chrome(), at=(0.0, -0.212, 0.36), rot=FORWARD)
    with part("port", (-0.04, -0.212, 0.3)):
        box((0.02, 0.004, 0.009), matte("#000000"))


# The clutter


@prop
def cork_board(width=1.5, height=0.95):
    """A pinboard whose top edge is the origin's height, on a wall at y = 0."""
    box((width, 0.025, height), wood("#b07a45"), r=0.008, at=(0, -0.0125, -height))
    box(
        (width - 0.05, 0.004, height - 0.05),
        mottle("#c89a62", "#a8774a", 30),
        at=(0, -0.027, -height + 0.025),
    )


@prop
def plan_bin(colours=("#9fc0ea", CREAM, "#f3e6c6", "#cfe0ea", APRICOT)):
    """A tall bin of rolled drawings, 0.3 across."""
    lathe([(0.12, 0), (0.14, 0.45), (0.145, 0.46)], paint(DUSK, 0.4))
    for i, colour in enumerate(colours):
        angle = i * 72
        x, y = 0.06 * math.cos(math.radians(angle)), 0.06 * math.sin(math.radians(angle))
        with frame(at=(x, y, 0.02), rot=(x * 120, -y * 120, 0)):
            cyl(0.028, 0.62 + 0.05 * (i % 3), matte(colour))
            ring(0.024, 0.003, matte(darker(colour, 0.3)), at=(0, 0, 0.4))


@prop
def arc_lamp(watts=25):
    """A floor lamp 1.9 high whose shade hangs forward of its marble foot."""
    cyl(0.16, 0.05, marble(), r=0.01)
    path = [(0, 0, 0.05), (0, 0, 1.3), (0, -0.25, 1.85), (0, -0.6, 1.95), (0, -0.85, 1.8)]
    tube(smooth(path, 4), 0.012, chrome())
    with frame(at=(0, -0.88, 1.72)):
        lathe(smooth([(0.17, 0), (0.14, 0.08), (0.05, 0.14), (0, 0.15)]), gloss(APRICOT))
        ball(0.04, glow("#fff0c4", 5), at=(0, 0, 0.03))
        if watts:
            lamp((0, 0, -0.05), "#ffd9a0", watts, 0.06)


@prop
def waste_paper():
    """Crumpled sheets on the floor, 0.3 across."""
    for i, (x, y) in enumerate(((0, 0), (0.12, 0.05), (-0.08, 0.1))):
        lump(0.045, matte(PAPER), 0.5, 2.5, seed=i, at=(x, y, 0.035))
