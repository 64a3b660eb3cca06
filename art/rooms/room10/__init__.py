"""Level 20: a detective's study on a rainy night. The cigar's band sets the clock, whose mirror
lights the carpet; under it lies the safe's combination, and in the safe the pistol that breaks
the window, beyond which the door's key has fallen."""

from kit import *
from props.decor import book_row, book_stack, painting, picture, teacup
from props.decor import house_plant
from props.devices import desk_lamp, telephone
from props.furniture import armchair, chest_of_drawers, desk, sofa
from props.furniture import bookcase
from props.interior import curtains, door, opened, pendant, shell, wallpaper, window
from props.keys import old_key
from props.locks import facing
from props.locks.clues import POINTER
from props.locks.fittings import disc, hoop, signed
from props.tools import magnet, magnifier, wire_coil

from . import prints, things
from .palette import *

# The clock's hands, hour then minute: ten o'clock, since the hands step by whole hours.
TIME, START = (300, 0), (0, 180)
# The dial's five stops, taken right, left, right, left, right. None is at 180, which the arrow
# would read as -180 when reached by a left turn.
STOPS, ARROW_START = (90, -45, 135, -90, 45), 0
# Where the maze's tiles start, in reading order; upright is 0.
MAZE_START = (90, 180, -90, 90, 180, 0, 90, -90, -90, 90, 180, 90, 180, -90, 90, 180)
SIZE = 7.0, 6.0, 2.75


# The set

way_out = door(
    "panelled",
    paint(OXBLOOD, 0.4),
    BRASS,
    size=(1.0, 2.2),
    beyond=prints.wet_street(),
    at=(3.5, -1.05, 0),
    rot=-90,
)
outlook = window(
    prints.wet_night(), size=(1.15, 1.25), panes=(2, 2), trim=paint("#d9cdb0"), at=(-2.45, 0, 1.12)
)
shell(
    SIZE,
    matte(GREEN),
    [way_out, outlook],
    WALNUT,
    "panels",
    1.0,
    dado_material=WALNUT,
    paper=wallpaper(GREEN, "#2a4d40", "trellis"),
    repeat=0.55,
    ceiling="#8a7a64",
)
floor = slab(
    rectangle(SIZE[0], SIZE[1], (0, -SIZE[1] / 2)),
    0.04,
    wood("#4a2e1c", 0.5, 0.2),
    [rectangle(0.5, 0.5, (1.75, -2.55))],
    at=(0, 0, -0.02),
    rot=FLAT,
)
# Dark beams across the ceiling.
for y in -0.9, -2.4, -3.9, -5.4:
    box((SIZE[0] + 0.1, 0.2, 0.16), DARK_WALNUT, at=(0, y, SIZE[2] - 0.16))
sky("#7080b0", 0.55)
sun("#ffd7a8", 1.3, turn=-25, tilt=38, softness=18)
pendant(0.55, gloss("#1f3d33"), watts=60, at=(0.3, -2.6, SIZE[2]))
# The lamplight that the desk, the clock and the cabinet stand in.
lamp((-1.6, -1.4, 2.3), LAMPLIGHT, 70, 0.4)
lamp((2.4, -1.8, 2.3), LAMPLIGHT, 60, 0.4)
lamp((2.45, -1.6, 1.3), LAMPLIGHT, 25, 0.3)

