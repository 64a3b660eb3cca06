"""Level 19: an architect's studio at dusk. The telescope, the plan and the light box hold the codes
of the closet, the lamp and the box, and the box holds the door's key."""

from kit import *
from props.decor import book_row, book_stack, house_plant, mug, pen_pot, picture
from props.devices import desk_lamp, keyboard, monitor, screen_zone, wall_clock
from props.furniture import cupboard, desk, office_chair, wall_shelf
from props.interior import door, floorboards, opened, pendant, rug, shell, window
from props.keys import old_key
from props.locks import STEEL, facing, light_buttons
from props.locks.fittings import signed
from props.tools import pencil as yellow_pencil

from . import prints, things
from .palette import *

CIRCLES = 4, 3, 7, 5
SWITCHES = 2, 1, 3, 1, 2
# The switches' caps are red, blue and yellow, and so are the models of these footprints.
SWITCH_SHAPES = {1: "square", 2: "round", 3: "wedge"}
ARROWS, ARROWS_START = (120, -60, 180, 60), (0, 0, 0, 0)
PRINTED, MARKED = "45817396", (2, 3, 6, 8)
CODE = "".join(PRINTED[i - 1] for i in MARKED)
SIZE = 8.0, 6.4, 2.9


# The set

way_out = door(
    "panelled",
    paint(PLUM, 0.4),
    TRIM_PAINT,
    size=(0.95, 2.1),
    beyond=prints.door_beyond(),
    at=(-0.85, 0, 0),
)
dusk_window = window(
    prints.dusk_city(), (1.7, 1.75), (3, 2), TRIM_PAINT, sunbeam=1.2, at=(-2.45, 0, 0.85)
)
shell(
    SIZE,
    WALLS,
    [way_out, dusk_window],
    TRIM_PAINT,
    "boards",
    0.9,
    paint("#2f5f66", 0.5),
    paper=prints.wallpaper(),
    repeat=0.32,
    ceiling="#d9cbb4",
)
floorboards(SIZE, "#8a5a38", 0.14)
for y in -0.95, -2.75, -4.55:
    box((SIZE[0], 0.18, 0.16), WALNUT, r=0.01, at=(0, y, SIZE[2] - 0.16))
sky("#8a90d0", 0.72)
sun("#ffb27a", 1.6, turn=28, tilt=16, softness=14)
# The drawing board has a lamp of its own above its user's place.
lamp((-2.2, -2.5, 2.3), "#ffe2b8", 40, 0.12)
for x in -0.25, 2.1:
    pendant(0.5, gloss(TEAL), 0.2, 45, at=(x, -2.2, SIZE[2]))

palm = house_plant("palm", 1.55, "#c4613b", seed=3, at=(-3.5, -0.5, 0))
scope_stand = things.telescope(at=(-2.45, -1.0, 0))
board = things.drafting_table(at=(-1.35, -2.35, 0), rot=-90)
chest = things.plan_chest(ARROWS_START, at=(0.75, -0.31, 0))
lightbox = things.light_box(MARKED, PRINTED, at=(0.62, 0, 1.62))
switches = things.switch_panel(at=(1.2, 0, 1.28))
things.cork_board(1.55, 1.0, at=(0.8, 0, 2.45))
things.sketches(2, 4, 0.26, at=(0.5, -0.028, 2.4))
things.sketches(1, 12, 0.24, at=(1.25, -0.028, 2.38))
for y, seed in (-1.6, 1), (-2.5, 2):
    picture(prints.blueprint(seed), 0.62, WALNUT, 0.03, 0.03, at=(-SIZE[0] / 2, y, 1.75), rot=90)
picture(prints.blueprint(5), 0.7, WALNUT, 0.04, 0.03, at=(SIZE[0] / 2, -3.4, 1.65), rot=-90)
wall_clock(4, 47, 0.17, brass(), at=(0.0, -0.01, 2.55))
things.plan_bin(at=(-0.35, -0.45, 0))
things.arc_lamp(20, at=(-3.7, -1.6, 0), rot=-60)
things.waste_paper(at=(-0.7, -1.8, 0))
# Short enough to stand under the desk, its leaves clear of the desktop.
house_plant("snake", 0.66, CREAM, seed=2, at=(2.85, -0.42, 0))
picture(prints.blueprint(8), 0.5, WALNUT, 0.03, 0.03, at=(3.55, -0.01, 2.45))
shelves = things.rack(at=(1.95, -0.21, 0))
closet = cupboard(
    (0.95, 0.55, 2.1),
    2,
    3,
    "flat",
    paint("#c9d6d0", 0.4),
    pulls="bar",
    fittings=chrome(),
    legs=None,
    rot=-90,
    at=(SIZE[0] / 2 - 0.29, -2.1, 0),
)
with closet.door2:
    circle_lock = light_buttons(
        3, 3, 0.2, STEEL._replace(plate=paint("#283238", 0.4)), at=(-0.23, -0.02, 0.1), scale=1.4
    )
