"""Rooms indoors: walls, floors, doors, windows and light.

The back wall's face is at y = 0 and the floor's at z = 0; the room reaches towards the camera.
Things on the left wall take `rot=90` and on the right `rot=-90`. Place doors and windows first,
and `shell` cuts their openings:

    size = (5.6, 6, 2.9)
    way_out = door(at=(1.7, 0, 0))
    light = window(city("day"), sunbeam=1, at=(-1, 0, 0.95))
    shell(size, matte("#5f9c94"), [way_out, light], dado="panels")
    floorboards(size)
    sky()
    sun()
    first = viewpoint((0, -5, 1.55), (0, 0, 1.25), lens=28)
    room.view(9, at_door, opened(way_out), endlevel=way_out.doorway)
"""

import math
from random import Random

import numpy as np

from kit import *
from props.furniture import hinge, panel, pull
from props.keys import keyhole

WALL = 0.16
TRIM = "#f3ecdd"


# Light


def evening(turn=-30):
    """A dim blue fill, for two or three warm lamps of 25 to 60 watts to stand out against."""
    sky("#8f9fe0", 0.42)
    sun("#ffc890", 1.1, turn=turn, tilt=40, softness=20)


@prop
def pendant(drop=0.7, shade=None, radius=0.2, watts=35, colour="#ffd9a0"):
    """A lit lamp that hangs `drop` below its origin on the ceiling. `watts=0` only glows."""
    shade = shade or gloss("#2f6b5c")
    cyl(0.03, 0.035, shade, top=0.06, at=(0, 0, -0.035))
    rod((0, 0, 0), (0, 0, radius - drop), 0.005, matte("#22201e"))
    with part("shade", (0, 0, -drop), scale=radius, blocks="none"):
        dome = smooth([(1, 0), (0.88, 0.38), (0.55, 0.68), (0.2, 0.8), (0.16, 1)])
        lathe(dome, shade)
        lathe([(r * 0.97, z * 0.95) for r, z in dome], glow(colour, 1.2))
        ring(1, 0.025, brass())
        cyl(0.18, 0.16, brass(), r=0.05, at=(0, 0, 0.95))
        ball(0.24, glow(colour, 6), at=(0, 0, 0.04))
    if watts:
        spotlight((0, 0, -drop), (0, 0, -9), colour, watts * 1.6, cone=165, softness=0.5)


@prop
def strip_light(length=1.3, drop=0, watts=30, colour="#eef6ff"):
    """Twin lit tubes along x, `drop` below their origin on the ceiling. `watts=0` only glows."""
    with part("batten", (0, 0, -drop), blocks="none"):
        box((length, 0.2, 0.05), paint("#d9dcdc"), taper=(1, 0.6), at=(0, 0, -0.05))
        for side in -1, 1:
            end, y = length / 2 - 0.04, side * 0.045
            rod((-end, y, -0.075), (end, y, -0.075), 0.018, glow(colour, 5))
            box((0.03, 0.15, 0.055), paint("#d9dcdc"), at=(side * end, 0, -0.1))
            rod((side * end * 0.7, 0, -0.01), (side * end * 0.7, 0, drop), 0.005, steel())
    if watts:
        softbox((0, 0, -drop - 0.11), (0, 0, -9), (length, 0.15), colour, watts)


# Walls. A patch of wall is (left, bottom, right, top).


