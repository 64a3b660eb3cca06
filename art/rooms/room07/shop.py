"""The boutique's arches, floor, lights and furniture."""

import math

from kit import *
from props.clothes import shirt, trousers
from props.decor import picture, towels, vase
from props.furniture import pull
from props.keys import keyhole

from . import drawings
from .clothes import hat_on_stand, pair, shoe
from .palette import *

NICHE = 0.56


@prop
def herringbone(size, length=0.6, width=0.1):
    w, d, _ = size
    box((w + 0.4, d + 0.6, 0.1), matte("#4a2c18"), at=(0, 0.3 - d / 2, -0.105))
    oak, pitch = wood("#c48b52", 0.36, 0.24, 0.16), math.sqrt(0.5)
    for column in range(int(w / length / pitch) + 2):
        for row in range(int(d / width * pitch)):
            x, y = column * length * pitch - w / 2, -(row + column % 2 / 2) * width / pitch
            board = level(rectangle(length - 0.004, width - 0.004))
            mesh(board, [[range(4)]], oak, at=(x, y, 0), rot=45 if column % 2 else -45)


def _arch(width, top, foot=0):
    return [
        (width / 2, foot),
        *arc(width / 2, 0, 180, (0, top - width / 2), 32),
        (-width / 2, foot),
    ]


def _archivolt(width, top, y, foot=0):
    """A cream band round an arch, with a gold bead."""
    band = _arch(width + 0.18, top + 0.09, foot) + _arch(width - 0.01, top - 0.005, foot)[::-1]
    slab(band, 0.08, IVORY, r=0.012, at=(0, y - 0.005, 0))
    tube(upright(_arch(width, top, foot), y - 0.045), 0.011, GOLD)


@prop
def arcade(left, right, height, arches):
    """A false wall before the back wall. Each of its `arches` is (x, width, top)."""
    outline = [(left, 0)]
    for x, width, top in arches:
        outline += [(x + dx, z) for dx, z in _arch(width, top)[::-1]]
        with frame(at=(x, 0, 0)):
            _archivolt(width, top, -NICHE)
            slab(_arch(width + 0.02, top + 0.01), 0.08, matte(CREAM), r=0)
            for dx in spread(round(width / 0.14), 0.07 - width / 2, width / 2 - 0.07):
                box((0.065, 0.084, top), matte("#f6cfc6"), r=0.001, at=(dx, 0, 0))
    outline += [(right, 0), (right, height), (left, height)]
    slab(outline, NICHE, matte(BLUSH), r=0.004, at=(0, -NICHE / 2, 0))
    for drop, proud in (0.13, 0.03), (0.06, 0.07):
        size = (right - left + 2 * proud, NICHE + proud, drop)
        box(size, IVORY, at=((left + right) / 2, -size[1] / 2, height - drop))


@prop
def blind_arch(width, top, material, foot=0):
    slab(_arch(width, top, foot), 0.07, material, r=0)
    _archivolt(width, top, -0.02, foot)


@prop
def velvet_arch(width=0.95, top=2.95):
    """Channelled velvet behind the shop's name in neon."""
    blind_arch(width, top, VELVET)
    for x in spread(9, -width * 0.44, width * 0.44):
        high = top - width / 2 + math.sqrt(width**2 / 4 - x * x) - 0.02
        box((width / 9, 0.06, high), VELVET, r=0.029, at=(x, -0.035, 0))
    with part("neon", blocks="none"):
        letters("Rosalie", 0.19, glow("#ffc4cf", 2.6), "script", at=(0, -0.078, 2.2))


@prop
def fanlight(width=0.98):
    """A gold sunburst for the wall above a door."""
    blind_arch(width, width / 2 + 0.02, matte(ROSE))
    for angle in spread(9, 18, 162):
        rod((0, -0.04, 0.02), upright([polar(width / 2, angle)], -0.04)[0], 0.008, GOLD)
    slab(arc(0.12), 0.1, GOLD, at=(0, -0.005, 0))


