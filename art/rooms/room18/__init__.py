"""Level 4: a machine shop. A mask from the lathe and paint from the mill spell the door's code."""

from kit import *
from props.decor import house_plant, mug, oil_drum, paint_tin
from props.devices import radio
from props.furniture import wall_shelf
from props.interior import door, opened, pendant
from props.keys import old_key
from props.locks import colour_lamps, facing, keypad
from props.locks.fittings import PLATE, row
from props.tools import torch, wrench

from . import building
from .clutter import *
from .machines import engine_lathe, milling_machine, swarf, turbine
from .palette import *
from .plumbing import MOUTH_Z, big_pipe, filter_bank, filter_signs
from .stencil import banner, mask, spray_can

COLOURS = "#ffcc00", "#006600", "#ff0000"
CODE = "9062"
DOOR_X, DOOR_SIZE = 0.62, (1.0, 2.15)
WINDOWS = (-3.6, 1.3), (-2.25, 1.3), (-0.8, 2.7), (DOOR_X, 2.7), (3.55, 1.3)


# The set

sky("#cfe0f5", 0.52)
sun("#ffd794", 9, turn=building.SUN_TURN, tilt=building.SUN_TILT, softness=1)
sun("#fff0dc", 1.85, turn=-22, tilt=30, softness=18)
building.walls(WINDOWS, DOOR_X, DOOR_SIZE)
building.floor(DOOR_X)
building.crane(1.15, at=(0, -1.7, 3.42))
# Only the shafts that reach open floor: one that ends on a machine leaves a smear there.
shafts = building.shafts_of_light(WINDOWS[:2])
for x in -2.1, 2.45:
    pendant(1.8, gloss("#24503f"), 0.24, watts=30, at=(x, -2.3, building.HEIGHT))

way_out = door(
    "steel",
    paint("#a5482c", 0.4),
    DARK_CAST,
    size=DOOR_SIZE,
    lock=False,
    beyond=building.yard(),
    at=(DOOR_X, 0, 0),
)
with way_out.face:
    door_lock = keypad(style=LOCKS, at=(0.03, 0, 0.08), scale=1.8)
box((0.46, 0.07, 0.19), DARK_CAST, at=(DOOR_X, -0.03, 2.32))
decal(0.42, exit_sign(), glow=1, at=(DOOR_X, -0.066, 2.415))

filters = filter_bank(COLOURS, at=(-0.8, 0, 1.25))
pipe = big_pipe(28, at=(-0.8, -1.05, 0), rot=28)
the_lathe = engine_lathe(at=(-1.95, -2.15, 0), rot=14)
mill = milling_machine(at=(2.5, -2.4, 0), rot=-32)
machine = turbine(at=(1.85, -0.95, 0))
cloth = banner(CODE, at=(2.16, 0, 1.05))
with the_lathe.face, part("panel", (-0.03, 0, 0)) as lathe_panel:
    decal(0.58, filter_signs(25.5))
    lathe_lock = colour_lamps(["#000000"] * 3, LOCKS, at=(0, -0.001, -0.015), scale=2)
# Once solved, the lamps keep their colours when seen from afar.
with lathe_lock, part("answer", hidden=True) as lit_lamps:
    for colour, x in zip(COLOURS, row(len(COLOURS), 0.074)):
        ball((0.0265, 0.0055, 0.0265), gloss(colour), at=(x, -PLATE - 0.0045, 0))

with the_lathe:
    duckboard(1.1, at=(0.5, -0.62, 0))
    oil_can(at=(-0.86, 0, 1.445))
    mug(CREAM, at=(-0.64, -0.04, 1.445), scale=1.2)
swarf(40, (0.6, 0.3), (-0.6, -2.2, 0))
radio("#c8553d", at=(-2.3, -0.03, 1.305))
house_plant("snake", 0.5, at=(-3.35, -0.02, 1.305))
oil_drum("#2f6350", YELLOW, at=(-3.85, -1.3, 0))
oil_drum("#a5482c", CREAM, at=(3.85, -0.55, 0))
with frame(at=(building.WIDTH / 2 - 0.01, -1.5, 0), rot=-90):
    with wall_shelf(1.3, 0.24, brackets=iron(), at=(0, 0, 1.15)).top:
        for x, colour in (-0.45, YELLOW), (-0.24, GREEN), (0.45, SCARLET):
            paint_tin(colour, at=(x, 0, 0))
        oil_can(at=(0.1, 0, 0))
    for x, radius, material in (-0.4, 0.22, iron()), (0, 0.16, brass()), (0.33, 0.13, COPPER):
        gear(radius, material, at=(x, -0.03, 1.75))
broom(at=(3.0, -0.3, 0), rot=(-10, -3, 0))

# The tray's rim, the lathe and this drum hide the wrench, the nut and the torch from afar.
near_drum = oil_drum(BLUE, CREAM, at=(1.24, -1.95, 0), scale=0.82)
with filters.tray:
    spanner = wrench(SCARLET, at=(0.32, -0.02, 0.035), rot=(-90, 0, 86), scale=2.9)
# Big and bright against the grey plinth, its lens glinting towards the turbine's views.
with machine.ledge:
    flashlight = torch("#ff5a14", at=(-0.44, 0.2, 0.074), rot=(0, 86, -38), scale=2.8)
