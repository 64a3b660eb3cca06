"""Level 14: a tiled laundry on a sunny morning. Soap opens a closet, and washing opens the box."""

from kit import *
from props.decor import bottle, jar, towels
from props.furniture import table, wall_shelf
from props.interior import door, opened, rug, shell, tiled_floor, window
from props.keys import old_key
from props.locks import facing
from props.tools import scissors as shears

from . import fixtures, linen, prints
from .palette import *

SWITCHES = 4, 1, 6, 3
CIRCLES = 2, 8, 9, 11, 16
CARE = {"tub": 4, "triangle": 7, "iron": 2, "drop": 9, "square": 5, "hanger": 3}
NAPKINS = "hanger", "triangle", "tub"
SIZE = 5.2, 5.6, 2.85
LEFT = -SIZE[0] / 2


# The set

past_door = prints.lavender_fields(-1.805, 0, 0.95, 2.1)
past_window = prints.lavender_fields(-0.54, 1.22, 0.92, 1.1)
way_out = door(
    "glazed", paint(DELFT, 0.4), paint(WHITE), hinged="right", beyond=past_door, at=(-1.33, 0, 0)
)
morning = window(past_window, (0.92, 1.1), (2, 3), sunbeam=3, at=(-0.08, 0, 1.22))
shell(SIZE, matte(BUTTER), [way_out, morning], paint(WHITE), paper=prints.wall(285), repeat=0.4)
tiled_floor(SIZE, ("#b9573a", "#c96c45", "#a84c36"), 0.26, "#d8bfa0")
sky("#d4e2ff", 0.72)
sun("#fff0d6", 2.2, turn=48, tilt=30, softness=10)
spotlight((0.6, -3.2, 2.6), (0.6, -0.6, 0.7), "#ffe8c8", 50, 70, 0.9, 0.3)

wardrobe = linen.wardrobe(at=(LEFT + 0.35, -0.88, 0), rot=90)
with part("linen_wall", (LEFT, -2.1, 0), rot=90) as linen_wall:
    napkins = linen.napkin_line(NAPKINS, at=(0, 0, 2.12))
    wall_shelf(1.0, 0.32, PINE, COPPER, at=(0, 0, 1.34))
    clothes = linen.clothes_pile(CARE, at=(0, -0.165, 1.34))
    table((1.08, 0.52, 0.5), paint(WHITE), PINE, at=(0, -0.3, 0))
    sack = fixtures.powder_sack(at=(-0.29, -0.36, 0.5), rot=6)
    tub = fixtures.wash_tub(at=(0.22, -0.31, 0.5))

basin = fixtures.butler_sink(at=(-0.1, -0.31, 0))
washer = fixtures.washer(at=(0.97, -0.37, 0))
closets = fixtures.closets(at=(1.27, 0, 1.32))
basket = linen.wicker_basket(at=(1.75, -0.42, 0))
board = fixtures.ironing_board(at=(-0.17, -2.72, 0), rot=22)
with board.top:
    flat_iron = fixtures.smoothing_iron(at=(0.2, -0.06, 0), rot=14, scale=1.4)

linen.airer(at=(-0.75, -1.55, SIZE[2]), rot=8)
rug((1.3, 0.85), (DELFT, CREAM, LAVENDER, BUTTER), oval=True, at=(1.0, -1.45, 0))
fixtures.lavender_pot(at=(-0.38, -0.04, 1.22))
fixtures.lavender_pot(1, at=(1.72, -0.18, 1.92), scale=1.3)
towels((DELFT, WHITE, BUTTER), at=(0.88, -0.19, 1.92))
bottle(SKY, "lotion", 0.26, CORAL, at=(1.22, -0.2, 1.92))
jar(BUTTER, 0.06, 0.17, DELFT, at=(1.4, -0.22, 1.92))
towels((CORAL, CREAM, SKY, WHITE), at=(LEFT + 0.42, -1.1, 2.0), rot=90, scale=1.25)
for x, z in (2.02, 2.52), (2.1, 2.6):
    fixtures.pipe((x, -0.04, 0), (x, -0.04, z), (LEFT + 0.04, -0.04, z), (LEFT + 0.04, -5, z))

dirty, clean = prints.tea_cloth_back(stained=True), prints.tea_cloth_back()
with basin.tin.inside:
    soap = fixtures.soap(at=(0, 0.02, 0.07), rot=(-52, 0, 5))
with basket.heap:
    # Stood on their points against the back, so the loops show over the rim from the corner.
    scissors = shears(CORAL, at=(0.02, 0.13, 0.27), rot=(168, 0, 10), scale=1.6)
with wardrobe.pocket:
    key1 = old_key(
        COPPER, "ring", at=(-0.01, -0.005, -0.06), rot=(0, 12, 0), scale=1.4, hidden=True
    )