@prop
def chandelier(drop=0.55):
    with part("globes", (0, 0, -drop), blocks="none"):
        rod((0, 0, 0), (0, 0, drop), 0.012, GOLD)
        ball(0.05, GOLD)
        for angle in around(7, 10):
            arm = [(0, 0), (0.15, -0.07), (0.33, -0.06), (0.4, 0.04)]
            tube(smooth([polar(r, angle, z) for r, z in arm]), 0.009, GOLD)
            cyl(0.02, 0.03, GOLD, top=0.045, at=polar(0.4, angle, 0.03))
            ball(0.075, glow("#ffe9c4", 2.2), at=polar(0.4, angle, 0.125))


@prop
def ottoman(radius=0.55):
    cyl(radius - 0.04, 0.07, GOLD)
    side = [(radius - 0.03, 0.07), (radius, 0.1), (radius, 0.36), (radius - 0.02, 0.4)]
    dome = [(radius - 0.08, 0.445), (radius * 0.5, 0.465), (0.06, 0.45), (0, 0.43)]
    lathe(smooth(side + dome, 3), VELVET, flutes=22, depth=0.07)
    ball((0.035, 0.035, 0.015), GOLD, at=(0, 0, 0.445))


def _gold_rail(width, y, z):
    rod((-width / 2, y, z), (width / 2, y, z), 0.016, GOLD)
    for side in -1, 1:
        cyl(0.045, 0.02, GOLD, at=(side * width / 2, y, z), rot=(0, -90 * side, 0))


def _shelf(name, size, z, material):
    with part(name, (0, -size[1] / 2, z)) as shelf:
        box((*size, 0.035), material, at=(0, 0, -0.035))
        box((size[0], 0.012, 0.04), GOLD, at=(0, -size[1] / 2, -0.038))
    return shelf


KNITWEAR = (
    (COBALT, CREAM, MINT),
    (RASPBERRY, TANGERINE, SUNFLOWER, CREAM),
    (EMERALD, MINT, CREAM),
    (INK, LILAC),
)
SHIRTS = [
    # colour, pattern, collar, where it hangs, where it is pushed to
    (SUNFLOWER, None, None, -0.72, -0.97),
    (COBALT, drawings.stripes("#ffffff", COBALT), "#ffffff", -0.54, -0.88),
    (TANGERINE, None, CREAM, -0.36, -0.79),
    (EMERALD, drawings.polka_dots("#12966a", CREAM), None, -0.18, 0.08),
    (RASPBERRY, drawings.gingham(RASPBERRY), "#ffffff", 0, 0.17),
]


@prop
def clothes_rail(width, angles):
    """Parts `shirts`, each `shirt` of which opens, and `slacks`, whose `front_pair` opens to show
    the `hip` of the next. Behind the shirts hangs the `chart` of the knobs' `angles`, low enough
    that its frame and the foot of its mount show under their hems."""
    y, z = -0.34, 1.82
    _gold_rail(width, y, z)
    picture(
        drawings.knob_chart(angles), 0.62, GOLD, 0, 0.025, name="chart", at=(-0.35, -0.043, 0.9)
    )
    with part("shirts", (0, y, z)):
        for colour, pattern, collar, x, pushed in SHIRTS:
            aside = swing(z=-26) @ slide(x=pushed - x) @ swing(z=86)
            shirt(colour, pattern, collar, at=(x, 0, 0), rot=26, opens=aside)
    with part("slacks", (0, y, z)):
        trousers(LILAC, at=(0.5, 0, 0), rot=24)
        with trousers("#24468f", at=(0.65, 0, 0), rot=24):
            part("hip", (-0.06, -0.026, -0.37))
        aside = swing(z=-24) @ slide(x=0.17) @ swing(z=96)
        trousers("#19a6a0", name="front_pair", at=(0.8, 0, 0), rot=24, opens=aside)
    with _shelf("hats", (width - 0.02, 0.44), 2.02, IVORY):
        hat_on_stand(SUNFLOWER, INK, 0.2, at=(-0.55, 0, 0))
        hat_on_stand(RASPBERRY, CREAM, 0.4)
        hat_on_stand(INK, BLUSH, 0.2, at=(0.55, 0, 0))
    with _shelf("plinth", (width, NICHE - 0.02), 0.45, IVORY):
        box((width, NICHE - 0.06, 0.42), matte(ROSE), at=(0, 0, -0.45))
        for x, knits in zip(spread(4, -0.75, 0.75), KNITWEAR):
            towels(knits, 0.36, at=(x, -0.1, 0))


