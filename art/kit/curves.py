"""Lists of points, for the profiles, paths and outlines of shapes."""

import math

import numpy as np


def spread(count, start, end):
    """Evenly spaced numbers or points, both ends included."""
    return list(np.linspace(start, end, count))


def polar(radius, degrees, *rest):
    angle = math.radians(degrees)
    return (radius * math.cos(angle), radius * math.sin(angle), *rest)


def around(count, start=0):
    """Evenly spaced angles of a whole turn."""
    return [start + 360 * i / count for i in range(count)]


def arc(radius, start=0, end=180, centre=(0, 0), steps=12):
    """Angles run counter-clockwise from three o'clock."""
    return [tuple(np.add(centre, polar(radius, a))) for a in spread(steps + 1, start, end)]


def circle(radius, centre=(0, 0), steps=32):
    return arc(radius, 0, 360, centre, steps)[:-1]


def rounded(points, radius, steps=5, closed=True):
    """Rounds off the corners of a flat outline, or the bends of a path in space."""
    points = np.array(points, float)
    result = []
    for i, corner in enumerate(points):
        if not closed and i in (0, len(points) - 1):
            result.append(tuple(corner))
            continue
        ends = []
        for neighbour in points[i - 1], points[(i + 1) % len(points)]:
            share = min(0.49, radius / np.linalg.norm(neighbour - corner))
            ends.append(corner + (neighbour - corner) * share)
        for t in spread(steps + 1, 0, 1):
            result.append(
                tuple((1 - t) ** 2 * ends[0] + 2 * t * (1 - t) * corner + t * t * ends[1])
            )
    return result


def rectangle(width, height, centre=(0, 0), r=0):
    signs = (-1, -1), (1, -1), (1, 1), (-1, 1)
    corners = [(centre[0] + x * width / 2, centre[1] + y * height / 2) for x, y in signs]
    return rounded(corners, r) if r else corners


def mirrored(half):
    """A whole outline from its right half."""
    return list(half) + [(-x, z) for x, z in half[::-1] if x != 0]


def smooth(points, steps=6, closed=False):
    """A spline through points of any dimension."""
    points = np.array(points, float)
    if closed:
        padded = np.concatenate([points[-1:], points, points[:2]])
    else:
        padded = np.array([2 * points[0] - points[1], *points, 2 * points[-1] - points[-2]])
    result = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in np.arange(steps) / steps:
            curve = (c - a) + t * (2 * a - 5 * b + 4 * c - d) + t * t * (3 * (b - c) + d - a)
            result.append(tuple(b + 0.5 * t * curve))
    return result if closed else result + [tuple(points[-1])]


def upright(points, y=0):
    """Stands flat points up in space, facing the viewer."""
    return [(x, y, z) for x, z in points]


def level(points, z=0):
    """Lays flat points down in space."""
    return [(x, y, z) for x, y in points]


def helix(radius, height, turns, steps=14):
    return [
        polar(radius, 360 * turns * t, height * t) for t in spread(int(turns * steps) + 1, 0, 1)
    ]