# The window's glass, whole and shot, and the key hung outside on its hook.
with outlook:
    with part("pane"):
        box((1.12, 0.004, 1.22), glass("#c9d8ee", 0.82), at=(0, 0.135, 0.015))
        # Beads of rain on the glass, in front of the key: it hangs outside.
        decal(1.1, prints.raindrops(), at=(0, 0.132, 0.625))
        # An old chip in the glass beside the key: the pane is no more than glass.
        decal(0.2, prints.chip(), at=(0.2, 0.131, 0.42))
    with part("broken", hidden=True):
        jagged = [
            (0.12, 0.18),
            (0.2, 0.32),
            (0.15, 0.42),
            (0.26, 0.5),
            (0.34, 0.38),
            (0.45, 0.44),
            (0.42, 0.28),
            (0.5, 0.16),
            (0.36, 0.12),
            (0.28, 0.02),
            (0.2, 0.1),
        ]
        hole = rounded(jagged, 0.01)
        slab(
            rectangle(1.12, 1.22, (0, 0.625)),
            0.004,
            glass("#c9d8ee", 0.82),
            [hole],
            r=0,
            at=(0, 0.135, 0),
        )
        for x, angle in (-0.3, 20), (0.15, -35), (0.4, 60), (-0.05, 80):
            slab(
                [(0, 0), (0.05, 0.01), (0.02, 0.04)],
                0.003,
                glass("#dfe8f6", 0.7),
                at=(x, -0.05, 0.005),
                rot=(-88, 0, angle),
            )
        # The lower right pane's light, as the window's bars leave it.
        light = 0.02, 0.05 - 0.625, 0.525, 0.605 - 0.625
        centred = [(x, z - 0.625) for x, z in jagged]
        decal(1.1, prints.cracks(centred, light), at=(0, 0.132, 0.625))
        # The same rain as on the whole glass, less the drops that were on the shot-out piece.
        decal(1.1, prints.raindrops(centred), at=(0, 0.1315, 0.625))
    box((1.2, 0.02, 0.02), paint("#d9cdb0"), at=(0, 0.148, -0.02))
    # The key hangs outside on a brass cup hook screwed up into the crossbar.
    hook = metal("#c9a23f", 0.3)
    rod((0.3, 0.146, 0.61), (0.3, 0.146, 0.355), 0.006, hook)
    rod((0.3, 0.146, 0.355), (0.3, 0.139, 0.375), 0.006, hook)
    key2 = old_key(metal("#ffd45a", 0.25), "ring", at=(0.3, 0.143, 0.16), scale=2)
    lamp((0.15, 0.145, 0.6), "#ffe2b0", 4, 0.05)
    # Drawn back in through the hole with the key, on the line that the player's hand holds low
    # and near: from the hole the line runs to the viewer and down through the hole's foot, growing
    # thicker as it comes near, so that it crosses no glass.
    fishing = things.magnet_on_wire(
        (-0.15, -0.81, -0.12), at=(0.31, 0.128, 0.3), scale=1.4, hidden=True
    )
    held_key = old_key(
        metal("#ffd45a", 0.25),
        "ring",
        at=(0.33, 0.125, 0.075),
        rot=(0, 12, 0),
        scale=2,
        hidden=True,
    )
curtains((1.9, 2.15), velvet(OXBLOOD, lighter(OXBLOOD, 0.35)), BRASS, 0.18, at=(-2.45, -0.08, 2.5))

# The desk under the window.
writing_desk = desk(
    (1.5, 0.72, 0.76), material=WALNUT, top=leather("#2d4a3c"), pulls="cup", at=(-2.45, -0.48, 0)
)
with writing_desk.top:
    lamp_ = desk_lamp("#2d6a4a", watts=30, at=(-0.6, 0.15, 0), rot=30)
    phone = telephone("#1b1b1f", at=(0.52, 0.12, 0), rot=-20)
    with part("books", at=(-0.05, 0.24, 0)):
        book_row(0.36, 0.24, [OXBLOOD, NAVY, "#3d5a2a", TOBACCO, "#5a2a4a"], 3)
    with part("casebook", at=(0.28, -0.12, 0)):
        with part("cover", at=(-0.09, 0, 0.02), opens=swing(y=-178)):
            box((0.18, 0.24, 0.012), leather("#5b1e1a"), at=(0.09, 0, -0.006))
            decal(0.17, prints.casebook_page(0), at=(0.09, 0, -0.0125), rot=(90, 0, 180))
        box((0.18, 0.24, 0.02), paint(PAPER_WHITE), at=(0, 0, 0))
        # Loose sheets stick out of the folder's side: it holds papers worth reading.
        box((0.17, 0.2, 0.002), paint("#f4eee0"), at=(0.035, 0.0, 0.01), rot=4)
        box((0.07, 0.09, 0.002), paint("#e8dcc0"), at=(0.09, 0.06, 0.013), rot=-10)
        with part("pages", hidden=True):
            decal(0.17, prints.casebook_page(1), at=(0, 0, 0.0215), rot=FLAT)
    # Short of the blotter's right edge, so that the chalk's window and its shot pane peek out.
    with part("paper", at=(-0.36, -0.12, 0), opens=slide(x=-0.1, y=-0.08)):
        decal(0.34, prints.newspaper(), at=(0, 0, 0.0015), rot=(-90, 0, 8))
    decal(0.34, prints.blotter(), at=(-0.3, -0.08, 0.0006), rot=FLAT)
    # Clear of the books' row, between it and the phone.
    tray_ = things.ashtray(at=(0.28, 0.2, 0), scale=1.3)
    # Unlit and alone on the bare leather at the desk's front edge, clear of the ashtray, with its
    # band's crest turned to the chair: a thing left out to be picked up, not one being smoked.
    cigar = things.cigar(TIME, at=(0.03, -0.31, 0), rot=-8, scale=1.8)
    teacup(at=(0.6, -0.18, 0), scale=1.1)
