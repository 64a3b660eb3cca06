"""Level 17: a neon arcade at night. The machines spell a pass, and in turn a phone's code."""

from mathutils import Matrix

from kit import *
from kit.parts import SET, Part
from props.decor import bunting
from props.devices import screen_zone
from props.interior import city, door, shell, window
from props.keys import flat_key, old_key
from props.locks import facing

from . import prints
from .machines import (
    BALL_RADIUS,
    SLIT,
    arcade_cabinet,
    ball_half,
    basketball,
    hoop_machine,
    neon_tube,
    racer,
    shooting_gallery,
    slot_machine,
    sword_stand,
)
from .palette import *
from .things import (
    bench,
    waste_bin,
    box_cutter,
    drink_cup,
    hook_end,
    memory_card,
    phone,
    plush,
    pointer,
    ticket_strip,
    token,
)

WORD = "SWARM"
START_LETTERS = "DDDDD"
# Which letters of the word each machine knows while it waits for it.
KNOWS = {"car": [1], "sword": [2], "gun": [3], "plaque": [0, 4]}
ORDER = "gun", "car", "sword", "basket"
CODE = "937"
SIZE = 8.6, 7.6, 3.3
DOOR_X = 1.35


def machine_screens(which, colour):
    """A waiting machine shows the pass's letters, a woken one its game; from afar, its name."""
    return {
        "idle": prints.idle_screen(WORD, KNOWS[which], which, colour),
        "play": prints.play_screen(which, colour),
        "far": prints.logo_screen(which, colour),
    }


# The set

sky("#6a5ac8", 0.55)
sun("#c9b8ff", 0.5, turn=-25, tilt=50, softness=25)
way_out = door(
    "steel",
    paint("#2b2f5a", 0.35),
    paint("#15183a", 0.4),
    size=(1.0, 2.15),
    hinged="right",
    beyond=prints.night_street(),
    at=(DOOR_X, 0, 0),
)
outlook = window(
    city("night", 3), size=(1.4, 1.15), panes=(3, 2), trim=paint("#1b1e40", 0.4), at=(-2.7, 0, 1.35)
)
shell(
    SIZE,
    WALLS,
    [way_out, outlook],
    paint("#101230", 0.4),
    "paint",
    0.9,
    dado_material=paint("#1c1a50", 0.5),
    paper=prints.wall_paper(),
    repeat=1.1,
    cornice=False,
    ceiling="#141238",
)
WIDE, DEEP, HIGH = SIZE
TILE = 1.45
for i in range(6):
    for j in range(6):
        decal(TILE, prints.carpet(), at=((i - 2.5) * TILE, -(j + 0.5) * TILE, 0.001), rot=FLAT)
# Neon along the walls and round the ceiling.
edge = WIDE / 2 - 0.01
top = HIGH - 0.15
neon_tube(
    [(-edge, -7.6, top), (-edge, -0.02, top), (edge, -0.02, top), (edge, -7.6, top)], PINK, 0.015, 4
)
# The low strip stops short of the exit's frame and takes up again on the right wall, so that it
# neither crosses the door nor shows behind the slot machine.
low = 0.93
neon_tube([(-edge, -7.6, low), (-edge, -0.02, low), (DOOR_X - 0.66, -0.02, low)], CYAN, 0.012, 4)
neon_tube([(edge, -0.02, low), (edge, -7.6, low)], CYAN, 0.012, 4)
for y in spread(4, -5.8, -1.6):
    neon_tube([(-3.6, y, HIGH - 0.02), (3.6, y, HIGH - 0.02)], VIOLET, 0.02, 3)
decal(2.4, prints.neon_text("Arcade", PINK, 34), glow=2.2, at=(-0.5, -0.01, 2.62))
with part("hanging", at=(0.2, -2.6, 2.45)):
    for x in -0.6, 0.6:
        rod((x, 0, 0.2), (x, 0, HIGH - 2.45), 0.004, steel())
    box((1.5, 0.04, 0.45), BLACK, r=0.02, at=(0, 0.025, 0))
    decal(1.45, prints.neon_text("Game On", CYAN, 30, "block", 1.2), glow=2.2, at=(0, -0.001, 0.22))
for y, sag in (-1.9, 0.22), (-4.6, 0.3):
    bunting((-edge, y, HIGH - 0.25), (edge, y, HIGH - 0.25), NEONS, sag)
