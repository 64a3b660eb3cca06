"""Level 16: a diner at dusk and its kitchen. The bottle and the hot cup each show half of the
closet's switches; the wiped burger and the menu give the microwave's time."""

from kit import *
from props.decor import house_plant, jar, painting, picture, plate
from props.devices import wall_clock
from props.interior import door, opened, pendant, shell, strip_light, tiled_floor, wallpaper, window
from props.keys import flat_key, old_key
from props.locks import facing
from props.tools import screwdriver, screwdriver_handle

from . import fixtures, prints, things
from .palette import *
from .things import SWITCHES

SIZE = 7.2, 6.4, 3.0
LEFT, RIGHT = -SIZE[0] / 2, SIZE[0] / 2


# The set

way_out = door(
    "glazed",
    paint(SEA, 0.4),
    CHROME,
    hinged="left",
    beyond=prints.outside(),
    frost=DUSK,
    at=(-0.45, 0, 0),
)
view_out = window(prints.outside(), (1.5, 1.2), (3, 2), trim=paint(WHITE), at=(-1.95, 0, 1.12))
shell(
    SIZE,
    matte("#fbe3d6"),
    [way_out, view_out],
    paint(WHITE),
    "tiles",
    1.05,
    paint(MINT, 0.3),
    paper=wallpaper("#fbe3d6", "#f7d2c2", "stripes"),
    repeat=0.5,
)
fixtures.neon(prints.open_sign(), 0.42, at=(-2.35, -0.09, 1.62))
tiled_floor(SIZE, ("#f4efe4", "#1d2330"), 0.4, "#8a8a8a")
sky("#c9d2ff", 0.78)
sun("#ffc89a", 1.6, turn=-20, tilt=22, softness=12)
pendant(0.75, gloss(CHERRY), 0.2, 40, at=(-1.95, -0.95, SIZE[2]))
pendant(0.75, gloss(MINT), 0.2, 35, at=(1.0, -2.2, SIZE[2]))
strip_light(1.6, 0, 40, at=(1.9, -0.9, SIZE[2]))

# The booths: the first with its back to the room, the second against the window.
booth1 = fixtures.booth(name="booth1", at=(-1.95, -1.72, 0), rot=180)
booth2 = fixtures.booth(name="booth2", at=(-1.95, -0.31, 0))
table = fixtures.diner_table(at=(-1.95, -1.0, 0), rot=90)
with table:
    lamp((0, 0, 0.5), "#ffe2b8", 6, 0.05)
with booth1.seat:
    burger = things.burger(at=(0.18, 0.02, 0), rot=-8)
    knife = things.knife(at=(-0.36, 0.08, 0), rot=-28, scale=1.6)
with booth2.seat:
    hk = things.napkin(at=(0.16, -0.04, 0), rot=15)
    # Its hasp faces the end of the bench, out of sight of the other views.
    chest = things.screwed_box(at=(-0.33, 0.02, 0), rot=-90)
with chest.inside:
    # Lying on its face, so that the box shows the bow, the shank and the bit of its button.
    key1 = flat_key(cap=TANGERINE, at=(-0.071, 0.008, 0.007), rot=(-90, 0, -80), scale=1.9)
with table.top:
    bottle = things.soda_bottle(at=(0.15, 0.05, 0), rot=200)
    # At the far end, clear of the edge that the first booth's view looks over.
    fixtures.napkins(at=(-0.1, 0.42, 0))
    fixtures.shakers(at=(0.14, 0.42, 0))
with table:
    # Bright on a dark floor tile, where the booth's view sees it clear of the column and the
    # banner, resting on its shank with its tip down and the tip's face turned up to the booth.
    sd2 = things.bare_blade(-54, at=(-0.21, 0.56, 0.012), rot=(0, -92.5, -8), scale=2)

fixtures.jukebox(at=(-3.12, -0.3, 0))
fixtures.neon(prints.diner_sign(), 1.3, at=(-0.45, -0.03, 2.55))
picture(painting("skyline", 1.3, seed=2), 0.7, at=(-3.12, -0.01, 2.0), scale=0.8)
house_plant("palm", 1.1, CHERRY, at=(-3.2, -1.2, 0))