@prop
def shoe_rack(width):
    """Parts `top`, for the bag and the box, and `shoes`, whose two `boots` open by parting."""
    with _shelf("upper", (width, 0.36), 1.95, IVORY):
        vase(CREAM, (RASPBERRY, "#ffffff", LILAC), scale=1.5)
        for side, colour in (-1, MINT), (1, INK):
            shoe(colour, at=(side * 0.42, -0.08, 0), rot=90 + side * 100, scale=1.2)
    _shelf("top", (width, 0.52), 1.12, marble("#fbf3e8", "#d9b9a0"))
    with _shelf("bench", (width - 0.04, 0.9), 0.66, VELVET), part("shoes", (0, -0.24, 0)):
        for side, colour in (-1, SUNFLOWER), (1, LILAC):
            pair(colour, at=(side * 0.52, 0, 0), rot=-90 - side * 32)
            # Parted, they stay clear of the pairs beside them.
            with part("boots", (side * 0.06, side * 0.04, 0), opens=slide(side * 0.15, 0.08)):
                shoe(RASPBERRY, boot=True, rot=-52, scale=1.2)
    with _shelf("lower", (width - 0.04, 0.9), 0.2, VELVET):
        for x, colour in (-0.44, CREAM), (0, TANGERINE), (0.44, "#5fa8f0"):
            pair(colour, at=(x, -0.3, 0), rot=-25)
    for side in -1, 1:
        cyl(0.016, 0.67, GOLD, at=(side * (width / 2 - 0.02), -0.9, 0))
        ball(0.026, GOLD, at=(side * (width / 2 - 0.02), -0.9, 0.68))


@prop
def counter():
    """1.5 x 0.6 x 0.95. Parts `top`, `door` and `drawer` (both open), `shelf` and `tray`."""
    green = paint(EMERALD, 0.45)
    box((1.44, 0.54, 0.08), GOLD)
    with part("top", (0, 0, 0.95)):
        box((1.58, 0.68, 0.045), marble("#fbf3e8", "#d9b9a0"), r=0.015, at=(0, 0, -0.045))
    with frame(at=(-0.42, 0.3, 0.493), rot=FORWARD):
        tray((0.66, 0.826, 0.6), green, 0.035, r=0.004)
    box((0.59, 0.01, 0.75), matte("#f8dfc6"), at=(-0.42, 0.08, 0.115))
    with part("shelf", (-0.42, -0.1, 0.27)):
        box((0.59, 0.36, 0.02), IVORY, at=(0, 0, -0.02))
    with part("closet_light", hidden=True):
        lamp((-0.3, -0.5, 0.75), watts=2.5)
    with part("door", (-0.735, -0.312, 0.495), opens=swing(z=-118)), frame(at=(0.315, 0, 0)):
        slab(rectangle(0.62, 0.79), 0.022, paint(BLUSH), r=0.005)
        for y in -0.011, 0.011:
            tube(upright(_arch(0.4, 0.32, -0.32), y), 0.008, GOLD, closed=True)
        keyhole(0.13, metal("#dfe3e8", 0.4), at=(0.255, -0.011, 0))
    box((0.84, 0.6, 0.62), green, at=(0.33, 0, 0.08))
    for x in spread(12, -0.055, 0.715):
        box((0.068, 0.05, 0.6), VELVET, r=0.024, at=(x, -0.3, 0.09))
    with frame(at=(0.33, 0.3, 0.803), rot=FORWARD):
        tray((0.84, 0.204, 0.6), green, 0.02, r=0.004)
    with part("drawer", (0.33, -0.312, 0.8), opens=slide(y=-0.34)):
        slab(rectangle(0.79, 0.17), 0.022, paint(BLUSH), r=0.005)
        decal(0.26, drawings.drawer_plate(), at=(0, -0.011, 0))
        for x in -0.27, 0.27:
            with frame(at=(x, -0.011, 0)):
                pull("knob", GOLD)
        tray((0.76, 0.46, 0.11), IVORY, 0.012, at=(0, 0.24, -0.07))
        with part("tray", (0, 0.2, -0.01)):
            box((0.73, 0.43, 0.04), VELVET, at=(0, 0.04, -0.04))