box((0.5, 0.08, 0.2), BLACK, at=(DOOR_X, -0.04, 2.3))
decal(0.44, prints.exit_sign(), glow=1.4, at=(DOOR_X, -0.083, 2.4))
decal(0.8, prints.score_board(), glow=1.0, at=(edge - 0.005, -2.45, 1.45), rot=-90)
decal(0.7, prints.poster("GALAXY", VIOLET, 1), glow=0.6, at=(3.45, -0.01, 1.75))
decal(0.7, prints.poster("ROCKET", PINK, 2), glow=0.6, at=(-edge + 0.005, -5.2, 1.6), rot=90)
decal(0.8, prints.prize_board(), glow=1.0, at=(-edge + 0.005, -3.9, 1.9), rot=90)

lamp((-2.4, -3.2, 3.0), PINK, 120, 0.3)
lamp((2.6, -3.0, 3.0), CYAN, 120, 0.3)
lamp((0.2, -2.2, 3.1), "#ffe0c0", 260, 0.4)
lamp((0.0, -5.4, 2.9), "#c8b8ff", 220, 0.4)

basket = hoop_machine(at=(-2.8, -2.35, 0), rot=32)
car = racer(machine_screens("car", RED), "far", at=(-1.55, -1.3, 0), rot=10)
stand = sword_stand(WORD, KNOWS["plaque"], at=(-0.5, -0.6, 0))
swords = arcade_cabinet(
    "BLADE", "#2a1640", AMBER, machine_screens("sword", AMBER), "far", "sword", at=(0.38, -0.48, 0)
)
slot = slot_machine(
    {
        "standby": prints.slot_standby(),
        "start": prints.panel_start(),
        "lock": prints.panel_lock(),
        "unlocked": prints.panel_open(ORDER),
    },
    "standby",
    at=(2.45, -0.5, 0),
    rot=-6,
)
guns = shooting_gallery(machine_screens("gun", LIME), "far", at=(3.3, -1.9, 0), rot=-40)

# Someone's evening: a bench with bears and a cup by the right wall, behind the hall's look and
# the gun stand's, more cups and tickets, a bin.
with frame(at=(3.95, -4.7, 0), rot=90):
    bench()
    plush("#ff8ad0", at=(-0.35, -0.05, 0.48), rot=-8)
    plush("#7ad0ff", at=(0.15, 0.05, 0.48), rot=7, scale=0.8)
    drink_cup(PINK, at=(0.5, -0.1, 0.48))
drink_cup(CYAN, at=(-0.85, -0.7, 0.59))
ticket_strip(0.6, at=(0.9, -2.6, 0), rot=30)
ticket_strip(0.4, 3, at=(-1.9, -3.6, 0), rot=-50)
waste_bin(at=(-3.7, -4.2, 0))

# The finds.
with basket.tray:
    ball = basketball(taped=True, at=(0.02, 0.02, BALL_RADIUS), rot=(0, 0, 15))
with ball.opened:
    # Key 1 as it lies in the cut ball's close-up, shown in the bar once the ball is cut.
    flat_key(steel(), PINK, at=(0.01, -0.056, 0.008), rot=(-90, 0, 10), scale=1.5)
# The thrown ball, on its way up the lane: each throw takes it on down towards the hoop.
with basket:
    thrown = basketball(0.13, at=(0, 0.75, 1.62), rot=(0, 0, 40), hidden=True)
# On the well's rim under the cushion's free edge, holding it up, with its edge out in sight.
with car.well:
    coin = token(at=(-0.274, -0.02, 0.07), rot=25, scale=1.6)
    # Enough light under the cushion's edge for the coin to catch it.
    lamp((-0.34, -0.02, 0.1), "#ffe6b8", 0.6, 0.02)
# Its blade in the sand and its handle over the back rim, so that the wider views see it stick out.
with stand.bucket, frame(rot=-25), frame(at=(0, 0.154, 0.3), rot=-90):
    cutter = box_cutter(rot=(0, 30, 0), scale=1.6)
with guns.drawer:
    # Turned over, so that its hook opens towards the drawer's front and shows.
    stick = pointer(at=(-0.2, -0.04, 0.041), rot=(180, 0, 8), scale=1.5, hidden=True)
