"""Level 2: a poolside in the late sun. Sunglasses show how to open the box on the mower, whose
bottle opener frees the key."""

from kit import *
from props.decor import towels
from props.keys import old_key
from props.locks import ENAMEL, facing, knobs
from props.plants import bush

from .things import SODA, bottle_opener, crown_cap, drinks_table, flamingo, flip_flops
from .things import hooked_stick, lawn_mower, lounger, parasol, puddle, stone_bottle, sun_hat
from .things import sunglasses, tumbler
from .villa import DOOR_WIDTH, SEA_LEVEL, WATER_LEVEL, balustrade, bougainvillea, house, jetty
from .villa import ladder, lawn, lemon_tree, palm, planter, sailing_boat, sea, sea_door
from .villa import swimming_pool, terrace

KNOBS, KNOBS_AT_FIRST = (90, 180, -90, 90), (0, 0, 0, 0)
KNOB_COLOURS = "#d92b1f", "#1558c0", "#1c8a3a", "#8a2bb5"
WALL_Y, DOOR_X = 4, -0.75
# The table stands between the loungers' feet, where the first screen sees it.
TABLE_Y = -0.45
POOL_AT, POOL_SIZE = (2, -1, 0), (5, 3)
# The float lies out of reach until the cane pulls it to the near edge. Once the glasses are taken
# from it, float and cane stay there.
NEAR_EDGE = (1.9, -1.85, WATER_LEVEL)


# The set

sky("#cfd8ff", 0.72, top="#0f8cf0", horizon="#ffdfa6", clouds="#ffeedd")
sun("#ffd9a0", 3.7, turn=-42, tilt=25, softness=2)
sea(WALL_Y)
sailing_boat(at=(13, 62, SEA_LEVEL), rot=15)
terrace(-8, 9, -7, WALL_Y + 0.5, POOL_AT, POOL_SIZE)
house(at=(DOOR_X - 1.55, WALL_Y - 0.35, 0))
door = sea_door(at=(DOOR_X, WALL_Y, 0))
jetty(at=(DOOR_X, WALL_Y + 0.6, 0))
balustrade(7.2, at=(DOOR_X + 1.7, WALL_Y + 0.35, 0))
bougainvillea(
    (-2.15, 3.85, 0),
    (-2.1, 3.8, 1.1),
    (-2.15, 3.7, 1.9),
    (-2.3, 3.5, 2.45),
    (-1.85, 3.75, 2.6),
    (-2.55, 3.45, 2.95),
    (-3.05, 3.45, 3.1),
)
lemon_tree(at=(0.62, 3.55, 0))
palm(4.0, -0.7, 1.7, seed=1, at=(5.9, 3.8, 0))
palm(5.8, 0.9, 1.6, seed=40, at=(0.5, 6.2, SEA_LEVEL))
# Out of the picture, this one throws its shadow on the house.
palm(4.4, 0.3, 1.5, seed=80, at=(-7.9, -0.4, 0))
for seed, y in enumerate(spread(10, -5.6, 3.4)):
    bush(0.8, "#4c8f4c", 0.11, "#c9d6ff", seed * 5, at=(7, y, 0))
bush(1.1, "#4c8f4c", 0.11, "#c9d6ff", at=(-7.4, 3.2, 0))
flowers = planter(at=(-3.75, 2.85, 0))

pool = swimming_pool(*POOL_SIZE, at=POOL_AT)
with pool:
    ladder(at=(-1.7, 1.5, 0))
# Head towards the viewer, so that the glasses on its seat show between the wings.
BIRD_TURN = 110
bird = flamingo(at=(2.25, -0.5, WATER_LEVEL), rot=BIRD_TURN)
flip_flops(at=(-0.45, 1.2, 0), rot=-30)

lawn(3.6, 3.6, at=(-2.85, -1.0, 0))
mower = lawn_mower(at=(-2.1, -0.35, 0.02), rot=8, scale=1.1)
with mower.chest.face:
    lock = knobs(KNOBS_AT_FIRST, style=ENAMEL, colours=KNOB_COLOURS, scale=1.36)

with part("chairs", at=(3.1, 2.25, 0), rot=-68) as chairs:
    lounger("#1f6fc4", at=(0.76, -0.2, 0))
    lounger("#1f6fc4", at=(-0.8, 0, 0))
    table = drinks_table(at=(0, TABLE_Y, 0))
    sun_hat(at=(0.76, -0.65, 0.39))
    towels(("#ffc928", "#ff8f78"), at=(-0.8, -0.6, 0.385), rot=10)
parasol(at=chairs.point(-0.62, 1.4))

# The cane leans from the soil against the hibiscus, so that the first screen sees its crook and the
# top of its shaft above the marigolds.
with flowers:
    stick = hooked_stick(at=(0.72, -0.02, 0.52), rot=(0, -70, 0))
# The flamingo wears the glasses, their lenses over its eyes: its neck leans 48 degrees off the
# float's axis and its head looks along the beak. They are shown view by view, as the float's
# memory below takes them along.
with bird:
    glasses = sunglasses(
        KNOBS, KNOB_COLOURS, at=(-0.645, 0.24, 0.83), rot=(0, 0, -138), scale=0.9, hidden=True
    )
with mower.chest.inside:
    opener = bottle_opener(at=(-0.19, -0.03, 0.128), rot=(-90, 0, -76), scale=1.9, hidden=True)
