"""Level 6: a log cabin in winter. A hammer frees the card, and a saw the key in the birch log."""

from kit import *
from kit.layout import PICTURE
from props.decor import jar, painting, picture
from props.furniture import armchair, chair
from props.interior import curtains, door, floorboards, rug, window
from props.keys import keyhole, old_key
from props.locks import facing
from props.tools import hammer, hammer_handle, hammer_head, note, saw, saw_blade, saw_handle

from . import drawings
from .cabin import DEPTH, EAVES, SNOWLIGHT, TIMBER, WIDTH, antlers, boots, candle
from .cabin import fireplace, firewood, garland, log_cabin, skis, snowshoe, storm_lantern, wreath
from .drawings import CREAM, GREEN, GREEN_PLAID, RED, RED_PLAID
from .furnishings import (
    CHAIR_COLOURS,
    GOLD,
    PINE,
    STEEL,
    SLIDER_SCALE,
    SLIDER_STEP,
    basket,
    cocoa_table,
)
from .furnishings import dining_table, ladder_chair, painted_wardrobe, sawbuck, scuffs
from .furnishings import slider_box, tool_tote

DIGITS = "472"
SAW = "#2f78d0"
HEIGHTS = 1, 0, 2, 0
SLIDERS_START = 2, 2, 1, 2

# Each is (middle, sill, width, height).
DOOR, WINDOW, SIDE_WINDOW = (-1.48, 0, 0.95, 2.12), (2.4, 0.98, 2.0, 1.4), (1.9, 1.1, 1.0, 1.16)
# Where the chair stands, as (x, y, turn): by the wall, and pushed against the wardrobe to climb.
BY_WALL, BY_WARDROBE = (-2.24, -0.42, -12), (-2.55, -0.92, -6)


# The set

log_cabin([DOOR, WINDOW], [SIDE_WINDOW])
floorboards((WIDTH, DEPTH, EAVES), "#8a5632", 0.2)
way_out = door(
    "plank",
    wood("#b5302a", figure=0.2),
    TIMBER,
    size=DOOR[2:],
    lock=False,
    beyond=drawings.trail(),
    at=(DOOR[0], -0.01, 0),
)
with way_out.face:
    wreath(at=(0, 0, 0.42))
    keyhole(0.2, STEEL, at=(0.37, -0.004, -0.17))
with window(
    drawings.mountains(), WINDOW[2:], (3, 2), paint(CREAM), at=(WINDOW[0], -0.01, WINDOW[1])
):
    curtains((2.7, 1.75), RED_PLAID, iron(), 0.15, at=(0, 0, 1.58))
    softbox((0, -0.25, 0.9), (-0.5, -3, -0.6), (1.8, 1.1), SNOWLIGHT, 60)
side_sill = (0.01 - WIDTH / 2, SIDE_WINDOW[0] - DEPTH / 2, SIDE_WINDOW[1])
with window(drawings.mountains(), SIDE_WINDOW[2:], trim=paint(CREAM), at=side_sill, rot=90):
    softbox((0, -0.1, 0.6), (0, -3, -0.6), (0.9, 1.0), SNOWLIGHT, 30)

sky("#86a2f0", 0.4)
sun("#ffdcb0", 1.45, turn=16, tilt=27, softness=16)
storm_lantern(52, chain=0.9, at=(-2.05, -1.45, 2.45))
storm_lantern(44, chain=0.9, at=(1.85, -1.6, 2.55))

hearth = fireplace()
with hearth.mantel:
    garland([(x, -0.24, -0.05 - i % 2 * 0.13) for i, x in enumerate(spread(7, -0.82, 0.82))])
    for x, height in (-0.78, 0.22), (-0.64, 0.14), (0.76, 0.2):
        candle(height, at=(x, -0.08, 0))
    picture(painting("mountains"), 0.52, at=(0, 0.08, 0.27), rot=(-4, 0, 0))
    jar(at=(0.55, -0.06, 0), scale=1.3)
antlers(at=(0, -0.46, 2.55))
for lean in -28, 28:
    snowshoe(at=(-1.48 + lean * 0.006, -0.04 - lean * 0.0006, 2.95), rot=(0, lean, 0))
