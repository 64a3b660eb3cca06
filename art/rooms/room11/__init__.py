"""Level 3: a garage at dusk. The car's boot opens the lift, whose meter opens the glove box."""

from kit import *
from props.decor import bunting
from props.devices import wall_clock
from props.interior import city, door, opened, shell, strip_light, tiled_floor, window
from props.keys import flat_key, old_key
from props.locks import facing
from props.tools import wrench as spanner

from . import signs
from .car import coupe
from .machines import car_lift, compressor, leads, meter, motorbike
from .signs import BLUE, CHERRY, NAVY
from .workshop import barrels, enamel_sign, jerrycan, rack, tyre_stack

ORDER = 2, 1, 4, 1, 3, 2
READING = "354"
SIZE = 9, 9.6, 3.6


# The set

street = signs.street(city("dusk", seed=2))
blockwork = signs.blockwork(180, 360)
way_out = door(
    "steel", paint("#f08a24", 0.35), paint(NAVY), steel(), beyond=street, at=(2.25, 0, 0)
)
dusk = window(city("dusk"), (2.3, 1.15), (4, 2), paint(NAVY), sunbeam=1.6, at=(-0.45, 0, 1.45))
shell(
    SIZE,
    matte(BLUE),
    [way_out, dusk],
    paint(NAVY),
    paper=blockwork,
    repeat=1.8,
    cornice=False,
    ceiling="#5a7396",
)
tiled_floor(SIZE, ("#e9e3d3", "#262c38"), 0.5)
sky("#9db4f0", 0.36)
sun("#ffd9a8", 1.25, turn=28, tilt=38, softness=10)
for x, y, watts in (-3.0, -1.3, 36), (-0.3, -3.1, 62), (2.9, -1.3, 36):
    strip_light(1.7, 0.42, watts, at=(x, y, SIZE[2]))
for x in -2.6, 2.4:
    spotlight((x * 0.8, -5.6, 3.2), (x * 1.1, -3.5, 0.4), "#ffe2b8", 230, 42, 0.8, 0.25)
for y in -0.7, -2.2, -3.8:
    with part("joist", blocks="none"):
        box((SIZE[0], 0.14, 0.18), paint(NAVY), at=(0, y, SIZE[2] - 0.18))

car = coupe(signs.order_chart(ORDER), READING, at=(-0.2, -2.9, 0), rot=40)
lift = car_lift(at=(-0.45, -0.55, 0))
shelves = rack(at=(-3.55, -0.3, 0))
drums = barrels(at=(3.7, -0.45, 0), rot=-8)
bike = motorbike(at=(2.3, -3.45, 0), rot=20)
pump = compressor(at=(-2.93, -3.55, 0), rot=20)

enamel_sign(signs.service_sign(), 1.5, at=(-0.45, -0.67, 3.0))
enamel_sign(signs.oil_sign(), 0.72, round_plate=True, at=(-3.5, 0, 2.75))
enamel_sign(signs.tyre_sign(), 0.7, at=(-4.5, -0.75, 2.45), rot=90)
enamel_sign(signs.exit_sign(), 0.5, at=(2.25, 0, 2.38))
enamel_sign(signs.oil_sign(), 0.8, round_plate=True, at=(4.5, -1.2, 1.85), rot=-90)
wall_clock(7, 25, 0.24, gloss(CHERRY), at=(3.65, 0, 2.6))
bunting((1.25, -0.6, 3.05), (4.5, -0.3, 3.3), (CHERRY, signs.CREAM, NAVY))
tyre_stack(3, at=(4.15, -2.15, 0))

# The near end of the garage, seen only through the windscreen, is painted as the other walls are.
with part("near_wall", blocks="none"):
    box((SIZE[0], 0.1, SIZE[2]), matte(BLUE), at=(0, -SIZE[1] - 0.05, 0))
    box((SIZE[0], 0.03, 0.14), paint(NAVY), at=(0, -SIZE[1] + 0.015, 0))
    for x in spread(5, -3.6, 3.6):
        decal(1.8, blockwork, at=(x, -SIZE[1], SIZE[2] / 2), rot=180)
jerrycan(CHERRY, at=(-3.3, -1.5, 0), rot=-20, scale=1.3)

with shelves.tool_tray:
    wrench = spanner("#e8451c", at=(-0.195, -0.05, 0.02), rot=(-90, 0, -68), scale=1.5)
with pump.hook:
    cable = leads(scale=1.45)
with bike.hook:
    key1 = flat_key(
        paint("#e4e8ec", 0.3), CHERRY, at=(-0.105, 0, -0.065), rot=(0, 53, 0), scale=3.6
    )
with car.inside:
    key2 = old_key(at=(-0.14, -0.02, 0.07), rot=(0, 93, 0), scale=2.4)
with lift.shelf:
    avo = meter(rot=(-5, 0, 0), scale=1.4)