with wardrobe.ledge:
    casket = fixtures.casket()
with casket.pillow:
    key2 = old_key(
        paint("#ffc83a", 0.3),
        "trefoil",
        LAVENDER,
        at=(-0.12, 0.02, 0.012),
        rot=(-90, 0, -90),
        scale=2,
    )
with closets:
    cloth = linen.hung_cloth(dirty, at=(-0.33, -0.24, 0.47), scale=1.2)
with closets.shelf1:
    fixtures.mug(at=(0.46, -0.05, 0), rot=90)
    # Laid down beside the mug, bowl up, so that it shows a scoop's profile rather than a funnel's.
    spoon = fixtures.scoop(at=(0.37, -0.06, 0.012), rot=(-71, 0, 90), scale=1.8)
with washer.drum:
    # High up the back of the drum, where the window shows it, and across its floor, its fringe
    # short of the rim.
    in_drum = [
        (0.29, 0.04),
        (0.285, -0.07),
        (0.26, -0.16),
        (0.2, -0.19),
        (0.12, -0.185),
        (0.06, -0.19),
    ]
    unwashed, cloth2 = (
        linen.draped_cloth(each, in_drum, width=0.24, hidden=True) for each in (dirty, clean)
    )
with board.top:
    cloth3 = linen.ironed_cloth(
        prints.tea_cloth(CIRCLES), at=(-0.24, 0, 0), rot=FLAT, scale=1.08, hidden=True
    )
washed = linen.hung_cloth(clean, hidden=True)
soap2 = fixtures.soap(SWITCHES, hidden=True)
spoon2 = fixtures.scoop(filled=True, hidden=True)


# The views

room = Room(13, level=14, backdrop="#4a6fb8")
laundry = viewpoint((1.1, -4.4, 1.8), (-0.69, -0.72, 1.0), lens=22)
at_basin = camera(basin.point(0.05, -0.1, 0.95), 1.35, turn=8, tilt=24)
at_iron = camera(board.top.point(-0.04, 0, 0.05), 1.25, turn=22, tilt=36)
at_wall = camera(linen_wall.point(0.68, -0.4, 1.25), 3.4, turn=86, tilt=6, lens=30, clear=1.3)
in_wardrobe = camera(wardrobe.point(0, -0.3, 1.27), 2.15, turn=90, tilt=4, lens=34, clear=1.2)
at_pants = camera(wardrobe.pants.point(0, 0, -0.42), 1.15, turn=82, tilt=4)
at_pocket = camera(wardrobe.pocket.point(z=-0.03), 0.56, turn=84, tilt=14)
at_casket = camera(casket.point(0, -0.04, 0.25), 0.85, turn=94, tilt=36)
at_clothes = camera(clothes.label.point(0.05, 0, -0.1), 0.66, turn=88, tilt=8)
at_napkins = camera(napkins.point(0, -0.08, -0.14), 1.2, turn=88, tilt=0)
at_washware = camera(linen_wall.point(0, -0.33, 0.8), 1.35, turn=86, tilt=17)
at_corner = camera((1.15, -0.4, 0.88), 3.5, turn=3, tilt=5, lens=34, clear=1.5)
at_basket = camera(basket.heap.point(z=0.08), 1.1, turn=-8, tilt=58)
at_washer = camera(washer.point(0, -0.31, 0.6), 1.8, turn=6, tilt=9)
at_drawer = camera(washer.drawer.point(0.02, -0.08, 0.05), 0.62, turn=-10, tilt=36)
at_door = camera(way_out.point(0.1, 0, 1.13), 3.7, turn=0, tilt=4, lens=28)

doors, shirts, pants = (wardrobe.door1, wardrobe.door2), wardrobe.shirts, wardrobe.pants
ajar = [each.open for each in doors], wardrobe.light.shown
parted = ajar, [each.open for each in shirts.all("shirt")]
unbuttoned = wardrobe.flap.gone, wardrobe.raised_flap.shown
tin, lid, left, right = basin.tin, casket.lid, closets.door1, closets.door2
porthole, drawer = washer.porthole, washer.drawer
floor = {"basket": basket, "washer": washer}
controls = {"back": "back5", "screen": washer.console, "powder1": drawer}
open_washer = controls | {"closewasher": porthole}

