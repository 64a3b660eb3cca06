"""Level 12: a painter's attic. Her alarm clock hides a box, and her sketch pad the way into it."""

from kit import *
from props.decor import book_stack, mug, painting, succulent
from props.interior import door, opened, pendant, rug
from props.keys import old_key
from props.locks import facing
from props.tools import screwdriver, tape_roll

from . import furniture, items, pictures
from .attic import attic, spatter
from .furniture import canvas_roll, drying_line, slipper, stretched, sunflowers
from .palette import *

CODE = "825"
ORDER = 6, 5, 3, 1, 2
DOOR_X = 1.85


# The set

roofs = pictures.rooftops()
attic(DOOR_X, roofs)
way_out = door(
    material=paint("#f5b21a", 0.5),
    trim=paint("#2b4fa8"),
    fittings=metal("#8f9bb0", 0.4),
    hinged="right",
    beyond=pictures.terrace(roofs),
    at=(DOOR_X, 0, 0),
)
sky("#c0cdfa", 0.58)
sun("#ffe8cc", 1.15, turn=30, tilt=30, softness=25)
spotlight((-8.6, -3.7, 4.9), (-1.7, -1.36, 1.92), "#ffad4d", 6500, 20, 0.1, 0.06)
pendant(0.85, gloss(SUNFLOWER), 0.16, watts=36, at=(0.5, -2.0, 3.3))
lamp((-0.5, -2.1, 1.7), "#ffe2bc", 24, 0.3)

bed = furniture.bed(at=(-1.72, -0.04, 0))
commode = furniture.commode(CODE, at=(-0.45, -0.29, 0))
ledge = furniture.ledge(at=(-0.35, 0, 1.5))
# It hangs crooked until its first tap, which knocks it the other way and shakes the screwdriver
# loose; from then on it rocks between two tilts to that side. The screwdriver wedged behind it
# holds its foot off the wall, lying along the bottom bar with its grip and a little of its steel
# past the lower corner, as it lies on the ledge below once it has dropped.
HOOK, ROLL = (-0.35, 0, 2.5), 8
wall_painting = furniture.hung_painting(
    pictures.sunflower_field(), at=HOOK, rot=(-7, -ROLL, 0), opens=swing(y=6)
)
with wall_painting:
    wedged = screwdriver(POPPY, at=(-0.76, 0.045, -0.745), rot=(0, 90, 0), scale=2.2)
easel = furniture.easel(pictures.study_of(roofs), at=(0.7, -1.0, 0), rot=-8)
paints = furniture.paint_table(ORDER, at=(1.45, -1.78, 0), rot=-6, scale=0.82)
pad = paints.sketch_pad

seascape, mountains, meadow = (
    pictures.in_oils(painting(subject), dabs=3000)
    for subject in ("seascape", "mountains", "landscape")
)
drying_line(1.15, [seascape, meadow, mountains], at=(0.35, -0.04, 2.62))
# Another seascape leans behind the easel, its boat's brown hull hidden behind the easel's
# crossbar: the first one's hull lay just past the crossbar's end, and read as the crossbar
# poking out through the leg.
harbour = pictures.in_oils(painting("seascape", seed=7), dabs=3000)
stretched(harbour, 0.9, at=(0.72, -0.15, 0), rot=(-9, 0, 0))
# Against the side wall, out of the open door's way.
stretched(mountains, 0.8, at=(3.2, -0.75, 0), rot=(-11, 0, -90))
stretched(meadow, 0.6, at=(3.12, -0.85, 0), rot=(-14, 0, -90))
rug((1.5, 1.15), (COBALT, CREAM, CORNFLOWER, SUNFLOWER), oval=True, at=(-0.35, -1.55, 0), rot=60)
spatter((0.9, -1.5, 0), (0.9, 0.9), 190, 0.05)
for x, y, rot in (-1.04, -1.2, -70), (-1.02, -1.05, -98):
    slipper(at=(x, y, 0), rot=rot)
with commode.top:
    sunflowers(at=(-0.28, 0, 0), scale=1.1)
    book_stack(3, at=(0.25, 0.02, 0), rot=-10)
    mug(POPPY, at=(0.25, 0.02, 0.105))
with ledge.top:
    succulent(at=(0.45, 0, 0))
with bed:
    canvas_roll(0.85, at=(-0.02, -1.44, 0), rot=5)
    canvas_roll(0.7, at=(0.02, -1.3, 0), rot=3)
    for y, rot in (-0.6, 80), (-0.3, 95):
        book_stack(5, seed=rot, at=(0.05, y, 0), rot=rot)
    with part("glimmer", hidden=True) as glimmer:
        spotlight((0.45, -0.95, 0.3), (-0.5, -0.95, 0.05), "#ffdca8", 45, 80, 1)