with slot.pocket:
    # Standing on its edge at the slit's far end, its face to the mouth, leant back on the end wall:
    # so it reads as a loose card left there, not as a label printed on the wall.
    card = memory_card(at=(SLIT[2] - 0.007, 0, 0.017), rot=(76, 0, -90), scale=1.4, hidden=True)
    # The stick's hook over the card's top and behind it, its tip on the card's back, once it has
    # drawn the card out of the slit into the bezel; the stick slants out and down to the left.
    with frame(at=(-0.028, 0, 0.018), rot=(-90, -20, -30)):
        tip = hook_end(True)
        reach = pointer(True, at=tuple(-each for each in tip), hidden=True)
# Drawn out of the slit into the bezel's mouth, it stands upright against the hook again.
pulled = card.moved(x=-0.023 - SLIT[2]), card.turned(x=14)
# Its own close-ups show the recorder, waiting for its card and then ready, and at last the code;
# its button in the bar follows them.
phone_faces = {
    "empty": prints.phone_recorder(False),
    "ready": prints.phone_recorder(True),
    "code": prints.phone_code(CODE),
}
with slot.inside:
    mobile = phone(
        {"idle": prints.phone_idle(), **phone_faces},
        "idle",
        at=(-0.05, 0, 0),
        rot=(-14, 0, 8),
        hidden=True,
    )
with slot.pad.vault:
    key2 = old_key(
        metal("#ffd25a", 0.25),
        "diamond",
        PINK,
        at=(0.02, 0, 0.005),
        rot=(-90, 0, 60),
        scale=1.6,
        hidden=True,
    )

# What the ball and the phone turn into, out of the set.
with part("studio", at=(30, 30, 0)):
    cut = part("cut_ball")
    with cut:
        with frame(at=(-0.1, 0, 0), rot=(0, -12, 0)):
            ball_half()
            # Lying on the cut face, well inside its rim.
            key1 = flat_key(steel(), PINK, at=(0.01, -0.056, 0.008), rot=(-90, 0, 10), scale=1.5)
        ball_half(at=(0.1, 0.01, 0), rot=(0, 12, 180))
    stick2 = pointer(True, at=(1, 0, 0))
    loaded = phone(phone_faces, "ready", card=True, at=(2, 0, 0))
    solved = phone(phone_faces, "code", card=True, at=(3, 0, 0))
    bare = phone(phone_faces, "empty", at=(4, 0, 0))


def held_phone(camera, name, right=0.68, up=-0.36):
    """The phone held up before a camera, low at the right of its picture, clear of what the
    machine's screen shows."""
    distance = 0.36
    unit = distance * 36 / camera.lens / 2
    place = camera.matrix @ Matrix.Translation((right * unit, up * unit * 0.625 - 0.07, -distance))
    held = Part(
        name,
        SET,
        place @ Matrix.Rotation(-1.35, 4, "X") @ Matrix.Rotation(0.18, 4, "Z"),
        hidden=True,
    )
    with held:
        made = phone({"rec": prints.phone_recorder()}, "rec")
    return held, made


def phone_clip(camera, name):
    held, made = held_phone(camera, name)
    marks = {f"m{i}": piece(made.all(f"m{i}")[0], alpha=0.4, tap=False) for i in range(1, 5)}
    return clip(
        state(held.shown, **marks, errror=piece(made.error, alpha=0, tap=False)), visible=False
    )


# The views

room = Room(19, level=17, backdrop="#2a2050")
hall = viewpoint((0, -6.3, 1.6), (0, 0, 1.25), lens=20)
at_basket = camera(basket.point(0, 0.7, 1.15), 3.7, turn=32, tilt=10, lens=34)
at_tray = camera(basket.chute.point(0.02, 0, -0.1), 0.8, turn=32, tilt=58, lens=38)
at_car = camera(car.point(0, -0.1, 0.85), 3.0, turn=10 + 32, tilt=16, lens=34)
at_seat = camera(car.well.point(0, 0.05, 0.06), 1.2, turn=10 - 80, tilt=50, lens=36)
at_car_screen = camera(car.machine.cabinet.screen.point(), 0.95, turn=10, tilt=8, lens=40)
at_stand = camera(stand.point(0.3, 0, 0.8), 3.2, turn=8, tilt=13, lens=34)
at_plaque = camera(stand.plaque.point(), 0.75, tilt=6, lens=40)
at_bucket = camera(stand.bucket.point(0.03, 0.06, 0.22), 0.6, turn=-10, tilt=74, lens=38)
# A little to the right of the screen, so that the cabinet's edge hides the swords beside it.
at_sword_screen = camera(swords.screen.point(0.1, 0, 0), 0.95, tilt=8, lens=42)
at_guns = camera(guns.point(0, -0.45, 0.98), 3.2, turn=-40 + 4, tilt=10, lens=34)
at_drawer = camera(guns.drawer.point(0, -0.3, 0.25), 1.5, turn=-40 + 10, tilt=38, lens=34)
at_gun_screen = camera(guns.machine.cabinet.screen.point(), 0.95, turn=-40, tilt=8, lens=40)


