"""Level 15: a sixties hair salon. A leaflet from a tube of dye leads to the box with the key."""

from kit import *
from props.decor import bottle, house_plant, picture, plain_label, teacup, towels
from props.furniture import round_table, wall_shelf
from props.interior import blinds, city, door, opened, plain_floor, shell, window
from props.keys import flat_key, old_key
from props.locks import colour_lamps, facing
from props.locks.buttons import _lit_face
from props.locks.fittings import PLATE, grid, row
from props.tools import battery, note, scissors, torch

from . import drawings
from .palette import *
from .salon import *
from .things import *

# No two of them are neighbours in the dials' cycle, nor the two blues that look alike there.
COLOURS = "#ff8c00", "#ff0000", "#378583"
LIT = 1, 4, 6, 7, 8, 9, 11
CODE = "918"
SIZE = 6.4, 6, 2.85
MIDDLE, DOOR_X = 0.45, 3.0


# The set

sky("#c4d2ff", 0.24)
sun("#ffe6c8", 0.6, turn=-14, tilt=17, softness=12)
spotlight((-0.9, -1.9, 2.7), (-0.45, -0.2, 0.9), LAMPLIGHT, 125, 68, 0.8, 0.08)
spotlight((0.5, -2.0, 2.7), (1.15, -0.3, 0.9), LAMPLIGHT, 150, 66, 0.8, 0.08)
spotlight((2.3, -1.7, 2.7), (DOOR_X, 0, 0.9), LAMPLIGHT, 140, 58, 0.8, 0.08)

street = city("day", 4)
way_out = door(
    "glazed",
    paint("#565a66", 0.35),
    ENAMEL,
    brass(),
    hinged="right",
    beyond=drawings.pavement(street),
    at=(DOOR_X, 0, 0),
)
light = window(street, (1.1, 1.25), (2, 1), ENAMEL, sunbeam=0.8, at=(-1.95, 0, 1.15))
blinds((1.14, 0.3), paint(LIME), at=(-1.95, 0, 2.42))
shell(
    SIZE,
    matte(TANGERINE),
    [way_out, light],
    ENAMEL,
    "paint",
    0.95,
    matte(CHARCOAL),
    drawings.op_art(),
    0.62,
    at=(MIDDLE, 0, 0),
)
plain_floor(SIZE, mottle("#e9e4d6", "#c9c3b4", 70, rough=0.35, detail=1), at=(MIDDLE, 0, 0))
decal(2.0, drawings.carpet(), at=(0.2, -1.65, 0.002), rot=FLAT)
globe_lamp(0.42, LIME, 150, at=(-1.5, -1.35, SIZE[2]))
globe_lamp(0.5, LIME, 38, at=(1.78, -0.6, SIZE[2]))
with frame(at=(0.67, -0.02, 2.24)):
    slab(rectangle(1.12, 0.44, r=0.2), 0.04, matte(CHARCOAL))
    letters("Salon Bobbi", 0.16, glow("#e4ff7a", 1.6), "script", at=(0, -0.03, 0))
for side, style in (-1, "bob"), (1, "beehive"):
    picture(
        drawings.portrait(style, LIME),
        0.5,
        DARK,
        at=(MIDDLE + side * SIZE[0] / 2, -0.55, 1.75),
        rot=-side * 90,
    )

with part("seats", (-1.7, -0.66, 0), rot=8, scale=0.94) as seats:
    dryer_chair(LIME, at=(0.33, 0, 0))
    with dryer_chair(LIME, at=(-0.33, 0, 0)).seat:
        tray((0.38, 0.32, 0.145), paint("#dcd8cc"), r=0.05, at=(0, -0.11, 0))
        # On end in a back corner of the tub, its orange top shows over the rim from afar.
        bat = battery(TANGERINE, at=(-0.12, -0.015, 0.015), rot=-20, scale=3)

with part("rack1", (-0.6, 0, 0)) as rack1:
    closet1 = sideboard(TANGERINE)
    bulb_mirror(0.36, at=(0, 0, 2.08))
    with wall_shelf(1.05, 0.4, ENAMEL, chrome(), at=(0, 0, 1.22)).top as shelf:
        perfume = perfume_box(at=(0, -0.06, 0))
        atomiser(LIME, at=(-0.38, 0, 0), scale=1.4)
        bottle(WHITE, "lotion", 0.24, CHARCOAL, plain_label(LIME), at=(0.32, 0, 0))
        bottle(CHARCOAL, "lotion", 0.18, AMBER, at=(0.43, -0.04, 0))