workdesk = desk((1.3, 0.7, 0.76), 0, 3, WALNUT, at=(3.2, -0.37, 0))
office_chair(fabric(TEAL), at=(3.1, -1.25, 0), rot=200)
rug((2.3, 1.5), (DUSK, CREAM, APRICOT), ruled=True, at=(-0.3, -2.7, 0.002))

with chest.top:
    # The helmet's brim rests on the rubber, whose worn end peeps out from under it, so it tips a
    # little; once the rubber is gone, or the helmet is set aside, it lies flat.
    with part("hat", (0.3, -0.05, 0), rot=-20, opens=slide(x=-0.4)) as hat:
        tipped_hat = things.hard_hat(at=(0, 0, 0.013), rot=(0, -5, 0))
        level_hat = things.hard_hat(hidden=True)
    rubber = things.eraser(at=(0.45, -0.14, 0), rot=149, scale=1.7)
    book_stack(2, (TEAL, APRICOT), 2, at=(-0.38, -0.02, 0))
with chest.drawer1.inside:
    things.set_square(at=(-0.3, 0.02, 0), rot=-12)
    box((0.6, 0.05, 0.006), wood("#e8c98a"), at=(0.05, 0.1, 0.003), rot=-4)
with chest.drawer2.inside:
    usb = things.usb_stick(at=(0.05, 0.08, 0.012), rot=25, scale=2.3)
with chest.drawer3.inside:
    scope = things.eyepiece(at=(-0.1, 0.1, 0.04), rot=(90, 0, 60), scale=2.1)
with chest.drawer4.inside:
    tube = things.plan_tube(at=(0, -0.02, 0.06), rot=8, scale=1.3)

with board.board:
    with part("plan", (0.28, -0.004, -0.33), hidden=True) as laid_plan:
        decal(0.72, prints.site_plan([SWITCH_SHAPES[s] for s in SWITCHES]))
    with part("tracing", (-0.33, -0.004, -0.67)) as tracing:
        decal(0.55, prints.blank_tracing(ARROWS))
    with part("rubbed", (-0.33, -0.005, -0.67), hidden=True) as rubbed:
        decal(0.55, prints.rubbed(ARROWS))
    with part("cleaned", (-0.33, -0.005, -0.67), hidden=True) as cleaned:
        decal(0.55, prints.cleaned(ARROWS))
    with frame(at=(-0.38, -0.004, -0.27), rot=(0, 4, 0)):
        decal(0.3, prints.sketch(21))
    # The loose pull stands on its bar on the ledge, leaning back on the board with its feet up,
    # and one of its screws lies on the ledge beside it.
    with frame(at=(0.3, 0, -0.875)):
        loose_handle = things.handle(at=(0, -0.011, 0.0525), rot=(90, 0, 0))
        with loose_handle:
            things.screw(at=(0.115, -0.0525, 0.009), rot=(-90, 0, 0), scale=1.5)
        handle_place = zone((0.24, 0.04, 0.09), at=(0.02, -0.02, 0))
    # A scale rule rests on the ledge; the only pencil in reach is the one on the computer.
    box((0.3, 0.012, 0.03), paint("#f4f1e6", 0.4), r=0.003, at=(-0.1, -0.01, -0.875))
    for x in spread(13, -0.24, 0.04):
        box((0.002, 0.002, 0.012), matte(INK), at=(x, -0.017, -0.86))

# The printer stands above the eye, so that only its own view sees what lies in and on it.
with shelves.shelf1:
    book_row(0.8, 0.26, (TEAL, PLUM, APRICOT, CREAM, RED), 5)
with shelves.top:
    book_stack(3, (TEAL, PLUM, CREAM), 7, at=(-0.2, 0, 0))
shelf = wall_shelf(0.62, 0.36, WALNUT, at=(2.85, 0, 1.62))
with shelf.top:
    press = things.printer(PRINTED, at=(0, -0.01, 0))
with shelves.shelf2:
    models = things.model_buildings(at=(0, -0.03, 0), scale=1.25)
with shelves.shelf3:
    book_row(0.85, 0.3, (CREAM, TEAL, "#9fc0ea", APRICOT), 9)
with shelves.shelf4:
    book_stack(3, (PLUM, TEAL, CREAM), 4, at=(-0.25, 0, 0))
    mug(APRICOT, at=(0.25, 0, 0))

