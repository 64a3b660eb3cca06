"""What the player carries: the cutter, the coin, the stick, the card and the phone."""

from kit import *

from . import prints
from .palette import *


@prop
def box_cutter():
    """A yellow cutter 0.19 long along x, its blade pushed out to +x, lying flat."""
    shell = gloss("#ffc21e")
    box((0.12, 0.028, 0.018), shell, r=0.008, at=(-0.01, 0, 0))
    # A thin rubber grip down the back half, and the silver slider that pushed the blade out.
    box((0.05, 0.03, 0.004), RUBBER, r=0.002, at=(-0.04, 0, 0.016))
    for x in spread(6, 0.0, 0.03):
        box((0.002, 0.012, 0.003), CHROME, at=(x, 0, 0.018))
    box((0.034, 0.008, 0.002), RUBBER, at=(0.015, 0, 0.018))
    # Long and silver, with the angled snap-off tip, so that it reads as a blade from afar.
    blade = [(0.04, -0.01), (0.115, -0.01), (0.085, 0.01), (0.04, 0.01)]
    slab(blade, 0.0016, chrome(), at=(0, 0, 0.009), rot=FLAT)


@prop
def token():
    """A gold arcade token 0.04 across, lying flat."""
    cyl(0.02, 0.004, metal("#f2c14e", 0.25), r=0.0015, sides=48)
    mark = Canvas(40, 40, scale=12)
    mark.circle(20, 20, 17, None, "#a8741a", 1.6)
    mark.text("7", 20, 20, 18, "#9a6612", "block")
    decal(0.034, mark, at=(0, 0, 0.0042), rot=FLAT)


# The stick's drawn sections, shut and drawn out: their radii and lengths.
_SECTIONS = {False: [(0.008, 0.16)], True: [(0.008, 0.13), (0.006, 0.2), (0.0045, 0.24)]}
_GRIP, _BEND, _RETURN = 0.1, 0.03, 0.03


def hook_end(extended=False):
    """Where the hook's tip ends, in the stick's own frame."""
    x = _GRIP + sum(length for _, length in _SECTIONS[extended])
    return x - _RETURN, 2 * _BEND, 0.012


@prop
def pointer(extended=False):
    """A telescopic wire hook lying along x: 0.3 long shut, 0.7 drawn out. Its grip ends in a
    hanging loop, and its tip bends back into a hook that opens to +y."""
    cyl(0.012, _GRIP, matte(AMBER), at=(0, 0, 0.012), rot=SIDEWAYS)
    for x in 0.01, _GRIP - 0.01:
        ring(0.008, 0.003, RUBBER, at=(x, 0, 0.012), rot=SIDEWAYS)
    ring(0.02, 0.0035, CHROME, at=(-0.022, 0, 0.012))
    cyl(0.013, 0.006, CHROME, at=(_GRIP - 0.002, 0, 0.012), rot=SIDEWAYS)
    x = _GRIP
    for radius, length in _SECTIONS[extended]:
        cyl(radius, length, CHROME, at=(x, 0, 0.012), rot=SIDEWAYS)
        x += length
    # The hook that draws the card out, wide enough to read from across a drawer.
    bend = [(x + dx, dy, 0.012) for dx, dy in arc(_BEND, -90, 90, (0, _BEND), 10)]
    end = hook_end(extended)
    tube([(x - 0.002, 0, 0.012), *bend, end], 0.005, CHROME)
    ball(0.006, CHROME, at=end)


@prop
def memory_card():
    """A card 0.032 x 0.024, lying flat."""
    outline = [(-0.016, -0.012), (0.016, -0.012), (0.016, 0.008), (0.012, 0.012), (-0.016, 0.012)]
    slab(outline, 0.002, gloss("#2a6fdb"), at=(0, 0, 0.001), rot=FLAT)
    label = Canvas(32, 24, scale=20)
    label.rect(0, 0, 32, 24, "#2a6fdb")
    label.rect(2, 2, 18, 20, "#ffffff")
    label.text("SD", 11, 12, 8, "#2a6fdb", "block")
    for y in spread(5, 4, 20):
        label.rect(24, y - 1, 6, 2, "#ffd25a")
    decal(0.032, label, at=(0, 0, 0.0021), rot=FLAT)


