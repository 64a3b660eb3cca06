"""Level 11: a playroom. A toy car with a magnet taped on fetches the key from the ball pit."""

from kit import *
from props.decor import book_stack, bunting
from props.devices import table_lamp
from props.furniture import chest_of_drawers, lidded_box
from props.interior import curtains, door, floorboards, hills, shell, window
from props.locks import facing
from props.tools import BRIGHT, battery, magnet, note, scissors, tape_roll

from . import drawings, items, toys
from .palette import *
from .shelf import BOX_FEET, elephant, gift, puzzle_box, toy_house, toy_shelf
from .toys import beech, lacquer

SQUARES = 180, 0, 180, 180, 0
TILES_AT_FIRST = 0, 90, 180, -90, 180, -90, 0, 90, 90, 180, -90, 0, -90, 0, 90, 180
SIZE = 5.6, 6, 2.8
LEFT = -SIZE[0] / 2


# The set

white = paint(CREAM)
way_out = door("panelled", lacquer(RED), white, BRIGHT, (0.88, 2), hinged="right", at=(0.98, 0, 0))
outlook = window(hills("day"), (1.0, 1.05), trim=white, sunbeam=0.9, at=(-0.62, 0, 1.12))
shell(
    SIZE,
    matte(SKY),
    [way_out, outlook],
    white,
    dado="boards",
    dado_height=0.72,
    dado_material=paint("#ffd447"),
    paper=drawings.sunny_wall(),
    repeat=SIZE[0],
    ceiling="#d8efff",
)
with part("mural", blocks="sky"):
    for side, mural in (1, drawings.rainbow_wall()), (-1, drawings.cloudy_wall()):
        decal(SIZE[1], mural, at=(side * (LEFT + 0.002), -SIZE[1] / 2, SIZE[2] / 2), rot=side * 90)
floorboards(SIZE, "#d9a562")
sky("#dbe8ff", 0.55)
sun("#ffe6bf", 2.3, turn=62, tilt=33, softness=7)
sun("#fff3e4", 0.85, turn=-12, tilt=28, softness=30)

for side in way_out.face, way_out.outer_face:
    with side:
        slab(toys.star(0.17), 0.016, lacquer(YELLOW), at=(0, -0.01, 0.58))
curtains((1.45, 1.3), fabric(YELLOW), beech(), 0.18, at=(-0.62, 0, 2.33))
with part("bunting", blocks="none"):
    bunting((LEFT, -3.7, 2.6), (LEFT + 0.3, -0.05, 2.66), (RED, CREAM, YELLOW, GREEN), 0.12)
    bunting((LEFT + 0.3, -0.05, 2.66), (1.6, -0.3, 2.68), (YELLOW, CREAM, RED, GREEN), 0.14)
    toys.mobile(0.52, at=(-1.08, -1.72, SIZE[2]), rot=35)
with part("mat", at=(-0.45, -2.3, 0), rot=8):
    box((3.06, 2.16, 0.008), fabric(RED))
    decal(3, drawings.road_map(), at=(0, 0, 0.008), rot=FLAT)
toys.train(at=(-1.0, -2.0, 0.008), rot=30, scale=1.15)
toys.beach_ball(at=(1.85, -0.3, 0))
for x, y, colour in (-1.45, -1.42, RED), (-1.1, -1.55, YELLOW), (-1.85, -1.5, BLUE):
    ball(0.048, gloss(colour), at=(x, y, 0.056))

pit = toys.ball_pit(at=(-2.0, -0.64, 0))
football = toys.table_football(at=(-0.92, -3.12, 0.008), rot=52)
horse = toys.rocking_horse(at=(0.5, -2.16, 0.008), rot=24)
with pit:
    spotlight((0.1, -0.4, 1.9), (0, -0.15, 0.25), "#fff2dc", 55, 50, 0.8, 0.15)
cubes = toys.cubes(at=(0.17, -0.4, 0))
chest = chest_of_drawers(
    (0.78, 0.33, 0.5),
    rows=1,
    columns=2,
    material=white,
    front=lacquer(GREEN),
    fittings=lacquer(YELLOW),
    locked=(2,),
    at=(-0.65, -0.28, 0),
    scale=1.36,
)
with chest.top:
    toys.teddy(at=(0.22, 0.02, 0), rot=-10, scale=0.85)
    table_lamp(RED, at=(-0.26, 0.03, 0), scale=0.58)
    book_stack(2, (BLUE, ORANGE), at=(-0.04, 0.02, 0), rot=8, scale=0.7)
