"""Level 5: a farmyard at an autumn sunset. A hook out of a pumpkin fishes up the door's key."""

from kit import *
from props.decor import barrel, bucket
from props.keys import old_key
from props.locks import facing
from props.tools import note, wire_coil

from . import farm, items, yard
from .rings import RINGS, ring_drawing
from .tractor import tractor

# How many lamps are lit in the small, the middle and the big ring.
RING_ANSWER = 3, 1, 2
FENCE_Y = 3.2

# The set

yard.sunset()
yard.fields()
yard.ground()
yard.wind_pump(at=(-4.6, 17, 0))
yard.barn(at=(3.75, FENCE_Y, 0))
yard.fence(7.65, at=(-9, FENCE_Y, 0))
yard.fence(0.68, at=(0.25, FENCE_Y, 0))
yard.fence(12, at=(6.6, FENCE_Y, 0), rot=-68)
with part("sunward_fence", blocks="sky"):
    yard.fence(12, at=(-9, FENCE_Y - 12, 0), rot=90)
    yard.fence(20.1, at=(11.1, FENCE_Y - 12, 0), rot=180)
gate = yard.gateway(at=(-0.55, FENCE_Y, 0))
yard.festoon((-4.4, 3.1, 2.25), (-1.55, 2.9, 2.5), 7)
yard.festoon((1.2, 3.15, 2.95), (6.3, 3.1, 2.95))
for x in -1.85, -5.75:
    yard.creeper(at=(x, FENCE_Y, 0))

shed = farm.woodshed(at=(-3.55, 2.1, 0))
wheel = farm.cart_wheel(at=(-2.5, 1.72, 0), rot=(-13, 0, 0))
block = farm.chopping_block(at=(-3.75, -0.1, 0))
with part("barrels") as barrels:
    keg = farm.locked_barrel(at=(-5.5, 2.05, 0), rot=-32)
    barrel("#8a5a36", 0.85, at=(-6.2, 2.65, 0))
stack = farm.boxes(at=(1.15, 2.15, 0), scale=1.08)
# The low sun passes the chest's lid, so that the crates behind it are lit alike, shut or open.
stack.chest.lid.blocks = "sky"
machine = tractor(at=(2.78, 0.2, 0), rot=33)
lamp((5.6, 0.2, 2.2), yard.LAMPLIGHT, 190, 0.2)

farm.bale(at=(-2.4, -1.3, 0), rot=-14)
farm.hen(at=(-2.3, -1.32, 0.42), rot=165)
for x, z in (4.3, 0), (5.3, 0), (4.8, 0.42):
    farm.bale(at=(x, 2.8, z))
farm.churn(at=(-1.65, 2.8, 0))
bucket(at=(2.55, 2.6, 0))
farm.hen(at=(0.55, -0.5, 0), rot=-15, scale=1.15)
farm.hen("#b5562a", pecking=True, at=(-0.85, -0.45, 0), rot=170, scale=1.15)
farm.hen("#b5562a", at=(-1.72, 1.55, 0), rot=20)

# The finds. The block stands outside the first screen, and rims and walls hide most others.

with stack.litter:
    axe1 = items.axe_handle(at=(-0.34, 0.03, 0.03), rot=(-90, 0, -84), scale=1.12)
with block.top:
    on_block = zone((0.8, 0.8, 0.3))
    axe2 = items.axe_head(at=(0.1, -0.05, 0.17), rot=(0, -40, 6), scale=1.3)
    whole = items.prize_pumpkin(at=(0, -0.03, -0.015), hidden=True)
    with part("halves", hidden=True) as halves:
        for side in -1, 1:
            place = {"at": (side * 0.18, 0.03, 0.14), "rot": (24, 0, side * -12), "scale": 0.78}
            items.pumpkin_half(farm.dice, stalk=side > 0, **place)
        # Knocked off the rind by the blow, the rosette lies in front of the halves.
        items.rosette(at=(0.3, -0.14, 0.004), rot=(-90, 0, 35))
    hook = items.hook(at=(-0.16, -0.24, 0.02), rot=(-90, 0, 84), scale=1.6, hidden=True)
with shed.nail:
    hint = note(ring_drawing(RING_ANSWER), 0.56, at=(0, -0.002, -0.31))
    hint_spot = zone((0.56, 0.02, 0.37), (0, 0, -0.32))
with keg.bed:
    pumpkin = items.prize_pumpkin(at=(0, 0, 0.03), rot=(-14, 0, 0))
with machine.peg:
    wire = wire_coil(items.COPPER, at=(0, -0.06, -0.33), scale=3.2)
# Fished up, the key rises out of the chimney's mouth on the hook, its tip still inside, while the
# wire runs up to the hand that pulls it. The key half faces the chimney's view and the hook turns
# across it, so that the hook passes through the key's ring.
with machine.mouth, part("catch", hidden=True) as catch:
    items.hook_on_wire(0.6, at=(0, 0, 0.375), rot=91, scale=0.8)
    key = old_key(paint("#ffc83a", 0.3), "ring", at=(0, 0, -0.035), rot=1, scale=2.25)
axe3 = items.axe(hidden=True)
hook2 = items.hook_on_wire(hidden=True)

# The views

