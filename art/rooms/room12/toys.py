"""The big toys on the floor, and those that are only there to be looked at."""

from kit import *
from props.locks.fittings import row

from . import drawings
from .palette import *


def lacquer(colour):
    return paint(colour, 0.32)


def beech():
    return wood(BEECH, figure=0.12, vary=0.05)


def star(radius):
    return [polar(radius * (0.48 if i % 2 else 1), a) for i, a in enumerate(around(10, 90))]


def limb(points, radii, material):
    """A smooth tube with rounded ends."""
    tube(smooth(points), radii, material, sides=20)
    ball(radii[0], material, at=points[0])
    ball(radii[-1], material, at=points[-1])


def eye(radius, at):
    ball(radius, gloss(INK), at=at)


def wheel(radius, width, tyre, hub, at):
    with frame(at=at, rot=FORWARD):
        cyl(radius, width, lacquer(tyre), r=width * 0.3, at=(0, 0, -width / 2))
        cyl(radius * 0.5, width * 1.2, lacquer(hub), at=(0, 0, -width * 0.6))


@prop
def rocking_horse():
    """Faces right. Parts: bag, and on it flap (opens) and pocket."""
    coat = lacquer(CREAM)
    _rockers()
    limb([(-0.2, 0, 0.56), (0, 0, 0.545), (0.19, 0, 0.57)], [0.14, 0.128, 0.142], coat)
    for side in -1, 1:
        fore = [(0.2, 0.07, 0.53), (0.32, 0.12, 0.35), (0.36, 0.15, 0.19)]
        hind = [(-0.21, 0.065, 0.53), (-0.27, 0.12, 0.35), (-0.36, 0.15, 0.19)]
        for leg in fore, hind:
            path = [(x, y * side, z) for x, y, z in leg]
            limb(path, [0.08, 0.042, 0.034], coat)
            cyl(0.048, 0.06, lacquer(INK), top=0.037, at=(*path[-1][:2], 0.145))
    _horse_head(coat)
    for i, y in enumerate(spread(5, -0.035, 0.035)):
        drop = i % 3 * 0.035
        lock = [(-0.32, 0, 0.62), (-0.43, y, 0.65), (-0.5, y, 0.52), (-0.53, y * 1.6, 0.33 + drop)]
        limb(lock, [0.018, 0.032, 0.026, 0.008], lacquer((ORANGE, YELLOW)[i % 2]))
    _saddle()
    _saddlebag(name="bag", at=(-0.06, -0.15, 0.37))


def _rockers():
    runner = arc(1.15, 238, 302, (0, 1.15), 24) + arc(1.085, 302, 238, (0, 1.15), 24)
    for side in -1, 1:
        slab(runner, 0.04, lacquer(RED), r=0.01, at=(0, side * 0.18, 0))
        box((0.12, 0.42, 0.026), beech(), r=0.01, at=(side * 0.36, 0, 0.12))
        for end in -1, 1:
            ball(0.044, lacquer(YELLOW), at=(end * 0.595, side * 0.18, 0.205))
    for x in row(3, 0.11):
        box((0.09, 0.4, 0.018), beech(), at=(x, 0, 0.066))


def _horse_head(coat):
    limb([(0.2, 0, 0.6), (0.28, 0, 0.76), (0.35, 0, 0.91)], [0.122, 0.092, 0.076], coat)
    limb([(0.37, 0, 0.92), (0.46, 0, 0.865), (0.54, 0, 0.8)], [0.086, 0.068, 0.056], coat)
    crest = smooth([(0.13, 0, 0.71), (0.2, 0, 0.86), (0.29, 0, 0.98), (0.41, 0, 0.995)], 4)
    for i, at in enumerate(crest):
        hair = lacquer((ORANGE, YELLOW)[i % 2])
        ball((0.062, 0.04, 0.026), hair, at=at, rot=(0, 10 + i * 4, 0))
    ring(0.065, 0.008, lacquer(RED), at=(0.495, 0, 0.837), rot=(0, 128, 0))
    rod((0.29, -0.17, 0.83), (0.29, 0.17, 0.83), 0.013, beech())
    for side in -1, 1:
        ball((0.022, 0.014, 0.055), coat, at=(0.345, side * 0.055, 1.015), rot=(side * -14, 0, 0))
        ball(0.024, lacquer(BLUE), at=(0.29, side * 0.17, 0.83))
        eye(0.016, (0.42, side * 0.068, 0.92))
        eye(0.008, (0.578, side * 0.032, 0.815))
        rein = [(0.48, 0.068, 0.82), (0.36, 0.11, 0.72), (0.22, 0.125, 0.69), (0.11, 0.06, 0.71)]
        tube(smooth([(x, y * side, z) for x, y, z in rein]), 0.007, lacquer(RED))
        for x, z, size in (0.2, 0.56, 0.022), (0.245, 0.6, 0.014), (-0.25, 0.57, 0.02):
            ball(
                (size, 0.012, size), lacquer(SKY), at=(x, side * (0.152 - 0.09 * abs(x) - 0.002), z)
            )


