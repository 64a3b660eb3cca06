"""Level 9: an executive's lounge at blue hour. A warmed paper opens the drawer with the tablet,
which shows how to open the safe."""

from kit import *
from props.interior import curtains, opened, rug, shell, window
from props.keys import old_key
from props.locks import facing
from props.tools import screwdriver
from props.tools import spoon as table_spoon

from . import drawings
from .furniture import cheese_plant, coffee_table, display_case, executive_desk, marble_pier
from .furniture import shell_sofa, swivel_chair, water_cooler
from .items import drawer_key, flip_lighter, secret_paper, tablet
from .palette import *
from .penthouse import downlight, lacquered_door, marble_floor, pouf, sconce, slats, sputnik
from .penthouse import wool_rug

CODE = "4725"
# The sliders' stops in reading order, from 0 at the top.
STOPS, FIRST_STOPS = (0, 1, 2, 0, 1, 0), (2,) * 6
UPSIDE_DOWN, SYMMETRICAL = (3, 5, 7, 9, 10, 12, 13, 16, 18, 20), (1, 2, 6)
TILES = range(1, 21)
SIZE = WIDTH, DEPTH, HEIGHT = 8.4, 8.4, 3.2


# The set

way_out = lacquered_door(at=(3.45, 0, 0))
outlook = window(drawings.blue_hour(), (3.3, 2.6), (4, 1), paint(INK), at=(-0.2, 0, 0.34))
shell(SIZE, matte("#2e1a16"), [way_out, outlook], paint(INK), cornice=False, ceiling="#6b5268")
marble_floor(SIZE)
curtains((3.55, 3.08), OCHRE_VELVET, BRASS, 0.09, at=(-0.2, -0.06, 3.12))
slats(2.25, HEIGHT, at=(-WIDTH / 2, 0, 0))
slats(1.4, HEIGHT, 2.36, at=(2.78, 0, 0))
slats(0.15, 2.36, at=(4.055, 0, 0))
with part("side_walls", blocks="sky"):
    slats(4, HEIGHT, at=(-WIDTH / 2, -4, 0), rot=90)
    slats(4, HEIGHT, at=(WIDTH / 2, 0, 0), rot=-90)

sky("#9a9fe8", 0.55)
sun("#ffd0a0", 1.0, turn=-12, tilt=32, softness=25)
softbox((-0.2, -0.3, 1.9), (-0.2, -3, 0.6), (2.8, 1.8), "#5f8cff", 45)
sputnik(0.5, at=(-0.2, -2.3, HEIGHT))
spotlight((-0.7, -3.5, 3.0), (-1.1, -2.4, 0.5), LAMPLIGHT, 240, 88, 0.7, 0.2)
spotlight((1.6, -4.4, 2.9), (1.55, -2.5, 0.3), LAMPLIGHT, 270, 66, 0.8, 0.2)
sconce(at=(3.45, -0.03, 2.7))
sconce(at=(WIDTH / 2 - 0.03, -2.3, 1.8), rot=-90)
downlight((-0.35, 1.9, -2), 260, 62, at=(-2.5, -2.1, HEIGHT))
downlight((0.15, 1.7, -1.7), 230, 70, at=(2.6, -1.9, HEIGHT))

bookcase = display_case(CODE, at=(-3.2, -0.31, 0))
cooler = water_cooler(at=(-2.13, -0.5, 0))
plant = cheese_plant(at=(-0.98, -1.05, 0))
pier = marble_pier(HEIGHT, FIRST_STOPS, at=(2.17, 0, 0))
wool_rug(at=(-1.35, -3.3, 0), rot=12)
rug((2.3, 1.9), ("#146a70", "#178a8c", "#178a8c"), oval=True, at=(1.45, -1.7, 0))
pouf(OCHRE_VELVET, at=(1.95, -3.6, 0))
pouf(PLUM_VELVET, at=(1.36, -3.95, 0), scale=0.85)
sofa = shell_sofa(at=(-1.2, -2.85, 0.011), rot=14)
table = coffee_table(at=(-0.93, -3.75, 0.011), rot=14)
desk = executive_desk(at=(1.2, -1.95, 0.011), rot=-14)
swivel_chair(at=(1.36, -1.25, 0.011), rot=-22, scale=0.94)

# The salver's rim and the planter's hide these two from afar; the screwdriver's handle shows
# under the foot of the orange pillow.
with desk.salver:
    silver = paint("#e6eaf0", 0.25)
    spoon = table_spoon(silver, at=(0.09, -0.07, 0.02), rot=(-90, 0, 68), scale=2, hidden=True)
with plant.hole:
    key1 = drawer_key(at=(0.13, -0.01, 0.016), rot=(-90, 0, 86), scale=2.2)
with sofa.seat:
    sd = screwdriver("#ffc21f", at=(0.9, -0.21, 0.035), rot=(-90, 0, 68), scale=2.2)