@prop
def shell(
    size,
    walls=None,
    openings=(),
    trim=None,
    dado=None,
    dado_height=0.95,
    dado_material=None,
    paper=None,
    repeat=0.5,
    cornice=True,
    ceiling="#f4eee2",
):
    """Parts `back`, `left`, `right`, `ceiling`. `dado` is "panels", "boards", "tiles" or "paint".
    `paper` is a Canvas, laid `repeat` wide. `openings` are props with a zone named `opening`."""
    w, d, h = size
    walls, trim = walls or matte("#e2d3b4"), trim or paint(TRIM)
    # The side walls stand a hair higher, so that mouldings share no plane in the corners.
    sides = [("back", (0, 0, 0), 0, w, "all")]
    sides += [("left", (-w / 2, -d / 2, 0.0006), 90, d, "sky")]
    sides += [("right", (w / 2, -d / 2, 0.0006), -90, d, "sky")]
    for name, at, rot, length, blocks in sides:
        with part(name, at, rot, blocks=blocks) as wall:
            holes, end = _holes(wall, openings), length / 2
            outline = _corners((-end - WALL, -0.2, end + WALL, h + 0.1))
            slab(outline, WALL, walls, [_corners(hole) for hole in holes], 0, at=(0, WALL / 2, 0))
            if paper:
                _wallpaper((-end, 0, end, h), holes, paper, repeat)
            if dado:
                _dado((-end, 0, end, dado_height), holes, dado, dado_material or trim, trim)
            for bottom, top, proud in (0, 0.12, 0.03), (0.12, 0.14, 0.022):
                _clad((-end, bottom, end, top), holes, proud, trim)
            if cornice:
                cove = [(0, 0), (0, -0.13), (0.018, -0.13), *arc(0.08, 180, 90, (0.1, -0.105), 6)]
                slab(cove + [(0.115, -0.025), (0.115, 0)], length, trim, r=0, at=(0, 0, h), rot=-90)
    with part("ceiling", blocks="none"):
        box((w + 0.2, d + 0.1, 0.05), matte(ceiling), at=(0, 0.05 - d / 2, h))


def _corners(patch):
    left, bottom, right, top = patch
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def _holes(wall, openings):
    holes = []
    for each in openings:
        points = each.opening.points(matrix=wall.world().inverted() @ each.opening.world())
        low, high = points.min(0), points.max(0)
        if abs(low[1] + high[1]) < 0.1:
            holes.append((low[0], low[2], high[0], high[2]))
    return holes


def _remains(patch, holes):
    """What the holes leave of a patch, as patches."""
    left, bottom, right, top = patch
    if right - left < 0.004 or top - bottom < 0.004:
        return []
    for x0, z0, x1, z1 in holes:
        x0, z0, x1, z1 = max(x0, left), max(z0, bottom), min(x1, right), min(z1, top)
        if x0 < x1 and z0 < z1:
            rest = [(left, bottom, x0, top), (x1, bottom, right, top)]
            rest += [(x0, bottom, x1, z0), (x0, z1, x1, top)]
            return [kept for each in rest for kept in _remains(each, holes)]
    return [patch]


def _cells(patch, width, height, stagger=0):
    """A patch cut into courses, of which every other is shifted by `stagger` of a cell."""
    left, bottom, right, top = patch
    for row, z in enumerate(np.arange(bottom, top, height)):
        for x in np.arange(left - row % 2 * stagger * width, right, width):
            yield max(x, left), z, min(x + width, right), min(z + height, top)


def _clad(patch, holes, proud, material, joint=0):
    for left, bottom, right, top in _remains(patch, holes):
        size = (right - left - joint, proud * 2, top - bottom - joint)
        box(size, material, at=((left + right) / 2, 0, bottom))


def _wallpaper(patch, holes, canvas, width):
    height = width * canvas.height / canvas.width
    for cell in _cells(patch, width, height):
        for piece in _remains(cell, holes):
            uv = (np.array(_corners(piece)) - cell[:2]) / (width, height)
            mesh(upright(_corners(piece), -0.001), [[range(4)]], printed(canvas), uv=uv)


def _dado(patch, holes, style, material, trim):
    left, _, right, top = patch
    _clad(patch, holes, 0.006, matte("#b9b4a8") if style == "tiles" else material)
    _clad((left, top, right, top + 0.04), holes, 0.028, trim)
    if style in ("tiles", "boards"):
        unit = (0.24, 0.12, 0.5) if style == "tiles" else (0.11, top)
        for cell in _cells(patch, *unit):
            _clad(cell, holes, 0.013, material, joint=0.003)
    elif style == "panels":
        for x0, z0, x1, z1 in _remains((left, 0.2, right, top - 0.07), holes):
            count = round((x1 - x0 - 0.16) / 0.6) if z1 - z0 > 0.2 else 0
            for i in range(count):
                step = (x1 - x0 - 0.16) / count
                at = (x0 + 0.08 + (i + 0.5) * step, -0.006, (z0 + z1) / 2)
                panel(step - 0.09, z1 - z0, material, at=at)


