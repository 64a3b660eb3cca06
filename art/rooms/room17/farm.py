"""Firewood, barrels, straw and livestock."""

from kit import *
from props.decor import barrel, crate
from props.furniture import lidded_box
from props.plants import bark, leaves, log

from .items import chopping_sign, pips
from .palette import BARN_BOARDS, CREAM, DARK, GOLD, IRONWORK, TIMBER
from .rings import ring_lock

STALK = upright(mirrored([(0, 0), (0.02, 0.05), (0.02, 0.95), (0, 1)]))
BLOCK_HEIGHT = 0.6
dice = Random(17)


def straw(spots, length=0.18, lift=0.12):
    """A loose stalk at each spot."""
    headings = [polar(1, dice.uniform(0, 360), dice.uniform(0, lift)) for _ in spots]
    leaves(spots, headings, length, matte(GOLD, 0.35), [(0, -0.3, 1)], STALK)


def scatter(count, width, depth, z=0.004, centre=(0, 0)):
    return [
        (
            centre[0] + dice.uniform(-0.5, 0.5) * width,
            centre[1] + dice.uniform(-0.5, 0.5) * depth,
            z,
        )
        for _ in range(count)
    ]


@prop
def bale():
    box((0.95, 0.48, 0.42), wood(GOLD, 1, 0.1, 0.4), r=0.06)
    for turn, reach, width in (0, 0.21, 0.48), (90, 0.24, 0.4):
        with frame(at=(0, 0, 0.21), rot=(turn, 0, 0)):
            spots = scatter(450, 0.8, width * 0.9, reach)
            headings = [
                (dice.choice([-1, 1]), dice.gauss(0, 0.25), dice.random() / 4) for _ in spots
            ]
            leaves(spots, headings, 0.14, matte(GOLD, 0.45), [(0, 0, 1)], STALK)
    for x in -0.24, 0.24:
        twine = [(x, y, z) for y, z in rectangle(0.5, 0.44, (0, 0.21), 0.07)]
        tube(twine, 0.009, matte("#9c3a22"), closed=True, sides=6)


@prop
def woodshed():
    """1.9 wide and 1 deep, with its open front at y = 0. Part `nail`, on a board at its left post."""
    for side in -1, 1:
        box((0.1, 0.1, 1.88), TIMBER, at=(side * 0.92, 0, 0))
        for y in spread(6, 0.13, 0.97):
            box((0.025, 0.16, 1.85 + y * 0.3), BARN_BOARDS, at=(side * 0.93, y, 0))
    box((1.84, 0.02, 2.1), matte("#3a2620"), at=(0, 1.0, 0))
    box((2.1, 0.06, 0.12), TIMBER, at=(0, -0.06, 1.74))
    with frame(at=(0, -0.2, 1.82), rot=(17, 0, 0)):
        for row in range(5):
            for x in spread(11 - row % 2, -1.0 + row % 2 * 0.1, 1.0 - row % 2 * 0.1):
                shingle = {"at": (x, 0.15 + row * 0.26, 0.02), "rot": (-5, 0, 0)}
                box((0.19, 0.34, 0.02), wood("#70566a", 0.9, 0.3), **shingle)
    for row, count in enumerate((8, 7, 8, 7, 8, 7, 6, 3)):
        for i in range(count):
            at = (i - (count - 1) / 2) * 0.215, 0.85, 0.11 + row * 0.185
            log(dice.uniform(0.098, 0.114), dice.uniform(0.78, 0.9), at=at, rot=FORWARD)
    # A board across the front of the left post, in sight from the yard and from the barrels
    # alike, with a nail and two tacks for a note.
    box((0.68, 0.025, 0.46), TIMBER, at=(-0.92, -0.0625, 0.96))
    with part("nail", at=(-0.92, -0.075, 1.34)):
        rod((0, 0, 0), (0, -0.03, 0), 0.005, IRONWORK)
        ball((0.014, 0.005, 0.014), IRONWORK, at=(0, -0.03, 0))
        for x in -0.25, 0.25:
            ball((0.016, 0.008, 0.016), gloss("#c8322a"), at=(x, -0.006, -0.03))