# A reading chair out on the floor, clear of the desk, so that only the desk opens the desk.
armchair(leather(OXBLOOD), at=(-1.1, -2.9, 0), rot=125, scale=0.85)

# The clock with its bell, on the wall beside the window.
clock = things.bell_clock(START, at=(-1.1, 0, 1.78), scale=1.2)
with clock.seal_place:
    hand_mirror = things.round_mirror()
hands = [clock.face.objects[name] for name in ("cpo1", "cpo2")]
solved_hands = [hand.stand_in.turned(y=to - at) for hand, to, at in zip(hands, TIME, START)]

# The cabinet, and the globe and the radio on it.
cabinet = chest_of_drawers(
    (1.1, 0.5, 1.0),
    rows=5,
    material=MAHOGANY,
    pulls="cup",
    fittings=BRASS,
    lining="#c9b48a",
    legs=None,
    at=(-0.05, -0.27, 0),
)
# A little light in each drawer, for the views that show it open.
drawer_lights = []
for number in range(1, 6):
    with cabinet.all(f"drawer{number}")[0]:
        with part("light", hidden=True) as light:
            lamp((0, -0.12, 0.09), LAMPLIGHT, 1.2, 0.08)
        drawer_lights.append(light)
with cabinet.top:
    world = things.globe(at=(-0.3, 0.02, 0))
    wireless = things.tombstone_radio(MAZE_START, at=(0.25, 0.03, 0))
with world.inside:
    key1 = old_key(steel(), "diamond", at=(0.02, 0, 0.006), rot=(-90, 0, 30), scale=0.9)
with wireless.inside:
    horseshoe = magnet(at=(0, 0.05, 0), scale=1.2)

# The sofa, with a painting and the licence over it; a small one, so that the room's view sees
# the licence's beam pass clear of its right arm.
couch = sofa(
    2,
    leather(TOBACCO),
    [velvet(GREEN, lighter(GREEN, 0.35)), velvet(OXBLOOD, lighter(OXBLOOD, 0.35))],
    at=(1.19, -0.4, 0),
    scale=0.8,
)
canvas_ = picture(painting("seascape", seed=3), 0.5, wood("#2a1a10"), at=(0.95, -0.02, 1.62))
# Large, white and out over the frame's corner, so that from across the room the tube reads as a
# thing laid on the frame and not as the frame's own ornament.
with part("glue_place", at=(0.95, -0.05, 1.62 + 0.22)):
    glue = things.glue_tube(at=(0.14, 0.0, 0.0), rot=-10, scale=1.8)
licence = picture(prints.certificate(), 0.38, BRASS, at=(1.8, -0.02, 1.62))
# A brass rim round the bare place of the seal, as on the mirror: something round belongs here.
with frame(at=(1.8, -0.036, 1.624)):
    hoop(0.075, 0.0035, BRASS)
with part("seal", at=(1.8, -0.06, 1.624), hidden=True) as seal:
    stuck = things.round_mirror(scale=0.9)
with part("wet_glue", at=(1.8, -0.0355, 1.624), hidden=True) as wet_glue:
    disc(0.068, 0.0015, glass("#f6ecc4", clarity=0.55))  # fresh glue, the old crust showing through
with part("beam", hidden=True) as beam:
    spotlight((1.8, -0.12, 1.6), (1.75, -2.5, 0), "#fff0c0", 650, cone=7, softness=0.2)
# The beam itself shows only from afar; close to the floor its haze would stand in the hole.
with part("shaft", hidden=True) as shaft:
    loft(
        [
            [(1.8 + dx, -0.09, 1.6 + dz) for dx, dz in circle(0.05, steps=10)],
            [(1.75 + dx, -2.5, 0.0 + dz * 0.3) for dx, dz in circle(0.13, steps=10)],
        ],
        haze("#fff1c8", 0.05),
        caps=False,
    )