with closet, part("light", (0, -0.1, 1.9), hidden=True) as closet_light:
    lamp((0, 0, 0), "#fff0d0", 14, 0.08)
with closet.shelf1:
    book_stack(2, (TEAL, PLUM), 6, at=(0.2, 0, 0))
with closet.shelf2:
    # The ream stands clear of the box, so that its lid, shut or open, hides none of it.
    ream = things.paper_stack(at=(-0.27, -0.02, 0))
    # One sheet stands out of the ream, leant against the closet's back, so that taking it shows.
    loose_sheet = things.sheet(at=(-0.29, 0.17, 0.14), rot=(67, 0, 4))
    strongbox = things.cube_box("1111", CODE, at=(0.2, -0.03, 0))
with strongbox.inside:
    key2 = old_key(
        paint("#f2c94c", 0.3), "diamond", RED, at=(0, 0, 0.045), rot=(-90, 0, 75), scale=1.7
    )

with workdesk.top:
    screen = monitor(prints.desktop_page(), 0.56, at=(-0.12, 0.1, 0))
    keyboard(at=(-0.12, -0.17, 0))
    tower = things.computer_tower(at=(0.47, 0.05, 0))
    desk_lamp(APRICOT, 12, at=(-0.58, 0.22, 0), rot=-60)
    pen_pot(TEAL, at=(-0.52, -0.16, 0))
    # On top of the computer, where the room sees it edge on: only the desk's own view finds it.
    lead = yellow_pencil(at=(0.47, 0.05, 0.43), rot=(0, 90, 80), scale=1.5)
with screen.screen:
    with part("empty", (0, -0.0004, 0), hidden=True) as empty_page:
        decal(0.56, prints.empty_page(), glow=1)
    with part("file", (0, -0.0004, 0), hidden=True) as file_page:
        decal(0.56, prints.file_page(), glow=1)
with tower.port:
    # Level, as it lies in the drawer, its plug in the slot and its body standing out in front.
    plugged = things.usb_stick(at=(0, -0.019, 0), rot=90, hidden=True)

with palm:
    # Pushed into the soil bit first, its ring stands above the pot's rim for the room to see.
    key1 = old_key(
        paint("#ffc83a", 0.25), "ring", at=(0.15, -0.09, 0.31), rot=(-10, 12, 0), scale=1.7
    )

rolled = things.rolled_plan(at=(0.5, 3, 0), hidden=True)
with part("telescope_view", (-2.55, 2.0, 1.7), hidden=True) as eyepiece_view:
    decal(1.0, prints.through_telescope(CIRCLES), glow=1)


# The views

room = Room(9, level=19, backdrop="#2d2f5e")
# Far enough back for the closet on the right wall to stand in sight.
studio_view = viewpoint((0.15, -7.2, 1.7), (0.4, 0, 1.15), lens=25)
at_palm = camera(palm.point(0, 0, 0.4), 1.3, turn=12, tilt=30)
at_tele = camera(scope_stand.tube.point(0, -0.4, 0), 1.2, turn=-35, tilt=20)
through_view = head_on(eyepiece_view, 1.6)
at_table = camera(board.board.point(0, 0, -0.5), 1.7, turn=-90, tilt=50)
at_rack = camera((2.3, -0.8, 1.15), 3.6, turn=12, tilt=6, lens=30)
at_desk = camera((3.3, -0.35, 1.2), 1.9, turn=0, tilt=28, lens=30)
at_screen = head_on(screen.screen, 0.62)
at_printer = camera(press.point(0, 0, 0.12), 0.8, tilt=48)
at_closet = camera(closet, 2.4, tilt=4)
at_box = camera(strongbox, 0.85, tilt=38)
at_models = camera((1.6, -0.3, 1.28), 1.65, turn=-12, tilt=34)
at_wall = camera((0.82, 0, 1.5), 1.25, tilt=4)
at_lightbox = head_on(lightbox.panel, 0.64)
# Near enough for the switches to be told apart, wide enough for the light box's corner beside them.
at_switches = camera((0.955, 0, 1.395), 0.85, tilt=4)
# Wide enough for the pulled-out bottom drawer to stand clear of the banner.
at_chest = camera(chest.point(0, -0.3, 0.6), 2.05, tilt=28, offset=(0, 0, -0.15))
# Back and low enough for the plan bin beside the door, which the door's hotspot reaches, to show;
# the drafting table between it and the door is cut away.
at_door = camera(way_out.point(-0.2, 0, 0.85), 2.8, tilt=5, lens=30, clear=1.5)

