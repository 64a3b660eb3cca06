"""Level 7: a city office in the morning. The disc in the stapled book charts the door's code."""

from kit import *
from props.decor import binders, book_row, book_stack, house_plant, mug, picture, succulent
from props.decor import vase, waste_basket
from props.devices import desk_lamp
from props.furniture import chest_of_drawers, office_chair
from props.interior import door, floorboards, opened, pendant, shell
from props.keys import flat_key
from props.locks import STEEL, facing, keypad
from props.locks.codes import GO, STOP
from props.tools import screwdriver, screwdriver_blade, screwdriver_handle

from . import drawings, office, stationery
from .palette import ACCENTS, BIRCH, CORAL, LACQUER, MUSTARD, NAVY, SLATE, WHITE

CODE = "758"
SCREEN = "#b9e6a8"
SIZE = 6.4, 7, 3.05
LEFT = -SIZE[0] / 2


# The set

way_out = door(
    "glazed",
    paint(CORAL, 0.4),
    LACQUER,
    steel(),
    lock=False,
    beyond=drawings.lift_lobby(),
    at=(LEFT, -1.45, 0),
    rot=90,
)
glazing = office.window_wall(5.8, 2.3, (0.9, 1.7, 1.7, 1.7, 1.3), at=(0.15, 0, 0.55))
shell(SIZE, matte("#a3bbd0"), [way_out, glazing], LACQUER, cornice=False, ceiling="#ffffff")
floorboards(SIZE, "#ecd2a6", 0.14)
office.rafters(*SIZE[:2], at=(0, 0, SIZE[2]))
office.convector(5.7, at=(0.15, 0, 0))
office.battens(1.6, SIZE[2], at=(LEFT, -2.95, 0), rot=90)
sky("#e4edff", 0.72)
sun("#ffd9a0", 5.5, turn=138, tilt=29, softness=0.35)
sun("#fff1e2", 0.9, turn=50, tilt=24, softness=35)
sun("#fff6ec", 1.0, turn=-62, tilt=36, softness=35)
softbox((0, -2, 2.0), (0, -2, 9), (4.5, 2.5), "#e8f0ff", 30)

with part("door_lock", (LEFT, -0.64, 1.2), rot=90, scale=1.5) as door_lock:
    keys = keypad(zero=False, style=STEEL._replace(plate=paint(NAVY)), screen=SCREEN)
    slab(rectangle(0.19, 0.048, (0, 0.131), 0.008), 0.012, paint(NAVY))
    decal(0.188, drawings.code_plaque(), at=(0, -0.006, 0.131))
    # A lamp under the keys tells from across the room whether the code has been found.
    slab(rectangle(0.07, 0.036, (0, -0.124), 0.01), 0.012, paint(NAVY))
    cyl(0.011, 0.004, glow(STOP, 1.5), at=(0, -0.006, -0.124), rot=FORWARD)
    with part("unlocked", hidden=True) as unlocked:
        cyl(0.0115, 0.0045, glow(GO, 1.5), at=(0, -0.0065, -0.124), rot=FORWARD)
        # The display keeps the code once it opens the door, as the keypad's own view shows it.
        letters(CODE, 0.0198, matte(darker(SCREEN, 0.86)), "mono", 0.0006, at=(0, -0.0092, 0.063))
picture(drawings.sunrise_print(), 0.4, BIRCH, bar=0.025, at=(LEFT, -0.48, 2.02), rot=90)
picture(drawings.floor_plan(), 0.9, BIRCH, bar=0.025, at=(-LEFT, -1.9, 1.55), rot=-90)
office.drawing_rolls(at=(-2.5, -0.52, 0))
house_plant("palm", 1.75, WHITE, at=(2.6, -0.85, 0))
house_plant("broad", 0.8, MUSTARD, seed=2, at=(-1.2, -3.45, 0))
with glazing.sill:
    binders((CORAL, WHITE, MUSTARD, NAVY, SLATE), at=(-2.05, 0, 0))
    stationery.model_tower(at=(0.85, 0, 0), scale=1.5)
    house_plant("snake", 0.6, CORAL, at=(-2.65, 0, 0))
    book_row(0.55, 0.24, ACCENTS, at=(0.15, 0, 0))