# The kitchen.
counter = fixtures.counter_run(2.25, 0.78, at=(1.47, 0, 0))
closets = fixtures.closets(at=(1.45, 0, 1.46))
coffee = fixtures.coffee_machine(at=(0.58, -0.3, 0.92))
micro = fixtures.microwave(at=(1.28, -0.42, 0.92))
roaster = fixtures.toaster(at=(1.86, -0.28, 0.92))
freezer = fixtures.freezer(at=(3.1, -0.36, 0))
sign = fixtures.plaque(at=(2.48, -0.02, 1.55), scale=0.9)
desk = fixtures.cash_desk(1.15, at=(0.8, -2.0, 0))
fixtures.plate_shelf(0.62, at=(0.42, 0, 1.98))
picture(painting("abstract", 1.0, seed=5), 0.45, at=(3.0, -0.01, 2.2))
fixtures.gumball_machine(at=(0.3, -1.25, 0))
with desk.top:
    fixtures.pie_stand(at=(-0.44, -0.02, 0))
wall_clock(4, 40, 0.2, CHROME, at=(2.1, -0.01, 2.45))

with closets.shelf2:
    cup = things.cup(at=(-0.3, -0.02, 0), rot=-20, scale=1.6)
    cheese = things.cheese(at=(0.28, -0.02, 0), rot=35, scale=1.6)
with closets.shelf1:
    for x, colour, lid in (
        (-0.42, "#e05a2a", CHERRY),
        (-0.3, "#f0d080", TEAL),
        (0.34, "#7a3a1a", MUSTARD),
    ):
        jar(colour, 0.045, 0.14, lid, False, at=(x, 0.02, 0))
    for i in range(4):
        plate(0.08, WHITE, CHERRY, at=(-0.13, 0.03, i * 0.012))
    fixtures.tub_("#ff9fb8", at=(0.17, 0.03, 0), scale=0.7)
with coffee.stand:
    cup_filled = things.cup(True, at=(0, 0, 0), rot=-10, scale=1.6, hidden=True)
with counter.basin:
    spilt = fixtures.puddle(at=(0.02, 0.02, 0), hidden=True)
with micro.inside:
    melting = things.cheese(at=(0, 0, 0.014), rot=20, hidden=True)
    with part("melted", hidden=True) as melted:
        lump((0.13, 0.1, 0.006), gloss("#ffc62e"), 0.2, 2, at=(0, 0, 0.014))
        # Lying flat in the cheese, across the plate so that its whole length shows.
        key2 = old_key(
            brass(), "trefoil", CHERRY, at=(0.1, -0.05, 0.027), rot=(-90, 0, 75), scale=1.8
        )
with freezer.shelf:
    # Its socket lies behind the tub and its red grip well out past the tub's left edge, turned
    # towards the door and in the lamp's light, so that the tub is worth moving.
    sd1 = screwdriver_handle(CHERRY, at=(-0.262, -0.065, 0.036), rot=(0, 90, 18), scale=1.7)

sd3 = screwdriver(CHERRY, hidden=True)
full_cup = things.cup(True, hidden=True)


# The views