garland([(x, -0.1, 2.85 - i % 2 * 0.13) for i, x in enumerate(spread(7, 1.05, 3.75))], 0.12)
skis(at=(-3.74, -2.5, 0), rot=(-7, 0, 90))
boots(at=(-3.84, -1.6, 0), rot=75)
rug((1.0, 0.6), (GREEN, RED, CREAM), at=(DOOR[0], -0.45, 0))
rug(
    (3.3, 2.1),
    ("#8c1f1c", "#a83a28", "#1f4a36", "#2c5a40", "#c9a878"),
    oval=True,
    at=(0.45, -2.25, 0),
)

wardrobe = painted_wardrobe(DIGITS, at=(-3.15, -0.33, 0))
step = chair(PINE, RED_PLAID, "slats", at=(*BY_WALL[:2], 0), rot=BY_WALL[2])
# The worn boards only catch the light from where the whole wardrobe is seen.
tracks = scuffs(BY_WALL, BY_WARDROBE, hidden=True)
with wardrobe.shelf1:
    casket = slider_box(SLIDERS_START, at=(0.06, -0.1, 0))
with wardrobe.loft:
    basket((0.3, 0.26, 0.22), at=(-0.42, 0.08, 0))
    tool_tote(at=(0.41, -0.05, 0.004), rot=4)

dining = dining_table(at=(2.15, -1.22, 0))
places = zip(HEIGHTS, CHAIR_COLOURS, spread(4, -0.65, 0.85))
chairs = [ladder_chair(stop, colour, at=dining.point(x, 0.62)) for stop, colour, x in places]
low_table = cocoa_table(at=(0.2, -2.15, 0))
armchair(RED_PLAID, GREEN_PLAID, at=(1.55, -2.75, 0), rot=-62, scale=0.9)

# The sawbuck stands between the stack and the low table, its brands to the front.
stack = firewood(at=(-1.45, -2.66, 0), rot=8)
buck = sawbuck(at=(-0.5, -1.5, 0), rot=0)


# The items

with low_table.top:
    key1 = old_key(GOLD, "ring", at=(-0.1, 0.07, 0.02), rot=(-90, 0, -78), scale=2.6)
with wardrobe.drawer1:
    hammer2 = hammer_handle(at=(-0.3, -0.1, 0.235), rot=(0, 90, 6), scale=2)
with wardrobe.loft:
    hammer1 = hammer_head(at=(-0.03, -0.02, 0.068), rot=(-80, 0, 8), scale=2.3)
with dining.well:
    hint = note(drawings.mitten_card(DIGITS), 0.38, 0.5, at=(0.01, -0.12, 0.002), rot=(-90, 0, 3))
with wardrobe.drawer2:
    saw1 = saw_handle(SAW, at=(0.14, -0.1, 0.225), rot=(-90, 0, 80), scale=2.2)
with casket.inside:
    saw2 = saw_blade(STEEL, at=(-0.23, 0.02, 0.239), rot=(-90, 0, -90), scale=1.45)
with buck.offcut:
    key2 = old_key(paint("#dcecff", 0.3), at=(-0.15, -0.23, 0.016), rot=(-90, 0, 35), scale=2.6)
# Left in the kerf mid-cut: its teeth level at the log's middle, its back just above the groove,
# its handle held out in front of the log and only its tip out behind.
with buck.log, frame(at=(-0.01, -0.48, 0.13), rot=(-9.7, 0, 0)):
    saw3 = saw(SAW, STEEL, rot=(-90, 90, 0), scale=1.6, hidden=True)
hammer3 = hammer(hidden=True)


# The views


def fill_light(at, watts, colour="#ffe6c4"):
    """The pose that lights a corner which only a close view looks into."""
    with part("fill", hidden=True) as light:
        lamp(at, colour, watts, 0.2)
    return light.shown


def at_sliders():
    """Head on, with the sliders' stops 139, 259 and 379 down the stage."""
    unit = SLIDER_STEP * SLIDER_SCALE / 120
    return head_on(casket.sliders, unit * PICTURE.w, offset=(0, 0, (259 - PICTURE.h / 2) * unit))