# From afar, the desk chair hides the book; the boarded box turns its board to the room.
desk = office.trestle_desk(at=(-1.05, -1.3, 0), rot=-6)
desk_chair = office_chair(
    fabric(MUSTARD), paint("#456690"), at=(-1.17, -1.95, 0), rot=205, scale=1.08
)
waste_basket(SLATE, at=(-0.45, -1.3, 0))
for x in -1.6, -0.6:
    pendant(0.62, gloss(MUSTARD), 0.2, 0, at=(x, -1.3, SIZE[2]))
with desk.top:
    slab(rectangle(1.5, 0.6, r=0.04), 0.002, matte("#a9bccd"), at=(-0.24, -0.12, 0), rot=FLAT)
    ledger = stationery.stapled_book(at=(-0.56, -0.17, 0.001), rot=5, scale=1.1)
    laptop = stationery.computer(CODE, at=(-0.05, 0.04, 0.001), rot=-4, scale=1.35)
    pens = stationery.pen_holder(at=(0.38, -0.28, 0.001), rot=-8)
    cubby = stationery.boarded_box(at=(0.86, 0.1, 0), rot=-30)
    desk_lamp(CORAL, at=(-0.9, 0.28, 0), rot=-15, scale=1.25)
    book_stack(2, (WHITE, MUSTARD), at=(-0.64, 0.28, 0))
    office.takeaway_cup(at=(-0.4, 0.2, 0))
    with cubby:
        succulent(SLATE, at=(0.06, 0.02, 0.33), scale=1.2)

office.round_rug(2.4, at=(1.25, -1.7, 0))
chair1 = office.tub_chair(MUSTARD, SLATE, at=(0.5, -1.55, 0.008), rot=22)
chair2 = office.tub_chair(CORAL, NAVY, at=(1.92, -1.85, 0.008), rot=-66)
cabinet = chest_of_drawers(
    (0.48, 0.44, 0.36),
    rows=1,
    material=BIRCH,
    front=LACQUER,
    lining=NAVY,
    locked=(1,),
    at=(1.2, -1.35, 0.25),
)
with cabinet:
    for x, y in rectangle(0.4, 0.36):
        rod((x * 1.1, y * 1.1, -0.245), (x, y, 0.12), [0.014, 0.031], BIRCH)
with cabinet.top:
    vase(SLATE, (CORAL, MUSTARD, WHITE), at=(0.08, 0.08, 0))
    mug(CORAL, at=(-0.12, -0.04, 0))

with chair2.seat:
    sd1 = screwdriver_handle(MUSTARD, at=(0.02, -0.1, 0.04), rot=(-90, 0, 165), scale=2.0)
with pens.trough:
    pen = stationery.fat_pen(at=(-0.118, 0, 0.019), rot=(0, 90, 0), scale=1.12)
with cubby.hook:
    key1 = flat_key(gloss("#ffd257"), at=(-0.003, 0, -0.152), scale=2.2)
with cabinet.drawer1:
    stapler = stationery.stapler(at=(-0.025, -0.04, 0.028), rot=(-55, 0, 6), scale=1.5)
cd = ledger.disc
sd2 = screwdriver_blade(hidden=True)
sd3 = screwdriver(MUSTARD, hidden=True)


# The views

room = Room(1, level=7, backdrop="#7f9fbd")
whole_office = viewpoint((1.6, -5.5, 1.6), (-0.48, 0, 1.0), lens=25)
at_chairs = camera((1.22, -1.6, 0.55), 2.7, turn=6, tilt=10, lens=34)
at_chair2 = camera(chair2.seat.point(0.06, -0.06, 0.07), 1.15, turn=-112, tilt=40)
at_drawer = camera(cabinet.point(-0.08, -0.25, 0.2), 1.3, turn=4, tilt=36)
at_desk = camera(desk.top.point(0.1, -0.05, 0.22), 2.05, turn=-22, tilt=14, lens=34)
# One framing for the book shut and open, wide enough for its opened cover.
at_book = camera(ledger.point(-0.09, -0.035, 0.02), 0.78, turn=0, tilt=54)
at_pens = camera(pens.point(0, -0.02, 0.07), 0.52, turn=-7, tilt=62)
at_laptop = camera(laptop.point(0.065, 0, 0.1), 0.9, turn=-6, tilt=22)
at_chart = head_on(laptop.standby, 0.54, offset=(0, 0, -0.014))
# From the desk's side, so that the window stands behind the box as it does in the desk's view.
# Nearly level with the box, so that its open door stays within the box's height.
at_board = camera(cubby.point(-0.03, -0.13, 0.17), 0.8, turn=-50, tilt=1, lens=36)
at_door = camera(way_out.point(0.2, 0, 1.1), 4.1, turn=92, tilt=4, lens=26)