def before_slot():
    """The slot machine from its left front, far enough that its door stands clear of the banner."""
    return camera(slot.point(0.05, 0, 0.82), 3.3, turn=-6 - 30, tilt=8, lens=34)


at_slot = before_slot()
# Straight down the slit, so that the card at its end shows.
at_pocket = camera(slot.pocket.point(0.05, 0, 0.115), 0.7, turn=-6 - 90, tilt=12, lens=24)
at_panel = facing(slot.screen)
at_pad = camera(slot.pad.point(0.1, -0.05, 0.2), 0.9, turn=-6 - 10, tilt=30, lens=36, clear=0.8)
at_door = camera(way_out.point(0, 0, 1.2), 3.2, turn=-6, tilt=3, lens=34)

screens = car.machine.cabinet.screen, swords.screen, guns.machine.cabinet.screen
# From afar a machine shows its name until the pass wakes it, and its game from then on.
playing = [change for each in screens for change in (each.far.gone, each.play.shown)]
# Once woken the screen shows the panel's first page, from afar as from before it: every return to
# the panel finds that page again.
woken = slot.screen.standby.gone, slot.screen.start.shown
door_open = slot.door.open

room.view(
    615,
    hall,
    basket=basket,
    car=car,
    sword=(stand, swords),
    door=way_out.leaf,
    slot=slot,
    guns=guns,
)

room.view(
    616,
    at_basket,
    basket2=(basket.chute, ball),
    basket3=(basket.button, basket.cradle),
    mobmc=phone_clip(at_basket, "held_basket"),
    ballmc=piece(thrown, visible=False, tap=False),
)
room.view(617, at_tray, back="back2", getball=ball)
room.view(618, at_tray, ball.gone, back="back2")

car_machine = car.machine.cabinet.screen
room.view(619, at_car, car2=(car.seat, car.back), car3=car.machine)
# The coin's edge under the shut cushion lifts it too.
room.view(620, at_seat, back="back3", seat=(car.seat, coin))
room.view(621, at_seat, car.seat.open, back="back3", getcoin=coin)
room.view(622, at_seat, car.seat.open, coin.gone, back="back3", seat2=car.seat)
room.view(623, at_car_screen, car_machine.far.gone, car_machine.idle.shown, back="back3")
room.view(
    624,
    at_car_screen,
    car_machine.far.gone,
    car_machine.play.shown,
    back="back3",
    mcar=car_machine,
    mobmc=phone_clip(at_car_screen, "held_car"),
)

room.view(625, at_stand, sword2=stand.bucket, sword4=stand.plaque, sword3=swords)
room.view(626, at_plaque, back="back4")
room.view(627, at_bucket, back="back4", getcutter=cutter)
room.view(628, at_bucket, cutter.gone, back="back4")
room.view(629, at_sword_screen, swords.screen.far.gone, swords.screen.idle.shown, back="back4")
room.view(
    630,
    at_sword_screen,
    swords.screen.far.gone,
    swords.screen.play.shown,
    back="back4",
    msword=swords.screen,
    mobmc=phone_clip(at_sword_screen, "held_sword"),
)

gun_machine = guns.machine.cabinet.screen
drawn = guns.drawer.open
room.view(631, at_guns, guns2=guns.machine, gun1=guns.drawer)
room.view(632, at_drawer, drawn, stick.shown, getstick=stick, guns2=guns.machine)
room.view(633, at_drawer, drawn, gun2=guns.drawer, guns2=guns.machine)
room.view(634, at_gun_screen, gun_machine.far.gone, gun_machine.idle.shown, back="back5")
room.view(
    635,
    at_gun_screen,
    gun_machine.far.gone,
    gun_machine.play.shown,
    back="back5",
    mguns=gun_machine,
    mobmc=phone_clip(at_gun_screen, "held_guns"),
)