with flashlight:
    shine = Canvas(100, 100, scale=2)
    shine.circle(50, 50, 44, radial((50, 50), 44, "#fffbe880", "#fffbe800"))
    shine.star(42, 42, 30, "#fffdf2", points=4, inner=0.14)
    decal(0.05, shine, glow=1.4, at=(0, 0, 0.1955), rot=FLAT)
with pipe.lit:
    key = old_key(at=(0, 0.11, -0.19), scale=2.5)
    spotlight((0.25, -0.7, 0), (0, 0.2, -0.08), "#fff2cc", 60, cone=34, softness=0.3)
with the_lathe.inside:
    stencil = mask(CODE, at=(0, 0, 0.19), rot=(-16, 0, 0), scale=0.8)
with mill.inside:
    spray = spray_can(scale=2.05)
with cloth.field:
    hung = mask(CODE, at=(0, -0.008, 0), hidden=True)


# The views

room = Room(18, level=4)
shop = viewpoint((0, -6.6, 1.8), (0, 0, 1.35), lens=25.5)
at_filters = camera(filters.point(0, -0.25, 0.52), 2.3, tilt=26)
at_lathe = camera(the_lathe.point(-0.1, -0.2, 0.78), 2.85, turn=20, tilt=13)
at_mill = camera(mill.point(0, -0.3, 0.66), 2.15, turn=-30, tilt=16, lens=45)
at_pipe = camera(pipe.point(0.12, 0, MOUTH_Z), 1.7, turn=24, tilt=20)
at_turbine = viewpoint((1.6, -4.05, 2.0), (1.75, -1.0, 1.0), lens=19)
at_banner = camera(cloth.point(z=0.63), 2.55, tilt=0)
at_door = viewpoint((DOOR_X, -2.6, 1.35), (DOOR_X, 0, 1.2), lens=21)

room.view(
    590,
    shop,
    shafts.shown,
    filters=filters,
    lathe=the_lathe,
    mill=mill,
    pipe=(pipe.neck, pipe.lid),
    tur=(machine, cloth),
    door=way_out.leaf,
)

room.view(591, at_filters, getwrench=spanner)
room.view(592, at_filters, spanner.gone)

lathe_open = the_lathe.door.open, the_lathe.bulb.shown
room.view(593, at_lathe, openlathe=the_lathe.door)
room.view(594, at_lathe, lathe_open, lit_lamps.shown, getmask=stencil)
room.view(595, at_lathe, lathe_open, lit_lamps.shown, stencil.gone, closelathe=the_lathe.door)
room.view(596, facing(lathe_panel), back="back2", **lathe_lock.objects)
room.answer("colours", COLOURS)

mill_open = mill.door.open, mill.bulb.shown
room.view(597, at_mill, openmill=mill.door)
room.view(598, at_mill, mill_open, getspray=spray, closemill=mill.door)
room.view(599, at_mill, mill_open, spray.gone, closemill=mill.door)

undone = pipe.clamp.gone, pipe.loose_clamp.shown
lit = undone, pipe.lid.open, pipe.dark.gone, pipe.lit.shown
room.view(600, at_pipe, usewrench=(pipe.clamp, pipe.lid))
room.view(601, at_pipe, undone, openpipe=pipe.lid)
room.view(602, at_pipe, undone, pipe.lid.open, closepipe=pipe.lid, usetorch=pipe.dark)
room.view(603, at_pipe, lit, closepipe=pipe.lid, getkey=key)
room.view(604, at_pipe, lit, key.gone, closepipe=pipe.lid)

room.view(605, at_turbine, gettorch=flashlight, banner=cloth)
room.view(606, at_turbine, flashlight.gone, banner=cloth)

# The turbine hides the banner's field from everywhere else; these views are taken from behind it.
behind = machine.gone, mill.gone, near_drum.gone
room.view(607, at_banner, behind, back="back3", usemask=cloth.field)
room.view(608, at_banner, behind, hung.shown, back="back3", usespray=hung)
room.view(609, at_banner, behind, hung.shown, hung.wet.shown, back="back3", movemask=hung)
room.view(610, at_banner, behind, cloth.paint.shown, back="back3")
room.answer("code", CODE)

room.view(611, facing(door_lock), back="back4", **door_lock.objects)
room.view(612, at_door, opendoor=way_out.leaf)
room.view(613, at_door, opened(way_out), endlevel=way_out.doorway)

room.item("wrench", 1, studio(spanner, roll=45))
room.item("torch", 2, studio(flashlight, tilt=25, roll=50))
room.item("key", 3, studio(key, roll=-45))
room.item("spray", 4, studio(spray, roll=20))
room.item("mask", 5, studio(stencil, roll=-30))

# What the game remembers besides the items taken from where they lie. The lathe's and the mill's
# doors, the pipe's lid and its light, and the exit are not among them: each is shut again, or
# dark again, when the player comes back.
room.remember("clamp", when("wrench_test_", undone))
room.remember("colours", when("icolor_", lit_lamps.shown))
room.remember(
    "banner",
    when("mask_test_", hung.shown),
    when("spray_test_", hung.shown, hung.wet.shown),
    when("mask_test2_", cloth.paint.shown),
)
