"""The items, the things that hold them, and the till."""

from kit import *
from props.decor import book
from props.devices import screen_zone
from props.furniture import lidded_box
from props.keys import old_key
from props.locks import ANTIQUE, digit_lock, knobs

from . import drawings
from .palette import *

CHARCOAL = paint("#2b2830", 0.45)
GILDED = ANTIQUE._replace(plate=paint(EMERALD, 0.6), face=CREAM)


@prop
def tasselled_key(material, bow, colour):
    old_key(material, bow)
    silk = matte(colour)
    tube(smooth([(0.012, 0, 0.112), (0.028, 0, 0.116), (0.038, 0, 0.102)]), 0.0018, silk)
    with frame(at=(0.038, 0, 0.058), scale=(1, 0.5, 1)):
        lathe([(0, 0), (0.013, 0), (0.006, 0.032)], silk, flutes=9, depth=0.25)
        ball(0.008, silk, at=(0, 0, 0.038))
        ring(0.006, 0.0018, GOLD, at=(0, 0, 0.031))


@prop
def sticker(side, width=0.25):
    """The left (-1) or right (1) half of a label `width` wide, centred on its origin."""
    ink = printed(drawings.label_half(side))
    # Only this half of the print is laid on, so that the icon is framed round it.
    start, end = sorted((0.5 - side * 0.05, 0.5 + side * 0.5))
    uv = [(start, 0), (end, 0), (end, 1), (start, 1)]
    corners = [((u - 0.5 - side / 4) * width, 0, (v - 0.5) * width * 0.6) for u, v in uv]
    mesh(corners, [[range(4)]], ink, uv=uv)


@prop
def both_stickers(gap=0.0, width=0.25):
    for side in -1, 1:
        at = (side * (width / 4 + gap), side * 0.0003, -side * gap)
        sticker(side, width, at=at, rot=(0, side * gap * 400, 0))


@prop
def scanner(digits):
    """A pistol that stands on its butt and aims right. Its hidden parts show it at work: `beam`,
    with `wanted` where the label should be or with its `reading`, the code on its screen and, as
    `read`, the label that it has read."""
    shell = gloss(SUNFLOWER)
    grip = [(-0.085, 0.01), (-0.03, 0.01), (-0.02, 0.08), (0.005, 0.16), (-0.06, 0.16)]
    slab(rounded(grip, 0.015), 0.044, CHARCOAL, r=0.014)
    box((0.085, 0.06, 0.022), shell, r=0.009, at=(-0.056, 0, 0))
    for z in spread(4, 0.045, 0.105):
        box((0.03, 0.047, 0.005), paint("#55505c"), at=(-0.061 + z * 0.2, 0, z))
    trigger = [(-0.02, 0.1), (0.008, 0.108), (0.012, 0.128), (0.03, 0.15), (-0.01, 0.15)]
    slab(rounded(trigger, 0.006), 0.02, gloss(RASPBERRY), r=0.004)
    head = [(-0.1, 0.145), (0.04, 0.145), (0.085, 0.132), (0.085, 0.24), (-0.085, 0.232)]
    slab(rounded(head, 0.022), 0.066, shell, r=0.01)
    box((0.024, 0.078, 0.118), CHARCOAL, r=0.009, at=(0.084, 0, 0.127))
    box((0.012, 0.058, 0.092), glow("#ff3030", 1.4), r=0.005, at=(0.095, 0, 0.14))
    with frame(at=(-0.01, -0.034, 0.189)):
        slab(rectangle(0.142, 0.066, r=0.008), 0.004, CHARCOAL)
        decal(0.13, drawings.scanner_screen(), 0.95, at=(0, -0.002, 0))
    with part("beam", (0.1, 0, 0.186), hidden=True, blocks="none"):
        fan = Canvas(80, 110)
        rays = gradient((0, 0), (80, 0), "#ff3030e0", "#ff303020")
        fan.polygon([(0, 35), (80, 0), (80, 110), (0, 75)], rays)
        decal(0.08, fan, 1, at=(0.04, 0, 0))
    with part("wanted", (0.275, 0, 0.186), hidden=True, blocks="none"):
        decal(0.198, drawings.missing_label(), 1)
    with part("reading", hidden=True):
        decal(0.13, drawings.scanner_screen(digits), 0.95, at=(-0.01, -0.037, 0.189))
        with part("read"):
            both_stickers(width=0.19, at=(0.275, 0, 0.186))
            rod((0.17, -0.004, 0.186), (0.365, -0.004, 0.186), 0.0015, glow("#ff3030", 1.6))


@prop
def bank_card():
    """0.158 x 0.1, centred on its origin."""
    slab(rectangle(0.158, 0.1, r=0.009), 0.003, paint(COBALT))
    face = Canvas(158, 100, scale=4)
    face.rounded_picture(drawings.bank_card(), 0, 0, 158, 100, 9)
    decal(0.156, face, at=(0, -0.0015, 0))


def order_book(orders, **place):
    """Its two pages list the four `orders`."""
    left, right = drawings.order_page(orders[:2]), drawings.order_page(orders[2:])
    made = book("#b8174a", (0.16, 0.23, 0.018), drawings.order_book_cover(), right, **place)
    with made.cover:
        decal(0.148, left, at=(0.08, 0, -0.0036), rot=(-90, 180, 0))
    return made