picture_light = spotlight((1.8, -0.45, 2.1), (1.8, 0, 1.6), "#ffd9a0", 12, cone=40)

# The board and the safe beside the sofa, the coat stand by the door.
board = part("board", at=(2.85, -0.01, 1.95), scale=1.3)
with board:
    box((0.95, 0.03, 0.7), WALNUT, at=(0, -0.015, -0.35))
    decal(0.88, prints.cork_board(), at=(0, -0.031, 0))
vault = things.two_door_safe(at=(2.85, -0.32, 0))
door1, door2 = vault.upper.door, vault.lower.door
with door1.face:
    dial_plate = part("dial")
    with dial_plate:
        disc(0.09, 0.01, BRASS)
        decal(0.16, prints.dial_face(), at=(0, -0.011, 0))
        with frame(at=(0, -0.013, 0)):
            pointer = part("pointer", hidden=True)
            with pointer:
                slab([(x * 0.06, z * 0.06) for x, z in POINTER], 0.002, paint("#c8372a"))
            arrow_stand = part("arrow_stand", rot=(0, ARROW_START, 0))
            with arrow_stand:
                slab([(x * 0.06, z * 0.06) for x, z in POINTER], 0.002, paint("#c8372a"))
            disc(0.012, 0.004, BRASS)
        for name, x, right in ("right", 0.13, True), ("left", -0.13, False):
            with part(name, at=(x, 0, -0.02)):
                disc(0.03, 0.012, BRASS)
                decal(0.05, prints.turn_sign(right), at=(0, -0.013, 0))
with vault.upper.shelf2:
    lamp((0, -0.2, 0.16), LAMPLIGHT, 9, 0.05)
    # In profile on a sloped stand at the front, under the ledge's edge, so that the camera from
    # above sees its barrel, cylinder and grip and not a flat shape on the felt.
    with frame(at=(-0.04, -0.1, 0.06), rot=(-62, 0, 8)):
        gun = things.revolver(scale=1.7)
        box((0.4, 0.012, 0.22), WALNUT, at=(0.02, 0.05, -0.01))
with vault.lower.shelf1:
    lamp((0, -0.12, 0.18), LAMPLIGHT, 5, 0.05)
    lens_ = magnifier(at=(0.12, -0.08, 0.01), rot=(-90, 0, 70), scale=1.7)

stand = things.coat_stand(at=(-3.22, -1.2, 0))
with stand.top:
    tipped = slide(0, 0.15, 0.02) @ swing(x=-50) @ slide(0, -0.15, 0)
    hat = part("hat", at=(0, 0, -0.07), opens=tipped)
    with hat:
        things.fedora()
with stand.hook4:
    # Hung by its grip on the left front hook alone, its steel shank and square end down in the
    # open, so that it reads as a tool put there and not as a bar of the stand's own.
    crank = things.t_handle(at=(0.0, -0.02, -0.105), rot=30, scale=1.3)
with stand.hook1:
    coat = things.trench_coat(at=(0, 0, 0))
with coat.pocket:
    wire = wire_coil(at=(0, -0.014, -0.09), rot=(8, 0, 0), scale=1.2)  # hanging out

# The carpet, and under it the hatch.
rug_ = things.carpet((2.6, 1.5), 0.9, at=(0.9, -2.45, 0))
trap = things.hatch(prints.dial_card(STOPS), at=(1.75, -2.55, 0))
with trap.socket:
    fitted = things.t_handle(at=(0, 0, 0.006), hidden=True)
# The fitted handle lifts the carpet laid back over it; turned back, the bulge folds under.
with rug_.flap:
    bulge = things.rug_bulge(OXBLOOD, at=(0.45, -0.26, 0.0004), hidden=True)

# Clutter: a decanter, a plant, books.
house_plant("palm", 1.2, "#3a2a20", at=(-3.1, -2.5, 0))
things.umbrella_stand(at=(3.2, -2.25, 0))
shelf = bookcase((0.95, 0.32, 0.92), 2, WALNUT, at=(-1.1, -0.17, 0))
for number, seed in (1, 4), (2, 7):
    with shelf.all(f"shelf{number}")[0]:
        book_row(0.86, 0.3, [OXBLOOD, NAVY, "#3d5a2a", TOBACCO, "#5a2a4a", "#2a3a5a"], seed)