def _saddle():
    with frame(at=(-0.02, 0, 0.55), rot=SIDEWAYS):
        for half, radius, colour in (0.16, 0.141, YELLOW), (0.14, 0.146, RED):
            cloth = [(0.12, -half), (radius, -half), (radius, half), (0.12, half)]
            lathe(rounded(cloth, 0.005, closed=False), lacquer(colour), sweep=220, rot=70)
    ball((0.13, 0.09, 0.03), lacquer(RED), at=(-0.02, 0, 0.69))
    ball((0.028, 0.085, 0.055), lacquer(RED), at=(-0.14, 0, 0.715), rot=(0, -20, 0))
    ball(0.03, lacquer(RED), at=(0.1, 0, 0.72))


@prop
def _saddlebag():
    hide = leather(BLUE)
    box((0.24, 0.016, 0.23), fabric(CREAM), r=0.008)
    with part("pocket", at=(0, -0.028, 0.012)):
        tray((0.24, 0.056, 0.05), hide, 0.007, r=0.02, at=(0, 0, -0.012))
    for side in -1, 1:
        strap = [(side * 0.08, y, z) for y, z in [(0, 0.2), (0.02, 0.265), (0.08, 0.31)]]
        tube(smooth(strap), 0.009, hide)
        gusset = [(0, 0.04), (0.055, 0.04), (0.04, 0.22), (0, 0.22)]
        slab(gusset, 0.008, hide, at=(side * 0.114, 0, 0), rot=-90)
    with part("flap", at=(0, -0.05, 0.23), rot=(-4, 0, 0), opens=swing(x=-172)):
        outline = rounded(mirrored([(0, -0.215), (0.125, -0.18), (0.125, 0)]), 0.03)
        slab(outline, 0.012, hide)
        tube(upright(outline, -0.005), 0.004, lacquer(CREAM), closed=True)
        ball((0.024, 0.012, 0.024), lacquer(YELLOW), at=(0, -0.008, -0.165))
        box((0.04, 0.006, 0.15), lacquer(RED), at=(0, -0.007, -0.155))
    box((0.24, 0.056, 0.012), hide, at=(0, -0.022, 0.224))


@prop
def table_football():
    w, d, top = 0.95, 0.56, 0.6
    for x, y in rectangle(w - 0.16, d - 0.12):
        limb([(x * 1.1, y * 1.15, 0.026), (x, y, top - 0.2)], [0.026, 0.04], beech())
    tray((w, d, 0.17), lacquer(BLUE), 0.03, r=0.05, at=(0, 0, top - 0.17))
    tube(level(rectangle(w - 0.03, d - 0.03, r=0.04), top), 0.02, lacquer(YELLOW), closed=True)
    box((w - 0.05, d - 0.05, 0.05), matte(GREEN), at=(0, 0, top - 0.135))
    decal(w - 0.09, drawings.pitch(), at=(0, 0, top - 0.085), rot=FLAT)
    ball(0.02, gloss("#ffffff"), at=(0.02, -0.07, top - 0.065))
    for end in -1, 1:
        box((0.034, 0.17, 0.06), matte(INK), at=(end * (w / 2 - 0.015), 0, top - 0.085))
    for x in row(5, 0.17):
        slab(star(0.032), 0.004, lacquer(CREAM), at=(x, -d / 2, top - 0.115))
    teams = zip(row(6, 0.145), (1, 2, 3, 3, 2, 1), (1, 1, -1, 1, -1, -1), (0, 20, -15, 30, -10, 5))
    for x, count, side, kick in teams:
        colour = RED if side == 1 else CREAM
        with frame(at=(x, 0, top + 0.022), rot=(0, kick, 0)):
            rod((0, -0.36, 0), (0, 0.36, 0), 0.007, steel())
            limb([(0, -side * 0.35, 0), (0, -side * 0.42, 0)], [0.016, 0.021], lacquer(colour))
            for y in row(count, 0.15):
                _footballer(colour, y)


def _footballer(shirt, y):
    box((0.032, 0.052, 0.055), lacquer(shirt), r=0.012, at=(0, y, -0.027))
    box((0.028, 0.04, 0.026), lacquer(INK), at=(0, y, -0.048))
    box((0.02, 0.024, 0.05), lacquer(shirt), at=(0, y, -0.096))
    ball(0.019, lacquer("#f3bf94"), at=(0, y, 0.044))
    ball((0.02, 0.02, 0.013), lacquer("#5a3420"), at=(0, y, 0.054))