@prop
def handbag(code):
    """0.44 wide. Parts `lid` (opens), `inside`, `digit_lock` and `solved` (hidden), the lock once
    more with its wheels on the code, a hair in front so that it covers the wheels as they start."""
    hide, piping = leather(TANGERINE), paint("#6b2c12", 0.5)

    def rim(w, d, z):
        return level(rectangle(w, d, r=0.045), z)

    walls = [rim(0.4, 0.17, 0), rim(0.44, 0.2, 0.02), rim(0.425, 0.2, 0.1), rim(0.39, 0.2, 0.19)]
    loft(walls, hide, caps=False)
    loft([rim(0.39, 0.2, 0.19), rim(0.37, 0.18, 0.188), rim(0.36, 0.17, 0.1)], IVORY, caps=False)
    with part("inside", (0, 0, 0.1)):
        box((0.37, 0.18, 0.01), IVORY, at=(0, 0, -0.008))
    tube(walls[1], 0.005, piping, closed=True)
    tube(walls[3], 0.006, GOLD, closed=True)
    for x in -0.135, 0.135:
        box((0.028, 0.008, 0.165), piping, at=(x, -0.1, 0.02))
        for z in 0.05, 0.1, 0.15:
            ball(0.005, GOLD, at=(x, -0.104, z))
    # The handle rides on the body, clear of the lid, so that it stays up when the bag is open.
    tube(upright(arc(0.212, -5, 185, (0, 0.188), 28)), [0.008, 0.013, 0.008], piping)
    for side in -1, 1:
        ring(0.015, 0.004, GOLD, at=(side * 0.207, 0, 0.17), rot=SIDEWAYS)
    with part("clasp", (0, -0.101, 0.075)):
        digit_lock("000", GILDED, scale=0.8)
        digit_lock(code, GILDED, scale=0.8, at=(0, -0.0016, 0), name="solved", hidden=True)
        decal(0.16, drawings.bag_plate(), at=(0, 0, 0.076))
    with part("lid", (0, 0.1, 0.195), opens=swing(x=-88)), frame(at=(0, -0.1, 0)):
        dome = [(0.39, 0.2, 0), (0.375, 0.185, 0.04), (0.34, 0.14, 0.075), (0.29, 0.06, 0.09)]
        loft([rim(*each) for each in smooth(dome, 3)], hide)
        slab(rectangle(0.36, 0.17, r=0.04), 0.004, IVORY, rot=FLAT)
        decal(0.13, drawings.monogram(None, ROSE), at=(0, 0, -0.002), rot=FORWARD)
        tube(rim(0.39, 0.2, 0.005), 0.006, GOLD, closed=True)


def keepsake_box(start, **place):
    made = lidded_box((0.44, 0.28, 0.22), paint("#58c2a8", 0.35), GOLD, CREAM, **place)
    with made.lid, frame(at=(0, -0.14, 0.0618)):
        decal(0.2, drawings.monogram(CREAM, EMERALD), rot=FLAT)
        tube(level(rectangle(0.38, 0.225, r=0.02)), 0.003, GOLD, closed=True)
    with made.face:
        knobs(start, style=GILDED, colours=drawings.KNOB_COLOURS, at=(0, 0, -0.002), scale=1.05)
    return made


@prop
def till(goods):
    """Parts `screen`, and on it `idle`, the screen at rest, and the hidden pages `welcome`,
    `no_card` and `order`."""
    box((0.36, 0.24, 0.05), IVORY, r=0.02, taper=0.9)
    box((0.345, 0.225, 0.008), GOLD, at=(0, 0, 0.047), scale=(0.9, 0.9, 1))
    box((0.09, 0.03, 0.2), GOLD, at=(0, 0.035, 0.05))
    with part("screen", (0, -0.01, 0.235), rot=(-22, 0, 0)):
        slab(rectangle(0.53, 0.32, r=0.025), 0.03, IVORY, r=0.008, at=(0, 0.017, 0))
        slab(rectangle(0.496, 0.286, r=0.008), 0.004, CHARCOAL, at=(0, 0.002, 0))
        with part("idle"):
            decal(0.48, drawings.idle_screen(), 1)
        pages = {
            "welcome": drawings.welcome_screen(goods),
            "no_card": drawings.no_card_screen(),
            "order": drawings.order_screen(goods),
        }
        for name, page in pages.items():
            with part(name, (0, -0.0003, 0), hidden=True):
                decal(0.48, page, 1)


def on_screen(screen, area):
    """A zone over a rectangle of a till's page."""
    x, y, w, h = area
    with screen, frame(at=(0, -0.001, 0)):
        return screen_zone(0.48, drawings.SCREEN, x + w / 2, y + h / 2, w, h)


@prop
def card_reader():
    """The hidden part `paid` is a card in its slot, and a tick."""
    box((0.1, 0.11, 0.02), GOLD, r=0.008, at=(0, 0.02, 0))
    box((0.04, 0.03, 0.1), GOLD, at=(0, 0.05, 0.01))
    with frame(at=(0, 0, 0.115), rot=(-35, 0, 0)):
        slab(rectangle(0.135, 0.21, r=0.02), 0.04, CHARCOAL, r=0.01, at=(0, 0.02, 0))
        decal(0.105, drawings.reader_screen(False), 0.95, at=(0, 0, 0.035))
        slab(
            rectangle(0.122, 0.02, r=0.004),
            0.012,
            GOLD,
            [rectangle(0.106, 0.008)],
            at=(0, 0, 0.088),
        )
        for i, colour in enumerate([CREAM] * 6 + [RASPBERRY, SUNFLOWER, "#2fb866"]):
            at = ((i % 3 - 1) * 0.035, 0, -0.032 - i // 3 * 0.027)
            box((0.028, 0.01, 0.02), paint(colour), at=at)
        with part("paid", hidden=True):
            decal(0.105, drawings.reader_screen(True), 0.95, at=(0, -0.0004, 0.035))
            with frame(at=(0, 0, 0.088), rot=(32, 0, 0)):
                bank_card(at=(0, 0, 0.05), rot=(0, -90, 0))