drawer, board, flap = cabinet.drawer1, cubby.board, cubby.flap
entrance = way_out.leaf, door_lock
seated = desk_chair.gone
# The door's camera stands where the desk does.
cleared = seated, desk.gone
unstapled = ledger.stapled.gone, ledger.undone.shown
unscrewed = board.gone, cubby.unscrewed.shown
# The pen holder stands between the box's camera and its board.
aside = pens.moved(x=-0.22)
# Room for the drawer and the disc tray to slide out.
parted = chair1.moved(x=-0.15), chair2.moved(x=0.06)
nudged = pens.moved(x=0.13)
awake = seated, laptop.standby.gone
asking = awake, laptop.asking.shown, laptop.disc_tray.shown


def desk_view(number, view, *pose, **objects):
    room.view(number, view, seated, *pose, back="back3", **objects)


room.view(15, whole_office, chairs=(chair1, chair2, cabinet), desk=desk, door=entrance)

room.view(16, at_chairs, chair1=cabinet, chair2=chair2)
room.view(17, at_chair2, back="back2", getsd1=sd1)
room.view(18, at_chair2, sd1.gone, back="back2")
room.view(19, at_drawer, parted, back="back2", opendrwr1=drawer)
room.view(20, at_drawer, parted, drawer.open, back="back2", closedrwr1=drawer, getstapler=stapler)
room.view(21, at_drawer, parted, drawer.open, stapler.gone, back="back2", closedrwr1=drawer)

room.view(22, at_desk, seated, book1=ledger, pens=pens, laptop=laptop, board1=cubby)
desk_view(23, at_book, usestapler=ledger)
desk_view(24, at_book, unstapled, openbook=ledger.volume)
desk_view(25, at_book, unstapled, ledger.cover.open, cd.shown, closebook=ledger.volume, getcd=cd)
desk_view(26, at_book, unstapled, ledger.cover.open, closebook=ledger.volume)
desk_view(27, at_pens, getpen=pen)
desk_view(28, at_pens, pen.gone)
desk_view(29, at_laptop, nudged, openlap=laptop)
room.view(30, at_laptop, nudged, asking, back="back4", usecd=laptop)
room.view(37, at_chart, awake, laptop.chart.shown, back="back4")
desk_view(31, at_board, aside, usesd=board)
desk_view(38, at_board, aside, unscrewed, openbox=flap)
desk_view(32, at_board, aside, unscrewed, flap.open, closeboard=flap, getkey1=key1)
desk_view(33, at_board, aside, unscrewed, flap.open, key1.gone, closeboard=flap)

room.view(34, facing(door_lock), back="back5", **keys.objects)
room.view(35, at_door, cleared, opendoor=entrance)
room.view(36, at_door, cleared, opened(way_out), endlevel=way_out.doorway)

# What the game remembers besides the items taken from where they lie. These come first: each
# overlay is drawn with the rest as built, so the taken items' overlays must be laid over them.
room.remember("book", when("stapler_test_", *unstapled))
room.remember("board", when("sd3_test_", *unscrewed))
room.remember("laptop", when("cd_test_", laptop.chart.shown))
room.remember("keypad", when("ilock_", unlocked.shown))

uncapped = (pen.cap.open,)
room.closeup(2, studio(pen, roll=65), openpen=pen)
room.closeup(3, studio(pen, turn=-25, roll=65, pose=uncapped), uncapped, getsd2=pen.blade)
room.closeup(4, studio(sd1, tilt=50, roll=55, zoom=0.85), usesd2=sd1)
room.closeup(5, studio(sd3, turn=-25, roll=65))

# Its button shows it opened, as its close-up last left it, until it is looked at whole again.
room.item("pen", 1, studio(pen, roll=45), states=[when("penopen_", *uncapped)])
room.item("sd2", 1, studio(sd2, turn=-25, roll=45))
room.item("sd1", 2, studio(sd1, tilt=30, roll=45))
room.item("sd3", 2, studio(sd3, turn=-25, roll=45))
room.item("key1", 3, studio(key1, roll=45))
room.item("stapler", 4, studio(stapler, turn=-20, tilt=18, roll=15))
room.item("cd", 5, studio(cd, turn=0, tilt=75))


room.answer("code", CODE)
