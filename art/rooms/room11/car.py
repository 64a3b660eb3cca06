"""A rear-engined coupe, 4 long, with its nose to the left and its driver's door to the viewer.

Its body is one skin, cut into panels. A place on the skin is (x, t): t runs over the car from 0
at the near sill, through 8 on the centre line, to 16 at the far sill.
"""

import functools
import math

import numpy as np

from kit import *
from props.decor import tyre
from props.keys import keyhole
from props.locks import STEEL, digit_lock

from .signs import CHERRY, CREAM, NAVY, battery_symbol, boot_symbol, gauge, number_plate

LACQUER, IVORY = paint(CHERRY, 0.2), paint(CREAM, 0.2)
RUBBER, CARPET, HIDE = paint("#191a1e", 0.7), fabric("#47608c"), leather("#ecd9b0")
GLASS = glass("#cfe8ee", 0.98)

# x, half the width, and the heights of the sill, the wing and the centre line.
STATIONS = np.array(
    smooth(
        [
            (-2.01, 0.01, 0.40, 0.43, 0.43),
            (-1.98, 0.45, 0.33, 0.50, 0.53),
            (-1.87, 0.68, 0.28, 0.63, 0.63),
            (-1.62, 0.79, 0.25, 0.80, 0.75),
            (-1.22, 0.83, 0.23, 0.87, 0.85),
            (-0.7, 0.82, 0.22, 0.89, 0.93),
            (-0.1, 0.81, 0.22, 0.88, 0.93),
            (0.55, 0.82, 0.22, 0.89, 0.94),
            (1.15, 0.86, 0.23, 0.91, 0.96),
            (1.6, 0.80, 0.27, 0.80, 0.85),
            (1.87, 0.67, 0.31, 0.63, 0.67),
            (1.98, 0.45, 0.35, 0.52, 0.55),
            (2.01, 0.01, 0.42, 0.45, 0.45),
        ],
        16,
    )
)
AXLES, WHEEL, ARCH = (-1.24, 1.16), 0.32, 0.375
COWL, DOOR_END, CABIN_END, BELT = -0.62, 0.48, 1.0, 4.5

# Panels, as (first x, last x, first t, last t).
DOOR = (COWL, DOOR_END, 0.5, BELT)
LID = (-1.84, -0.88, 6, 10)
CABIN = (COWL, CABIN_END, BELT, 16 - BELT)


def _arch_height(x):
    reach = min(abs(x - axle) for axle in AXLES)
    return WHEEL + math.sqrt(ARCH**2 - reach**2) if reach < ARCH else 0


@functools.cache
def _section(x):
    """The near half of the skin at x, as six (y, z) to each step of t."""
    w, sill, wing, deck = (np.interp(x, STATIONS[:, 0], column) for column in STATIONS.T[1:])
    shares = (0.91, 0), (0.98, 0.22), (1, 0.5), (0.97, 0.82), (0.87, 0.97), (0.74, 1)
    half = [(w * out, sill + (wing - sill) * up) for out, up in shares]
    half += [(w * 0.56, min(wing, deck) - 0.015 + max(deck - wing, 0) / 2), (w * 0.3, deck - 0.012)]
    y, z = np.array(smooth(half + [(0, deck), (-w * 0.3, deck - 0.012)]))[:49].T
    flank = np.linspace(max(sill, _arch_height(x)), z[18], 19)
    y[:19], z[:19] = np.interp(flank, z[:19], y[:19]), flank
    return y, z


def skin(x, t):
    y, z = (np.interp(min(t, 16 - t) * 6, range(49), each) for each in _section(x))
    return np.array((x, -y if t < 8 else y, z))


def flank(x, z):
    """The point of the near side at this height."""
    ys, zs = _section(x)
    return np.array((x, -np.interp(z, zs[:25], ys[:25]), z))


def _holds(panel, x, t):
    return panel[0] < x < panel[1] and panel[2] < t < panel[3]


