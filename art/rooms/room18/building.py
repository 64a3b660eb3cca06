"""The building: brick walls, arched steel windows, the floor and the crane."""

import math
from random import Random

import numpy as np

from kit import *
from props.interior import WALL, plain_floor

from .palette import *

WIDTH, DEPTH, HEIGHT = SIZE = 8.6, 7, 4.5
COURSE, BRICK, DADO = 0.1, 0.28, 11
SPRING, HALF = 3.4, 0.52
CLAY = mottle("#d9b478", "#bd9358", 9, vary=0.24, detail=3)
RUBBED = mottle("#b86f44", scale=12, vary=0.25)
GLAZED, BAND = paint("#e4dcc2", 0.3, 0.1), paint("#2f6350", 0.3, 0.22)
MORTAR = matte("#a2947a")
STONE = mottle("#cfc6b0", scale=9)
SUN_TURN, SUN_TILT = -143, 46


def arch(half, sill):
    return [(-half, sill), (half, sill), *arc(half, 0, 180, (0, SPRING), 20)]


def brickwork(length, gaps_at=lambda z: []):
    """About x = 0, glazed up to the course `DADO`. `gaps_at` lists the openings' spans at a height."""
    for row, z in enumerate(np.arange(0, HEIGHT, COURSE)):
        material = CLAY if row > DADO else BAND if row in (0, 1, DADO) else GLAZED
        ends = [-length / 2, *np.ravel(sorted(gaps_at(z + COURSE / 2))), length / 2]
        joints = np.arange(-length / 2 - row % 2 * BRICK / 2, length / 2, BRICK)
        for start, end in zip(ends[::2], ends[1::2]):
            cuts = [start, *(x for x in joints if start + 0.04 < x < end - 0.04), end]
            for left, right in zip(cuts, cuts[1:]):
                size = right - left - 0.011, 0.018, COURSE - 0.011
                box(size, material, at=((left + right) / 2, 0, z))


def walls(windows, door_x, door_size):
    """`windows` are (x, height of the sill)."""
    door_half, door_top = door_size[0] / 2 + 0.01, door_size[1] + 0.01

    def gaps_at(z):
        spans = [(door_x - door_half, door_x + door_half)] if z < door_top else []
        for x, sill in windows:
            if sill < z < SPRING + HALF:
                half = math.sqrt(HALF**2 - max(z - SPRING, 0) ** 2)
                spans.append((x - half, x + half))
        return spans

    holes = [[(x + u, z) for u, z in arch(HALF, sill)] for x, sill in windows]
    holes.append(rectangle(2 * door_half, door_top, (door_x, door_top / 2)))
    # Far larger than the room, so that the sun comes in by the windows alone.
    slab(rectangle(20, 9, (-2, 4)), WALL, MORTAR, holes, r=0, at=(0, WALL / 2, 0))
    brickwork(WIDTH, gaps_at)
    for x, sill in windows:
        steel_window(sill, at=(x, 0, 0))
    for side in -1, 1:
        with part("side", (side * WIDTH / 2, -DEPTH / 2, 0), -side * 90, blocks="sky"):
            box((DEPTH, WALL, HEIGHT), MORTAR, at=(0, WALL / 2, 0))
            brickwork(DEPTH)
    with part("outside", blocks="none"):
        box((WIDTH, DEPTH, 0.05), matte("#8c8672"), at=(0, -DEPTH / 2, HEIGHT))
        decal(14, works_skyline(), glow=1.15, at=(0, 1.2, 3.6))


@prop
def steel_window(sill):
    bars = paint("#22332e", 0.45)
    slab(arch(HALF + 0.01, sill), 0.04, bars, [arch(HALF - 0.04, sill + 0.05)], at=(0, 0.1, 0))
    for x in -HALF / 2, 0, HALF / 2:
        box((0.022, 0.03, SPRING - sill), bars, at=(x, 0.1, sill))
    for z in np.arange(SPRING, sill + 0.1, -0.34):
        box((2 * HALF, 0.026, 0.022), bars, at=(0, 0.1, z - 0.011))
    with frame(at=(0, 0.1, SPRING)):
        tube(upright(arc(HALF / 2)), 0.012, bars)
        for angle in 45, 90, 135:
            tube(upright([polar(HALF / 2, angle), polar(HALF, angle)]), 0.012, bars)
    for angle in spread(19, -86, 86):
        with frame(at=(0, 0, SPRING), rot=(0, angle, 0)):
            box((0.078, 0.07, 0.17), RUBBED, taper=(1.3, 1), at=(0, 0.005, HALF - 0.02))
    box((2 * HALF + 0.16, 0.26, 0.09), STONE, r=0.012, at=(0, 0.02, sill - 0.085))


def works_skyline():
    """Saw-toothed roofs and chimneys under a hazy sky."""
    view = Canvas(280, 110, gradient((0, 0), (0, 85), "#79b8ee", "#bfe2f7", "#fff4d6"), scale=6)
    dice = Random(5)
    for x in range(0, 280, 23):
        y = dice.uniform(22, 50)
        for dx, dy, r in (-6, 1, 3), (-2, -1, 4.5), (4, 0.5, 3.4):
            view.ellipse(x + dx, y + dy, r * 1.5, r * 0.7, "#ffffffc0")
    for x, top in (52, 52), (91, 60), (158, 44), (226, 50):
        view.polygon([(x - 1.4, top), (x + 1.4, top), (x + 2.4, 110), (x - 2.4, 110)], "#c9a08c")
        view.rect(x - 2, top, 4, 1.6, "#b08a7a")
    for eaves, pitch, colour in (78, 11, "#b5c3cc"), (87, 16, "#c79c84"):
        for x in range(0, 280, pitch):
            roof = [(x, eaves - pitch * 0.4), (x + pitch + 0.2, eaves)]
            view.polygon(roof + [(x + pitch + 0.2, 110), (x, 110)], colour)
            view.rect(x + pitch * 0.25, eaves + 2, pitch * 0.5, 3, lighter(colour, 0.5))
    return view