with shelf.top:
    things.decanter(at=(-0.22, -0.02, 0))
    for x in 0.0, 0.12:
        things.tumbler(at=(x, -0.05, 0))
    book_stack(3, [OXBLOOD, NAVY, TOBACCO], 6, at=(0.3, 0, 0), scale=1.1)
for x in 0.45, 2.3:
    things.sconce(at=(x, 0, 1.85))


# Only for close-ups and icons: the cigar as the desk shows it.
held_cigar = things.cigar(TIME, hidden=True)
with part("under_lens", hidden=True) as under_lens:
    things.cigar(TIME)
    # Held upright between the eye and the band, so that the band is seen through the glass.
    lens_over = magnifier(at=(0.033, -0.045, 0.011 - 0.104), scale=0.7)
    lens_over.lens.hidden = True  # its glass would hide what it is held over
with part("fine_print", hidden=True) as fine_print:
    decal(0.16, prints.band_fine(TIME), rot=0)
held_magnet = magnet(hidden=True)
magnet2 = things.magnet_on_wire(hidden=True)
held_mirror = things.round_mirror(hidden=True)


# The views

room = Room(10, level=20, backdrop="#2a3a48")
study = viewpoint((0.05, -5.65, 1.8), (0.05, 0, 0.75), lens=22)
at_board = camera(board, 1.4, tilt=2, lens=40)
at_clock = viewpoint((-1.0, -1.75, 1.85), (-1.1, 0, 1.7), lens=40)
at_desk = viewpoint((-2.45, -2.45, 1.6), (-2.45, -0.3, 1.08), lens=30)
at_phone = viewpoint((-1.85, -0.95, 1.2), (-1.93, -0.36, 0.8), lens=40)
at_books = viewpoint((-2.28, -1.35, 1.4), (-2.32, -0.42, 0.74), lens=36)
at_casebook = viewpoint((-2.26, -1.2, 1.42), (-2.26, -0.6, 0.78), lens=40)
at_paper = viewpoint((-2.62, -1.35, 1.55), (-2.65, -0.6, 0.76), lens=40)
# The sill's pull stands clear of the banner.
at_window = viewpoint((-2.4, -1.45, 1.75), (-2.4, 0, 1.7), lens=22)
# From a little above the cabinet's top, so that an open drawer shows its inside.
at_cabinet = viewpoint((-0.05, -2.7, 1.45), (-0.05, 0, 0.52), lens=25)
at_globe = viewpoint((-0.3, -1.3, 1.9), (-0.35, -0.24, 1.38), lens=40)
at_radio = viewpoint((0.2, -1.15, 1.3), (0.2, -0.25, 1.24), lens=40)
at_stand = viewpoint((-1.75, -3.6, 1.45), (-3.22, -1.2, 1.0), lens=28)
# The coat stands at the left, clear of the banner.
at_hat = viewpoint((-2.5, -2.65, 2.05), (-2.62, -1.03, 1.55), lens=30)
at_coat = viewpoint((-2.35, -2.75, 1.3), (-3.15, -1.3, 1.0), lens=36)
at_carpet = viewpoint((1.2, -4.6, 2.0), (1.3, -2.45, 0.0), lens=30)
at_hole = head_on(trap.pit.card, 0.42, clear=0.6)
at_safe = viewpoint((2.5, -2.45, 1.4), (3.05, -0.5, 0.46), lens=26)
# From the left of the sofa, so that the beam leaves the picture's foot to the right of the banner.
at_sofa = viewpoint((0.6, -3.9, 1.45), (1.35, 0, 1.05), lens=30)
at_picture = viewpoint((0.95, -0.9, 2.05), (0.95, 0, 1.68), lens=38)
at_licence = viewpoint((1.8, -0.95, 1.65), (1.8, 0, 1.6), lens=40)
at_door = viewpoint((1.4, -2.2, 1.45), (3.5, -1.6, 1.1), lens=30)

arrow = piece(pointer, signed(ARROW_START), tap=False, stand_in=arrow_stand)
shot = outlook.pane.gone, outlook.broken.shown
lit = seal.shown, beam.shown
lit_afar = lit, shaft.shown
desk_things = {
    "phone": phone,
    "paper": writing_desk.top.paper,
    # The case file beside the row is shown, and opened, with the books.
    "books": (writing_desk.top.books, writing_desk.top.casebook),
    "window": outlook,
}
hub = {
    "desk": writing_desk,
    "door": way_out.leaf,
    "safe": vault,
    "board": board,
    "hang": (stand, coat),
    "sofa": couch,
    "clock": clock,
    "drwrs": cabinet,
}

