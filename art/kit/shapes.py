"""The shapes that everything is built of. Each goes into the part being built.

Each takes `at`, `rot` and `scale`. Boxes, cylinders and lathed shapes stand on `at`; balls and
rings are centred on it. Slabs, letters and decals stand upright, facing the viewer.
"""

import functools
import itertools
import math
import zlib
from typing import NamedTuple

import cairo
import numpy as np
from mathutils import Vector, geometry, noise

from . import curves, materials
from .canvas import Canvas
from .parts import cursor, frame, placement, transformed

# Rotations that point a standing shape at the viewer or to the right, and that lay an upright
# one on its back.
FORWARD = (90, 0, 0)
SIDEWAYS = (0, 90, 0)
FLAT = (-90, 0, 0)


class Mesh(NamedTuple):
    points: np.ndarray
    faces: list
    material: object
    grain: np.ndarray


def mesh(points, faces, material, at=(0, 0, 0), rot=0, scale=1, uv=None, shade=None):
    """Any shape. `faces` is a list of index arrays, each of faces with equally many corners.
    Quads are shaded smooth, all other faces flat.

    Materials are laid on by a grain: three coordinates, the first along the shape's longest side
    (or else `uv`), and a shade from -1 to 1 that tells one board or leaf from the next.
    """
    part, outer = cursor()
    points = np.asarray(points, float).reshape(-1, 3)
    placed = transformed(points, outer @ placement(at, rot, scale))
    dice = np.random.default_rng(zlib.crc32(placed[0].round(4).tobytes()))
    grain = np.zeros((len(points), 4))
    if uv is None:
        grain[:, :3] = points[:, np.argsort(-np.ptp(points, axis=0))] + dice.uniform(0, 9, 3)
    else:
        grain[:, :2] = uv
    grain[:, 3] = dice.uniform(-1, 1) if shade is None else shade
    part.meshes.append(Mesh(placed, [np.asarray(each) for each in faces], material, grain))


def box(size, material, r=None, taper=1, **place):
    """`r` rounds the edges; `taper` narrows the top, and may be a pair for x and y."""
    half = np.array(size, float) / 2
    r = min(0.006, half.min() * 0.4) if r is None else min(r, half.min() * 0.999)
    sides, directions, faces = _cube(1 if r < 0.007 else 2 if r < 0.025 else 4)
    points = sides * (half - r) + directions * r + (0, 0, half[2])
    points[:, :2] *= 1 + (np.array(taper) - 1) * points[:, 2:] / size[2]
    mesh(points, [faces], material, **place)


def tray(size, material, wall=0.015, r=None, **place):
    """A box that is open at the top."""
    w, d, h = size
    r = wall if r is None else r
    with frame(**place):
        inside = curves.rectangle(w - 2 * wall, d - 2 * wall, r=max(r - wall, 0))
        slab(curves.rectangle(w, d, r=r), h, material, holes=[inside], at=(0, 0, h / 2), rot=FLAT)
        slab(
            curves.rectangle(w - wall, d - wall, r=r), wall, material, at=(0, 0, wall / 2), rot=FLAT
        )


def ball(radius, material, **place):
    """`radius` may be three, for an egg."""
    points, faces = _sphere(2 if np.max(radius) < 0.008 else 3 if np.max(radius) < 0.04 else 6)
    mesh(points * radius, [faces], material, **place)


def lump(radius, material, rough=0.2, bumps=1.5, seed=0, **place):
    """An uneven ball: a stone, a heap, a cloud."""
    points, faces = _sphere(3 if np.max(radius) < 0.06 else 7)
    swell = [noise.fractal(Vector(p * bumps + seed * 7.3), 1.2, 2, 3) for p in points]
    mesh(points * (1 + rough * np.array(swell))[:, None] * radius, [faces], material, **place)


def cyl(radius, height, material, top=None, r=None, sides=None, **place):
    """`top` is the radius at the top, for a cone; `r` rounds the rims; six `sides` make a nut."""
    top = radius if top is None else top
    r = min(0.004, height * 0.2, radius * 0.2) if r is None else r
    corners = [(0, 0), (radius, 0), (max(top, 1e-4), height), (0, height)]
    lathe(curves.rounded(corners, max(r, 1e-5), 3, closed=False), material, sides, **place)