with bed.sheet:
    tape = tape_roll(items.TAPE, at=(0.1, -0.15, 0.037), rot=FLAT, scale=2.05)
with bed, frame(at=(-0.47, -0.8, 0.01), rot=(-35, 0, 90)):
    key1 = old_key(paint("#ffcf45", 0.3), "ring", POPPY, rot=(0, -77, 0), scale=2.6)
# Hidden behind the painting, it lies on the ledge under the corner where it showed once the
# painting has been moved.
with ledge.top:
    sd = screwdriver(POPPY, at=(-0.54, -0.02, 0.036), rot=(0, 91, 6), scale=2.2, hidden=True)
with easel.rest:
    # Leaning out past the canvas far enough to show its bark, a twig's stub and its leaf.
    easel_half = items.half_stick(rot=(-5, 30, 0), scale=1.45)
with paints.trough:
    # Its broken end rests on the front wall, where it shows from the table's view.
    box_half = items.half_stick(at=(-0.27, 0, 0.022), rot=(-77, 0, -102), scale=1.08)
with commode.drawer1.linen:
    alarm = items.alarm_clock(CODE, at=(0, -0.1, 0.025), rot=(-78, 0, -20), scale=1.12)
with commode.drawer2.linen:
    brush1 = items.brush(at=(-0.3, 0, 0.025), rot=(0, 88, 8), scale=1.8)
with alarm.recess:
    box = items.puzzle_box(at=(0, 0.02, 0), rot=FORWARD, scale=0.53)
with box.inside, frame(at=(-0.082, 0, 0.043), rot=(-90, 0, -84)):
    key2 = old_key(metal("#e6ebf2", 0.4), "diamond", SUNFLOWER, scale=1.38)

halves = items.paired_halves(hidden=True)
broken = items.stick(0.04, kink=-12, hidden=True)
mended = items.stick(-0.04, hidden=True)
brush2 = items.brush("#1f5cf0", hidden=True)


# The views

room = Room(5, level=12, backdrop="#4a6fc0")
bedroom = viewpoint((1.0, -4.9, 1.65), (-0.22, 0, 1.2), lens=26)
at_bed = camera(bed.point(0.3, -0.95, 0.48), 2.3, turn=66, tilt=19, lens=34)
under_bed = camera(bed.point(-0.1, -0.97, 0.12), 1.3, turn=90, tilt=9, lens=22)
at_commode = camera(commode.point(0, -0.38, 0.53), 2.0, turn=-4, tilt=40)
at_painting = camera(wall_painting.point(0.03, -0.1, -0.55), 2.05, turn=3, tilt=17, lens=42)
at_easel = camera(easel.point(0.26, -0.2, 1.0), 2.4, turn=-12, tilt=11, lens=42)
at_table = camera(paints.point(0, 0, 0.8), 1.2, turn=-8, tilt=27)
at_paints = camera(paints.paint_box.point(0.1, 0, 0.1), 0.82, turn=-3, tilt=58)
at_sheet = camera(pad.point(0, -0.012, 0.016), 0.51, turn=-11, tilt=76, lens=50)
# The door stands right of the middle and high enough that its open leaf clears the banner. The
# paints table stands before its foot, as the room shows it.
at_door = camera(way_out.point(x=-0.45, z=0.9), 4.3, turn=-6, tilt=3, lens=34)

drawer1, drawer2, canvas = commode.drawer1, commode.drawer2, easel.canvas
in_bed = {"backpillow": bed.pillow, "underbed": bed.gap}
by_easel = {"usebrush1": easel.paint, "paints2": paints}
lower_open = {"closedrwr": drawer2, "opendrwr1": drawer1}
above_table = zone((0.95, 0.05, 1.6), (DOOR_X, -0.05, 0.5))
# Knocked, it lets the screwdriver drop and hangs flat against the wall, crooked the other way. It
# is hung afresh rather than turned: a turn about its tilted axes would push one side into the wall.
askew = wall_painting.open
tipped = wall_painting.put(HOOK, rot=(0, ROLL, 0)), wedged.gone
washed = pad.dry.gone, pad.washed.shown