# The drawer with no lock stands ajar, so that it shows it opens.
ajar = chest.drawer1.moved(y=-0.05)
for drawer, blanket in (chest.drawer1, "#27508f"), (chest.drawer2, "#ffd0dc"):
    with drawer:
        for z, colour in (0, CREAM), (0.124, blanket):
            box((0.31, 0.26, 0.124), fabric(colour), r=0.03, at=(0, 0, z))

rack = toy_shelf(at=(LEFT + 0.03, -2.2, 0), rot=90)
with rack.top:
    lion_box = puzzle_box(TILES_AT_FIRST, at=(-0.55, 0, BOX_FEET))
    # Clear of the box's tiles when they fold open.
    house = toy_house(at=(0.15, -0.01, 0))
    present = gift(at=(0.6, -0.01, 0))
with rack.bench:
    trunk = lidded_box(
        (0.48, 0.27, 0.28), lacquer(GREEN), lining=CREAM, straps=True, at=(-0.56, -0.07, 0)
    )
    decal(0.9, drawings.runway(90, 31), at=(0.22, -0.08, 0), rot=FLAT)
    jumbo = elephant(at=(0, -0.08, 0))
    toys.stacking_rings(at=(0.77, 0.03, 0))


# What is hidden in it

chart = drawings.treasure_map(SQUARES)
with rack.bench:
    lying_map = items.unfolding(chart, 0.34, at=(0, -0.1, 0), hidden=True)
with trunk.inside:
    box((0.43, 0.22, 0.15), fabric(CREAM), r=0.03)
    bat1 = battery(ORANGE, at=(-0.1, -0.01, 0.198), rot=SIDEWAYS, scale=3.2)
with cubes:
    # It stands in the gap under the stack, half out in front, as tall as the gap.
    bat2 = battery(ORANGE, at=(0.138, -0.085, 0), scale=2.6)
with present.inside:
    # It stands taller than the gift, so it is only there once the lid is open.
    remote = items.remote_control(at=(0.075, 0, 0.026), rot=(-72, 0, 90), hidden=True)
with lion_box.inside:
    horseshoe = magnet(at=(0, -0.02, 0), scale=1.75)
with house.garage:
    car = items.toy_car(at=(0, 0.03, 0), scale=1.1)
with horse.pocket:
    key1 = items.toy_key(
        items.flower(),
        GREEN,
        lacquer(ORANGE),
        at=(-0.07, 0, 0.045),
        rot=(0, 42, 0),
        scale=1.55,
    )
with chest.drawer1:
    snips = scissors(RED, at=(-0.125, -0.06, 0.256), rot=(-90, 0, -72), scale=1.4)
with chest.drawer2:
    tape = tape_roll(GREEN, at=(-0.02, -0.09, 0.273), rot=FLAT, scale=1.4)
with pit.road:
    # In the middle of its bay.
    driven = items.toy_car(at=(-0.4, 0, 0), scale=1.15, hidden=True)
    key2 = items.toy_key(
        toys.star(0.036),
        YELLOW,
        paint("#e4e8ec", 0.3),
        at=(0.31, -0.04, 0.014),
        rot=(-90, 0, -78),
        scale=2.1,
        hidden=True,
    )
held_map = note(chart, 0.3, curl=0.5, hidden=True)
# Either battery may be found first, so the icon of one is neither of them.
cell = battery(ORANGE, hidden=True)
pair = items.batteries(hidden=True)


# The views