with closet1.top:
    towels((LIME, WHITE, LIME), at=(-0.22, -0.05, 0))
    for x, y, turn, colour in (
        (0.1, -0.1, 20, LIME),
        (0.22, -0.14, -35, WHITE),
        (0.36, -0.08, 60, AMBER),
    ):
        roller(colour, at=(x, y, 0), rot=turn, scale=1.2)
with closet1.left.face:
    roundel(locked=True)
with closet1.right.face:
    roundel()
with closet1.left_bay:
    hairdryer = hand_dryer(at=(0.02, 0, 0), scale=1.3)
    dryer_stand(at=(0.125, 0, 0))
with closet1.right_bay:
    for x, colour in zip((-0.16, 0, 0.16), COLOURS):
        dye_flask(colour, at=(x, -0.04, 0), scale=1.13)
with perfume.inside:
    key1 = old_key(brass(), "diamond", at=(-0.11, -0.05, 0.085), rot=(-90, 0, -90), scale=2.1)

with part("rack2", (0.67, 0, 0)) as rack2:
    closet2 = sideboard(LIME)
    holes = roller_cabinet(CODE, at=(0, 0, 1.58))
with closet2.top:
    wig_stand("#b5400f", at=(0.4, -0.08, 0), rot=-20, scale=1.2)
    # The tray's rim hides the tube from afar.
    tray((0.62, 0.4, 0.105), paint("#7d93a3"), r=0.05, at=(-0.14, -0.02, 0))
    tupe = dye_tube(at=(-0.35, 0.085, 0.03), rot=(-84, 0, -90), scale=1.35, hidden=True)
with closet2.left.face, part("panel", (0, -0.001, -0.05)) as colour_panel:
    decal(0.42, drawings.flask_sign())
    colour_lock = colour_lamps(["#000000"] * 3, LOCKS, at=(0, 0, -0.07), scale=1.55)
# Once solved, the lamps keep their colours when seen from afar.
with colour_lock, part("answer", hidden=True) as lit_lamps:
    for colour, x in zip(COLOURS, row(len(COLOURS), 0.074)):
        ball((0.0265, 0.0055, 0.0265), gloss(colour), at=(x, -PLATE - 0.0045, 0))
with closet2.right.face:
    roundel()
with closet2.left_bay:
    flashlight = torch(TANGERINE, at=(-0.18, 0.02, 0.05), rot=(0, 86, -4), scale=1.95)
with closet2.right_bay:
    towels((LIME,), 0.36, at=(0, 0.03, 0))
    with frame(at=(0, 0.185, 0.41)):
        shears = scissors(TANGERINE, at=(0, 0, 0.025), rot=(0, 180, 0), scale=1.95)
        for x in -0.062, 0.062:
            rod((x, 0.02, -0.018), (x, -0.04, -0.012), 0.008, chrome())
# The solved grid from afar and on the panel itself, under its cells, which show unlit on entry.
with holes.grid, part("answer", hidden=True) as lit_grid, frame(at=(0, -PLATE, 0)):
    cells = grid(drawings.COLUMNS, drawings.ROWS, 0.05)
    for x, _, z in (cells[i - 1] for i in LIT):
        decal(0.052, _lit_face(GRID_LIGHT, False, "", LOCKS), glow=1.3, at=(x, -0.0075, z))
hatch = holes.hatch
with hatch.inside:
    casket = star_box(CODE, scale=1.1)
with casket.inside:
    key2 = flat_key(
        brass(), TANGERINE, at=(-0.085, 0, 0.115), rot=(-65, 0, 0), scale=2.2, hidden=True
    )

with part("basin", (1.84, -0.56, 0), rot=-16, scale=0.9) as basin:
    wash = backwash()
    vinyl_chair(TANGERINE, at=(0, -0.62, 0), scale=0.92)