def _panel(keeps, material=LACQUER, **place):
    """The cells of the skin whose middles pass the test `keeps`."""
    tips = [side * x for side in (-1, 1) for x in (1.99, 2.005, 2.01)]
    xs, ts = sorted([x / 50 for x in range(-99, 100)] + tips), spread(97, 0, 16)
    numbers, faces = {}, []
    for x0, x1 in zip(xs, xs[1:]):
        for t0, t1 in zip(ts, ts[1:]):
            if keeps((x0 + x1) / 2, (t0 + t1) / 2):
                corners = (x0, t0), (x1, t0), (x1, t1), (x0, t1)
                faces.append([numbers.setdefault(corner, len(numbers)) for corner in corners])
    mesh([skin(*corner) for corner in numbers], [faces], material, **place)


def _edge(panel):
    corners = [(panel[i], panel[j]) for i, j in ((0, 2), (1, 2), (1, 3), (0, 3), (0, 2))]
    return [skin(*at) for a, b in zip(corners, corners[1:]) for at in spread(25, a, b)[:-1]]


def _hinged(name, pivot, opens):
    """A part that turns about `pivot`; build it in a frame moved back by as much."""
    return part(name, tuple(pivot), opens=opens), -np.array(pivot)


# The roof and the glass


def _roof(u, s):
    """u runs from its front to its back, and s from -1 on the near side to 1."""
    along, across = max(0, 1 - (2 * u - 1) ** 2), max(0, 1 - s * s)
    x = -0.27 + 1.12 * u + 0.1 * (2 * u - 1) * across
    z = 1.31 + 0.04 * along + 0.03 * across + 0.1 * (along * across) ** 0.45
    return np.array((x, s * (0.53 + 0.04 * along), z))


def _pane(foot, head, material=GLASS, name="pane"):
    """Stretched between two curves, with a slight belly, in a chrome frame."""

    def point_at(u, v):
        point = foot(u) * (1 - v) + head(u) * v
        return point + (point - (0.3, 0, point[2])) * 0.16 * v * (1 - v)

    with part(name):
        surface(point_at, material, (16, 8))
    steps = spread(13, 0, 1)
    for end in 0, 1:
        tube([point_at(u, end) for u in steps], 0.012, chrome())
        tube([point_at(end, v) for v in steps], 0.016, chrome())


def _side_pane(side, xs, us, material=GLASS):
    _pane(
        lambda u: skin(np.interp(u, (0, 1), xs), 8 + side * (8 - BELT)),
        lambda u: _roof(np.interp(u, (0, 1), us), side) - (0, 0, 0.015),
        material,
    )


def _end_pane(x, bow, end, name):
    _pane(
        lambda u: skin(x + bow * 4 * u * (1 - u), BELT + u * (16 - 2 * BELT)),
        lambda u: _roof(end, 2 * u - 1) - (0, 0, 0.015),
        name=name,
    )


def _greenhouse():
    def eased(share):
        return -math.cos(share * math.pi)

    surface(lambda u, v: _roof((eased(u) + 1) / 2, eased(v)), IVORY, (32, 32))
    for side in -1, 1:
        tube([_roof(u, side) for u in spread(17, 0, 1)], 0.02, IVORY)
        tube([_roof((side + 1) / 2, s) for s in spread(17, -1, 1)], 0.02, IVORY)
        _side_pane(side, (DOOR_END, CABIN_END), (0.64, 0.88))
        _side_pane(side, (CABIN_END, 1.32), (0.88, 1), IVORY)
    _side_pane(1, DOOR[:2], (0, 0.64))
    _end_pane(COWL, -0.16, 0, "windscreen")
    _end_pane(1.32, 0.14, 1, "backlight")
    for t in 5.6, 8.4:
        root = skin(-0.81, t)
        tube([root, root + (0.03, 0.04, 0.04), root + (0.06, 0.34, 0.035)], 0.006, chrome())


# The outside


@prop
def dial(radius):
    """A gauge in a chrome rim, on a face at y = 0."""
    cyl(radius, 0.012, chrome(), rot=FORWARD)
    ring(radius, radius * 0.12, chrome(), at=(0, -0.012, 0), rot=FORWARD)
    decal(radius * 1.9, gauge(), glow=0.8, at=(0, -0.0125, 0))