def wallpaper(ground, ink, pattern="stripes"):
    """One repeat of "stripes", "dots", "stars" or "trellis", for a shell's `paper`."""
    paper = Canvas(100, 100, ground, scale=4)
    for x, y in [(x, y) for x in range(0, 101, 25) for y in range(x % 50, 101, 50)]:
        if pattern == "stripes":
            paper.rect(x - 6, 0, 12, 100, ink)
        elif pattern == "dots":
            paper.circle(x, y, 4, ink)
        elif pattern == "stars":
            paper.star(x, y, 7, ink)
        elif x % 50:
            paper.polygon([(x - 25, y), (x, y - 25), (x + 25, y), (x, y + 25)], None, ink, 1.4)
            paper.star(x, y, 9, ink, points=4, inner=0.4)
    return paper


# Floors. Each takes the shell's size.


def _subfloor(size, material, top):
    box((size[0] + 0.4, size[1] + 0.3, 0.1), material, at=(0, 0.15 - size[1] / 2, top - 0.1))


@prop
def plain_floor(size, material=None):
    """Concrete, unless given a material such as a `fabric` for carpet."""
    _subfloor(size, material or mottle("#a9a7a0", "#908e89", 1.6, rough=0.6, detail=6), 0)


@prop
def floorboards(size, colour="#b98450", width=0.16):
    """Staggered boards that run away from the viewer."""
    w, d, _ = size
    dice = Random(1)
    _subfloor(size, matte(darker(colour, 0.7)), -0.006)
    for x in np.arange(-w / 2, w / 2, width):
        for y in np.arange(-d - dice.uniform(0, 1.5), 0, 1.5):
            length = min(1.5, 0.1 - y)
            at = (x + width / 2, y + length / 2, -0.02)
            box(
                (width - 0.002, length - 0.002, 0.02), wood(colour, 0.38, figure=0.18), 0.002, at=at
            )


@prop
def tiled_floor(size, colours=("#ece5d3", "#34393f"), tile=0.4, grout="#77736b"):
    """Square tiles; two colours make a chequer."""
    w, d, _ = size
    _subfloor(size, matte(grout), -0.003)
    for i, x in enumerate(np.arange(-w / 2, w / 2, tile)):
        for j, y in enumerate(np.arange(0, d, tile)):
            glaze = paint(colours[(i + j) % len(colours)], 0.3, 0.05)
            at = (x + tile / 2, -y - tile / 2, -0.02)
            box((tile - 0.005, tile - 0.005, 0.02), glaze, 0.003, at=at)


@prop
def rug(size=(2.4, 1.6), colours=("#9c3535", "#24405e", "#e8cf9c"), oval=False, ruled=False):
    """0.012 thick. `colours` are field, border and figure. Fringed, with a star in the middle or
    if `ruled` a plain grid; or if `oval` braided in rings."""
    w, d = size
    if oval:
        for i, share in enumerate(spread(12, 1, 0.1)):
            braid = [(share, 0), (share - 0.01, 0.012), (max(share - 0.075, 0) * (i < 11), 0.012)]
            wool = fabric(colours[i % len(colours)])
            lathe(braid + [(share - 0.085, 0)], wool, 72, scale=(w / 2, d / 2, 1))
        return
    box((w, d, 0.011), fabric(colours[1]))
    weave = (_ruled_pattern if ruled else _rug_pattern)(w * 100, d * 100, *colours)
    decal(w - 0.01, weave, at=(0, 0, 0.011), rot=FLAT)
    dice = Random(2)
    for side in -1, 1:
        for y in spread(int(d * 45), 0.01 - d / 2, d / 2 - 0.01):
            tip = (side * (w / 2 + 0.06), y + dice.uniform(-0.008, 0.008), 0.003)
            rod((side * w / 2, y, 0.006), tip, 0.004, matte(colours[2]), sides=5)


