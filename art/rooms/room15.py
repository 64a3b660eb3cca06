"""Level 1: a walled garden at noon. Two halves make a shovel, which digs up the gate's key."""

import math

from kit import *
from props.keys import keyhole, old_key
from props.outdoors import brick_wall, countryside, flagstone, stone, watering_can
from props.plants import bark, bush, daisy, flowerpot, foliage, grass, lupin, soil, tree, tulip

WALL_Y, GATE_X, GATE_WIDTH = 3.0, 1.15, 1.4
IRONWORK = paint("#20332f", 0.4)
RED = gloss("#d93a2b")
dice = Random(15)


# The shovel

SHOULDER = 0.03  # the radius to which the blade's top corners are rounded


@prop
def handle():
    lathe([(0, 0), (0.012, 0), (0.021, 0.07), (0.021, 0.42), (0, 0.42)], wood("#e2b06a"))
    cyl(0.025, 0.06, RED, at=(0, 0, 0.39))
    fork = mirrored([(0, 0.44), (0.06, 0.5), (0.068, 0.59)])
    tube(upright(smooth(fork[2::-1] + fork[:2:-1])), 0.014, RED)
    cyl(0.018, 0.16, wood("#e2b06a"), at=(-0.08, 0, 0.585), rot=SIDEWAYS)


@prop
def blade():
    def section(z):
        half = 0.002 + 0.103 * (1 - (1 - z / 0.25) ** 2.6) ** 0.7
        # The shoulders round off into the top edge.
        below = z - (0.25 - SHOULDER)
        if below > 0:
            half -= SHOULDER - math.sqrt(max(SHOULDER**2 - below**2, 0))
        face = [(x, -2.2 * x * x, z) for x in spread(9, -half, half)]
        return face + [(x, y + 0.005, z) for x, y, _ in face[::-1]]

    # The steel narrows into a tongue that rises out of the top edge into a short red socket: a
    # rim or a spine across the socket would read as an X.
    steel = metal("#b9c3cc", 0.36)
    heights = sorted({z * z for z in spread(24, 0, 0.5)} | set(spread(7, 0.25 - SHOULDER, 0.25)))
    loft([section(z) for z in heights], steel)
    tongue = smooth([(0.003, 0.08), (0.014, 0.16), (0.03, 0.25), (0.024, 0.3), (0.022, 0.31)])
    lathe(tongue, steel, scale=(1, 0.35, 1))
    # The top edge is rolled over into a tread on each side of the tongue, so that it ends in a
    # finished lip and round shoulders rather than a straight cut.
    for side in -1, 1:
        ends = side * 0.028, side * (0.105 - SHOULDER)
        tread = [(x, 0.005 - 2.2 * x * x, 0.247) for x in spread(8, *ends)]
        tube(tread, 0.005, steel)
        ball(0.005, steel, at=tread[-1])
    lathe([(0.021, 0.29), (0.027, 0.3), (0.027, 0.35), (0.022, 0.35), (0.021, 0.32)], RED)
    cyl(0.022, 0.04, matte("#1a1210"), at=(0, 0, 0.31))


@prop
def shovel():
    blade()
    handle(at=(0, 0, 0.28))


# The set


@prop
def swing_tree():
    tree(5.2, 1.7, leaf=0.15, seed=3)
    bough = smooth([(0, 0, 1.8), (0.5, -0.15, 2.35), (1.2, -0.3, 2.5), (2.1, -0.3, 2.75)])
    tube(bough, [0.13, 0.085, 0.04], bark())
    foliage((0.6, 0.5, 0.36), "#79b544", 0.14, at=(2.2, -0.3, 3.0))
    with part("swing", at=(1.1, -0.3, 0.52)):
        with part("seat"):
            for y in -0.075, 0.075:
                box((0.8, 0.14, 0.045), wood("#f0c541", figure=0.12), r=0.012, at=(0, y, 0))
        for x in -0.32, 0.32:
            rope([(x, -0.11, -0.03), (x, 0, 0.4), (x, 0, 1.95 + x * 0.15)])
            rope([(x, 0.11, -0.03), (x, 0, 0.4)])
            ball(0.03, matte("#d9be8a"), at=(x, 0, 0.4))
            ring(0.09, 0.018, matte("#d9be8a"), at=(x, 0.01, 1.96 + x * 0.17), rot=SIDEWAYS)