def lathe(profile, material, sides=None, sweep=360, flutes=0, depth=0.06, **place):
    """Spins (radius, height) points about z. `flutes` grooves run down it, `depth` deep."""
    profile = np.array(profile, float)
    widest = profile[:, 0].max()
    sides = sides or flutes * 8 or (14 if widest < 0.012 else 28 if widest < 0.08 else 48)
    angles = np.radians(np.linspace(0, sweep, sides, endpoint=sweep < 360))
    swell = 1 - depth * (1 - abs(np.sin(angles * flutes / 2))) if flutes else 1
    radii = np.maximum(profile[:, :1], 1e-5) * swell
    rings = np.broadcast_arrays(radii * np.cos(angles), radii * np.sin(angles), profile[:, 1:])
    mesh(np.stack(rings, -1), [_quads(len(profile), sides, sweep == 360)], material, **place)


def ring(radius, thickness, material, **place):
    """A level ring of wire; `thickness` is the wire's radius."""
    lathe(curves.arc(thickness, -90, 270, (radius, 0), 14), material, 40, **place)


def tube(path, radius, material, closed=False, sides=10, **place):
    """Wire along a path. `radius` may be a list, which is stretched over the path."""
    path = np.array(path, float)
    radii = np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radii)), radii)
    if closed:
        path, radii = np.concatenate([path, path[:1]]), np.append(radii, radii[0])
    headings = [Vector(step).normalized() for step in np.gradient(path, axis=0)]
    angles = np.radians(curves.around(sides))[:, None]
    side, rings = headings[0].orthogonal(), []
    for centre, heading, size in zip(path, headings, radii):
        side = (side - side.project(heading)).normalized()
        across = np.cos(angles) * np.array(side) + np.sin(angles) * np.array(heading.cross(side))
        rings.append(centre + across * size)
    loft(rings, material, **place)


def rod(start, end, radius, material, **options):
    tube([start, end], radius, material, **{"sides": 16, **options})


def loft(sections, material, caps=True, **place):
    """A skin over closed sections in space, which all have equally many points."""
    sections = np.array(sections, float)
    count, sides = sections.shape[:2]
    ends = [np.arange(sides)[::-1], np.arange(sides) + (count - 1) * sides]
    mesh(sections, [_quads(count, sides, True)] + ([ends] if caps else []), material, **place)


def surface(point_at, material, steps=(24, 24), **place):
    """A sheet: `point_at(u, v)` gives its points for u and v from 0 to 1, as a print lies on it."""
    uv = [(u, v) for v in np.linspace(0, 1, steps[1] + 1) for u in np.linspace(0, 1, steps[0] + 1)]
    faces = [_quads(steps[1] + 1, steps[0] + 1, False)]
    printed = uv if material.get("printed") else None
    mesh([point_at(u, v) for u, v in uv], faces, material, uv=printed, **place)


def slab(outline, thickness, material, holes=(), r=None, **place):
    """An (x, z) outline given a thickness, half to the front and half to the back."""
    loops = [_wound(outline, 1)] + [_wound(hole, -1) for hole in holes]
    r = min(0.003, thickness * 0.25, np.ptp(loops[0], axis=0).min() * 0.05) if r is None else r
    _extrude(loops, thickness, material, r, place)


def letters(words, height, material, font="block", thickness=None, **place):
    """Solid lettering, centred on `at`."""
    canvas = Canvas(1, 1, scale=1)
    canvas.trace(words, font)
    loops = []
    for step, point in canvas.pen.copy_path_flat():
        if step == cairo.PATH_MOVE_TO:
            loops.append([])
        if point:
            loops[-1].append((point[0] * height / 100, -point[1] * height / 100))
    loops = [_distinct(loop) for loop in loops if len(loop) > 2]
    _extrude(loops, thickness or height * 0.12, material, 0, place)


def decal(width, canvas, glow=0, rough=0.9, **place):
    """A drawing, centred on `at` and a hair in front of it. What is not drawn on is clear."""
    height = width * canvas.height / canvas.width
    ink = materials.printed(canvas, glow, rough)
    surface(lambda u, v: ((u - 0.5) * width, -0.0004, (v - 0.5) * height), ink, (1, 1), **place)


def wrapper(radius, height, canvas, sweep=360, rough=0.5, **place):
    """A drawing around a standing cylinder, its middle to the front: a label."""
    ink = materials.printed(canvas, rough=rough)

    def point_at(u, v):
        return curves.polar(radius + 0.0004, (u - 0.5) * sweep - 90, v * height)

    surface(point_at, ink, (48, 1), **place)