lit = lightbox.glow.shown, lightbox.dark.gone
# Once the switches are solved, all three of their lights stay on.
solved_panel = switches.led1.shown, switches.led2.shown, switches.led3.shown
fitted = chest.drawer4.fitted.shown, chest.drawer4.bare.gone
drawers = {f"opendrwr{n}": chest.all(f"drawer{n}")[0] for n in range(1, 5)}
settled = tipped_hat.gone, level_hat.shown
hat_aside = hat.open, settled
on_rack = {
    "drawings": (lightbox, switches),
    "pc": (workdesk, screen),
    "buildings": models,
    "printer": press,
    "closet": closet,
    "drwrs": chest,
}
desk_view = {"back": "back3", "printer": press, "screen": screen.screen}
tracing_views = clip(state(), state(rubbed.shown), state(cleaned.shown))

room.view(
    280,
    studio_view,
    drawings=(lightbox, switches),
    rack=(shelves, closet, chest),
    pc=(workdesk, screen),
    table=board,
    tele=scope_stand,
    palm=palm,
    door=way_out.leaf,
)
room.view(281, at_palm, getkey1=key1)
room.view(282, at_palm, key1.gone)
room.view(283, at_tele, usescope=scope_stand.tube)
room.view(284, at_tele, scope_stand.tube.fitted.shown, zoom=scope_stand.tube)
room.view(285, through_view, eyepiece_view.shown, back="back2")
room.view(
    286,
    at_table,
    useplan=board.board,
    usepencil=tracing,
    gethandle=handle_place,
    dirs=tracing_views,
)
room.view(
    287,
    at_table,
    laid_plan.shown,
    usepencil=tracing,
    gethandle=handle_place,
    dirs=tracing_views,
)
room.view(288, at_rack, **on_rack)
room.view(289, at_rack, fitted, **on_rack)
room.view(290, at_desk, **desk_view, getpencil=lead, useusb=tower)
room.view(291, at_desk, lead.gone, **desk_view, useusb2=tower)
room.view(292, at_desk, lead.gone, plugged.shown, **desk_view)
room.view(293, at_desk, plugged.shown, **desk_view, getpencil2=lead)
# The computer's three pages: the desktop, the empty drive, and the file with its print button.


def on_page(x, y, w, h):
    with screen.screen:
        return screen_zone(0.56, prints.SCREEN, x + w / 2, y + h / 2, w, h)


