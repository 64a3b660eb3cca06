"""Walls, ground and scenery for the rooms that lie in the open."""

from kit import *

from .plants import tree


def stone(colour="#d9cdb4"):
    return mottle(colour, darker(colour, 0.16), scale=7, vary=0.1)


@prop
def brick_wall(length, height, colour="#c4714f", mortar="#d8c9ae", thickness=0.3, course=0.125):
    """Runs along x from its origin, with its face at y = 0, under a stone coping."""
    clay, brick = mottle(colour, scale=14, vary=0.3, detail=2), course * 2.6
    box(
        (length - 0.01, thickness, height), matte(mortar), at=(length / 2, thickness / 2 + 0.008, 0)
    )
    for row in range(round(height / course)):
        joints = [(i - row % 2 / 2) * brick for i in range(int(length / brick) + 3)]
        joints = sorted({min(max(x, 0), length) for x in joints})
        for left, right in zip(joints, joints[1:]):
            size = max(right - left - 0.014, 0.01), thickness + 0.016, course - 0.014
            box(size, clay, r=0.0068, at=((left + right) / 2, thickness / 2 + 0.008, row * course))
    stones = round(length / 0.6)
    for i in range(stones):
        middle = (i + 0.5) * length / stones, thickness / 2, height
        box((length / stones - 0.01, thickness + 0.12, 0.08), stone(), r=0.015, at=middle)


def flagstone(at, radius, dice, colour="#d9cdb4"):
    corners = [polar(radius * dice.uniform(0.85, 1.12), a) for a in around(7, dice.uniform(0, 50))]
    slab(rounded(corners, radius * 0.25), 0.06, stone(colour), r=0.012, at=at, rot=FLAT)


@prop
def countryside(ground="#74b043", hills=("#86bd5c", "#8dbf9c"), leaves=("#4f9638", "#79b544")):
    """Level ground out to the horizon, with trees and hills from 12 metres behind its origin."""
    dice = Random(4)
    box((400, 400, 0.2), mottle(ground, darker(ground, 0.17), scale=1.3), at=(0, 0, -0.2))
    for distance, colour, height in (60, hills[0], 5), (130, hills[1], 17):
        for angle in spread(9, -10, 190):
            size = distance * 0.42, distance * 0.3, height * dice.uniform(0.7, 1.3)
            ball(size, matte(colour, 0.08), at=polar(distance, angle, 0), rot=angle + 90)
    for seed, angle in enumerate(spread(9, 10, 160)):
        at = polar(dice.uniform(13, 24), angle + dice.uniform(-4, 4), 0)
        tree(dice.uniform(4, 6), dice.uniform(1.9, 2.6), leaves, leaf=0.42, seed=seed * 9, at=at)


@prop
def watering_can(colour="#3f8fa8"):
    tin = paint(colour, 0.35)
    lathe(
        [(0, 0), (0.11, 0), (0.1, 0.24), (0.06, 0.26), (0.055, 0.26), (0.055, 0.2), (0, 0.2)], tin
    )
    for z in 0.01, 0.235:
        ring(0.11 - z / 24, 0.006, tin, at=(0, 0, z))
    tube([(0.09, 0, 0.05), (0.3, 0, 0.27)], [0.022, 0.012], tin)
    cyl(0.012, 0.05, brass(), top=0.04, at=(0.29, 0, 0.26), rot=(0, 44, 0))
    tube(
        upright(smooth([(-0.1, 0.05), (-0.19, 0.16), (-0.13, 0.33), (0, 0.35), (0.07, 0.25)])),
        0.009,
        tin,
    )