def _ruled_pattern(w, d, field, border, figure):
    """A wide border and a field ruled in squares, with one square filled off the middle."""
    weave = Canvas(w, d, border)
    weave.rect(16, 16, w - 32, d - 32, field, figure, 2)
    pitch = (d - 32) / 6
    for i in range(1, int((w - 32) / pitch) + 1):
        weave.line([(16 + i * pitch, 16), (16 + i * pitch, d - 16)], mix(field, figure, 0.45), 1)
    for i in range(1, 6):
        weave.line([(16, 16 + i * pitch), (w - 16, 16 + i * pitch)], mix(field, figure, 0.45), 1)
    weave.rect(16 + 2 * pitch, 16 + 3 * pitch, pitch, pitch, figure)
    return weave


def _rug_pattern(w, d, field, border, figure):
    weave = Canvas(w, d, border)
    weave.rect(4, 4, w - 8, d - 8, None, figure, 1.2)
    weave.rect(20, 20, w - 40, d - 40, field, figure, 2)
    edge = [(x, y) for x in spread(int(w / 13), 12, w - 12) for y in (12, d - 12)]
    edge += [(x, y) for y in spread(int(d / 13), 12, d - 12) for x in (12, w - 12)]
    for x, y in edge:
        weave.star(x, y, 5.5, figure, points=4, inner=0.55)
        weave.circle(x, y, 1.4, field)
    for x in spread(int(w / 16), 30, w - 30):
        for y in spread(int(d / 16), 30, d - 30):
            weave.star(x, y, 3.5, mix(field, figure, 0.4), points=4)
    with weave.at(w / 2, d / 2, scale=((w - 40) / 130, (d - 40) / 105)):
        for radius, colour in (44, figure), (41, border), (27, figure), (23, field), (10, figure):
            weave.star(0, 0, radius, colour, points=8, inner=0.74)
    return weave


# Doors


def _casing(w, h, material, foot):
    """Lines an opening `w` by `h` and frames it, from the height `foot` up."""
    for inside, outside, proud in (0, 0.085, 0.036), (0.065, 0.1, 0.048):
        a, b = w / 2 + inside, w / 2 + outside
        outline = [
            (a, foot),
            (b, foot),
            (b, h + outside),
            (-b, h + outside),
            (-b, foot),
            (-a, foot),
        ]
        outline += [(-a, h + inside), (a, h + inside)]
        slab(outline, WALL + proud, material, r=0.006, at=(0, (WALL - proud) / 2, 0))
        foot -= 0.001


def _outlook(w, h, canvas, strength):
    """As much of a picture as fits an opening, glowing just behind it."""
    across = min(1, w / h * canvas.height / canvas.width)
    up = min(1, h / w * canvas.width / canvas.height)
    uv = np.add(rectangle(across, up), 0.5)
    corners = upright(rectangle(w + 0.04, h + 0.04, (0, h / 2)), WALL - 0.004)
    with part("outlook", blocks="none"):
        mesh(corners, [[range(4)]], printed(canvas, strength), uv=uv)