room.view(
    294,
    at_screen,
    back="back4",
    pcmc=clip(
        state(openfolder=on_page(*prints.FOLDER)),
        state(empty_page.shown, cancel=on_page(*prints.CANCEL)),
        state(
            file_page.shown,
            printbtn=on_page(*prints.PRINT_BUTTON),
            pctxt=label(on_page(*prints.MESSAGE), "", "#ffffff"),
        ),
    ),
)
room.view(295, at_printer, back="back3", usepaper=press)
room.view(296, at_printer, press.stack.shown, back="back3")
room.view(297, at_printer, press.printout.shown, back="back3", getpaper2=press.printout)
room.view(298, at_closet, back="back3", opencloset=closet)
open_closet = closet.door1.open, closet.door2.open, closet_light.shown
room.view(
    299,
    at_closet,
    open_closet,
    back="back3",
    closecloset=(closet.door1, closet.door2),
    getpaper=(ream, loose_sheet),
    box=strongbox,
)
room.view(300, facing(circle_lock), back="back5", **circle_lock.objects)
box_open = strongbox.lid.open, strongbox.digit_lock.gone, strongbox.solved.shown
room.view(301, at_box, open_closet, back="back6", openbox=strongbox)
room.view(302, at_box, open_closet, box_open, back="back6", getkey2=key2, closebox=strongbox.lid)
room.view(303, at_box, open_closet, box_open, key2.gone, back="back6", closebox=strongbox.lid)
room.view(
    304, facing(strongbox.digit_lock), open_closet, back="back7", **strongbox.digit_lock.objects
)
room.view(305, at_models, back="back3", drawings=(lightbox, switches))
room.view(306, at_wall, *solved_panel, back="back3", openir=lightbox)
room.view(
    307,
    at_switches,
    back="back3",
    **numbered("switch{}", [switches.switch1, switches.switch2, switches.switch3]),
    switchmc=clip(
        state(), state(switches.led1.shown), state(switches.led2.shown), state(switches.led3.shown)
    ),
)
room.view(
    308, at_wall, lit, *solved_panel, back="back3", closeir=lightbox.switch, zoomir=lightbox.panel
)
room.view(
    309,
    at_lightbox,
    lit,
    back="back8",
    usepaper2=lightbox.panel,
    papermask=overlay(lightbox.printout.shown, alpha=0),
)
# The eraser's end that peeps from under the brim moves the helmet too, as the helmet does.
in_place = {"back": "back3", "helmet1": (hat, rubber)}
aside = {"back": "back3", "helmet2": hat}
room.view(310, at_chest, **drawers, **in_place)
room.view(
    311,
    at_chest,
    hat_aside,
    **drawers,
    **aside,
    geteraser=rubber,
)
room.view(312, at_chest, hat_aside, rubber.gone, **drawers, **aside)
d1, d2, d3, d4 = (chest.all(f"drawer{n}")[0] for n in range(1, 5))
# Drawer 2 opens on its answer, so its arrows stay where they were turned to.
answered = tuple(knob.turned(y=angle) for knob, angle in zip(chest.all("stand_in"), ARROWS))
room.view(
    313,
    at_chest,
    d1.open,
    **in_place,
    closedrwr=d1,
    opendrwr4=d4,
)
room.view(
    314,
    at_chest,
    d2.open,
    *answered,
    **in_place,
    opendrwr1=d1,
    closedrwr=d2,
    opendrwr4=d4,
    getusb=usb,
)
room.view(
    315,
    at_chest,
    d2.open,
    *answered,
    usb.gone,
    **in_place,
    opendrwr1=d1,
    closedrwr=d2,
    opendrwr4=d4,
)
room.view(
    316, at_chest, d3.open, **in_place, opendrwr1=d1, closedrwr=d3, opendrwr2=d2, getscope=scope
)
room.view(317, at_chest, d3.open, scope.gone, **in_place, opendrwr1=d1, closedrwr=d3, opendrwr2=d2)
room.view(
    318,
    at_chest,
    fitted,
    d4.open,
    **in_place,
    opendrwr1=d1,
    closedrwr=d4,
    opendrwr2=d2,
    opendrwr3=d3,
    getcalc=tube,
)
room.view(
    319,
    at_chest,
    fitted,
    d4.open,
    tube.gone,
    **in_place,
    opendrwr1=d1,
    closedrwr=d4,
    opendrwr2=d2,
    opendrwr3=d3,
)
room.view(320, facing(chest.drawer2.knobs), back="back9", **chest.drawer2.knobs.objects)
room.view(321, at_door, opendoor=way_out.leaf)
room.view(322, at_door, opened(way_out), endlevel=way_out.doorway)

shut_tube = studio(tube, turn=20, tilt=20)
open_tube = studio(tube, turn=20, tilt=20, pose=(tube.cap.open, tube.roll.open))
room.closeup(51, shut_tube, opencalc=tube.cap)
room.closeup(52, open_tube, tube.cap.open, tube.roll.open, getplan=tube.roll)

room.item("key1", 1, studio(key1, roll=45))
room.item("scope", 1, studio(scope, tilt=20))
room.item("pencil", 2, studio(lead, roll=45))
room.item("usb", 2, studio(usb, tilt=40))
room.item("eraser", 3, studio(rubber, tilt=35))
room.item("handle", 4, studio(loose_handle, tilt=20))
room.item("calc", 4, shut_tube)
room.item("plan", 4, studio(rolled, roll=30), rolled.shown)
room.item("paper", 5, studio(loose_sheet, tilt=60))
room.item("paper2", 5, studio(press.printout, tilt=70), press.printout.shown)
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie. The closet, the drawers,
# the box's lid, the helmet and the light box's lamp are shut, in place or off again each time
# they are left, and no view shows them otherwise.
lit_circles = [circle_lock.objects[f"cir{n}"].part.shown for n in CIRCLES]
room.remember("eyepiece", when("scope_test_", scope_stand.tube.fitted.shown))
room.remember("fitting", when("handle_test_", fitted))
room.remember("plan", when("plan_test_", laid_plan.shown))
room.remember("tracing", when("pencil_test_", rubbed.shown), when("eraser_test_", cleaned.shown))
room.remember("arrows", when("idrwr_", *answered))
room.remember("helmet", when("eraser_pos_", settled))
room.remember("stick", when("usb_test_", plugged.shown))
room.remember("circles", when("icloset_", *lit_circles))
room.remember(
    "printer",
    when("paper_test_", press.stack.shown),
    when("iprint_", press.printout.shown),
    when("paper2_pos_", press.printout.gone),
)
room.remember("panel", when("ilamp_", *solved_panel))
room.remember("wheels", when("ibox_", strongbox.solved.shown))

room.answer("circles", CIRCLES)
room.answer("switches", SWITCHES)
room.answer("arrows", map(signed, ARROWS))
room.answer("lock", CODE)
