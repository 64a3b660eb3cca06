"""The toy shelf and the toys on it."""

from kit import *
from props.locks import ENAMEL, tile_picture
from props.locks.fittings import bezel, disc, grid, lock_prop, named, pad, row

from . import drawings
from .palette import *
from .toys import beech, eye, lacquer, limb, star, wheel

BOX_FEET = 0.026  # they lift the puzzle box's door clear of the shelf's side


@prop
def toy_shelf():
    """Its back is at y = 0. Parts: bench, and the narrower top."""
    w, low, high = 1.8, 0.34, 0.98
    cheek = [(0, 0), (0.5, 0), (0.5, low + 0.05), (0.3, low + 0.16), (0.36, high + 0.02)]
    for side in -1, 1:
        outline = rounded([*cheek, (0, high + 0.02)], 0.04)
        slab(outline, 0.035, lacquer(CREAM), r=0.008, at=(side * w / 2, 0, 0), rot=-90)
    box((w, 0.015, high - 0.01), paint("#ffe9a8"), at=(0, -0.015, 0))
    for name, depth, z in ("bench", 0.48, low), ("top", 0.34, high):
        with part(name, at=(0, -depth / 2, z)):
            box((w, depth, 0.035), beech(), at=(0, 0, -0.035))
    scallops = [p for x in row(12, w / 12) for p in arc(w / 24, 180, 360, (x, low - 0.1), 8)]
    slab(
        [*scallops, (w / 2, low - 0.03), (-w / 2, low - 0.03)], 0.02, lacquer(RED), at=(0, -0.46, 0)
    )
    box((w, 0.02, low - 0.04), lacquer(CREAM), at=(0, -0.43, 0))


@prop
def elephant():
    """A pull-along toy that faces right."""
    hide = lacquer("#7f93d8")
    box((0.36, 0.23, 0.022), lacquer(GREEN), r=0.01, at=(0, 0, 0.022))
    for at in level(rectangle(0.24, 0.255), 0.038):
        wheel(0.038, 0.02, RED, YELLOW, at)
    cord = [(0.18, 0, 0.033), (0.22, -0.04, 0.012), (0.27, -0.12, 0.008), (0.44, -0.125, 0.008)]
    tube(smooth(cord), 0.006, matte(CREAM))
    ball(0.024, lacquer(RED), at=(0.455, -0.125, 0.024))
    ball((0.135, 0.095, 0.1), hide, at=(-0.03, 0, 0.19))
    for x, y in rectangle(0.15, 0.1, (-0.03, 0)):
        cyl(0.036, 0.13, hide, r=0.01, at=(x, y, 0.044))
    ball(0.08, hide, at=(0.11, 0, 0.25))
    trunk = [(0.15, 0, 0.24), (0.21, 0, 0.2), (0.255, 0, 0.23), (0.26, 0, 0.31)]
    limb(trunk, [0.042, 0.028, 0.021, 0.019], hide)
    limb([(-0.16, 0, 0.21), (-0.185, 0, 0.18), (-0.19, 0, 0.13)], [0.007, 0.006, 0.012], hide)
    ball((0.07, 0.1, 0.074), lacquer(RED), at=(-0.06, 0, 0.223))
    for side in -1, 1:
        with frame(at=(0.05, side * 0.095, 0.25), rot=side * -28):
            ball((0.058, 0.013, 0.078), hide)
            ball((0.04, 0.008, 0.056), lacquer(PINK), at=(0, side * 0.008, 0))
        eye(0.01, (0.142, side * 0.066, 0.275))
        tusk = [(0.15, side * 0.05, 0.215), (0.19, side * 0.06, 0.185)]
        limb(tusk, [0.011, 0.004], lacquer(CREAM))


def _spotted(size, ground):
    w, d, h = size
    box(size, paint(ground))
    for turn, wide, deep in (0, w, d), (90, d, w), (270, d, w):
        paper = Canvas(wide * 100, h * 100, scale=20)
        for j in range(round(h * 100 / 4.6)):
            for x in row(5 - j % 2, 4.6):
                paper.circle(wide * 50 + x, 2.4 + j * 4.4, 1, "#ffffff")
        with frame(rot=turn):
            decal(wide, paper, at=(0, -deep / 2, h / 2))