@prop
def door(
    style="panelled",
    material=None,
    trim=None,
    fittings=None,
    size=(0.95, 2.1),
    lock=True,
    hinged="left",
    beyond=None,
    frost=None,
):
    """`style` is "panelled", "plank", "glazed" or "steel"; `beyond` is a Canvas, and `frost` the
    top and bottom colours of a glazed door's lights, to match it (daylight by default). Parts `leaf`, on
    it `face` (the middle of its front), `handle` and `keyhole` (if `lock`), and the zone `doorway`.
    Open it with `opened`: it swings into the room and shows `outer_face`, which matches `face`."""
    w, h = size
    material = material or (wood("#8f5c33") if style == "plank" else paint("#b5402f", 0.38))
    fittings = fittings or {"plank": iron(), "steel": steel()}.get(style) or brass()
    side = -1 if hinged == "left" else 1

    def dress(hinge_side):
        glass = {"frost": frost} if frost else {}
        _LEAVES[style](w - 0.008, h - 0.02, material, fittings, **glass)
        _door_furniture(-hinge_side * (w / 2 - 0.085), hinge_side, fittings, lock)

    zone((w + 0.02, 0.01, h + 0.01), name="opening")
    zone((w, 0.05, h), name="doorway")
    _casing(w, h, trim or paint(TRIM), 0)
    box((w + 0.02, WALL + 0.03, 0.014), wood("#9a7246"), at=(0, WALL / 2 - 0.015, -0.002))
    _outlook(w, h, beyond or garden_path(), 1.15)
    with part("spill", hidden=True):
        softbox((0, WALL - 0.03, h / 2), (0, -2, h / 2), (w * 0.9, h * 0.9), "#fff0c8", 20)
    with part("leaf", (side * w / 2, -0.036, 0), opens=swing(z=side * 104)):
        for z in 0.14, 0.5, 0.86:
            hinge(0.11, fittings, at=(0, -0.004, z * h))
        with part("face", (-side * w / 2, 0.012, h / 2)):
            # The core is wider than the opening, so that no light shows round it.
            slab(rectangle(w + 0.006, h + 0.006), 0.03, material, at=(0, 0.025, 0))
            dress(side)
            # The open door shows the room its other side.
            with part("outer_face", (0, 0.05, 0), rot=180):
                dress(-side)


def opened(way_out):
    """The pose of a `door` that stands open, with daylight falling in."""
    return way_out.leaf.open, way_out.spill.shown


def _door_furniture(x, side, fittings, lock):
    with part("handle", (x, 0, 0.02)):
        cyl(0.04, 0.012, fittings, rot=FORWARD)
        lever = [(0, 0, 0), (0, -0.06, 0), (side * 0.14, -0.06, -0.004)]
        tube(rounded(lever, 0.025, closed=False), 0.013, fittings, sides=14)
        ball(0.016, fittings, at=lever[-1])
    if lock:
        keyhole(0.14, fittings, at=(x, 0, -0.12))


def _framed_leaf(w, h, material, lights):
    """Stiles and rails about `lights`, each of which is (width, height, centre)."""
    holes = [rectangle(*light) for light in lights]
    slab(rectangle(w, h), 0.016, material, holes, r=0.005, at=(0, 0.008, 0))


def _panelled_leaf(w, h, material, _):
    wide = w / 2 - 0.2
    rows = (h * 0.42, h * 0.225), (h * 0.28, -h * 0.26)
    lights = [(wide, tall, (s * (wide / 2 + 0.045), z)) for s in (-1, 1) for tall, z in rows]
    _framed_leaf(w, h, material, lights)
    for wide, tall, (x, z) in lights:
        panel(wide - 0.012, tall - 0.012, material, at=(x, 0.01, z))


def _glazed_leaf(w, h, material, fittings, frost=("#bfe0ee", "#fbf3d5")):
    wide, tall = w / 2 - 0.17, h * 0.135
    centres = [(s * (wide / 2 + 0.015), h * (0.07 + i * 0.15)) for s in (-1, 1) for i in range(3)]
    _framed_leaf(w, h, material, [(wide, tall, centre) for centre in centres])
    frosted = Canvas(w - 0.2, h * 0.48, gradient((0, 0), (0, h / 2), *frost), 100)
    decal(w - 0.2, frosted, glow=0.9, at=(0, 0.009, h * 0.22))
    panel(w - 0.31, h * 0.24, material, at=(0, 0, -h * 0.24))
    box((w - 0.08, 0.006, 0.15), fittings, at=(0, 0, 0.03 - h / 2))