on_slot = {
    "slot2": slot.pocket,
    "openslot": slot.door,
    "screen": slot.screen,
    "usecoin": slot.coin_slot,
}
room.view(636, at_slot, **on_slot)
open_slot = {key: each for key, each in on_slot.items() if key != "openslot"}
room.view(637, at_slot, door_open, mobile.shown, **open_slot, getmobile=mobile)
room.view(638, at_slot, door_open, **open_slot, closeslot=slot.door, slot3=slot.pad)
room.view(639, at_pocket, card.shown, back="back6", usestick=slot.pocket)
room.view(640, at_pocket, card.shown, pulled, reach.shown, back="back6b", getsd=card)
room.view(641, at_pocket, back="back6")
# The game comes back to 636 with the coin in, as to 642 only from the screen: so 642 is a place of
# its own, through a camera of its own, and 636 shows the woken screen by the overlay of what the
# game remembers. Both frame the machine alike.
at_slot_woken = before_slot()
room.view(642, at_slot_woken, woken, slot2=slot.pocket, openslot=slot.door, screen2=slot.screen)


def on_screen(x, y, w, h):
    with slot.screen:
        return screen_zone(0.5, prints.SCREEN, x, y, w, h)


wheels = [on_screen(*wheel) for wheel in prints.WHEELS]
# A wheel turns from its letter or from the arrow above it.
turns = [on_screen(*turn) for turn in prints.TURNS]
letters_ = numbered("pass{}", turns) | numbered(
    "locktxt{}_", [label(each, letter, NIGHT) for each, letter in zip(wheels, START_LETTERS)]
)
panel = clip(
    state(slot.screen.start.shown, activbtn=on_screen(*prints.START)),
    state(
        slot.screen.lock.shown,
        enterp=on_screen(*prints.ENTER),
        backs=on_screen(*prints.BACK),
        **letters_,
    ),
    state(slot.screen.unlocked.shown, backs=on_screen(*prints.BACK)),
)
room.view(643, at_panel, woken, back="back7", slotmc=panel)
room.answer("word", WORD)

in_cupboard = door_open, mobile.gone
pad_open = slot.pad.lid.open, key2.shown
room.view(644, at_pad, in_cupboard, back="back8", openpad=slot.pad)
room.view(645, at_pad, in_cupboard, pad_open, back="back8", getkey2=key2)
room.view(646, at_pad, in_cupboard, slot.pad.lid.open, back="back8", closepad=slot.pad.lid)
keys = slot.pad.keys.keypad
room.view(647, facing(keys), in_cupboard, back="back9", **keys.objects)
room.answer("code", CODE)

room.view(648, at_door, opendoor=way_out.leaf)
# The leaf stops short of the slot machine beside it, turned far enough from the camera that its
# vents read as slats and not as a jagged edge.
ajar = way_out.leaf.turned(z=70), way_out.spill.shown
room.view(649, at_door, ajar, endlevel=way_out.doorway)

room.closeup(82, studio(ball, roll=10), usecutter=ball)
room.closeup(83, studio(cut, tilt=45), getkey1=key1)
room.closeup(84, studio(bare, turn=0, tilt=0), usesd=bare)
room.closeup(85, studio(loaded, turn=0, tilt=0), usesd2=loaded)
room.closeup(86, studio(solved, turn=0, tilt=0))

room.item("cutter", 1, studio(cutter, tilt=50, roll=30))
room.item("coin", 2, studio(coin, tilt=60))
# Framed as it stands cut open, the larger of its two shapes.
cut_open = ball.whole.gone, ball.opened.shown
room.item("ball", 3, studio(ball, pose=cut_open), states=[when("cutter_test_", *cut_open)])
room.item("key1", 3, studio(key1, roll=-40))
room.item("stick", 4, studio(stick, tilt=40, roll=-30))
# Drawn out it is more than twice as long: seen along its length, its grip stays as large as the
# shut one's.
room.item("stick2", 4, studio(stick2, turn=-70, tilt=15, roll=10))
room.item("sd", 4, studio(card, tilt=60))
recording = when("sd_test_", mobile.idle.gone, mobile.ready.shown)
played = when("imob_", mobile.idle.gone, mobile.code.shown)
room.item("mobile", 5, studio(mobile, tilt=-60), states=[recording, played])
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items.
room.remember("screen", when("coin_test_", *woken))
room.remember("machines", when("ipass_", *playing))