room = Room(8, level=16, backdrop="#2b4a52")
diner = viewpoint((-0.45, -4.7, 2.1), (-0.45, 0, 1.1), lens=21)
at_booth1 = camera(booth1.seat.point(0, 0.05, 0.1), 1.25, turn=180, tilt=58, clear=0.55)
at_burger = camera(burger, 0.42, tilt=40, clear=0.5)
at_booth2 = camera(booth2.seat.point(0, 0.05, 0.12), 1.25, tilt=55, clear=0.6)
at_box = camera(chest, 0.46, tilt=55, clear=0.5)
at_table = camera(table.top.point(-0.08, -0.05, -0.13), 1.58, turn=90, tilt=22, clear=1.0)
under_table = camera(table.point(-0.3, 0.28, 0.05), 0.6, turn=90, tilt=36, clear=0.5)
# Wide enough for the pie on the cash desk, which the dining room shows too.
kitchen = viewpoint((1.4, -3.8, 2.05), (1.4, 0, 1.05), lens=26)
# Far enough back for the lower shelf's tubs to stand clear of the banner.
at_freezer = camera(freezer.point(-0.3, -0.3, 0.9), 2.45, tilt=8, clear=1.5)
at_sign = camera(sign.point(0.15, 0, -0.08), 0.95, tilt=6, clear=1.0)
at_desk = camera(desk.menu.point(-0.12, 0, 0.24), 1.0, tilt=10, clear=1.0)
# Near enough for the picture on the mug to be read.
at_coffee = camera(coffee.point(0, 0, 0.2), 0.8, tilt=14, clear=1.0)
at_basin = camera(counter.basin, 0.8, tilt=50, clear=1.0)
# From the right, so that the door swung wide open shows beside the oven.
at_micro = camera(micro.point(-0.05, 0, 0.17), 1.0, turn=20, tilt=12, clear=1.0)
at_closets = camera(closets.point(0, -0.2, 0.28), 1.55, tilt=4, clear=1.6)
at_toaster = camera(roaster.point(-0.1, 0, 0.1), 0.82, tilt=18, clear=1.0)
# Far enough back for the kick plate to stand clear of the banner.
at_door = camera(way_out.point(0.15, 0, 0.88), 3.6, tilt=4, lens=28, clear=2.2)

booths = {"sofa1": booth1, "sofa2": booth2, "table": (table, bottle)}
dining = {
    "door": way_out.leaf,
    "kitchen": (counter, closets, coffee, micro, roaster, freezer, desk),
}
room.view(235, diner, **booths, **dining)
room.view(236, diner, bottle.gone, back=None, **booths, **dining)

room.view(237, at_booth1, getknife=knife, burger1=burger)
room.view(238, at_booth1, knife.gone, burger1=burger)
lifted = burger.top.open
room.view(239, at_burger, back="back2", burger2=burger)
room.view(240, at_burger, lifted, back="back2", burger3=burger.top, usehk=burger.sauce)
room.view(241, at_burger, lifted, burger.sauce.gone, back="back2", burger3=burger.top)

room.view(242, at_booth2, gethk=hk, box1=chest)
room.view(243, at_booth2, hk.gone, box1=chest)
loose = chest.screws.gone
room.view(244, at_box, back="back3", usesd3=chest.screws)
room.view(245, at_box, loose, back="back3", openbox=chest)
room.view(246, at_box, loose, key1.gone, back="back3", openbox2=chest)
room.view(247, at_box, loose, chest.lid.open, back="back3", closebox=chest.lid, getkey1=key1)
room.view(248, at_box, loose, chest.lid.open, key1.gone, back="back3", closebox2=chest.lid)

with table:
    # The space under the top, and the floor where the blade lies beyond its left edge.
    space = zone((0.5, 0.85, 0.42), at=(0, 0.17, 0.22))
    under = space, zone((0.3, 0.2, 0.1), at=(-0.34, 0.56, 0.05))
seats = {"sofa1": booth1.seat, "sofa2": booth2.seat}
room.view(249, at_table, getbottle=bottle, undertable=under, **seats)
room.view(250, at_table, bottle.gone, undertable=under, **seats)
room.view(251, under_table, bottle.gone, back="back4", getsd2=sd2)
room.view(252, under_table, bottle.gone, sd2.gone, back="back4")