@prop
def chopping_block():
    """Parts `stump`, `top`."""
    with part("stump"):
        log(0.44, BLOCK_HEIGHT, "#9a7442")
        for angle in around(6, 10):
            root = smooth([polar(0.35, angle, 0.3), polar(0.42, angle, 0.1), polar(0.55, angle, 0)])
            tube(root, [0.08, 0.09, 0.03], bark())
        with frame(at=(-0.03, 0.5, 0.86), rot=(-8, 3, -6)):
            box((0.46, 0.025, 0.355), TIMBER)
            decal(0.42, chopping_sign(), at=(0, -0.013, 0.178))
    box((0.05, 0.04, 1.1), TIMBER, at=(-0.03, 0.57, 0))
    with part("top", at=(0, 0, BLOCK_HEIGHT)):
        pips([polar(dice.uniform(0.28, 0.36), angle, 0.003) for angle in around(9)], dice)
    for at in scatter(70, 2.6, 1.4, 0, (0, 0.6)):
        chip = dice.uniform(0.04, 0.1), 0.03, 0.012
        box(chip, wood("#f0d49a", 1), taper=0.6, at=at, rot=dice.uniform(0, 180))


@prop
def cart_wheel(radius=0.6):
    """Stands on its rim."""
    spokes = wood("#e8b84a", 0.8, 0.1)
    with frame(at=(0, 0, radius), rot=FORWARD):
        for angle in around(6, 15):
            felloe = rectangle(0.08, 0.07, (radius - 0.055, 0), 0.008)
            lathe(felloe + felloe[:1], wood("#2f8494", 0.8), 12, sweep=59.5, rot=angle)
        band = rectangle(0.016, 0.08, (radius - 0.008, 0))
        lathe(band + band[:1], mottle("#4a3a3a", "#8a4a2a", 12), 64)
        for angle in around(12):
            spoke = spread(6, polar(0.08, angle, 0.02), polar(radius - 0.07, angle, 0))
            tube(spoke, [0.02, 0.03, 0.022, 0.018], spokes)
            ball(0.011, IRONWORK, at=polar(radius - 0.055, angle, 0.035))
        lathe(smooth([(0.07, -0.08), (0.115, 0), (0.1, 0.08), (0.07, 0.15)]), spokes)
        cyl(0.075, 0.03, IRONWORK, at=(0, 0, 0.13))
        cyl(0.035, 0.03, steel(), sides=6, at=(0, 0, 0.155))


@prop
def locked_barrel():
    """Parts `cover` (opens), `bed`, `ring_lock`, and the `lid` that the cover takes along."""
    barrel("#b5773c", 0.95)
    with part("bed", at=(0, 0, 0.58)):
        cyl(0.31, 0.02, matte(darker(GOLD)))
        straw([polar(dice.uniform(0, 0.17), angle, 0.03) for angle in around(200)], 0.11, 0.8)
    # Two iron hinges at the back of the rim carry the cover, shut or thrown back.
    for x in -0.13, 0.13:
        rod((x - 0.04, 0.312, 0.952), (x + 0.04, 0.312, 0.952), 0.017, IRONWORK)
        box((0.06, 0.012, 0.13), IRONWORK, r=0.004, at=(x, 0.318, 0.875))
    with part("cover", at=(0, 0.31, 0.95), opens=swing(x=-104)):
        for x in -0.13, 0.13:
            box((0.06, 0.01, 0.055), IRONWORK, r=0.003, at=(x, 0.012, 0.026))
            box((0.06, 0.135, 0.01), IRONWORK, r=0.003, at=(x, -0.06, 0.09), rot=(-28, 0, 0))
        with frame(at=(0, -0.31, 0)):
            dome = [(0.28, 0), (0.315, 0), (0.315, 0.05), (0.2, 0.11), (0, 0.13)]
            lathe(dome + [(0, 0.11), (0.27, 0.04), (0.28, 0)], wood("#2f8494", 0.7))
            ring(0.316, 0.012, IRONWORK, at=(0, 0, 0.02))
            tube(upright(arc(0.06, centre=(0, 0.12))), 0.014, IRONWORK)
            box((0.07, 0.012, 0.2), brass(), at=(0, -0.35, -0.16), rot=(-10, 0, 0))
    box((0.5, 0.14, 0.22), TIMBER, at=(0, -0.29, 0.56))
    ring_lock(at=(0, -0.37, 0.67))