with wash:
    rod((0.21, 0.42, 0.98), (0.21, 0.42, 1.16), 0.006, chrome())
    # Large enough to read from the basin, and turned to the player.
    with frame(at=(0.23, 0.415, 1.15), rot=24):
        box((0.32, 0.008, 0.16), ENAMEL)
        decal(0.32, drawings.rinse_sign(), at=(0, -0.005, 0.08))

# Clear of the seats and the door, so that no hotspot of theirs lies over it.
with round_table(0.3, 0.42, ENAMEL, ENAMEL, "disc", at=(1.95, -2.3, 0)).top:
    house_plant("snake", 0.26, TANGERINE, at=(-0.1, 0.03, 0))
    teacup(WHITE, TANGERINE, at=(0.16, -0.08, 0))
house_plant("snake", 0.9, WHITE, at=(-2.5, -0.3, 0))
clippings((1.1, -1.25))

paper1 = note(drawings.stained_leaflet(), hidden=True)
paper2 = rinsed_leaflet(LIT, hidden=True)
# The box in the hand, which turns to show its wheels once they are on the code.
with part("held_box", hidden=True) as held_box:
    held_casket = star_box(CODE)


# The views

room = Room(6, level=15, backdrop="#8794a3")
salon = viewpoint((MIDDLE, -4.9, 1.5), (MIDDLE, 0, 0.98), lens=26)
at_seats = camera(seats.point(-0.15, 0, 0.8), 1.9, turn=4, tilt=36, lens=30)
at_rack1 = viewpoint((-0.45, -2.45, 1.3), (-0.6, 0, 0.88), lens=25)
at_shelf = camera(perfume.point(z=0.17), 0.98, tilt=38)
at_closet1, at_closet2 = (
    camera(each.point(0, -0.45, 0.5), 1.5, tilt=9) for each in (closet1, closet2)
)
at_rack2 = camera(rack2.point(0, -0.3, 1.04), 2.95, tilt=27, lens=34)
at_hatch = camera(hatch.point(0.1, 0, -0.015), 0.86, turn=4, tilt=3, lens=50)
at_basin = camera(wash.point(0, 0.12, 1.0), 1.08, turn=26, tilt=26)
at_door = viewpoint((DOOR_X - 0.1, -2.4, 1.3), (DOOR_X - 0.1, 0, 1.12), lens=21)

room.view(170, salon, seats=seats, rack1=rack1, rack2=rack2, basin=basin, door=way_out.leaf)

room.view(171, at_seats, getbat=bat)
room.view(172, at_seats, bat.gone)

room.view(173, at_rack1, shelf1=(shelf, perfume), closet1=(closet1.left, closet1.right))
room.view(174, at_shelf, back="back2", openperfume=perfume)
room.view(175, at_shelf, perfume.lid.open, back="back2", getkey1=key1)
room.view(176, at_shelf, perfume.lid.open, key1.gone, back="back2", closeperfume=perfume)

# The seats stand in the way of the left door.
door1, door2 = closet1.left, closet1.right
behind1 = dict(back="back2", closecloset1=door1, opencloset2=door2)
room.view(177, at_closet1, seats.gone, back="back2", opencloset1=door1, opencloset2=door2)
room.view(178, at_closet1, seats.gone, door1.open, gethairdryer=hairdryer, **behind1)
room.view(179, at_closet1, seats.gone, door1.open, hairdryer.gone, **behind1)
room.view(
    180, at_closet1, seats.gone, door2.open, back="back2", closecloset1=door2, opencloset1=door1
)

door3, door4 = closet2.left, closet2.right
on_rack2 = dict(closet2=(door3, door4), holes=holes)
room.view(181, at_rack2, tupe.shown, gettupe=tupe, **on_rack2)
room.view(182, at_rack2, **on_rack2)

behind3 = dict(back="back3", closecloset2=door3, opencloset4=door4)
behind4 = dict(back="back3", closecloset2=door4, opencloset3=door3)
room.view(183, at_closet2, back="back3", opencloset3=door3, opencloset4=door4)
room.view(184, at_closet2, door3.open, gettorch=flashlight, **behind3)
room.view(185, at_closet2, door3.open, flashlight.gone, **behind3)
room.view(186, at_closet2, door4.open, getscissors=shears, **behind4)
room.view(187, at_closet2, door4.open, shears.gone, **behind4)
room.view(188, facing(colour_panel), back="back4", **colour_lock.objects)
room.answer("colours", COLOURS)