def _plank_leaf(w, h, material, fittings):
    for x in spread(6, -w * 5 / 12, w * 5 / 12):
        box((w / 6 - 0.003, 0.02, h), material, at=(x, 0.01, -h / 2))
    for z in -0.36 * h, 0.36 * h:
        box((w - 0.03, 0.014, 0.07), fittings, at=(0, 0, z - 0.035))
        for x in spread(6, -w * 5 / 12, w * 5 / 12):
            ball(0.013, fittings, at=(x, -0.005, z))


def _steel_leaf(w, h, material, fittings):
    _framed_leaf(w, h, material, [])
    for side in -1, 1:
        for z in spread(14, 0.04 - h / 2, h / 2 - 0.04):
            ball(0.008, material, at=(side * (w / 2 - 0.025), 0, z))
    box((w - 0.12, 0.006, 0.26), fittings, at=(0, 0, 0.04 - h / 2))
    for z in spread(5, -0.6, -0.42):
        box((w * 0.45, 0.008, 0.035), material, at=(0, -0.018, z), rot=(-30, 0, 0))
    with frame(at=(0, 0, h * 0.25), rot=FORWARD):
        ring(0.16, 0.02, fittings)
        cyl(0.16, 0.004, glow("#d5ebf0", 0.9))


_LEAVES = {
    "panelled": _panelled_leaf,
    "glazed": _glazed_leaf,
    "plank": _plank_leaf,
    "steel": _steel_leaf,
}


# Windows and what hangs about them


@prop
def window(view=None, size=(1.3, 1.35), panes=(2, 2), trim=None, sunbeam=0):
    """Stands on the middle of its sill. `view` is a Canvas, such as a `city` or `hills`; a
    `sunbeam` of about 1 lays its pattern on the floor. Parts `sill` (origin on top), `outlook`."""
    w, h = size
    trim = trim or paint(TRIM)
    zone((w + 0.02, 0.01, h + 0.02), (0, 0, -0.01), name="opening")
    _casing(w, h, trim, -0.01)
    _outlook(w, h, view or hills(), 1.05)
    with part("sill", (0, -0.02, 0)):
        box((w + 0.28, 0.26, 0.04), trim, r=0.014, at=(0, 0.04, -0.04))
        box((w + 0.18, 0.035, 0.06), trim, at=(0, 0, -0.1))
    wide, tall = (w - 0.06) / panes[0], (h - 0.06) / panes[1]
    lights = [
        rectangle(
            wide - 0.035, tall - 0.035, (0.03 - w / 2 + (i + 0.5) * wide, 0.03 + (j + 0.5) * tall)
        )
        for i in range(panes[0])
        for j in range(panes[1])
    ]
    slab(rectangle(w + 0.01, h + 0.01, (0, h / 2)), 0.04, trim, lights, r=0.008, at=(0, 0.11, 0))
    with frame(at=(0, 0.09, 0.028), scale=0.7):
        pull("bar", brass())
    if sunbeam:
        _sunbeam(w, h, sunbeam)


def _sunbeam(w, h, strength):
    """A softbox narrowed to parallel rays, no larger than the window that they slant through."""
    middle, ray = np.array((0, 0.11, h / 2)), np.array((0, -0.66, -0.75))
    with part("sunbeam") as beam:
        softbox(middle - ray * h, middle, (w, h * 0.66), "#ffe0a8", strength * 6 * w * h)
    beam.lights[0][0].spread = math.radians(2)