@prop
def boxes():
    """Parts `chest`, and `litter`, the straw deep in an open crate."""
    with lidded_box(
        (0.8, 0.52, 0.55),
        wood("#2f8494", 0.7),
        lining="#b08a5a",
        straps=True,
        name="chest",
        at=(-0.45, -0.1, 0),
    ).inside:
        decal(0.36, _cobweb(), at=(-0.18, 0.21, 0.19))
    with crate((0.86, 0.55, 0.36), "#b98a58", lid=False, at=(0.5, -0.25, 0), rot=-6):
        with part("litter", at=(0, 0, 0.23)):
            box((0.8, 0.48, 0.02), fabric("#4a3550"), at=(0, 0, -0.02))
            straw(scatter(26, 0.55, 0.25), 0.1)
    crate((0.75, 0.55, 0.62), "#9c8468", at=(0.42, 0.45, 0), rot=3)
    with crate((0.6, 0.42, 0.3), "#d9a860", lid=False, at=(0.4, 0.47, 0.637), rot=-8):
        box((0.54, 0.36, 0.22), DARK)
        for x in spread(5, -0.21, 0.21):
            for y in spread(3, -0.12, 0.12):
                apple = gloss(dice.choice(["#c8261e", "#d9452a"]))
                ball(0.056, apple, at=(x, y, dice.uniform(0.27, 0.3)))


def _cobweb():
    web, angles = Canvas(100, 100, scale=4), spread(6, 0, 90)
    for angle in angles:
        web.line([(0, 0), polar(95, angle)], "#ffffff", 0.9)
    for reach in spread(5, 20, 82):
        web.line([polar(reach, angle) for angle in angles], "#ffffff", 0.8)
    return web


@prop
def hen(colour=CREAM, pecking=False):
    """Faces left."""
    plumage, comb, horn = mottle(colour, scale=40), matte("#d9261e"), matte("#e8a52a")
    for y in -0.04, 0.04:
        with frame(at=(0, y, 0.006)):
            for tip in (0.01, 0, 0.15), *(polar(0.05, angle, 0) for angle in (140, 180, 220)):
                rod((0, 0, 0), tip, 0.006, horn)
    with frame(at=(0, 0, 0.22), rot=(0, -48 * pecking, 0)):
        spine = smooth([(0.17, 0.08), (0.08, 0.01), (-0.04, 0), (-0.11, 0.08), (-0.125, 0.2)])
        tube(upright(spine), [0.02, 0.085, 0.11, 0.095, 0.052, 0.034], plumage, sides=16)
        for lean in spread(5, 5, 70):
            with frame(at=(0.13, 0, 0.04), rot=(0, lean, 0)):
                ball((0.025, 0.018, 0.09), matte(darker(colour, 0.3), 0.3), at=(0, 0, 0.07))
        with frame(at=(-0.13, 0, 0.2)):
            ball(0.04, plumage)
            cyl(0.014, 0.04, horn, top=0, at=(-0.033, 0, 0), rot=(0, -100, 0))
            ball((0.011, 0.008, 0.02), comb, at=(-0.032, 0, -0.032))
            for x in -0.02, 0, 0.02:
                ball((0.013, 0.006, 0.022), comb, at=(x, 0, 0.043))
        for side in -1, 1:
            ball(0.006, DARK, at=(-0.146, side * 0.033, 0.21))
            wing = {"at": (0.025, side * 0.088, 0.015), "rot": (0, -12, side * -12)}
            ball((0.1, 0.028, 0.06), mottle(darker(colour, 0.12), scale=40), **wing)


@prop
def churn():
    tin = metal("#c9ccd6", 0.5)
    body = [(0, 0), (0.17, 0), (0.17, 0.42), (0.1, 0.54), (0.1, 0.6), (0.125, 0.63), (0, 0.67)]
    lathe(rounded(body, 0.015, closed=False), tin)
    for z in 0.03, 0.4:
        ring(0.17, 0.01, tin, at=(0, 0, z))
    for side in -1, 1:
        ring(0.045, 0.008, tin, at=(side * 0.165, 0, 0.5), rot=FORWARD)