def headlamp(radius, shell, length):
    """Shines along z from the front of a tapering shell."""
    lathe(
        smooth([(0, -length), (radius * 0.8, -length * 0.55), (radius, -0.1), (radius, 0)]), shell
    )
    ring(radius * 0.93, radius * 0.14, chrome())
    lens = [(r, z * 0.35) for r, z in arc(radius * 0.85, 0, 90)]
    lathe(lens, glow("#ffeab0", 0.95))
    for share in 0.45, 0.68:
        ring(
            radius * share, 0.002, chrome(), at=(0, 0, radius * 0.35 * math.sqrt(0.72 - share**2))
        )
    ball((radius * 0.45, radius * 0.45, radius * 0.33), glow("#fffaf0", 2.5))


def _wheel():
    wall = rounded([(0.2, -0.09), (WHEEL, -0.1), (WHEEL, 0.1), (0.2, 0.09)], 0.05, closed=False)
    lathe(wall, RUBBER)
    lathe(smooth([(0.262, 0.094), (0.23, 0.104), (0.195, 0.095)]), paint("#fbf7ec", 0.5))
    ring(0.19, 0.012, chrome(), at=(0, 0, 0.095))
    cyl(0.2, 0.16, LACQUER, at=(0, 0, -0.08))
    lathe([(r, 0.08 + z * 0.45) for r, z in arc(0.135, 0, 90)], chrome())
    for angle in around(10):
        ball((0.009, 0.024, 0.004), RUBBER, at=polar(0.158, angle, 0.08), rot=angle)


def _running_gear():
    box((3.3, 1.06, 0.1), RUBBER, at=(0, 0, 0.2))
    for axle in AXLES:
        lip = [polar(ARCH + 0.002, angle) for angle in spread(31, -12, 192)]
        lip = [flank(axle + x, WHEEL + z) for x, z in lip]
        for side in -1, 1:
            with frame(at=(axle, side * 0.7, WHEEL), rot=(-side * 90, 0, 0)):
                _wheel()
            outer = np.array(lip) * (1, -side, 1)
            tube(outer, 0.02, LACQUER)
            inner = [(x, side * 0.5, z) for x, _, z in outer]
            _liner(outer, inner)


def _liner(outer, inner):
    count = len(outer)
    strip = [(i, i + 1, count + i + 1, count + i) for i in range(count - 1)]
    mesh([*outer, *inner], [strip, [range(count, 2 * count)]], RUBBER)


def _bumper():
    """At the nose."""
    half = [(0.8, -1.68), (0.68, -1.92), (0.4, -2.04), (0, -2.07)]
    path = [(x, y, 0) for y, x in smooth(mirrored(half))]
    with frame(at=(0, 0, 0.37), scale=(1, 1, 1.6)):
        tube(path, 0.03, chrome(), sides=14)
        for end in path[0], path[-1]:
            ball(0.03, chrome(), at=end)
    for y in -0.36, 0.36:
        ball((0.04, 0.035, 0.11), chrome(), at=(-2.07, y, 0.39))


def _nose():
    _bumper()
    decal(0.42, number_plate(), at=(-2.037, 0, 0.488), rot=-90)
    box((0.06, 0.42, 0.116), RUBBER, at=(-2.006, 0, 0.43))
    for side in -1, 1:
        with frame(at=(-1.88, side * 0.56, 0.69), rot=(0, -93, 0)):
            headlamp(0.125, LACQUER, 0.75)
        ball((0.03, 0.05, 0.028), gloss("#ff9d1c"), at=(-1.935, side * 0.54, 0.485))
        for z in 0.46, 0.485:
            rod((-2.0, side * 0.24, z), (-1.985, side * 0.42, z), 0.007, chrome())


def _tail():
    with frame(rot=180):
        _bumper()
    for side in -1, 1:
        ball((0.09, 0.05, 0.06), gloss("#ff4a2a"), at=(1.82, side * 0.6, 0.6))