with table.top:
    tumbler(at=(-0.22, 0.06, 0))
    bottle = stone_bottle(at=(0, -0.05, 0))
    cap = crown_cap(at=(0, -0.05, 0.358))
with chairs, part("spill", at=(0, TABLE_Y - 0.7, 0), hidden=True) as spill:
    puddle(at=(0, 0.17, 0))
    with part("trickle") as trickle:
        tube(
            smooth([(0.02, 0.28, 0.345), (0.02, 0.235, 0.28), (0.02, 0.22, 0)]),
            [0.014, 0.006],
            SODA,
        )
    key = old_key(
        paint("#1c6fd6", 0.3), "ring", at=(-0.11, 0.1, 0.018), rot=(-88, 0, -80), scale=1.7
    )


# The views

room = Room(16, level=2, backdrop="#2a9db0")
room.answer("knobs", KNOBS)

# Far enough back to see the float whole where the cane pulls it to.
poolside = viewpoint((0, -7, 3), (0, 3, 0), lens=27)
at_flowers = camera(flowers.point(0, -0.1, 0.66), 2.55, turn=4, tilt=44)
# The pool is seen from the side that the first screen sees it from.
at_pool = camera((1.9, -1.3, 0.16), 3.9, turn=0, tilt=34, lens=36)
at_mower = camera(mower.point(-0.15, 0, 0.44), 2.5, turn=20, tilt=20)
in_box = camera(mower.chest.point(0, 0, 0.25), 1.2, turn=10, tilt=46)
at_table = camera(chairs.point(0, TABLE_Y - 0.45, 0.33), 2.05, turn=-72, tilt=26)
# Taking the key leads back to the opened bottle's view, which must then show the spill for itself.
at_table_again = camera(chairs.point(0, TABLE_Y - 0.45, 0.33), 2.05, turn=-72, tilt=26)
at_door = camera(door.point(z=1.3), 5.7, turn=4, tilt=2)

pulled = (bird.put(NEAR_EDGE, BIRD_TURN),)
# The cane is taken from the flowers before it can reach the float.
hooked = pulled, glasses.shown, stick.gone, stick.shown, stick.put((3.3, -2.73, 0.1), (0, 87, 152))
fished = hooked, glasses.gone
solved = [
    knob.stand_in.turned(y=angle - knob.angle) for knob, angle in zip(lock.objects.values(), KNOBS)
]
unlocked = [mower.chest.lid.open, *solved]
uncapped = (cap.put(table.top.point(0.17, -0.14, 0)),)
tipped = uncapped, spill.shown, bottle.put(table.top.point(-0.06, -0.07, 0.064), (90, 0, -56))
# Once spilled, the bottle lies as it fell, the soda runs no more and its neck shows it empty, and
# the key goes when taken.
spilled = tipped, trickle.gone, bottle.soda.gone
emptied = spilled, key.gone

room.view(
    545,
    poolside,
    glasses.shown,
    # The pool's far water, clear of the banner, and the float.
    pool=aimed(
        (zone((POOL_SIZE[0], 1, 0.02), at=(POOL_AT[0], 0, WATER_LEVEL)), bird),
        zone((0.3, 0.3, 0.02), at=(1.1, -0.3, WATER_LEVEL)),
    ),
    flowers=flowers,
    chairs=chairs,
    door=door.leaf,
    mower=aimed(mower, mower.chest),
)
room.view(546, at_flowers, getstick=stick)
room.view(547, at_flowers, stick.gone)
# Aimed at the float's ring, left of the neck, rather than at the glasses on its seat.
float_ring = zone((0.08, 0.08, 0.08), at=(2.08, -0.92, WATER_LEVEL + 0.1))
room.view(548, at_pool, glasses.shown, usestick=aimed(bird, float_ring))
room.view(549, at_pool, hooked, back="back3", getglasses=glasses)
room.view(550, at_pool, fished)
room.view(551, at_mower, openbox=mower.chest)
room.view(552, in_box, unlocked, opener.shown, closebox=mower.chest.lid, getopener=opener)
room.view(553, in_box, unlocked, closebox=mower.chest.lid)
room.view(554, facing(lock, 0.92), back="back2", **lock.objects)
# The table's top is part of these two, so that they stay on something when the bottle falls.
room.view(555, at_table, useopener=aimed((bottle, cap, table.top), bottle))
room.view(556, at_table_again, uncapped, bottle1=aimed((bottle, table.top), bottle))
room.view(557, at_table, tipped, bottle2=aimed((bottle, key), key))
room.view(558, at_table, spilled, getkey=key)
room.view(559, at_door, opendoor=aimed(door.leaf, door.leaf.lock))
room.view(560, at_door, door.leaf.open, endlevel=zone((DOOR_WIDTH, 0.1, 2), door.point(z=0.2)))
room.view(561, at_table, emptied)

room.closeup(76, studio(glasses, turn=0, tilt=10, zoom=1.12))

room.item("stick", 1, studio(stick, roll=40))
room.item("glasses", 2, studio(glasses, turn=18, tilt=18, roll=-18))
room.item("opener", 3, studio(opener, roll=40))
room.item("key", 4, studio(key, roll=-45))

# What the game remembers besides the items taken from where they lie. The box on the mower is not
# among them: it shuts again whenever the player leaves it.
room.remember("float", when("glasses_pos_", fished))
room.remember("knobs", when("ibox_", solved))
room.remember(
    "bottle",
    when("opener_test_", uncapped),
    when("ibottle_", spilled),
    when("key_pos_", emptied),
)