with bookcase.ledger.leaf:
    paper = secret_paper(CODE, at=(0.025, -0.1, 0.001), rot=(-90, 0, 12), scale=1.15, hidden=True)
with bookcase.drawer1.tray:
    ipad = tablet(STOPS, at=(0, 0, 0.018), rot=(-90, 0, 5), scale=1.2)
with bookcase.drawer2.tray:
    lighter = flip_lighter(at=(0.07, -0.12, 0.03), rot=(-90, 0, -12), scale=4)
with pier.ledge:
    key2 = old_key(BRASS, "diamond", at=(-0.19, -0.04, 0.125), rot=(0, 96, 0), scale=3.1)


# The views

room = Room(4, level=9, backdrop="#6a3a70")
lounge = viewpoint((0, -7.3, 2.0), (0, 0, 0.95), lens=29)
at_desk = camera(desk.top.point(0, 0, 0.13), 2.15, turn=-14, tilt=31, lens=34)
at_phone = camera(desk.top.point(0.72, -0.05, 0.08), 0.9, turn=-22, tilt=24)
at_lamp = camera(desk.top.point(-0.8, -0.04, 0.21), 1.05, turn=-2, tilt=17)
at_plant = camera(plant.bed.point(0, 0, 0.17), 1.35, turn=8, tilt=31, lens=30)
at_cooler = camera(cooler.point(0, -0.1, 1.0), 1.6, turn=10, tilt=6)
at_bookcase = camera(bookcase.point(0, -0.2, 1.1), 2.6, turn=4, tilt=9, lens=42)
at_drawers = camera(bookcase.point(0, -0.42, 0.8), 1.85, turn=2, tilt=38, lens=32)
at_sofa = camera(sofa.point(0, -0.35, 0.45), 2.8, turn=14, tilt=27)
at_ashtray = camera(table.ashtray.point(0.06, 0, 0.04), 0.75, turn=10, tilt=30)
at_painting = camera(pier.point(0, -0.4, 1.69), 2.5, turn=14, tilt=2)
at_safe = camera(pier.point(0, -0.4, 1.7), 1.5, turn=0, tilt=8, lens=55)
at_door = camera(way_out.point(-0.35, 0, 1.2), 4.5, turn=-3, tilt=4, lens=28)

on_desk = {"lamp": desk.lamp, "phone": desk.phone}
doors, ledger = (bookcase.door1, bookcase.door2), bookcase.ledger
drawer1, drawer2 = bookcase.drawer1, bookcase.drawer2
drawers = {"opendrwr1": drawer1, "opendrwr2": drawer2}
on_code = drawer1.solved.shown  # the wheels on the code that opened it
drawer_unlocked = drawer1.open, on_code
# The right door stops square to the wall, clear of the cooler beside the case.
swung = bookcase.door1.open, bookcase.door2.turned(z=88)
doors_open = [(each, door.pane.gone) for each, door in zip(swung, doors)]
inside = {"closewardrobe": doors, **drawers}
pillow1, pillow2 = sofa.pillow1, sofa.pillow2
left_aside = pillow1.put(sofa.point(-0.1, -0.16, 0.46), (-36, 0, 4))
right_aside = pillow2.put(sofa.point(0.04, -0.16, 0.46), (-36, 0, 22))
beside_right = {"pillow1": pillow1, "pillow3": pillow2, "ashtray": table.ashtray}
grips = {name: grip for each in pier.all("sliders") for name, grip in each.objects.items()}
slid = [
    grip.stand_in.moved(z=grip.stops[stop] - grip.stops[grip.start])
    for grip, stop in zip(grips.values(), STOPS)
]
unlocked = pier.painting.open, slid
safe_open, shut_safe = (unlocked, pier.door.open), {"back": "back5", "closesafe": pier.door}