room = Room(3, level=6, backdrop="#2c6a52")
cabin = viewpoint((0, -6.7, 2.1), (0, 0, 1.0), lens=27.5)
at_table = camera(low_table.top.point(0.0, 0.06, 0.07), 1.2, turn=52, tilt=38)
at_wardrobe = camera(wardrobe.point(0.1, -0.3, 1.12), 5.15, turn=16, tilt=10, lens=40)
at_drawers = camera(wardrobe.point(0.15, -0.45, 0.5), 2.4, turn=8, tilt=20, lens=34)
at_box = camera(casket.point(0, 0, 0.3), 1.3, turn=3, tilt=31)
at_loft = camera(wardrobe.loft.point(0, 0, 0.08), 1.25, turn=6, tilt=42, lens=36)
at_chairs = camera(dining.point(0.06, 0.2, 1.03), 2.55, turn=-3, tilt=15, lens=45, clear=1.1)
at_hatch = camera(dining.point(0.25, 0.0, 0.77), 1.32, tilt=54)
at_logs = camera(buck.point(-0.05, -0.1, 0.3), 1.6, turn=-8, tilt=35, lens=36)
# The near cut lies behind the sawbuck and the low table, so that neither shows cut open.
at_door = camera(way_out.point(0.25, 0, 1.12), 4.1, turn=7, tilt=4, lens=40, clear=1.1)

doors, drawer1, drawer2 = (wardrobe.door1, wardrobe.door2), wardrobe.drawer1, wardrobe.drawer2
before_wardrobe = stack.gone, fill_light(wardrobe.point(0.3, -1.4, 1.25), watts=14)
swung = doors[0].turned(z=-97), doors[1].turned(z=125)
ajar = (
    stack.gone,
    swung,
    wardrobe.caught.gone,
    fill_light(wardrobe.point(0.1, -1.0, 1.55), watts=13),
)
above = fill_light(wardrobe.loft.point(0.2, -0.4, 0.6), watts=7)
at_supper = fill_light(dining.point(-0.2, -0.6, 1.7), watts=14)
sawing = fill_light(buck.point(0.8, -0.7, 1.1), 17, "#dfe8ff")
cut = sawing, buck.end.gone, buck.offcut.shown
freed = at_supper, dining.nailed.gone, dining.pulled.shown
wall = {"openwardrobe1": (*doors, wardrobe.caught), "movechair1": step}
drawers = {"opendrwr1": drawer1, "opendrwr2": drawer2}
lower = {"opendrwr1": drawer1, "closedrwr": drawer2}
# What has been solved stays solved: the lower drawer's wheels on the code, the box's sliders at
# the chairs' heights.
unlocked = drawer2.open, drawer2.digit_lock.gone, drawer2.solved.shown
set_right = tuple(
    slider.stand_in.moved(z=(start - height) * SLIDER_STEP)
    for slider, start, height in zip(casket.sliders.objects.values(), SLIDERS_START, HEIGHTS)
)

# Hit areas are rectangles. These stop short of what stands before or behind their things.
with stack:
    log_ends = zone((1.3, 0.01, 0.79), at=(0, -0.2, 0))
with dining:
    table_top = zone((2.0, 0.9, 0.25), at=(0, 0, 0.52))
with wardrobe:
    clear_of_chair = {
        name: zone((0.74, 0.01, 0.33), at=(-0.22, -0.32, z))
        for name, z in zip(drawers, (0.4, 0.04))
    }