def rope(path):
    """Two strands twisted about straight stretches."""
    for start, end in zip(path, path[1:]):
        length = math.dist(start, end)
        for phase in 0, 180:
            centres = enumerate(spread(int(length * 90), start, end))
            strand = [centre + polar(0.008, phase + i * 50, 0) for i, centre in centres]
            tube(strand, 0.009, matte("#d9be8a"), sides=6)


@prop
def fountain():
    carved, pool = stone("#e6dcc6"), water("#45bcd6", clarity=0.75)
    rim = [(0.9, 0), (0.9, 0.08), (0.84, 0.12), (0.84, 0.33), (0.92, 0.37), (0.92, 0.44)]
    lathe(rounded(rim + [(0.76, 0.44), (0.74, 0.26)], 0.025, closed=False), carved, sides=72)
    cyl(0.76, 0.27, mottle("#3aa5bd", "#2a7fa6", scale=9))
    lathe([(0.755, 0.33), (0, 0.33)], pool)
    stem = [(0.2, 0.26), (0.19, 0.38), (0.09, 0.46), (0.13, 0.62), (0.07, 0.8), (0.1, 0.88)]
    lathe(smooth(stem), carved, flutes=10, depth=0.15)
    bowl = [(0.08, 0.86), (0.3, 0.92), (0.43, 1.04), (0.44, 1.08), (0.39, 1.07), (0.3, 1.0)]
    lathe(smooth(bowl), carved, flutes=16)
    cyl(0.385, 0.01, gloss("#6fd0e4"), at=(0, 0, 1.045))
    lathe(smooth([(0.1, 1.04), (0.045, 1.14), (0.085, 1.26), (0.05, 1.36), (0, 1.43)]), carved)
    for angle in around(8, 22):
        with frame(rot=angle):
            jet([(0, 1.41), (0.09, 1.56), (0.22, 1.44), (0.3, 1.056)])
            jet([(0.42, 1.08), (0.49, 0.92), (0.53, 0.33)])
    for x, y, turn in (-0.52, -0.33, 20), (-0.62, -0.12, 200), (0.6, 0.2, 90):
        pad = [(0, 0), *arc(0.085, 15, 345, steps=20)]
        slab(pad, 0.006, paint("#4f9e45"), at=(x, y, 0.334), rot=(-90, 0, turn))
    for angle in around(9):
        petal = {"at": (-0.52, -0.33, 0.35), "rot": (0, -40, angle)}
        with frame(**petal):
            ball((0.035, 0.014, 0.006), matte("#f7a8c4"), at=(0.03, 0, 0))