room.view(330, study, **hub)
room.view(331, study, lit_afar, back=None, **hub, carpet=rug_.flap)
room.view(332, at_board)

door_open = clock.door.open, *solved_hands
room.view(333, at_clock, openclock=clock.door)
room.view(
    334,
    at_clock,
    door_open,
    closeclock=clock.door,
    movebell=clock.bell,
)
rung = door_open, clock.bell.open
room.view(
    335,
    at_clock,
    rung,
    closeclock=clock.door,
    movebell2=clock.bell,
    getmirror=hand_mirror,
)
room.view(336, at_clock, rung, hand_mirror.gone, closeclock=clock.door, movebell2=clock.bell)
room.view(337, facing(clock.face), back="back2", **clock.face.objects)

room.view(
    338,
    at_desk,
    **desk_things,
    getcigar=cigar,
)
room.view(339, at_desk, cigar.gone, **desk_things)
room.view(340, at_phone, back="back3")
book = writing_desk.top.casebook
book_open = book.cover.open, book.pages.shown
room.view(341, at_books, back="back3", openbook=book)
room.view(342, at_casebook, book_open, back="back3", closebook=book)
room.view(343, at_window, back="back3", usepistol=outlook.pane)
room.view(344, at_window, shot, back="back3", usemagnet2=outlook.broken)
room.view(
    345, at_window, shot, key2.gone, fishing.shown, held_key.shown, back="back3b", getkey2=held_key
)
room.view(382, at_paper, back="back3", movepaper=writing_desk.top.paper)
room.view(
    383,
    at_paper,
    writing_desk.top.paper.open,
    back="back3",
    movepaper2=writing_desk.top.paper,
)

drawers = [cabinet.all(f"drawer{i}")[0] for i in range(1, 6)]
on_top = {"globe": world, "radio": wireless}
room.view(346, at_cabinet, **on_top, **numbered("opendrwr{}", drawers))
# Drawers 1 and 4 open over the drawer below them, which then cannot be reached.
covers = {1: 2, 4: 5}
for shown in range(1, 6):
    reachable = [i for i in range(1, 6) if i not in (shown, covers.get(shown))]
    others = {f"opendrwr{i}": drawers[i - 1] for i in reachable}
    room.view(
        346 + shown,
        at_cabinet,
        drawers[shown - 1].moved(y=-0.2),  # pulled half out, clear of the drawers below
        drawer_lights[shown - 1].shown,
        **on_top,
        **others,
        closedrwr=drawers[shown - 1],
    )

sphere = world.sphere
# Turned once, the globe brings its cap's hasp round to the front, where it plainly shuts a lid.
# Opened, it stands with the cap's hinge just in front of the left outline, so that the open cap
# is seen to hang from it beside the ring.
spun, opened_at = sphere.turned(z=-55), sphere.turned(z=20)
room.view(352, at_globe, back="back4", globe1=sphere)
room.view(353, at_globe, spun, back="back4", globe2=sphere)
undone = opened_at, sphere.cap.open, sphere.cap.hasp.open
room.view(354, at_globe, undone, back="back4", getkey1=key1)
room.view(355, at_globe, undone, key1.gone, back="back4", globe3=sphere)
front = wireless.front
room.view(356, at_radio, back="back4", openradio=front)
room.view(357, at_radio, front.open, back="back4", closeradio=front, getmagnet=horseshoe)
room.view(358, at_radio, front.open, horseshoe.gone, back="back4", closeradio=front)
room.view(359, facing(front.tiles), back="back5", **front.tiles.objects)

room.view(360, at_stand, hat1=hat, coat=coat)
room.view(361, at_hat, hat.open, hat2=hat, coat=coat, gethandle=crank)
room.view(362, at_hat, hat.open, crank.gone, hat2=hat, coat=coat)
room.view(363, at_coat, back="back6", getwire=wire)
room.view(364, at_coat, wire.gone, back="back6")

turned_back = rug_.flap.open
room.view(365, at_carpet, lit, carpet1=rug_.flap)
room.view(366, at_carpet, lit, turned_back, carpet2=rug_.flap, usehandle=trap.lid)
handled = fitted.shown, bulge.shown
room.view(367, at_carpet, lit, turned_back, handled, carpet2=rug_.flap, openhole=trap.lid)
room.view(
    368,
    at_carpet,
    lit,
    turned_back,
    handled,
    trap.lid.open,
    carpet2=rug_.flap,
    zoomhole=trap.pit,
)
room.view(384, at_hole, lit, turned_back, handled, trap.lid.open, back="back9")