room.view(
    189,
    facing(holes, 1.08),
    closet2.wig_stand.gone,
    back="back3",
    boxhole1=hatch.lid,
    **holes.grid.objects
)
room.answer("grid", LIT)
emptied = hatch.lid.open, casket.gone
room.view(190, at_hatch, back="back5", openhole=hatch.lid)
room.view(191, at_hatch, hatch.lid.open, back="back5", closehole=hatch.lid, getbox=casket)
room.view(192, at_hatch, emptied, back="back5", usetorch=(hatch.dark, hatch.lid))
room.view(193, at_hatch, emptied, hatch.lit.shown, back="back5", closehole=hatch.lid)
room.answer("code", CODE)

room.view(194, at_basin, opentap=wash.tap)
room.view(195, at_basin, wash.water.shown, closewash=(wash.tap, wash.water))

room.view(196, at_door, opendoor=way_out.leaf)
room.view(197, at_door, opened(way_out), endlevel=way_out.doorway)

cut = tupe.end.gone, tupe.leaflet.shown
on_tube = studio(tupe, turn=0, roll=65, pose=cut)
room.closeup(32, on_tube, usescissors=tupe)
room.closeup(33, on_tube, cut, getpaper1=tupe.leaflet)

with flashlight:
    # Pushed home, its foot just showing at the mouth: the cap goes back on next.
    cell = battery(TANGERINE, at=(0, 0, 0.0), scale=0.94, hidden=True)
uncapped = flashlight.cap.moved(0.055, 0, -0.02)
on_torch = studio(flashlight, turn=0, tilt=-35, roll=70, pose=uncapped)
room.closeup(34, on_torch, opentorch=flashlight)
room.closeup(35, on_torch, uncapped, usebat=flashlight)
room.closeup(36, on_torch, uncapped, cell.shown, closetorch=flashlight)

unlocked = casket.lid.open, casket.lock.gone, casket.solved.shown, key2.shown, key2.turned(y=90)
# Once undone, the lock shows its code again whenever the box is looked at.
on_code = casket.lock.gone, casket.solved.shown
wheels_on_code = overlay(*on_code, alpha=0)
room.closeup(37, studio(casket, tilt=22), openbox=casket, boxsolved=wheels_on_code)
room.closeup(38, studio(casket, turn=8, tilt=38, zoom=1.1, pose=unlocked), unlocked, getkey2=key2)
room.closeup(39, studio(casket, turn=0, tilt=0, focus=casket.face), **casket.lock.objects)

dried_out = when("hairdryer_test_", paper2.wet.gone, paper2.dry.shown)
room.closeup(40, studio(paper2, turn=4, tilt=4, roll=-4), usehairdryer=paper2)
room.closeup(41, studio(paper2, turn=0, tilt=0, pose=dried_out.pose), *dried_out.pose)

# The buttons of the tube, the leaflet and the box follow what their close-ups show.
room.item("key1", 1, studio(key1, roll=-45))
room.item("hairdryer", 1, studio(hairdryer))
room.item("scissors", 2, studio(shears, roll=40))
room.item("tupe", 3, studio(tupe, roll=40), states=[when("scissors_test_", *cut)])
room.item("paper1", 3, studio(paper1, roll=-8))
room.item("paper2", 3, studio(paper2, roll=8), states=[dried_out])
room.item("torch", 4, studio(flashlight, tilt=25, roll=50))
room.item("bat", 5, studio(bat, roll=25))
# Its back while its wheels still turn in the close-up; its front on the code once undone.
undone = when("ibox_", held_casket.lock.gone, held_casket.solved.shown, held_casket.turned(z=180))
room.item("box", 6, studio(held_box, turn=160, tilt=40), states=[undone])
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie. The doors, the lid and the
# tap are not among them: each is shut again when the player comes back.
room.remember("colours", when("ipuz_", lit_lamps.shown))
room.remember("grid", when("ihole_", lit_grid.shown, holes.held.gone, holes.freed.shown))