def _quads(rows, columns, closed):
    grid = np.arange(rows * columns).reshape(rows, columns)
    if closed:
        grid = np.concatenate([grid, grid[:, :1]], axis=1)
    corners = grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[1:, :-1]
    return np.stack(corners, -1).reshape(-1, 4)


def _lattice(values):
    """The skin of a cube whose edges are divided at `values`, as lattice indices and quads."""
    count, numbers, faces = len(values), {}, []
    for axis, end in itertools.product(range(3), (0, count - 1)):
        cells = [np.roll((end, i, j), axis) for j in range(count) for i in range(count)]
        side = np.array([numbers.setdefault(tuple(cell), len(numbers)) for cell in cells])
        faces.append(side[_quads(count, count, False)][:, :: 1 if end else -1])
    indices = np.array(list(numbers))
    directions = np.array(values)[indices]
    return indices, directions / np.linalg.norm(directions, axis=1)[:, None], np.concatenate(faces)


@functools.cache
def _cube(steps):
    half = np.tan(np.linspace(0, math.pi / 4, steps + 1))
    indices, directions, faces = _lattice([*-half[::-1], *half])
    return np.where(indices > steps, 1, -1), directions, faces


@functools.cache
def _sphere(steps):
    return _lattice(np.tan(np.linspace(-math.pi / 4, math.pi / 4, 2 * steps + 1)))[1:]


def _distinct(loop):
    loop = np.array(loop, float)
    return loop[np.linalg.norm(loop - np.roll(loop, 1, 0), axis=1) > 1e-7]


def _area(loop):
    return np.cross(loop, np.roll(loop, -1, 0)).sum() / 2


def _wound(loop, direction):
    loop = _distinct(loop)
    return loop if _area(loop) * direction > 0 else loop[::-1]


def _inward(loop):
    """How each corner moves when every edge moves one unit into the material."""
    edges = np.roll(loop, -1, 0) - loop
    normals = edges[:, ::-1] * (-1, 1) / np.linalg.norm(edges, axis=1)[:, None]
    before = np.roll(normals, 1, 0)
    return (normals + before) / np.maximum(1 + (normals * before).sum(1), 0.5)[:, None]


def _extrude(loops, thickness, material, r, place):
    flat, inward = np.concatenate(loops), np.concatenate([_inward(loop) for loop in loops])
    rim = [(r * (1 - math.sin(a)), r * (1 - math.cos(a))) for a in np.radians([0, 30, 60, 90])]
    front = [(inset, depth - thickness / 2) for inset, depth in (rim if r else rim[:1])]
    layers = front + [(inset, -y) for inset, y in front[::-1]]
    points = [np.insert(flat + inward * inset, 1, y, axis=1) for inset, y in layers]

    faces, first = [], 0
    for loop in loops:
        numbers = np.add.outer(np.arange(len(layers)) * len(flat), np.arange(len(loop)) + first)
        faces.append(numbers.ravel()[_quads(len(layers), len(loop), True)][:, ::-1])
        first += len(loop)

    corners, triangles = _filled([loop + _inward(loop) * r for loop in loops])
    for y, order in (-thickness / 2, 1), (thickness / 2, -1):
        faces.append(triangles[:, ::order] + sum(map(len, points)))
        points.append(np.insert(corners, 1, y, axis=1))
    mesh(np.concatenate(points), faces, material, **place)


def _filled(loops):
    """Corners and triangles that cover what the loops wind around; the loops may overlap."""
    numbers = np.split(np.arange(sum(map(len, loops))), np.cumsum([len(each) for each in loops]))
    edges = np.concatenate([np.stack([each, np.roll(each, -1)], 1) for each in numbers])
    flat = np.concatenate(loops)
    corners, _, triangles, *_ = geometry.delaunay_2d_cdt(flat.tolist(), edges.tolist(), [], 0, 1e-7)
    corners, triangles = np.array(corners), np.array(triangles)
    spokes = (flat @ (1, 1j))[edges] - (corners[triangles].mean(1) @ (1, 1j))[:, None, None]
    winding = np.angle(spokes[..., 1] * spokes[..., 0].conj()).sum(1)
    return corners, triangles[abs(winding) > math.pi]