def yard():
    """What lies beyond the door: a paved lane between the sheds that the windows show."""
    view = Canvas(100, 200)
    view.picture(works_skyline(), -125, 0, 318, 125)
    view.rect(0, 124, 100, 76, gradient((0, 124), (0, 200), "#c2bba6", "#a39d8a"))
    lane = gradient((0, 124), (0, 200), "#fff3d2", "#ecd3a2")
    view.polygon([(43, 124), (57, 124), (108, 200), (-8, 200)], lane)
    for share in spread(9, 0.25, 1):
        y, half = 124 + 76 * share**2, 7 + 51 * share**2
        view.line([(50 - half, y), (50 + half, y)], "#c9ad7c", share * 0.7)
    view.rect(41, 109, 18, 15, "#2f6350")
    view.line([(50, 109), (50, 124)], INK, 0.5)
    view.rect(0, 0, 100, 200, radial((50, 90), 120, "#fff8dc50", "#fff8dc00"))
    return view


def floor(door_x):
    """Worn concrete, with a gangway painted up to the door."""
    plain_floor(SIZE)
    marks, dice = Canvas(WIDTH, DEPTH, "#8f8c80", scale=220), Random(2)
    for _ in range(9000):
        x, y, r = dice.uniform(0, WIDTH), dice.uniform(0, 5), 0.01 + dice.random() ** 5 * 0.25
        marks.circle(x, y, r, dice.choice(["#ffffff08", "#00000008"]))
    for x in np.arange(0.55, WIDTH, 1.5):
        marks.line([(x, 0), (x, DEPTH)], "#3a382fa0", 0.012)
        marks.line([(0, x + 0.7), (WIDTH, x + 0.7)], "#3a382fa0", 0.012)
    for _ in range(46):
        x, y, r = dice.uniform(0, WIDTH), dice.uniform(0, 4), dice.uniform(0.05, 0.3)
        marks.circle(x, y, r, radial((x, y), r, "#2a241a50", "#2a241a30", "#2a241a00"))
    with marks.at(WIDTH / 2 + door_x, 0):
        for x in -0.62, 0.54:
            marks.rect(x, 0, 0.08, DEPTH, YELLOW)
        marks.picture(hazard_stripes(1.08, 0.18), -0.54, 0.1, 1.08, 0.18)
    decal(WIDTH, marks, rough=0.5, at=(0, -DEPTH / 2, 0.001), rot=FLAT)


def shafts_of_light(windows):
    ray = np.array(polar(1, SUN_TURN + 90, -math.tan(math.radians(SUN_TILT))))
    with part("shafts", hidden=True, blocks="none") as shafts:
        for x, sill in windows:
            for z in np.arange(SPRING, sill + 0.2, -0.75):
                start = np.array((x, 0.1, z))
                path = [start, start - ray * z / ray[2]]
                tube(path, 0.3, haze("#ffdf9e", 0.095), sides=20)
    return shafts


@prop
def crane(hoist_x):
    """A girder across the shop, whose underside is at the origin."""
    with part("girder", blocks="none"):
        section = mirrored([(0.1, 0), (0.1, 0.025), (0.015, 0.04), (0.015, 0.24), (0.1, 0.26)])
        slab(section, WIDTH, SAFETY, rot=90)
        for x in np.arange(-4, 4.1, 0.8):
            box((0.02, 0.17, 0.23), SAFETY, at=(x, 0, 0.02))
            for dx, z in rectangle(0.12, 0.1, (0, 0.14)):
                ball(0.013, SAFETY, at=(x + dx, -0.015, z))
    with frame(at=(hoist_x, 0, 0)):
        slab(mirrored([(0.06, -0.14), (0.19, 0.02), (0.19, 0.12)]), 0.24, DARK_CAST, r=0.015)
        for x in -0.11, 0.11:
            cyl(0.045, 0.13, BRIGHT, at=(x, 0, 0.06), rot=FORWARD)
        cyl(0.14, 0.18, RED, r=0.04, at=(0, 0.09, -0.24), rot=FORWARD)
        cyl(0.05, 0.2, BRIGHT, at=(0, 0.09, -0.24), rot=FORWARD)
        for i, z in enumerate(np.arange(-0.39, -0.62, -0.045)):
            link = upright(rectangle(0.032, 0.06, r=0.016))
            tube(link, 0.007, iron(), closed=True, sides=6, at=(0, 0, z), rot=i * 90)
        ball((0.05, 0.04, 0.06), SAFETY, at=(0, 0, -0.67))
        hook = [(0, -0.7), (0, -0.75), *arc(0.065, 130, 380, (0, -0.84))]
        tube(upright(smooth(hook, 2)), [0.015, 0.024, 0.022, 0.006], iron())