def _spear(start, end):
    """The chrome line along the waist."""
    tube([skin(x, 3.05) for x in spread(20, start, end)], 0.008, chrome())


def _door_card(side):
    box((1.04, 0.07, 0.56), HIDE, r=0.025, at=(-0.07, side * 0.7, 0.28))
    box((0.4, 0.07, 0.05), LACQUER, r=0.022, at=(0.05, side * 0.65, 0.58))


def _door():
    door, back = _hinged("door", skin(COWL, 2), swing(z=-86))
    with door, frame(at=back):
        _panel(functools.partial(_holds, DOOR))
        tube(_edge(DOOR), 0.005, RUBBER, closed=True)
        _side_pane(-1, (COWL + 0.03, DOOR_END - 0.03), (0.025, 0.615))
        _spear(COWL, DOOR_END)
        _door_card(-1)
        with frame(at=flank(0.27, 0.68)):
            grip = [(-0.12, 0, 0), (-0.1, -0.045, 0), (0.1, -0.045, 0), (0.12, 0, 0)]
            tube(rounded(grip, 0.03, closed=False), 0.016, chrome())
        keyhole(0.16, paint("#e9edf1", 0.25), at=flank(0.3, 0.54))
        with frame(at=skin(-0.45, 3.9)):
            rod((0, 0, 0), (0, -0.06, 0.1), 0.009, chrome())
            ball((0.025, 0.06, 0.055), chrome(), at=(0, -0.07, 0.13))


def _boot(chart):
    rim = _edge(LID)
    floor = [(x, y, 0.4) for x, y, _ in rim]
    loft([floor, rim], CARPET, caps=False)
    mesh(floor, [[range(len(floor))]], CARPET)
    tube(rim, 0.006, RUBBER, closed=True)
    tyre(0.28, 0.15, CREAM, at=(-1.62, 0, 0.48), rot=(-76, 0, -90))
    lid, back = _hinged("lid", skin(LID[1], 8), swing(y=68))
    with lid, frame(at=back):
        _panel(functools.partial(_holds, LID))
        tube(
            [skin(x, 8) for x in spread(20, -1.62, LID[1])],
            [0.016, 0.006],
            chrome(),
            at=(0, 0, 0.008),
        )
        with frame(at=skin(-1.74, 8) + (0, 0, 0.008), rot=(-64, 0, -90)):
            slab(rectangle(0.21, 0.144, r=0.02), 0.02, chrome())
            decal(0.19, boot_symbol(), at=(0, -0.01, 0))
        with part("lining", hidden=True):
            lamp((-1.55, 0, 0.45), "#ffe2b8", 5, 0.1)
            _panel(functools.partial(_holds, LID), CARPET, at=(0, 0, -0.012))
            with frame(at=(-1.2, 0, 0.785), rot=(80, 0, -90)):
                slab(rectangle(0.76, 0.2, r=0.03), 0.014, chrome())
                decal(0.745, chart, glow=0.95, at=(0, -0.007, 0))


# The inside


def _seat():
    for y in spread(5, -0.19, 0.19):
        box((0.5, 0.1, 0.16), HIDE, r=0.04, at=(0, y, 0.33))
        box((0.13, 0.1, 0.56), HIDE, r=0.045, at=(0.24, y, 0.42), rot=(0, 14, 0))


def _steering_wheel():
    rod((0, 0, -0.2), (0, 0, 0), 0.022, RUBBER)
    ring(0.17, 0.014, wood("#b5692c", 0.25))
    ring(0.1, 0.004, chrome())
    for angle in 0, 180, 270:
        box((0.17, 0.028, 0.006), chrome(), at=polar(0.085, angle, -0.003), rot=angle)
    ball((0.04, 0.04, 0.018), LACQUER)