room = Room(17, level=5, backdrop="#6f5596")
farmyard = viewpoint((-0.9, -6.6, 2.1), (-0.7, FENCE_Y, 1.5), lens=21)
at_boxes = camera(stack.point(0.03, 0, 0.42), 2.65, turn=-8, tilt=36)
at_logs = viewpoint((-4.6, -2.55, 1.95), (-3.95, 2.1, -0.1), lens=26)
at_wheel = camera(wheel.point(0.15, 0, 0.58), 2.3, turn=-8, tilt=10)
at_barrels = camera(keg.point(0.22, 0, 0.84), 2.7, turn=-46, tilt=22)
# From far enough behind to show the platform and the coil on its rail.
at_tractor = camera(machine.point(0.45, 0, 0.85), 4.8, turn=48, tilt=13, lens=44)
at_rear = camera(machine.peg.point(z=-0.25), 2.55, turn=70, tilt=20)
# From where the tractor's view is taken, closer in, so that the chimney stands before just what
# it stands before there.
at_chimney = viewpoint(at_tractor.matrix.translation, machine.mouth.point(z=-0.12), lens=105)
at_door = camera(gate.point(z=1.42), 5.0, turn=-2, tilt=3)
# Opened, the barrel's rings stay lit as they were set.
lit = [
    lamp.shown
    for (name, *_), count in zip(RINGS, RING_ANSWER)
    for lamp in keg.ring_lock.all(name)[0].all("lamp")[:count]
]
opened = keg.cover.open, keg.lid.gone, *lit

room.view(
    565, farmyard, logs=(shed, wheel, barrels, block), tractor=machine, boxes=stack, door=gate
)

room.view(566, at_boxes, movebox=stack.chest, getaxe1=axe1)
room.view(567, at_boxes, axe1.gone, movebox2=stack.chest)
room.view(568, at_boxes, stack.chest.lid.open, axe1.gone, movebox3=stack.chest)
room.view(569, at_boxes, stack.chest.lid.open, movebox4=(stack.chest, axe1))

by_logs = {"wheel": wheel, "barels": barrels}
split = halves.shown, hook.shown
room.view(570, at_logs, getaxe2=axe2, **by_logs)
room.view(571, at_logs, axe2.gone, usepumpkin=on_block, **by_logs)
room.view(572, at_logs, axe2.gone, whole.shown, useaxe3=whole, **by_logs)
room.view(573, at_logs, axe2.gone, split, gethook=(hook, halves), **by_logs)
room.view(574, at_logs, axe2.gone, halves.shown, hook.gone, **by_logs)
room.view(575, at_wheel, back="back2")

by_barrels = {"back": "back2", "gethint": hint_spot}
room.view(576, at_barrels, openbarel=(keg.cover, keg.ring_lock), **by_barrels)
room.view(577, at_barrels, opened, closebarel=keg.cover, getpumpkin=pumpkin, **by_barrels)
room.view(578, at_barrels, opened, pumpkin.gone, closebarel=keg.cover, **by_barrels)
room.view(579, facing(keg.ring_lock, 0.92), back="back3", **keg.ring_lock.objects)
room.answer("rings", RING_ANSWER)

room.view(580, at_tractor, rear1=machine.rear, chimney=machine.chimney)
room.view(581, at_rear, back="back4", getwire=wire)
room.view(582, at_rear, wire.gone, back="back4")
room.view(583, at_chimney, back="back4", usehook2=machine.chimney)
room.view(584, at_chimney, catch.shown, back="back5", getkey=catch)

doorway = zone((yard.DOOR_WIDTH, 0.1, yard.DOOR_HEIGHT), gate.point())
room.view(585, at_door, opendoor=gate.leaf)
# Unlocked, the door stands ajar, wide enough to show the lane beyond from across the yard;
# opened, it swings on from there.
ajar = gate.leaf.turned(z=32)
room.view(586, at_door, ajar, opendoor=gate.leaf)
room.view(587, at_door, ajar, gate.leaf.turned(z=52), endlevel=doorway)

room.closeup(77, studio(axe1, roll=62), useaxe2=axe1)
room.closeup(78, studio(axe3, roll=62))
room.closeup(79, studio(hook, roll=20), usewire=hook)
room.closeup(80, studio(hook2, roll=55))
room.closeup(81, studio(hint, turn=0, tilt=0, roll=-2, zoom=1.05))

room.item("axe1", 1, studio(axe1, roll=45))
room.item("axe2", 2, studio(axe2, tilt=28))
room.item("axe3", 1, studio(axe3, roll=40))
room.item("hint", 3, studio(hint, roll=-10))
room.item("wire", 4, studio(wire))
room.item("pumpkin", 5, studio(pumpkin, turn=0))
room.item("hook", 5, studio(hook, roll=20))
room.item("hook2", 5, studio(hook2, roll=40))
room.item("key", 6, studio(key, roll=-45))

# What the game remembers besides the items taken from where they lie. The chest's lid and the
# barrel's cover are shut again when the player comes back, and the open door leads out.
room.remember("rings", when("ibarel_", *lit))
# The axe's head is always taken before anything is set on the block, so that its later views
# share one place; the hook, gone, marks the last of them.
room.remember(
    "block",
    when("pumpkin_test_", axe2.gone, whole.shown),
    when("axe3_test_", axe2.gone, split),
    when("hook_pos_", axe2.gone, halves.shown, hook.gone),
)
room.remember("door", when("key_test_", ajar))