@prop
def ball_pit():
    """A road runs behind its front wall, into a tunnel too long for an arm.

    Parts: road; hidden: homeward, the bay's arrow pointing back.
    """
    w, d, h, wall = 1.5, 1.2, 0.5, 0.11
    for side in -1, 1:
        for i, x in enumerate(row(4, w / 4)):
            at = (x, side * (d - wall) / 2, 0)
            box((w / 4, wall, h), paint(PRIMARIES[(i + side + 1) % 4], 0.45), r=0.04, at=at)
        for i, y in enumerate(row(3, (d - 2 * wall) / 3)):
            at = (side * (w - wall) / 2, y, 0)
            box((wall, (d - 2 * wall) / 3, h), paint(PRIMARIES[i], 0.45), r=0.04, at=at)
    for x in row(4, w / 4):
        slab(circle(0.085), 0.006, paint(CREAM), at=(x, -d / 2, h / 2))
    box((w - wall, d - wall, 0.17), matte(darker(BLUE, 0.4)))
    with part("road", at=(0, -0.17, 0.25)):
        box((w - 2 * wall, 0.32, 0.08), lacquer(CREAM), at=(0, 0, -0.08))
        decal(1.26, drawings.lane(126, 29), rot=FLAT)
        with part("homeward", hidden=True):
            decal(0.34, drawings.homeward(29), at=(-0.4, 0, 0.0005), rot=FLAT)
        _tunnel(-0.06, 0.63)
    _balls()
    with frame(at=(0, 0.24, 0.56), rot=(-32, 0, 0)):
        slab(rectangle(0.74, 0.23, (0, 0.1), r=0.03), 0.02, lacquer(RED), at=(0, 0.01, 0))
        decal(0.69, drawings.recipe(), at=(0, 0, 0.1))
        for x in -0.25, 0.25:
            rod((x, 0.03, -0.3), (x, 0.03, 0.15), 0.014, beech())


def _tunnel(start, end):
    """A cage, so that what lies in it can be seen."""
    arch = rounded([(-0.15, 0), (-0.15, 0.2), (0.15, 0.2), (0.15, 0)], 0.12, 8, closed=False)

    for i, x in enumerate(spread(5, start, end)):
        tube([(x, y, z) for y, z in arch], 0.006 if i else 0.016, lacquer(RED))
    for y, z in arch[1], arch[9], arch[13], arch[-2]:
        rod((start, y, z), (end, y, z), 0.004, lacquer(RED))


def _balls():
    """They rise from the road to the back wall."""
    dice, radius = Random(4), 0.048
    rows = [(-0.435, 0.22), (-0.385, 0.28), (0.045, 0.22), (0.05, 0.3), (0.11, 0.37), (0.17, 0.43)]
    rows += [(0.19, 0.33), (0.24, 0.49), (0.29, 0.39), (0.33, 0.51), (0.42, 0.55), (0.42, 0.44)]
    for i, (y, z) in enumerate(rows):
        for x in row(13 - i % 2, radius * 2.04):
            at = (x, y + dice.uniform(-0.012, 0.012), z + dice.uniform(-0.018, 0.018))
            ball(radius, gloss(dice.choice((*PRIMARIES, ORANGE, CREAM))), at=at)


CUBE = 0.17


def _cube(letter, colour, at, rot):
    """Its letter is on the front only, so that every view reads one letter for each cube."""
    ink = lacquer(darker(colour, 0.1))
    with frame(at=(at[0], at[1], (at[2] + 0.5) * CUBE), rot=rot):
        box((CUBE,) * 3, lacquer(colour), r=0.014, at=(0, 0, -CUBE / 2))
        for facing in 0, 90, 180, 270, FLAT:
            with frame(rot=facing), frame(at=(0, -CUBE / 2, 0)):
                slab(rectangle(0.128, 0.128, r=0.012), 0.003, lacquer(CREAM))
                if facing == 0:
                    letters(letter, 0.08, ink, thickness=0.012)
                else:
                    slab(circle(0.03), 0.008, ink)


@prop
def cubes():
    """A stack of six, with a gap under it between E and F."""
    bottom = [(-0.18, 0, 0), (0, -0.01, 0), (0.275, 0, 0)]
    places = bottom + [(-0.09, 0, 1), (0.14, 0, 1), (0.025, 0, 2)]
    turns = 4, -3, 2, -7, 5, 12
    for i, (letter, at, turn) in enumerate(zip("DEFBCA", places, turns)):
        _cube(letter, (BLUE, RED, GREEN, GREEN, ORANGE)[i % 5], at, turn)