loose = [
    ([(s * 0.1, -0.07, 0.02), (s * 0.15, -0.04, 0.07), (s * 0.15, -0.02, 0.16)], 180)
    for s in (-1, 1)
]
avo2 = meter(clips=loose, hidden=True)
# The black lead climbs beside the red one and arches over the battery to its post.
black_lead = [(0.08, -0.1, 0.012), (0.108, -0.04, 0.06), (0.11, 0.03, 0.3)]
black_lead += [(0.2, 0.04, 0.385), (0.36, 0.035, 0.385), (0.418, 0.022, 0.34)]
clipped = [
    ([(0.02, -0.1, 0.012), (0.12, -0.07, 0.1), (0.13, 0, 0.33), (0.178, 0.022, 0.34)], 0),
    (black_lead, 0),
]
with shelves.bench:
    measuring = meter(READING, clipped, at=(0.002, -0.135, 0), scale=1.2, hidden=True)


# The views

room = Room(11, level=3, backdrop="#3f74b0")
garage = viewpoint((0, -8.6, 1.95), (0, 0, 0.9), lens=29)
at_barrels = camera(drums.point(z=1.0), 3.7, turn=-16, tilt=6, lens=42)
at_pump = camera(pump.point(-0.16, 0, 0.44), 1.85, turn=20, tilt=14)
at_bike = camera(bike.point(0.1, -0.1, 0.54), 2.15, turn=24, tilt=12)
at_car = camera(car.point(-0.14, 0, 0.86), 5.4, turn=27, tilt=13, lens=31, offset=(0, 0, -0.14))
# Far enough back that the dropped glove box lid stays clear of the item bar.
in_car = camera(car.dashboard.point(0, 0, 0.06), 1.6, turn=130, tilt=9, lens=24)
# The rules go back to 399 whatever the release's state, so 399 takes the lit release as an overlay
# and this twin of its camera keeps 403 from standing in for it.
released = camera(car.dashboard.point(0, 0, 0.06), 1.6, turn=130, tilt=9, lens=24)
at_boot = camera(car.point(-1.5, 0, 0.8), 2.55, turn=-46, tilt=17, lens=42)
at_lift = camera(lift.locker.point(0, -0.2, 0.17), 2.4, turn=-22, tilt=4)
at_rack = camera(shelves.bench.point(z=0.1), 1.6, turn=4, tilt=28, lens=30)
at_battery = camera(shelves.bench.point(0.29, -0.1, 0.22), 1.0, turn=-4, tilt=14)
at_door = camera(way_out.point(z=1.25), 4.3, turn=12, tilt=4, lens=42, clear=2.2)

battery, pannier, glove_box, release = shelves.car_battery, bike.pannier, car.flap, car.release
seated = car.courtesy_light.shown, car.windscreen.gone
outside = {"lift": lift.column, "front": car.nose}
dashboard = {"back": "back2", "openboot": release}

room.view(
    390,
    garage,
    barels=drums,
    comp=pump,
    bike=bike,
    car=car,
    lift=lift.locker,
    rack=shelves,
    door=way_out.leaf,
)
room.view(391, at_barrels)
room.view(392, at_pump, getcable=cable)
room.view(393, at_pump, cable.gone)
room.view(394, at_bike, usewrench=pannier)
undone = bike.nut.gone, bike.flap.open
room.view(395, at_bike, *undone, getkey1=key1)
room.view(396, at_bike, *undone, key1.gone, bike2=pannier)
room.view(397, at_car, **outside, opencar=car.door)
room.view(398, at_car, car.door.open, **outside, closecar=car.door, entercar=car.doorway)
room.view(399, in_car, seated, **dashboard, openbox=glove_box)
room.view(400, in_car, seated, glove_box.open, **dashboard, closebox=glove_box, getkey2=key2)
room.view(401, in_car, seated, glove_box.open, key2.gone, **dashboard, closebox=glove_box)
room.view(402, facing(glove_box), seated, back="back3", **car.digit_lock.objects)
room.view(
    403, released, seated, release.button.gone, release.lit.shown, back="back2", openbox=glove_box
)
room.view(404, at_boot, back="back2", openboot2=car.lid)
room.view(405, at_boot, car.lid.open, car.lining.shown, back="back2", closeboot=car.lid)
room.view(406, at_lift, back="back2", openlift=lift.shutter)
room.view(407, at_lift, lift.shutter.open, back="back2", closelift=lift.shutter, getavo=avo)
room.view(408, at_lift, lift.shutter.open, avo.gone, back="back2", closelift=lift.shutter)
room.view(409, facing(lift.light_buttons), back="back4", **lift.light_buttons.objects)
room.view(410, at_rack, getwrench=wrench, battery=battery)
room.view(411, at_rack, wrench.gone, battery=battery)
room.view(412, at_battery, back="back5", useavo2=battery)
room.view(413, at_battery, measuring.shown, back="back6")
room.view(414, at_door, opendoor=way_out.leaf)
room.view(415, at_door, opened(way_out), endlevel=way_out.doorway)

room.closeup(62, studio(avo), usecable=avo)
room.closeup(63, studio(avo2))

room.item("wrench", 1, studio(wrench, roll=45))
room.item("cable", 2, studio(cable))
room.item("key1", 3, studio(key1, roll=45))
room.item("avo", 4, studio(avo))
room.item("avo2", 4, studio(avo2))
room.item("key2", 5, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie.
room.remember("nut", when("wrench_test_", bike.nut.gone))
room.remember("release", when("iboot_", release.button.gone, release.lit.shown))
room.remember("wheels", when("ilock_", car.solved.shown))

room.answer("circles", ORDER)
room.answer("lock", READING)