@prop
def curtains(size=(1.9, 1.8), material=None, pole=None, drawn=0.22):
    """They hang from their origin, each covering `drawn` of the width. Parts `left`, `right`."""
    w, h = size
    material, pole = material or fabric("#c8553d"), pole or brass()
    rod((-w / 2 - 0.05, -0.16, 0), (w / 2 + 0.05, -0.16, 0), 0.014, pole)
    folds = max(3, round(w * drawn / 0.1))
    for name, side in ("left", -1), ("right", 1):
        ball(0.033, pole, at=(side * (w / 2 + 0.07), -0.16, 0))
        rod((side * (w / 2 + 0.02), 0, 0), (side * (w / 2 + 0.02), -0.16, 0), 0.01, pole)

        def point_at(u, v):
            gather = 1 - 0.18 * math.sin(v * 2.2)
            wave = math.cos(u * folds * math.tau + v * math.sin(u * 9))
            x = side * (w / 2 - u * w * drawn * gather)
            return x, -0.16 - wave * (0.022 + 0.022 * v), -0.03 - v * (h - 0.03)

        with part(name):
            surface(point_at, material, (folds * 12, 14))
            for u in spread(folds + 1, 0, 1):
                ring(0.026, 0.004, pole, at=(point_at(u, 0)[0], -0.16, -0.01), rot=SIDEWAYS)


@prop
def blinds(size=(1.3, 0.5), material=None):
    """Slats that hang from their origin, at the top of a window. Part `cord`."""
    w, h = size
    material = material or paint("#e9e2d0")
    box((w, 0.06, 0.05), material, at=(0, -0.08, -0.04))
    for z in np.arange(0.07, h - 0.02, 0.045):
        box((w - 0.02, 0.05, 0.003), material, at=(0, -0.08, -z), rot=(35, 0, 0))
    box((w - 0.02, 0.05, 0.02), material, at=(0, -0.08, -h - 0.01))
    for x in -w * 0.33, w * 0.33:
        box((0.02, 0.002, h - 0.02), material, at=(x, -0.104, -h))
    with part("cord", (w * 0.45, -0.115, 0)):
        rod((0, 0, 0), (0, 0, -h - 0.25), 0.002, material)
        cyl(0.011, 0.04, material, top=0.005, at=(0, 0, -h - 0.28))


@prop
def radiator(width=0.9, height=0.62, colour="#e9e4d6"):
    """Cast-iron columns that stand on the floor before a wall at y = 0. Part `valve`."""
    enamel, end = paint(colour, 0.35), width / 2
    for x in spread(int(width / 0.06), 0.03 - end, end - 0.03):
        loop = rectangle(0.08, height - 0.14, (-0.11, height / 2 + 0.05), r=0.04)
        tube([(x, y, z) for y, z in loop], 0.022, enamel, closed=True)
    for z in 0.15, height - 0.05:
        rod((-end, -0.11, z), (end, -0.11, z), 0.022, enamel)
    for x, y in rectangle(width - 0.06, 0.08, (0, -0.11)):
        cyl(0.02, 0.15, enamel, top=0.015, at=(x, y, 0))
    pipe = [(end, -0.11, 0.15), (end + 0.07, -0.11, 0.15), (end + 0.07, -0.11, 0)]
    tube(rounded(pipe, 0.02, closed=False), 0.012, brass())
    with part("valve", (end + 0.06, -0.11, 0.15)):
        cyl(0.009, 0.05, brass())
        cyl(0.028, 0.018, gloss("#c8372b"), sides=8, at=(0, 0, 0.045))


# Views

_HOURS = {
    "day": (("#5aa9ee", "#a9d8f7", "#f2f3e4"), "#5c7ea6", "#e3f2fb"),
    "dusk": (("#44407f", "#d9748a", "#ffc873"), "#2e2648", "#ffd67e"),
    "night": (("#0b1233", "#1b2a5e", "#45508f"), "#0c1026", "#ffd67e"),
}


def _heavens(hour, dice):
    view = Canvas(300, 200, gradient((0, 0), (0, 150), *_HOURS[hour][0]), scale=5)
    if hour == "night":
        for _ in range(90):
            view.circle(
                dice.uniform(0, 300), dice.uniform(0, 120), dice.uniform(0.3, 0.8), "#ffffff"
            )
    x, y = 182, 100 if hour == "dusk" else 36
    view.circle(x, y, 44, radial((x, y), 44, "#fff6d090", "#fff6d000"))
    view.circle(x, y, 11, "#fffbe6")
    for x, y in ((35, 40), (112, 58), (250, 62), (160, 18)) if hour != "night" else ():
        for dx, dy, r in (-13, 2, 6), (-4, -2, 9), (7, 0, 7), (15, 3, 5):
            view.ellipse(
                x + dx, y + dy, r * 1.3, r * 0.8, "#ffffff" if hour == "day" else "#eea29a"
            )
    return view