@prop
def teddy():
    fur, pale = fabric("#c07f3e"), fabric("#f3d9ac")
    ball((0.095, 0.085, 0.11), fur, at=(0, 0, 0.105))
    ball((0.06, 0.03, 0.07), pale, at=(0, -0.063, 0.1))
    ball((0.085, 0.075, 0.075), fur, at=(0, -0.01, 0.265))
    ball((0.038, 0.03, 0.029), pale, at=(0, -0.074, 0.247))
    eye(0.011, (0, -0.102, 0.256))
    for side in -1, 1:
        ball((0.032, 0.016, 0.032), fur, at=(side * 0.064, 0, 0.328))
        ball((0.018, 0.01, 0.018), pale, at=(side * 0.066, -0.01, 0.33))
        eye(0.008, (side * 0.032, -0.076, 0.285))
        limb([(side * 0.075, 0, 0.17), (side * 0.125, -0.06, 0.1)], [0.034, 0.03], fur)
        limb([(side * 0.05, -0.03, 0.04), (side * 0.1, -0.14, 0.04)], [0.04, 0.038], fur)
        ball((0.026, 0.01, 0.026), pale, at=(side * 0.11, -0.171, 0.042), rot=side * 20)
        bow = [(0, 0), (side * 0.05, 0.022), (side * 0.05, -0.022)]
        slab(bow, 0.014, lacquer(RED), at=(0, -0.072, 0.192))


@prop
def stacking_rings():
    cyl(0.085, 0.018, beech())
    for i, colour in enumerate(RAINBOW):
        ring(0.06 - i * 0.009, 0.018, lacquer(colour), at=(0, 0, 0.035 + i * 0.032))
    cyl(0.012, 0.22, beech())
    ball(0.026, lacquer(RED), at=(0, 0, 0.232))


@prop
def train():
    """An engine that heads left, and two wagons."""
    for x, turn, colour in (0, 0, RED), (0.23, 8, YELLOW), (0.44, 22, GREEN):
        with frame(at=(x, x * x * 0.4, 0), rot=turn):
            box((0.19, 0.085, 0.025), beech(), at=(0, 0, 0.025))
            rod((-0.12, 0, 0.037), (0.09, 0, 0.037), 0.007, lacquer(INK))
            for at in level(rectangle(0.11, 0.1), 0.03):
                wheel(0.03, 0.015, BLUE if x else RED, CREAM, at)
            if x:
                tray((0.17, 0.08, 0.05), lacquer(colour), 0.008, at=(0, 0, 0.05))
                for across, load in (-0.037, RED), (0.037, BLUE):
                    ball(0.034, gloss(load), at=(across, 0, 0.094))
    cyl(0.038, 0.11, lacquer(BLUE), r=0.012, at=(-0.09, 0, 0.086), rot=SIDEWAYS)
    cyl(0.013, 0.055, lacquer(YELLOW), top=0.024, at=(-0.058, 0, 0.118))
    cab = rectangle(0.075, 0.11, (0.055, 0.105))
    slab(cab, 0.08, lacquer(RED), holes=[circle(0.02, (0.055, 0.125))])
    box((0.1, 0.1, 0.016), lacquer(YELLOW), at=(0.055, 0, 0.16))


@prop
def beach_ball(radius=0.15):
    for angle, colour in zip(around(6), (RED, CREAM, BLUE, YELLOW, CREAM, GREEN)):
        with frame(at=(0, 0, radius), rot=(40, 25, 0)):
            lathe(arc(radius, -90, 90, steps=20), gloss(colour), 10, sweep=60, rot=angle)


@prop
def mobile(drop):
    """A moon among stars, which hangs from its origin."""
    moon = arc(0.1, 60, 300, steps=20) + arc(0.087, 270, 90, (0.05, 0), 16)[1:-1]
    rod((0, 0, 0), (0, 0, 0.12 - drop), 0.003, matte(CREAM))
    with frame(at=(0, 0, -drop)):
        ring(0.24, 0.009, beech())
        for i, angle in enumerate(around(5, 15)):
            x, y = polar(0.24, angle)
            hang = 0.14 + i * 2 % 5 * 0.055
            tube([(0, 0, 0.12), (x, y, 0)], 0.002, matte(CREAM))
            tube([(x, y, 0), (x, y, -hang)], 0.002, matte(CREAM))
            colour = (RED, CREAM, ORANGE, BLUE, GREEN)[i]
            slab(star(0.062), 0.016, lacquer(colour), at=(x, y, -hang - 0.05), rot=i * 14 - 30)
        tube([(0, 0, 0.12), (0, 0, -0.32)], 0.002, matte(CREAM))
        slab(moon, 0.02, lacquer(YELLOW), at=(0, 0, -0.41))