room.view(369, at_safe, opensafe1=door1, opensafe2=door2)
room.view(370, at_safe, door1.open, opensafe2=door2, closesafe=door1, getpistol=gun)
room.view(371, at_safe, door1.open, gun.gone, opensafe2=door2, closesafe=door1)
room.view(372, at_safe, door2.open, opensafe1=door1, closesafe=door2, getmglass=lens_)
room.view(373, at_safe, door2.open, lens_.gone, opensafe1=door1, closesafe=door2)
room.view(
    374,
    facing(dial_plate),
    back="back7",
    arrow=arrow,
    sright=dial_plate.right,
    sleft=dial_plate.left,
)

sofa_wall = {"picture": canvas_, "cer": licence}
room.view(375, at_sofa, **sofa_wall)
room.view(376, at_sofa, lit_afar, **sofa_wall)
room.view(377, at_picture, back="back8", getglue=glue)
room.view(378, at_picture, glue.gone, back="back8")
room.view(379, at_licence, back="back8", useglue=licence)
room.view(380, at_licence, wet_glue.shown, back="back8", usemirror=licence)
room.view(381, at_licence, wet_glue.shown, lit, back="back8")

room.view(385, at_door, opendoor=way_out.leaf)
# Opened short of square to the wall, so that the leaf stops before the safes.
room.view(386, at_door, way_out.leaf.turned(z=-60), way_out.spill.shown, endlevel=way_out.doorway)

room.closeup(55, studio(held_cigar, turn=0, tilt=25), usemglass=held_cigar)
room.closeup(56, studio(under_lens, turn=0, tilt=25), zoomcigar=lens_over)
room.closeup(57, studio(fine_print, turn=0, tilt=0))
room.closeup(58, studio(held_magnet), usewire=held_magnet)
room.closeup(59, studio(magnet2))
# Turned a little, so that its rim and the glue behind it show: it has a back worth seeing.
room.closeup(60, studio(held_mirror, turn=22, tilt=8), turnmirror=held_mirror)
room.closeup(61, studio(held_mirror, turn=180, tilt=0), turnmirror2=held_mirror)

room.item("cigar", 1, studio(held_cigar, roll=-30))
room.item("mirror", 1, studio(held_mirror, turn=20))
room.item("key1", 2, studio(key1, roll=45))
room.item("mglass", 2, studio(lens_, roll=40))
room.item("handle", 3, studio(crank, turn=20))
room.item("pistol", 3, studio(gun, roll=-10))
room.item("glue", 4, studio(glue, roll=-30))
room.item("magnet", 5, studio(held_magnet, roll=20))
room.item("magnet2", 5, studio(magnet2))
room.item("wire", 6, studio(wire))
room.item("key2", 6, studio(key2, roll=45))

# What the game remembers besides the items taken from where they lie. The clock's and the
# radio's fronts, the safe's doors, the globe's cap, the carpet and the hatch's lid are shut again
# on return; the globe's hasp stays undone once its key is taken, and the handle fitted in the
# hatch lifts the carpet.
room.remember("cigar", when("cigar_pos_", cigar.gone))
room.remember("mirror", when("mirror_pos_", hand_mirror.gone))
room.remember("magnet", when("magnet_pos_", horseshoe.gone))
# The beam's light changes most of the cabinet's views, so its overlay there is the whole picture,
# drawn with the clock and the radio as they start: it lies under their overlays.
room.remember("seal", when("glue_test_", wet_glue.shown), when("mirror_test_", *lit))
room.remember("hands", when("iclock_", *solved_hands))
room.remember("maze", when("iradio_", front.tiles.whole.shown))
room.remember("dial", when("isafe_", arrow_stand.turned(y=STOPS[-1] - ARROW_START)))
room.remember("window", when("pistol_test_", *shot))
room.remember("globe", when("key1_pos_", sphere.cap.hasp.open))
room.remember("hatch", when("handle_test_", *handled))

room.answer("time", map(signed, TIME))
room.answer("maze", [0] * len(MAZE_START))
room.answer("dial", map(signed, STOPS))