room = Room(12, level=11, backdrop="#9ad4f2")
playroom = viewpoint((1.7, -4.85, 1.35), (-1.15, -0.85, 0.85), lens=26)
at_rack = camera(rack.point(-0.1, -0.3, 0.9), 2.46, turn=94, tilt=19, lens=36)
at_gift = camera(present.point(z=0.16), 0.9, turn=140, tilt=20)
at_box = camera(lion_box.point(0, -0.1, 0.15), 0.72, turn=76, tilt=12)
at_tiles = head_on(lion_box.tiles, 0.53, offset=(0, -0.095, -0.012))
in_box = camera(lion_box.point(-0.1, -0.1, 0.25), 1.05, turn=90, tilt=8)
at_house = camera(house.point(0, -0.1, 0.27), 1.2, turn=98, tilt=9)
at_football = camera(football.point(z=0.5), 1.5, turn=62, tilt=33)
at_horse = camera(horse.point(z=0.5), 2.05, turn=30, tilt=9)
at_bag = camera(horse.bag.point(0.04, 0, 0.2), 0.9, turn=28, tilt=12)
at_chest = camera(chest.point(0.07, -0.2, 0.4), 1.8, turn=-7, tilt=42, lens=36)
at_pit = camera(pit.point(0, 0.0, 0.43), 1.5, turn=0, tilt=52, lens=46)
at_door = camera(way_out.point(0.27, 0, 0.93), 4.0, turn=-4, tilt=3, lens=44, clear=1.2)
at_cubes = camera(cubes.point(0.05, 0, 0.24), 1.25, turn=10, tilt=18)

room.view(
    420,
    playroom,
    ajar,
    rack=rack,
    pebolim=football,
    horse=horse,
    drwrs=chest,
    balls=pit,
    # The cubes and their battery stand by the door, and its view shows them nearer.
    door=(way_out.leaf, cubes, bat2),
)

# The table football stands where the shelf's camera does.
shelf = football.gone
toys_above = {"gift": present, "house": house, "box": lion_box}
trunk_open, rolled = (shelf, trunk.lid.open), (shelf, jumbo.moved(x=0.38))
room.view(421, at_rack, shelf, **toys_above, trunk=trunk, elephant=jumbo)
room.view(422, at_rack, trunk_open, **toys_above, elephant=jumbo, getbat1=bat1)
room.view(423, at_rack, trunk_open, bat1.gone, **toys_above, elephant=jumbo, rack2=trunk)
room.view(424, at_rack, rolled, lying_map.shown, **toys_above, trunk=trunk, getmap=lying_map)
room.view(425, at_rack, rolled, **toys_above, trunk=trunk, rack2=jumbo)

lit = present.fill.shown
# The bow falls with the cut ribbon, so the shelf too sees the gift unwrapped.
cut = present.knot.gone, present.bow.gone, [end.shown for end in present.all("cut")]
untied = lit, cut
gift_open = untied, present.lid.open
room.view(426, at_gift, lit, back="back2", usescissors=present)
room.view(427, at_gift, untied, back="back2", opengift=present)
room.view(
    428, at_gift, gift_open, remote.shown, back="back2", closegift=present.lid, getremote=remote
)
room.view(429, at_gift, gift_open, back="back2", closegift=present.lid)

cover, tiles = lion_box.cover, lion_box.tile_picture
box_open = cover.open, lion_box.tiles.open, tiles.whole.shown
room.view(430, at_box, back="back2", openbox=lion_box)
room.view(431, at_tiles, cover.open, back="back2", closebox=cover, **tiles.objects)
room.view(
    432, in_box, box_open, back="back2", closebox=(cover, lion_box.tiles), getmagnet=horseshoe
)
room.view(433, in_box, box_open, horseshoe.gone, back="back2", closebox=(cover, lion_box.tiles))

doors = house.all("door")
solved = [each.turned(y=angle) for each, angle in zip(house.all("square"), SQUARES)]
house_open = solved, [each.open for each in doors]
room.view(434, at_house, back="back2", openhouse=house)
room.view(435, at_house, house_open, back="back2", closehouse=doors, getcar=car)
room.view(436, at_house, house_open, car.gone, back="back2", closehouse=doors)
room.view(437, facing(house.squares, 0.9), back="back3", **house.squares.objects)

room.view(438, at_football)
# The battery among the cubes shows from the horse and the chest too, so the cubes answer there.
by_the_door = dict(cubes=(cubes, bat2))
room.view(439, at_horse, ajar, horse2=horse.bag, **by_the_door)
room.view(440, at_bag, horse.flap.open, back="back4", getkey1=key1)
room.view(441, at_bag, horse.flap.open, key1.gone, back="back4")


def chest_view(number, *pose, **hotspots):
    # From so close, the sunbeam would burn out the white top and the scissors' blades.
    room.view(number, at_chest, outlook.sunbeam.gone, *pose, **hotspots, **by_the_door)