room.view(
    460,
    laundry,
    basin=basin,
    iron=(flat_iron, board.top),
    wardrobe=(wardrobe, linen_wall),
    washers=(washer, closets, basket),
    door=way_out.leaf,
)
room.view(461, at_basin, soap1=tin)
room.view(462, at_basin, tin.lid.open, getsoap=soap)
room.view(463, at_basin, tin.lid.open, soap.gone, soap2b=tin)
room.view(464, at_iron, ironcloth=(flat_iron, board.top))
room.view(465, at_iron, cloth3.shown, back="back1b", getcloth3=cloth3)
room.view(466, at_wall, napkins=napkins, clothes=clothes, washware=(sack, tub), openwardrobe=doors)
# The box shows below the shirts, and a tap on it pushes them aside to reach it.
room.view(467, in_wardrobe, ajar, closewardrobe=doors[1], shirts=(shirts, casket), pants=pants)
room.view(
    468, in_wardrobe, parted, closewardrobe=doors[1], box1=casket, shirts2=shirts, pants2=pants
)
room.view(469, at_pants, ajar, back="back2", pants2b=wardrobe.pocket)
room.view(470, at_pocket, ajar, unbuttoned, key1.shown, back="back2", getkey1=key1)
room.view(471, facing(casket.face), parted, back="back3", **casket.light_buttons.objects)
room.view(472, at_casket, parted, back="back3", openbox=casket)
room.view(473, at_casket, parted, lid.open, back="back3", closebox=lid, getkey2=key2)
room.view(474, at_casket, parted, lid.open, key2.gone, back="back3", closebox=lid)
room.view(475, at_clothes, back="back4")
room.view(476, at_napkins, back="back4")
room.view(477, at_washware, back="back4", usescissors=sack, usesoap=tub)
room.view(
    478, at_washware, sack.seal.gone, sack.mouth.shown, back="back4", usespoon=sack, usesoap=tub
)
room.view(479, at_corner, **floor, opencloset1=left, opencloset2=right)
room.view(480, at_corner, left.open, **floor, closecloset=left, getcloth=cloth)
with closets:
    emptied = zone((0.55, 0.02, 0.5), at=(-0.32, -0.34, 0.04))
room.view(481, at_corner, left.open, cloth.gone, **floor, closecloset=left, closecloset2=emptied)
room.view(482, at_corner, right.open, **floor, opencloset1=left, getspoon=spoon)
room.view(483, at_corner, right.open, spoon.gone, **floor, opencloset1=left, closecloset=right)
room.view(484, facing(closets.dials), back="back5", **closets.rotary_switches.objects)
room.view(485, at_basket, back="back5", getscissors=scissors)
room.view(486, at_basket, scissors.gone, back="back5")
room.view(487, at_washer, **controls, openwasher=porthole)
room.view(488, at_washer, porthole.open, **open_washer, usecloth=washer.drum)
room.view(489, at_washer, porthole.open, unwashed.shown, **open_washer)
room.view(490, at_washer, porthole.open, cloth2.shown, **open_washer, getcloth2=cloth2)
room.view(491, at_drawer, back="back6", powder2=drawer)
room.view(492, at_drawer, drawer.open, back="back6", powder3=drawer.fascia, usespoon2=drawer.hopper)
room.view(493, at_drawer, drawer.open, drawer.dose.shown, back="back6", powder3=drawer)
room.view(494, facing(washer.console), back="back6", **washer.timer_panel.objects)
room.view(495, at_door, opendoor=way_out.leaf)
room.view(496, at_door, opened(way_out), endlevel=way_out.doorway)

room.closeup(72, studio(soap2, turn=4, tilt=6, zoom=1.1))
room.closeup(73, studio(cloth3, turn=0, tilt=0, zoom=1.05))

room.item("key1", 1, studio(key1, roll=45))
room.item("soap", 2, studio(soap, tilt=25))
room.item("soap2", 2, studio(soap2))
room.item("scissors", 3, studio(scissors, roll=30))
room.item("spoon", 4, studio(spoon, roll=45))
room.item("spoon2", 4, studio(spoon2, roll=45))
room.item("cloth", 5, studio(cloth))
room.item("cloth2", 5, studio(washed))
room.item("cloth3", 5, studio(cloth3))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie. The doors, lids and drawers
# are shut again on every return; the cloth lies in the drum, behind the washer's window, from the
# moment it goes in until the washed one is taken out.
dials = closets.rotary_switches.objects
opened_closet = [dials[f"switch{i}"].states[at].pose for i, at in enumerate(SWITCHES, 1)]
lit = [casket.light_buttons.objects[f"cir{i}"].part.shown for i in CIRCLES]
room.remember("pocket", when("key1_pos_", unbuttoned))
room.remember("sack", when("scissors_test_", sack.seal.gone, sack.mouth.shown))
room.remember("switches", when("ipuz_", opened_closet))
room.remember("circles", when("ibox_", lit))
room.remember(
    "drum",
    when("cloth_test_", unwashed.shown),
    when("washed_", cloth2.shown),
    when("cloth2_pos_", cloth2.gone),
)

room.answer("switches", SWITCHES)
room.answer("program", [CARE[symbol] for symbol in NAPKINS])
room.answer("circles", CIRCLES)