@prop
def gift():
    """Its ribbon is cut on the right, which only the close view sees.

    Parts: lid (opens), knot, bow, inside. Hidden: two named cut, and fill, a light for that side.
    """
    w, h, satin = 0.25, 0.2, paint(YELLOW, 0.28)
    _spotted((w, w, h - 0.02), RED)
    tray((w, w, 0.04), paint(RED), 0.006, at=(0, 0, h - 0.021))
    with part("inside", at=(0, 0, h - 0.005)):
        box((w - 0.014, w - 0.014, 0.012), matte("#fff0f0"), at=(0, 0, -0.012))
    box((0.003, 0.06, h), satin, at=(-w / 2 - 0.002, 0, 0))
    # Lifted off, the lid leans on the box's right side, its ribbon outwards, clear of the house.
    off = slide(0.277, 0, 0.0365) @ swing(y=75)
    with part("lid", at=(-w / 2, 0, h + 0.02), opens=off), frame(at=(w / 2, 0, 0)):
        tray((w + 0.014, w + 0.014, 0.05), paint(RED), 0.005, at=(0, 0, 0.022), rot=(180, 0, 0))
        tray((w + 0.02, 0.06, 0.004), satin, 0.003, at=(0, 0, 0.022))
        box((0.003, 0.06, 0.052), satin, at=(-w / 2 - 0.009, 0, -0.028))
        with part("bow"):
            _bow(satin, 0.026)
        with part("cut", at=(w / 2 + 0.009, 0, 0), rot=90, hidden=True):
            _ribbon([(0.001, 0.025), (-0.004, -0.02), (-0.02, -0.05), (-0.04, -0.045)], satin)
    with part("fill", hidden=True):
        lamp((0.8, -0.35, 0.6), "#fff2dc", 9, 0.2)
    with frame(at=(w / 2 + 0.009, 0, 0), rot=90):
        with part("knot"):
            box((0.06, 0.003, h + 0.045), satin)
            decal(0.15, drawings.cut_here(), at=(0, -0.003, 0.105))
        with part("cut", hidden=True):
            _ribbon(
                [(0.006, 0), (-0.012, 0.004), (-0.03, 0.022), (-0.045, 0.026), (-0.06, 0.004)],
                satin,
            )


def _ribbon(path, material, width=0.06):
    """A band along (y, z) points."""
    points = smooth(path)
    last = len(points) - 1
    surface(lambda u, v: ((u - 0.5) * width, *points[round(v * last)]), material, (1, last))


def _bow(satin, z):
    ball((0.022, 0.022, 0.018), satin, at=(0, 0, z + 0.012))
    for angle in around(6, 15):
        with frame(at=(0, 0, z), rot=angle):
            loop = [(0, 0.002), (0.06, 0.006), (0.1, 0.035), (0.065, 0.068), (0, 0.014)]
            _ribbon(loop, satin, 0.04)


@prop
def puzzle_box(start):
    """Its feet reach below its origin. Parts: cover and tiles (both swing open), inside."""
    w, d = 0.3, 0.2
    with frame(at=(0, d / 2, w / 2), rot=FORWARD):
        tray((w, w, d), lacquer(BLUE), 0.022, r=0.012)
    with part("inside", at=(0, -0.04, 0.022)):
        box((w - 0.04, 0.08, w - 0.04), paint(CREAM), at=(0, 0.075, 0))
    picture, style = drawings.lion(), ENAMEL._replace(
        plate=beech(), trim=lacquer(YELLOW), corner=0.01
    )
    # The tiles are a second door inside the cover. Open, it shows its back: a panel framed like
    # the cover, and a pivot for each tile.
    # Both swing on the cover's hinge, so that once solved the tiles fold onto the open cover and
    # the box opens as by one thick door.
    pivot = (-w / 2, -d / 2 - 0.03, w / 2)
    with part("tiles", at=pivot, opens=swing(z=-174)), frame(at=(w / 2, 0.03, 0)):
        tile_picture(picture, start, style=style, scale=1.2)
        with frame(rot=180):
            pad(0.276, 0.276, 0.006, lacquer(BLUE), 0.012)
            with frame(at=(0, -0.006, 0)):
                bezel(0.24, 0.24, lacquer(YELLOW), rim=0.008)
                for at in grid(4, 4, 0.06):
                    disc(0.008, 0.004, lacquer(YELLOW), at=at)
    for side in -1, 1:
        box((0.012, 0.026, w), lacquer(BLUE), at=(side * (w / 2 - 0.004), -d / 2 - 0.009, 0))
    for x, y in rectangle(w - 0.07, d - 0.06):
        ball((0.024, 0.024, 0.016), lacquer(YELLOW), at=(x, y, 0.016 - BOX_FEET))
    with part("cover", at=pivot, opens=swing(z=-174)):
        _box_door(w, picture)