@prop
def phone(faces, shown, card=False):
    """A phone 0.07 x 0.14 standing upright, its screen to -y. Parts: one for each of `faces`,
    `marks` and `error` (on the recorder's face), `slot` (at the back) and `card` in it."""
    width, height, thick = 0.07, 0.14, 0.009
    body = rounded(rectangle(width, height, (0, height / 2)), 0.009)
    slab(body, thick, gloss("#1e2030"), at=(0, 0, 0))
    slab(
        rounded(rectangle(width - 0.004, height - 0.004, (0, height / 2)), 0.008),
        thick + 0.001,
        metal("#8a90a0", 0.3),
        at=(0, 0, 0),
    )
    for name, canvas in faces.items():
        with part(name, at=(0, -thick / 2 - 0.0006, height / 2), hidden=name != shown):
            decal(width - 0.008, canvas, glow=1.1)
    with part("marks", at=(0, -thick / 2 - 0.0012, height / 2)):
        unit = (width - 0.008) / prints.PHONE[0]
        for i, (x, y) in enumerate(prints.MARKS, 1):
            at = ((x - prints.PHONE[0] / 2) * unit, 0, (prints.PHONE[1] / 2 - y) * unit)
            with part(f"m{i}", at=at, hidden=True):
                decal(0.014 * 0.75, prints.phone_mark())
        at = (0, 0, (prints.PHONE[1] / 2 - 100) * unit)
        with part("error", at=at, hidden=True):
            decal(0.044, prints.phone_error(), glow=1.2)
    ball(0.003, BLACK, at=(0, -thick / 2 - 0.0004, height - 0.006))
    # The back: a camera and the card's slot, with a tray drawn out of it.
    with frame(at=(0, thick / 2, 0), rot=(0, 0, 180)):
        cyl(0.008, 0.002, BLACK, at=(0.018, -0.0004, 0.12), rot=FORWARD)
        cyl(0.005, 0.0025, gloss("#303a6a"), at=(0.018, -0.0006, 0.12), rot=FORWARD)
        with part("slot", at=(0, -0.001, 0.05)):
            box((0.04, 0.002, 0.032), matte("#05050a"), at=(0, 0, -0.016))
            box((0.044, 0.001, 0.036), CHROME, at=(0, 0.0012, -0.018))
            with part("card", at=(0, -0.0012, 0), hidden=not card):
                with frame(rot=(90, 0, 0)):
                    memory_card(rot=0)
        decal(0.05, _back_label(), at=(0, -0.0006, 0.09))


def _back_label():
    label = Canvas(50, 20, scale=12)
    label.text("CARD", 25, 10, 9, CREAM, "block")
    label.arrow(44, 10, 9, CREAM, 180)
    return label


@prop
def lamp_post(height=2.4, colour=CYAN):
    """A neon column for the hall's corners."""
    cyl(0.05, height, BLACK)
    neon_points = [(0, -0.05, 0.1), (0, -0.05, height - 0.05)]
    tube(neon_points, 0.015, glow(colour, 5), sides=8)


@prop
def bench():
    box((1.3, 0.4, 0.06), wood("#6a3a22", 0.5), r=0.015, at=(0, 0, 0.42))
    for x in -0.55, 0.55:
        box((0.06, 0.34, 0.42), BLACK, at=(x, 0, 0))


@prop
def drink_cup(colour=PINK):
    cyl(0.04, 0.14, gloss(colour), top=0.048)
    cyl(0.05, 0.012, gloss("#ffffff"), at=(0, 0, 0.14))
    rod((0.01, 0, 0.15), (0.02, 0.01, 0.24), 0.004, gloss(LIME))


@prop
def plush(colour="#7ad0ff"):
    """A small stuffed bear."""
    fur = fabric(colour)
    ball((0.09, 0.08, 0.1), fur, at=(0, 0, 0.1))
    ball(0.07, fur, at=(0, -0.01, 0.24))
    for side in -1, 1:
        ball(0.025, fur, at=(side * 0.05, 0, 0.3))
        ball((0.03, 0.03, 0.05), fur, at=(side * 0.08, -0.03, 0.12))
        ball(0.009, BLACK, at=(side * 0.022, -0.07, 0.26))
    ball(0.012, BLACK, at=(0, -0.075, 0.235))


@prop
def ticket_strip(length=0.5, seed=0):
    for i in range(int(length / 0.05)):
        box(
            (0.048, 0.028, 0.001),
            matte("#ffd25a"),
            at=(0.05 * i, 0, 0.0005),
            rot=(i * 7 + seed) % 13 - 6,
        )


@prop
def waste_bin():
    lathe([(0.17, 0), (0.2, 0.55), (0.19, 0.55), (0.16, 0.01), (0, 0.01)], gloss("#2f8cff"))
    ring(0.2, 0.01, chrome(), at=(0, 0, 0.55))
    drink_cup(LIME, at=(0.04, 0.02, 0.42), rot=(20, 0, 0))