def jet(path):
    """Water that breaks into drops on its way down, and splashes."""
    spray, path = glass("#f4fdff", 0.55), upright(smooth(path, 12))
    tube(path, [0.008, 0.005, 0.002], spray)
    for x, y, z in path[len(path) // 3 :]:
        drop = dice.uniform(0.003, 0.007)
        ball((drop, drop, drop * 2), spray, at=(x + dice.gauss(0, 0.008), dice.gauss(0, 0.008), z))
    with frame(path[-1]):
        for radius in 0.035, 0.07:
            ring(radius, 0.0025, spray)
        for angle in around(7):
            ball(0.006, spray, at=polar(dice.uniform(0.01, 0.04), angle, dice.uniform(0, 0.05)))


@prop
def flower_bed():
    cyl(1, 0.1, soil(), r=0.08, scale=(1.05, 0.72, 1))
    for i, angle in enumerate(around(26)):
        x, y = polar(1, angle)
        lump((0.13, 0.09, 0.1), stone(), seed=i, at=(x * 1.07, y * 0.74, 0.04), rot=angle + 90)
    for x in spread(9, -0.65, 0.65):
        lupin((x, 0.56 - x * x * 0.3, 0.1), dice.choice(["#7d5fd6", "#5f86e8", "#e873b0"]), dice)
    for x in spread(17, -0.88, 0.88):
        tulip(
            (x, dice.uniform(0.24, 0.38) - x * x * 0.25, 0.1),
            dice.choice(["#e8332a", "#ffc928"]),
            dice,
        )
    for side in [-1, 1] * 11:
        daisy(
            (side * dice.uniform(0.5, 0.82), dice.uniform(-0.22, 0.12), 0.1), "#ffffff", dice, 0.22
        )
    # Low in the middle of the front, so that the garden sees the loose earth and what is dug.
    for seed, angle in enumerate(spread(9, 205, 335)):
        x, y = polar(0.9, angle)
        low = abs(angle - 270) < 20
        radii, z = ((0.16, 0.11, 0.07), 0.13) if low else ((0.16, 0.11, 0.16), 0.2)
        foliage(radii, "#6aa846", 0.04, (x, y * 0.7, z), "#b58cf2", seed)
    with frame(at=(0, -0.12, 0.1)):
        loose_earth()
    with part("sign", at=(-0.33, 0.02, 0.1), rot=(-12, -8, 10)):
        box((0.022, 0.012, 0.2), wood("#e2b06a"))
        box((0.17, 0.014, 0.13), paint("#fbf3dc"), at=(0, -0.01, 0.15))
        decal(0.16, dig_here(), at=(0, -0.017, 0.215))


def loose_earth():
    fresh = soil("#a87a4c")
    with part("mound"):
        lump((0.27, 0.21, 0.085), fresh, rough=0.16, bumps=3)
        clods(fresh, 0.29)
    with part("hole", hidden=True):
        dip = smooth([(0.3, -0.01), (0.24, 0.05), (0.19, 0.04), (0.14, 0.008), (0, 0.004)])
        lathe(dip[:14], fresh, flutes=9, depth=0.07, scale=(1, 0.85, 1))
        lathe(dip[13:], soil("#3a2618"), flutes=9, depth=0.07, scale=(1, 0.85, 1))
        lump((0.13, 0.11, 0.1), fresh, rough=0.25, bumps=3, at=(0.28, 0.17, -0.01))
        clods(fresh, 0.27, z=0.025)


def clods(material, radius, z=0.005):
    for i, angle in enumerate(around(30)):
        x, y = polar(radius * dice.uniform(0.85, 1.15), angle)
        lump(dice.uniform(0.01, 0.026), material, rough=0.4, seed=i, at=(x, y * 0.8, z))


def dig_here():
    sign = Canvas(140, 105)
    with sign.at(70, 52, turn=35):
        sign.line([(0, -28), (0, 10)], "#8a5a2b", 7)
        sign.polygon([(0, -28), (11, -45), (-11, -45)], outline="#d93a2b", width=6)
        sign.path("M -17 8 L 17 8 C 19 30 10 42 0 49 C -10 42 -19 30 -17 8 Z", "#4c5a66")
    return sign


@prop
def gateway():
    half = GATE_WIDTH / 2
    for side in -1, 1:
        with frame(at=(side * (half + 0.22), 0.1, 0)):
            for row in range(7):
                box((0.44 + row % 2 * 0.02, 0.48, 0.325), stone(), r=0.02, at=(0, 0, row * 0.33))
            box((0.56, 0.6, 0.09), stone(), r=0.025, at=(0, 0, 2.31))
            lathe(smooth([(0.16, 2.4), (0.07, 2.45), (0.07, 2.5)]), stone())
            ball(0.16, stone(), at=(0, 0, 2.64))
    box((GATE_WIDTH, 0.6, 0.03), stone(), at=(0, 0.1, 0))
    with part("leaf", at=(-half + 0.03, 0, 0.08), opens=swing(z=82)):
        with frame(at=(half - 0.03, 0, 0)):
            ironwork(half - 0.05)
            with part("lock"):
                box((0.24, 0.06, 0.3), IRONWORK, r=0.015, at=(half - 0.16, 0, 0.85))
                keyhole(0.22, at=(half - 0.16, -0.03, 1.0))


def ironwork(half):
    def top(x):
        return 1.85 + 0.32 * math.cos(x / half * math.pi / 2)

    for x in spread(9, -half, half):
        rod((x, 0, 0), (x, 0, top(x) + 0.1), 0.024 if abs(x) > half * 0.9 else 0.012, IRONWORK)
    for x in spread(9, -half, half)[1:-1]:
        lathe([(0, 0), (0.03, 0.04), (0, 0.15)], brass(), at=(x, 0, top(x) + 0.08))
    tube([(x, 0, top(x)) for x in spread(21, -half, half)], 0.018, IRONWORK)
    for z in 0.06, 0.4, 0.91, 1.09:
        box((2 * half, 0.03, 0.035), IRONWORK, at=(0, 0, z - 0.017))
    for x in spread(8, -half * 7 / 8, half * 7 / 8):
        ring(0.066, 0.008, IRONWORK, at=(x, 0, 1), rot=FORWARD)
    curl = [polar(0.14 * (1 - t * 0.8), 180 + t * 620) for t in spread(50, 0, 1)]
    for x, z in (0, 1.68), (half / 2, 0.2), (-half / 2, 0.2):
        for side in -1, 1:
            tube([(x + side * (0.15 + u), -0.015, z - v + 0.03) for u, v in curl], 0.009, IRONWORK)


def walls():
    left_end, right_end = GATE_X - GATE_WIDTH / 2 - 0.4, GATE_X + GATE_WIDTH / 2 + 0.4
    brick_wall(left_end + 5, 2, at=(-5, WALL_Y, 0))
    brick_wall(4.8 - right_end, 2, at=(right_end, WALL_Y, 0))
    brick_wall(7, 2, at=(-4.8, WALL_Y - 7, 0), rot=90)
    brick_wall(7, 2, at=(4.6, WALL_Y, 0), rot=-90)
    roses = (
        (2.9, 0.5),
        (3.1, 1.15),
        (2.85, 1.75),
        (3.5, 1.9),
        (4.05, 1.75),
        (-0.55, 1.95),
        (-1.2, 2.0),
    )
    for seed, (x, z) in enumerate(roses):
        foliage((0.46, 0.16, 0.4), "#3f8a3a", 0.085, (x, WALL_Y - 0.04, z), "#f2668b", seed)
    shrubs = (
        (-4.1, 0.75, None),
        (-2.9, 0.55, "#9db7ff"),
        (-1.9, 0.65, "#ffffff"),
        (-0.8, 0.5, "#f7a8c4"),
        (4, 0.6, "#ffffff"),
    )
    for seed, (x, radius, blooms) in enumerate(shrubs):
        bush(radius, blooms=blooms, seed=seed * 5, at=(x, WALL_Y - 0.5, 0))


def lawn():
    path = smooth(
        [
            (0.2, -3.6),
            (0.75, -1.6),
            (1.0, 0.2),
            (1.2, 1.85),
            (GATE_X, 3.6),
            (1.25, 5.4),
            (1.7, 7.3),
            (2.6, 9.3),
        ],
        3,
    )
    for x, y in path:
        flagstone((x + dice.uniform(-0.08, 0.08), y, 0), 0.26, dice)
    spots = [(dice.uniform(-4.8, 4.6), dice.uniform(-3.5, 3)) for _ in range(13000)]
    spots += [(dice.gauss(GATE_X, 1.2), 3.5 + dice.expovariate(0.4)) for _ in range(3000)]
    kept_clear = [(spot, 0.33) for spot in path] + [(basin.point().xy, 0.9), (bed.point().xy, 0.8)]
    spots = [spot for spot in spots if all(math.dist(spot, at) > r for at, r in kept_clear)]
    grass(spots, 0.06, "#7cba45", blades=7)
    for spot in spots[:130]:
        daisy((*spot, 0), dice.choice(["#ffffff", "#ffffff", "#ffe066"]), dice, 0.09, 0.028)


sky("#dbe8ff", 0.72, top="#4a9be8", horizon="#cfeaf7", clouds="#ffffff")
sun("#fff0d2", 3.1, turn=34, tilt=42, softness=3)
countryside()
walls()
oak = swing_tree(at=(-3.35, 0.9, 0))
basin = fountain(at=(-0.55, 0.75, 0))
bed = flower_bed(at=(2.3, -0.45, 0), rot=-22)
gate = gateway(at=(GATE_X, WALL_Y, 0))
lawn()
with bed:
    watering_can(at=(-0.72, -0.85, 0), rot=50)
for x in 0.15, 2.2:
    with flowerpot(0.19, at=(x, 2.5, 0)):
        foliage((0.24, 0.24, 0.19), leaf=0.06, at=(0, 0, 0.45), blooms="#e8332a")

# Tall grass and the basin's rim half hide the two halves from the first screen, and the earth
# hides the key. The handle leans on the grass so that its red grip shows over the flowers.
with oak.swing:
    shovel1 = handle(at=(-0.22, -0.02, -0.44), rot=(-62, 0, -116), scale=1.15)
for x in spread(30, -0.6, 0.95):
    spot = oak.swing.point(x, dice.uniform(-0.55, -0.42)).xy
    grass([spot], 0.24, seed=dice.randrange(99))
    daisy((*spot, 0), dice.choice(["#ffffff", "#ffe066", "#f06a5a"]), dice, 0.25, 0.032)
with basin:
    # Dropped in the pool: its tip on the floor and its head across the waterline, the red
    # socket leant on the rim's inside, below the lip that hides it from the gate.
    shovel2 = blade(at=(0.229, 0.179, 0.275), rot=(-78, 0, -52), scale=1.3)
with bed.hole:
    key = old_key(at=(-0.1, -0.02, 0.03), rot=(-80, 0, -72), scale=1.8)
shovel3 = shovel(hidden=True)


# The views

room = Room(15, level=1, backdrop="#4f8a6b")
garden = viewpoint((0, -5.4, 1.75), (0, 3, 1.25), lens=28)
at_swing = camera(oak.swing.point(-0.05, 0, -0.08), 2.3, turn=18, tilt=36)
at_fountain = camera(basin.point(0, -0.1, 0.68), 2.7, turn=8, tilt=34)
at_bed = camera(bed.point(0, 0, 0.22), 1.75, turn=-22, tilt=46)
at_gate = camera(gate.point(z=1.3), 4.7, turn=3, tilt=3)
dug = bed.mound.gone, bed.hole.shown

# The guide points at the swing's seat, at the sign amid the plants, and at the gate's own leaf
# between its posts.
room.view(
    535,
    garden,
    swing=aimed(oak.swing, oak.swing.seat),
    fountain=basin,
    plants=aimed(bed, bed.sign),
    gate=aimed(gate, gate.leaf),
)
room.view(536, at_swing, getshovel1=shovel1)
room.view(537, at_swing, shovel1.gone)
room.view(538, at_fountain, getshovel2=shovel2)
room.view(539, at_fountain, shovel2.gone)
room.view(540, at_bed, useshovel3=bed.mound)
room.view(541, at_bed, dug, getkey=key)
room.view(542, at_bed, dug, key.gone)
room.view(543, at_gate, opengate=aimed(gate.leaf, gate.leaf.lock))
room.view(544, at_gate, gate.leaf.open, endlevel=zone((GATE_WIDTH, 0.1, 2.1), gate.point(z=0.2)))

room.closeup(74, studio(shovel2, turn=5, tilt=20, roll=50), useshovel1=shovel2)
room.closeup(75, studio(shovel3, roll=62))

room.item("shovel1", 1, studio(shovel1, roll=45))
room.item("shovel2", 2, studio(shovel2, roll=45))
room.item("shovel3", 2, studio(shovel3, roll=45))
room.item("key", 3, studio(key, roll=-45))

# The key lies in the earth until it is dug up, so the bed remembers it with the hole.
room.remember("bed", when("shovel3_test_", *dug), when("key_pos_", *dug, key.gone))