left, right = chest.drawer1, chest.drawer2
chest_view(442, ajar, opendrwr1=left, opendrwr2=right)
chest_view(443, left.open, closedrwr=left, opendrwr2=right, getscissors=snips)
chest_view(444, left.open, snips.gone, closedrwr=left, opendrwr2=right)
chest_view(445, ajar, right.open, opendrwr1=left, closedrwr=right, gettape=tape)
chest_view(446, ajar, right.open, tape.gone, opendrwr1=left, closedrwr=right)

parked = driven.shown, driven.taped.shown
# Out in the tunnel, the bay's arrow turns to call the car back.
out = 0.53
across = driven.moved(x=out), pit.homeward.shown


def on_magnet(x):
    """The key's tip clings to the magnet's poles above the bonnet, and its bow rests on the road."""
    return key2.shown, key2.put(pit.road.point(x - 0.272, -0.027, 0.105), (110, 0, 90))


# Out there the car has caught the key, which it brings back home.
caught, fetched = on_magnet(out), on_magnet(0)
room.view(447, at_pit, key2.shown, usecar2=pit)
room.view(448, at_pit, parked, key2.gone)
room.view(449, at_pit, parked, key2.shown, useremote=pit)
room.view(450, at_pit, parked, across, caught, useremote2=pit)
# The key hangs from the car, so either one takes it.
room.view(451, at_pit, parked, fetched, getkey2=(key2, driven))

room.view(452, at_door, opendoor=way_out.leaf, cubes=(cubes, bat2))
room.view(453, at_cubes, back="back5", getbat2=bat2)
room.view(454, at_cubes, bat2.gone, back="back5")
# Swung wider than a door usually stands, so that the lever on its far side stays behind it.
room.view(455, at_door, way_out.leaf.turned(z=124), way_out.spill.shown, endlevel=way_out.doorway)

# Turned enough for the back shell's edge to show.
remote_front, remote_back = studio(remote, turn=26, tilt=16), studio(remote, turn=170, zoom=1.1)
on_car = studio(car, turn=32, tilt=30, pose=car.taped.shown)
room.closeup(64, studio(held_map, turn=0, tilt=0, zoom=1.1))
room.closeup(65, remote_front, rem2=remote)
room.closeup(66, remote_back, rem3=remote.hatch)
room.closeup(67, remote_back, remote.hatch.gone, rem4=remote.well)
room.closeup(68, remote_back, remote.hatch.gone, remote.cells.shown, rem5=remote)
room.closeup(69, on_car, usemagnet=car)
room.closeup(70, on_car, car.loose.shown, usetape=car)
room.closeup(71, on_car, car.taped.shown)

room.item("key1", 1, studio(key1, roll=45))
room.item("tape", 1, studio(tape, turn=25))
room.item("bat", 2, studio(cell, roll=25))
room.item("bats", 2, studio(pair))
room.item("scissors", 3, studio(snips, roll=40))
room.item(
    "remote", 3, remote_front, states=[when("bats_test_", remote.flat.gone, remote.charged.shown)]
)
room.item("map", 4, studio(held_map, roll=-10))
room.item("car", 5, on_car)
# The cars made in the hand are drawn as their twin in the pit: the car in the house is the one
# that its views lose once it is taken.
built = studio(driven, turn=32, tilt=30, pose=driven.taped.shown)
room.item("carb", 5, built, driven.loose.shown)
room.item("car2", 5, built, driven.taped.shown)
room.item("magnet", 6, studio(horseshoe, roll=25))
room.item("key2", 6, studio(key2, roll=45))

# What the game remembers besides the items taken from where they lie. The lids, doors and
# drawers shut again whenever their place is left, and the solved tiles are only seen with the
# box's cover open.
room.remember("battery1", when("bat1_pos_", bat1.gone))
room.remember("battery2", when("bat2_pos_", bat2.gone))
room.remember("ribbon", when("scissors_test_", cut))
room.remember("squares", when("ihouse_", solved))
room.remember(
    "pit",
    when("car2_test_", parked, key2.shown),
    when("remote_test_", parked, across, caught),
    when("remote2_test_", parked, fetched),
    when("key2_pos_", parked, key2.gone),
)

room.answer("tiles", [0] * len(TILES_AT_FIRST))
room.answer("squares", SQUARES)