room.view(
    135,
    bedroom,
    # With its ledge, a spot that holds however the painting hangs.
    painting=(wall_painting, wedged, ledge),
    bed=bed,
    commode=commode,
    easel=easel,
    paints=paints,
    door=above_table,
)
room.view(136, at_bed, movepillow=bed.pillow, underbed=bed.gap)
room.view(137, at_bed, bed.pillow.open, **in_bed, gettape=tape)
room.view(138, at_bed, bed.pillow.open, tape.gone, **in_bed)
room.view(139, under_bed, glimmer.shown, back="back2", getkey1=key1)
room.view(140, under_bed, glimmer.shown, key1.gone, back="back2")
room.view(141, at_commode, opendrwr1=drawer1, opendrwr2=drawer2)
# Half out, so that the lower drawer's lock still shows beneath it; a tap there shuts it first.
ajar = drawer1.moved(y=-0.16)
room.view(142, at_commode, ajar, closedrwr=(drawer1, drawer2), getalarm=alarm)
room.view(143, at_commode, ajar, alarm.gone, closedrwr=(drawer1, drawer2))
on_code = commode.solved.shown  # the wheels on the code that opened it
unlocked = drawer2.open, on_code
room.view(144, at_commode, unlocked, **lower_open, getbrush1=brush1)
room.view(145, at_commode, unlocked, brush1.gone, **lower_open)
room.view(146, facing(commode.panel), back="back3", **commode.digit_lock.objects)
room.view(148, at_painting, tipped, sd.shown, movesd1=wall_painting, getsd2=sd)
# The stick's tip past the canvas's edge slides the canvas as well.
room.view(149, at_easel, **by_easel, moveeasel=(canvas, easel_half))
room.view(150, at_easel, canvas.open, **by_easel, moveeasel2=canvas, getstick1=easel_half)
room.view(151, at_easel, canvas.open, easel_half.gone, **by_easel, moveeasel2=canvas)
room.view(152, at_painting, movesd1=(wall_painting, wedged))
room.view(153, at_painting, tipped, askew, sd.shown, movesd2=wall_painting, getsd=sd)
room.view(154, at_painting, tipped, askew, sd.gone, movesd3=wall_painting)
room.view(155, at_painting, tipped, sd.gone, movesd4=wall_painting)
room.view(156, at_table, paints3=paints.paint_box, sheet1=pad)
room.view(157, at_paints, back="back4", getstick2=box_half)
room.view(158, at_paints, box_half.gone, back="back4", sheet1=pad)
room.view(160, at_sheet, pad.cover.gone, back="back4", usebrush2=pad)
room.view(161, at_sheet, pad.cover.gone, washed, back="back4")
room.view(162, at_door, opendoor=way_out.leaf, easel=easel)  # the stick's tip shows from here
room.view(163, at_door, opened(way_out), endlevel=way_out.doorway)

unscrewed, hatch = alarm.screws.gone, alarm.hatch
clock_face = studio(alarm, turn=items.CLOCK_TURN, tilt=3)
clock_back = studio(alarm, turn=188, tilt=4)
room.closeup(21, studio(broken, roll=72), usetape=broken)
room.closeup(22, studio(mended, roll=68), mended.binding.shown)
room.closeup(23, clock_face, alarm.arrow.shown, alarm1=alarm)
room.closeup(24, clock_back, usesd=alarm)
room.closeup(25, clock_back, unscrewed, alarm2=alarm)
room.closeup(26, clock_back, unscrewed, hatch.open, getbox=box)
room.closeup(27, clock_back, unscrewed, hatch.open, box.gone, closealarm2=alarm)
room.closeup(28, studio(box, tilt=42), openbox=box)
room.closeup(29, studio(box, tilt=48, pose=box.lid.open, zoom=1.1), box.lid.open, getkey2=key2)
room.closeup(31, studio(box, turn=0, tilt=90, zoom=1.05), **box.light_buttons.objects)

room.item("stick1", 1, studio(easel_half, roll=45))
room.item("stick2", 1, studio(halves, roll=40))
room.item("stick3", 1, studio(mended, roll=45), mended.binding.shown)
room.item("tape", 2, studio(tape, turn=25))
room.item("key1", 2, studio(key1, roll=45))
room.item("alarm", 3, studio(alarm))
room.item("sd", 4, studio(sd, roll=45))
room.item("brush1", 5, studio(brush1, roll=45))
room.item("brush2", 5, studio(brush2, roll=45))
room.item("box", 6, studio(box, tilt=45))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie.
room.remember("wheels", when("ilock_", on_code))
room.remember(
    "painting",
    when("sd_pos2_", tipped, sd.shown),
    when("sd_pos_", tipped, sd.gone),
)
room.remember("box_half", when("stick2_pos_", box_half.gone))
room.remember("sheet", when("brush2_test_", washed))

room.answer("lock", CODE)
room.answer("order", ORDER)