room.view(
    100,
    lounge,
    desk=desk,
    tree=plant,
    cooler=cooler,
    bookcase=(bookcase.chest_of_drawers, bookcase.cupboard),
    sofa=(sofa, table),
    painting=pier.painting,
    door=way_out.leaf,
)
room.view(101, at_desk, spoon.shown, **on_desk, getspoon=spoon)
room.view(102, at_desk, **on_desk)
room.view(103, at_phone, back="back2")
room.view(104, at_lamp, back="back2")
dug = plant.mound.gone, plant.hole.shown
room.view(105, at_plant, usespoon=plant.bed)
room.view(106, at_plant, dug, getkey1m=key1)
room.view(107, at_plant, dug, key1.gone)
room.view(108, at_cooler, openwater=cooler.tap)
room.view(
    109, at_cooler, cooler.lever.open, cooler.stream.shown, closewater=(cooler.tap, cooler.stream)
)
room.view(110, at_bookcase, openwardrobe=doors, **drawers)
room.view(111, at_bookcase, doors_open, **inside, openbook=ledger)
room.view(112, at_bookcase, doors_open, ledger.cover.open, paper.shown, **inside, getpaper=paper)
room.view(113, at_bookcase, doors_open, ledger.cover.open, **inside, closebook=ledger)
room.view(114, at_drawers, drawer_unlocked, openwardrobe=doors, closedrwr=drawer1, getipad=ipad)
room.view(115, at_drawers, drawer_unlocked, ipad.gone, openwardrobe=doors, closedrwr=drawer1)
room.view(116, at_drawers, drawer2.open, openwardrobe=doors, opendrwr1=drawer1, getlighter=lighter)
room.view(
    117,
    at_drawers,
    drawer2.open,
    lighter.gone,
    openwardrobe=doors,
    opendrwr1=drawer1,
    closedrwr=drawer2,
)
room.view(118, facing(drawer1.dials), back="back3", **drawer1.digit_lock.objects)
room.view(119, at_sofa, pillow1=pillow1, pillow2=pillow2, ashtray=table.ashtray)
room.view(120, at_sofa, left_aside, pillow2=pillow2, pillow3=pillow1, ashtray=table.ashtray)
room.view(121, at_sofa, right_aside, **beside_right, getsd=sd)
room.view(122, at_sofa, right_aside, sd.gone, **beside_right)
room.view(123, at_ashtray, back="back4")
room.view(124, at_painting, safe1=pier.painting)
room.view(125, at_safe, unlocked, back="back5", opensafe=pier.door)
room.view(126, at_safe, safe_open, **shut_safe, getkey2=key2)
room.view(127, at_safe, safe_open, key2.gone, **shut_safe)
room.view(128, facing(pier.panel, 1.04), pier.painting.open, back="back5", **grips)
# The painting hangs beside the door, and answers here as it does from the room.
room.view(129, at_door, opendoor=way_out.leaf, painting=pier.painting)
room.view(130, at_door, opened(way_out), endlevel=way_out.doorway, painting=pier.painting)

reading = studio(paper, turn=6, tilt=4, roll=-3)
# The lighter is used up once it has warmed the paper, so no close-up shows it in the hand.
warming = paper.blank.gone, paper.warming.shown
screen = studio(ipad, turn=0, tilt=0, zoom=1.05)
tiles = [piece(tile, 180 * (i in UPSIDE_DOWN)) for i, tile in zip(TILES, ipad.all("tile"))]
puzzle = clip(state(**numbered("puz{}", tiles)))

room.closeup(13, reading, useligher=paper)
room.closeup(15, studio(paper, turn=6, tilt=4, pose=warming), warming, useligher2=paper)
room.closeup(16, reading, paper.blank.gone, paper.warmed.shown)
# The tablet in the hand shows the screen that it was left on, and its button the side last seen.
scrambled = [tile.turned(y=180) for i, tile in zip(TILES, ipad.all("tile")) if i in UPSIDE_DOWN]
# Unscrewed, the back panel comes away and is put aside, out of sight behind the tablet.
panel_off = ipad.hatch.gone
shown_tiles = [tile.shown for tile in ipad.all("tile")]
opened_ipad = ipad.standby.gone, ipad.puzzle.shown, panel_off, shown_tiles
unscrewed = when("sd_test_", opened_ipad, scrambled)
solved_ipad = when("ipuz_", ipad.standby.gone, ipad.answer.shown, panel_off)
face_down = when("ipadback_", ipad.body.turned(z=180))
left_on = {
    "ipadopen": overlay(*unscrewed.pose, visible=False),
    "ipadsolved": overlay(*solved_ipad.pose, visible=False),
}
room.closeup(17, studio(ipad, turn=14, tilt=8), openipad=ipad, **left_on)
room.closeup(18, studio(ipad, turn=168, tilt=8), openipad2=ipad)
room.closeup(19, screen, ipad.standby.gone, ipad.puzzle.shown, panel_off, ipadmc=puzzle)
room.closeup(20, screen, *solved_ipad.pose)

room.item("spoon", 1, studio(spoon, roll=45))
room.item("key1m", 2, studio(key1, roll=-45))
room.item("key1", 2, studio(key1, roll=-45), key1.mud.gone)
room.item("sd", 3, studio(sd, roll=45))
# Its button shows the digits that its close-up has brought out: first one, then all four.
half_read = when("lighter_test_", *warming)
warmed = when("paperread_", paper.blank.gone, paper.warmed.shown)
room.item("paper", 4, studio(paper, roll=-10), states=[half_read, warmed])
room.item("ipad", 4, studio(ipad, roll=-10), states=[face_down, unscrewed, solved_ipad])
room.item("lighter", 5, studio(lighter))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie. The pillows, the tap, the
# painting and the doors fall back as they were on each visit.
room.remember("soil", when("spoon_test_", dug), when("key1m_pos_", dug, key1.gone))
room.remember("dials", when("ilock_", on_code))
room.remember("sliders", when("isafe_", slid))

room.answer("lock", CODE)
room.answer("sliders", STOPS)
room.answer("tiles", ["any" if i in SYMMETRICAL else 0 for i in TILES])