room.view(
    253,
    kitchen,
    icecream1=freezer,
    coffe1=coffee,
    roaster=roaster,
    closets=closets,
    microwave=micro,
    # The pie stand is left out: the desk's view is of the till and the menu.
    cashier=(desk.till, desk.menu),
    basin=(counter.basin, counter.tap),
)
ajar, moved = freezer.door.open, freezer.tub.open
room.view(254, at_freezer, back="back5", icecream2=sign, openfridge=freezer.door)
room.view(
    255,
    at_freezer,
    ajar,
    back="back5",
    icecream2=sign,
    closefridge=freezer.door,
    # The handle's end past the tub is worth a tap too: it moves the tub off it.
    moveic=(freezer.tub, sd1),
)
room.view(
    256, at_freezer, ajar, moved, back="back5", icecream2=sign, closefridge=freezer.door, getsd1=sd1
)
room.view(
    257,
    at_freezer,
    ajar,
    moved,
    sd1.gone,
    back="back5",
    icecream2=sign,
    closefridge=freezer.door,
    moveic2=freezer.tub,
)
room.view(258, at_sign, back="back5", icecream1=freezer)
room.view(259, at_desk, back="back5")
room.view(260, at_coffee, back="back5", usecup=(coffee.stand, coffee.head, coffee.tray))
filled = cup_filled.shown, cup_filled.coffee.shown
room.view(261, at_coffee, filled, back="back5b", getcup2=cup_filled)
room.view(262, at_basin, back="back5", usecup2=counter.basin)
room.view(263, at_basin, spilt.shown, back="back5")
open_micro = {"setmw": micro.panel, "closemw": micro.door}
room.view(264, at_micro, back="back5", openmw=micro.door, setmw=micro.panel)
room.view(265, at_micro, micro.door.open, back="back5", **open_micro, usecheese=micro.inside)
room.view(266, at_micro, micro.door.open, melting.shown, back="back5", **open_micro)
room.view(267, at_micro, micro.door.open, melted.shown, back="back5", **open_micro, getkey2=key2)
room.view(268, facing(micro.timer_panel), back="back6", **micro.timer_panel.objects)
door1, door2 = closets.door1, closets.door2
room.view(269, at_closets, back="back5", opencloset1=door1, opencloset2=door2)
room.view(
    270, at_closets, door1.open, back="back5", closecloset=door1, opencloset2=door2, getcup=cup
)
room.view(271, at_closets, door1.open, cup.gone, back="back5", closecloset=door1, opencloset2=door2)
room.view(
    272,
    at_closets,
    door2.open,
    back="back5",
    closecloset=door2,
    opencloset1=door1,
    getcheese=cheese,
)
room.view(
    273, at_closets, door2.open, cheese.gone, back="back5", closecloset=door2, opencloset1=door1
)
room.view(274, facing(closets.dials), back="back7", **closets.rotary_switches.objects)
room.view(275, at_toaster, back="back5")
room.view(276, at_door, opendoor=way_out.leaf)
room.view(277, at_door, opened(way_out), endlevel=way_out.doorway)

room.closeup(46, studio(sd1, roll=-60), usesd2=sd1)
room.closeup(47, studio(sd3, roll=-60))
at_label = studio(bottle, turn=-8, tilt=4, focus=bottle.panel, zoom=1.0)
room.closeup(48, at_label, useknife=bottle.silver)
room.closeup(49, at_label, bottle.silver.gone)
room.closeup(50, studio(cup, turn=0, tilt=89, focus=cup.floor, zoom=1.8))

# Looking into its end, so that the empty socket shows it is only a handle.
room.item("sd1", 1, studio(sd1, tilt=58, roll=-45))
room.item("sd3", 1, studio(sd3, roll=-45))
room.item("sd2", 2, studio(sd2, roll=-45))
room.item("key1", 2, studio(key1, roll=30))
room.item("hk", 3, studio(hk, tilt=50))
room.item("knife", 4, studio(knife, tilt=40, roll=-30))
room.item("cup", 5, studio(cup, tilt=14))
room.item("cup2", 5, studio(full_cup, tilt=28), full_cup.coffee.shown)
room.item("cheese", 5, studio(cheese, tilt=35))
room.item("bottle", 6, studio(bottle, roll=20))
room.item("key2", 6, studio(key2, roll=45))

# What the game remembers besides the items taken from where they lie.
solved = [
    closets.rotary_switches.objects[f"switch{i}"].states[at].pose
    for i, at in enumerate(SWITCHES, 1)
]
room.remember("sauce", when("hk_test_", burger.sauce.gone))
room.remember("screws", when("sd3_test_", loose))
room.remember("switches", when("ilock_", solved))
room.remember("spill", when("cup2_test_", spilt.shown))
room.remember(
    "oven",
    when("cheese_test_", melting.shown),
    when("imw_", melted.shown),
    when("key2_pos_", melted.shown, key2.gone),
)

room.answer("switches", SWITCHES)
room.answer("time", prints.TIME)