def city(hour="day", seed=0):
    """A skyline by "day", "dusk" or "night"."""
    dice = Random(seed)
    view, (heavens, near, lit) = _heavens(hour, dice), _HOURS[hour]
    for haze, skyline in (0.68, 92), (0.38, 116), (0, 148):
        x = -dice.uniform(0, 12)
        while x < 300:
            columns, top = dice.randint(3, 6), skyline + dice.uniform(-28, 22)
            wide, stone = columns * 5 + 3, mix(near, heavens[-1], haze + dice.uniform(0, 0.14))
            view.rect(x, top, wide, 200, stone)
            view.rect(x + 4, top - 4, wide - 8, 5, stone)
            view.rect(x + wide / 2, top - dice.choice([0, 0, 15]), 0.8, 15, stone)
            for left, y, _, _ in _cells((x + 2.5, top + 4, x + wide - 2, 200), 5, 7):
                view.rect(
                    left, y, 3, 4, mix(stone, lit, dice.choice([0.1, 0.15, 0.9]) * (1 - haze))
                )
            x += wide + dice.uniform(0, 5)
    return view


def hills(hour="day", land="#6fb04a", trees="#2f7040"):
    """Open country by "day", "dusk" or "night". White `land` is snow."""
    dice = Random(4)
    view, (heavens, shadow, _) = _heavens(hour, dice), _HOURS[hour]
    gloom = {"day": 0, "dusk": 0.45, "night": 0.72}[hour]
    for row, haze in enumerate((0.62, 0.4, 0.18, 0)):
        turf, leaf = (mix(mix(c, shadow, gloom), heavens[1], haze) for c in (land, trees))
        ridge = [(x, 108 + row * 20 + 8 * math.sin(x / 38 + row * 2.3)) for x in range(0, 301, 3)]
        shading = gradient((0, 100 + row * 20), (0, 220), lighter(turf, 0.12), darker(turf, 0.2))
        view.polygon(ridge + [(300, 200), (0, 200)], shading)
        for x, y in dice.sample(ridge, 14 - row * 3):
            with view.at(x, y + 2, scale=0.35 + row * 0.28):
                view.rect(-1, -8, 2, 9, darker(leaf, 0.4))
                for dx, dy, r in (-4, -10, 5.5), (4, -10, 5.5), (0, -16, 6.5):
                    view.circle(dx, dy, r, leaf)
                view.circle(2, -17, 3.5, lighter(leaf, 0.12))
    return view


def garden_path():
    """A sunny path that winds away: what lies beyond a door."""
    view, dice = Canvas(100, 200), Random(3)
    view.picture(hills(), -75, 0, 195, 130)
    view.rect(0, 118, 100, 82, gradient((0, 118), (0, 142), "#78b84e00", "#78b84e", "#86c455"))
    track = "M 8 200 C 20 160 72 140 50 112 C 44 104 50 98 56 95 C 50 102 54 106 59 112"
    view.path(
        track + " C 88 140 72 165 92 200 Z", gradient((0, 95), (0, 200), "#f6ecc4", "#ffe6ac")
    )
    for _ in range(70):
        y, reach = dice.uniform(128, 198), dice.random()
        x = dice.choice([reach * (200 - y) * 0.55, 100 - reach * (206 - y) * 0.3])
        view.star(x, y, y / 100, dice.choice(["#ffffff", "#ffd84a", "#f58aa8"]), inner=0.65)
    view.rect(0, 0, 100, 200, radial((50, 60), 130, "#fff8dc70", "#fff8dc00"))
    return view