def _glove_box(width, height, code):
    """Behind an opening of this size, about the origin. The lock's hidden twin `solved` stands at
    `code`, a hair in front of its wheels."""
    tray((width + 0.02, height + 0.02, 0.16), CARPET, 0.012, at=(0, 0.17, 0), rot=FORWARD)
    part("inside", (0, 0.07, -height / 2))
    with part("flap", (0, -0.012, -height / 2), opens=swing(x=100)):
        with frame(at=(0, 0, height / 2)):
            slab(rectangle(width + 0.02, height + 0.02, r=0.02), 0.016, IVORY)
            tube(upright(rectangle(width + 0.02, height + 0.02, r=0.02)), 0.007, chrome(), True)
            style = STEEL._replace(plate=paint(NAVY))
            with part("panel", (0, -0.008, 0)):
                digit_lock("000", style, at=(0, 0, -0.037), scale=1.15)
                digit_lock(
                    code, style, at=(0, -0.0015, -0.037), scale=1.15, name="solved", hidden=True
                )
                decal(0.19, battery_symbol(), at=(0, 0, 0.072))


def _boot_release():
    with part("release"):
        slab(rectangle(0.19, 0.24, r=0.025), 0.012, chrome())
        decal(0.17, boot_symbol(), at=(0, -0.006, 0.054))
        cyl(0.052, 0.012, RUBBER, at=(0, 0, -0.06), rot=FORWARD)
        with part("button", (0, -0.012, -0.06)):
            cyl(0.043, 0.03, gloss("#ffb400"), r=0.012, rot=FORWARD)
        with part("lit", hidden=True):
            decal(0.17, boot_symbol("#2fe070", NAVY), glow=1.2, at=(0, -0.007, 0.054))
            cyl(0.043, 0.018, glow("#2fe070", 1.5), r=0.008, at=(0, 0, -0.06), rot=FORWARD)


@prop
def dashboard(code):
    opening, across = (0.38, 0.225), 0.36
    hole = rectangle(*opening, (across, 0), 0.015)
    slab(rectangle(1.4, 0.32, r=0.04), 0.02, LACQUER, [hole], at=(0, 0.01, 0))
    box((1.36, 0.26, 0.04), paint(NAVY, 0.6), r=0.02, at=(0, 0.1, 0.15))
    rod((-0.68, -0.003, -0.155), (0.68, -0.003, -0.155), 0.008, chrome())
    for x, radius in (-0.56, 0.05), (-0.24, 0.05):
        dial(radius, at=(x, 0, -0.03))
    with frame(at=(-0.4, -0.15, 0.09), rot=(68, 0, 0)):
        _steering_wheel()
    _boot_release()
    with frame(at=(across, 0, 0)):
        _glove_box(*opening, code)


def _cabin(code):
    with part("cabin"):
        box((1.5, 1.48, 0.08), CARPET, at=(0, 0, 0.24))
        box((0.04, 1.52, 0.52), CARPET, at=(-0.74, 0, 0.28))
        box((0.36, 1.3, 0.58), HIDE, r=0.06, at=(0.86, 0, 0.3))
        _door_card(1)
        for y in -0.36, 0.36:
            with frame(at=(0.1, y, 0)):
                _seat()
        # A short lever, so that its knob stays below the driver's view rather than peeking
        # over the banner's edge.
        rod((-0.36, 0, 0.3), (-0.31, 0, 0.4), 0.008, chrome())
        ball(0.026, IVORY, at=(-0.31, 0, 0.4))
        dashboard(code, at=(-0.5, 0, 0.77), rot=90)
        with part("courtesy_light", hidden=True):
            lamp((0.15, 0.1, 0.98), "#fff2e0", 15, 0.12)


@prop
def coupe(chart, code):
    """`chart` hangs inside the boot's lid, and `code` opens the glove box. Parts: nose, door and
    lid (both open), cabin, doorway."""

    def fixed(x, t):
        return not any(_holds(panel, x, t) for panel in (DOOR, LID, CABIN))

    _panel(fixed)
    _spear(-1.6, COWL)
    _spear(DOOR_END, 1.7)
    tube([skin(x, 0.2) for x in spread(12, -0.84, 0.76)], 0.014, chrome())
    _running_gear()
    _greenhouse()
    _tail()
    _door()
    _cabin(code)
    zone((0.7, 0.05, 1.0), (0.2, -0.72, 0.3), name="doorway")
    with part("nose"):
        _nose()
        _boot(chart)