room.view(
    70,
    cabin,
    table=low_table,
    wardrobe=(wardrobe, step),
    chairs=(table_top, *(each.crest for each in chairs)),
    logs=(log_ends, buck.log),
    door=way_out.leaf,
)
room.view(71, at_table, getkey1=key1)
room.view(72, at_table, key1.gone)
room.view(
    73,
    at_wardrobe,
    before_wardrobe,
    tracks.shown,
    movechair1=(step, wardrobe.loft),
    openwardrobe1=wall["openwardrobe1"],
    **drawers
)
room.view(
    74,
    at_wardrobe,
    before_wardrobe,
    tracks.shown,
    step.put((*BY_WARDROBE[:2], 0), BY_WARDROBE[2]),
    usechair=(step, wardrobe.loft),
    openwardrobe1=wall["openwardrobe1"],
    **clear_of_chair
)
room.view(
    75, at_drawers, before_wardrobe, drawer1.open, **wall, closedrwr=drawer1, gethammer2=hammer2
)
room.view(76, at_drawers, before_wardrobe, drawer1.open, hammer2.gone, **wall, closedrwr=drawer1)
room.view(77, at_drawers, before_wardrobe, unlocked, **wall, **lower, getsaw1=saw1)
room.view(78, at_drawers, before_wardrobe, unlocked, saw1.gone, **wall, **lower)
room.view(
    79,
    at_wardrobe,
    ajar,
    tracks.shown,
    movechair1=step,
    closewardrobe=doors,
    **drawers,
    box1=casket
)
room.view(80, at_box, ajar, back="back2", openbox=casket)
room.view(
    81, at_box, ajar, casket.lid.open, set_right, back="back2", closebox=casket.lid, getsaw2=saw2
)
room.view(
    82, at_box, ajar, casket.lid.open, set_right, saw2.gone, back="back2", closebox=casket.lid
)
room.view(83, at_sliders(), ajar, back="back3", **casket.sliders.objects)
room.view(84, facing(drawer2.panel), before_wardrobe, back="back2", **drawer2.digit_lock.objects)
room.view(85, at_loft, above, back="back2", gethammer1=hammer1)
room.view(86, at_loft, above, hammer1.gone, back="back2")
room.view(87, at_chairs, at_supper, table2=dining)
room.view(
    88,
    at_hatch,
    at_supper,
    back="back4",
    usehammer=(dining.hatch, dining.nailed),
)
room.view(89, at_hatch, freed, back="back4", opentable=dining.hatch)
opened = freed, dining.hatch.open
room.view(90, at_hatch, opened, back="back4", closetable=dining.hatch, gethint=hint)
room.view(91, at_hatch, opened, hint.gone, back="back4", closetable=dining.hatch)
room.view(92, at_logs, sawing, usesaw=buck.log)
room.view(93, at_logs, sawing, saw3.shown, buck.kerf.shown, back="back5", cutlog=buck.log)
room.view(94, at_logs, cut, getkey2=key2)
room.view(95, at_logs, cut, key2.gone)
room.view(96, at_door, opendoor=way_out.leaf)
snow_light = fill_light(way_out.point(0.15, -0.35, 1.2), 22, SNOWLIGHT)
room.view(97, at_door, way_out.leaf.turned(z=-86), snow_light, endlevel=way_out.doorway)

room.closeup(8, studio(hammer1, tilt=35, zoom=0.8), fixhammer=hammer1)
room.closeup(9, studio(hammer3, roll=55))
room.closeup(10, studio(hint, turn=0, tilt=0, zoom=1.1))
room.closeup(11, studio(saw1, turn=25, tilt=20, roll=90, zoom=0.85), fixsaw=saw1)
room.closeup(12, studio(saw3, roll=80))

room.item("key1", 1, studio(key1, roll=45))
room.item("hammer2", 1, studio(hammer2, roll=45))
room.item("hammer1", 2, studio(hammer1, tilt=25, roll=-20))
room.item("hammer3", 2, studio(hammer3, roll=35))
room.item("hint", 3, studio(hint, roll=-8))
room.item("saw1", 4, studio(saw1, roll=90))
room.item("saw3", 4, studio(saw3, roll=45))
room.item("saw2", 5, studio(saw2, roll=45))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie.
room.remember("lock", when("ilock_", drawer2.solved.shown))
room.remember("sliders", when("ibox_", set_right))
room.remember(
    "log",
    when("saw3_test_", buck.end.gone, buck.offcut.shown),
    when("key2_pos_", buck.end.gone, buck.offcut.shown, key2.gone),
)
room.remember("nails", when("hammer3_test_", dining.nailed.gone, dining.pulled.shown))

room.answer("lock", DIGITS)
room.answer("sliders", HEIGHTS)