def _box_door(w, picture):
    """Hinged on its origin. The picture is on both faces, so it shows beside the tiles too, its
    violet rim whole inside the frame as on the solved tiles. A large knob says it opens."""
    for z in -0.09, 0.09:
        cyl(0.009, 0.055, lacquer(YELLOW), r=0.003, at=(0, 0, z - 0.0275))
    for turn, trim in (0, CREAM), (180, RED):
        with frame(at=(w / 2, 0, 0), rot=turn):
            pad(w - 0.004, w - 0.004, 0.006, lacquer(BLUE))
            with frame(at=(0, -0.006, 0)):
                decal(0.2, picture)
                bezel(0.214, 0.214, lacquer(trim), rim=0.006)
    ball(0.024, lacquer(YELLOW), at=(w - 0.026, -0.024, 0))


@lock_prop
def _squares():
    pad(0.45, 0.104, 0.008, lacquer(CREAM), 0.012)
    pieces = []
    for index, x in enumerate(row(5, 0.086)):
        pad(0.08, 0.08, 0.009, matte(INK), 0.009, at=(x, 0, 0))
        with part("square", at=(x, -0.01, 0)) as square:
            decal(0.076, drawings.square(index))
        pieces.append(piece(square))
    return named("sqr{}", pieces)


@prop
def toy_house():
    """Parts: squares, two named door (they open), garage."""
    w, d, eaves, ridge, walls = 0.5, 0.26, 0.42, 0.6, lacquer(YELLOW)
    front = mirrored([(w / 2, 0), (w / 2, eaves), (0, ridge)])
    slab(front, d, walls, holes=[rectangle(0.42, 0.19, (0, 0.107))])
    with part("garage", at=(0, -0.05, 0.012)):
        box((0.43, 0.08, 0.2), walls, at=(0, 0.135, 0))
        decal(0.43, drawings.bricks(43, 20), at=(0, 0.094, 0.1))
    for side in -1, 1:
        with frame(at=(0, 0, ridge), rot=(0, 36, 90 - side * 90)):
            for i in range(5):
                box(
                    (0.085, d + 0.05 + i * 0.001, 0.018),
                    lacquer(RED),
                    at=(0.03 + i * 0.072, 0, 0),
                    rot=(0, -7, 0),
                )
        with part("door", at=(side * 0.212, -d / 2 - 0.006, 0.01), opens=swing(z=side * 125)):
            for x in spread(4, 0.027, 0.184):
                box((0.052, 0.01, 0.195), lacquer(BLUE), at=(-side * x, 0, 0))
            ball(0.012, lacquer(CREAM), at=(-side * 0.186, -0.012, 0.1))
        _house_window((side * 0.1, -d / 2, 0.385))
    box((0.06, 0.06, 0.14), lacquer(CREAM), at=(0.14, 0.02, 0.48))
    slab(star(0.04), 0.008, lacquer(RED), at=(0, -d / 2, 0.505))
    _squares(name="squares", at=(0, -d / 2, 0.268))


def _house_window(at):
    with frame(at=at):
        pad(0.08, 0.08, 0.002, gloss(SKY))
        bezel(0.078, 0.078, lacquer(CREAM), rim=0.007, depth=0.007)
        for size in (0.08, 0.006), (0.006, 0.08):
            pad(*size, 0.004 + size[0] / 100, lacquer(CREAM), 0.001)
        for side in -1, 1:
            pad(0.026, 0.088, 0.005, lacquer(GREEN), at=(side * 0.061, 0, 0))
