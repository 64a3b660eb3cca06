"""Level 18: a concert stage under spotlights. The camera's monitor gives the box's digits, and the
sound check sheet with the channel card the desk's faders."""

import math
from random import Random

from kit import *
from props.decor import picture
from props.interior import city, door, opened, plain_floor, shell, curtains
from props.keys import flat_key, old_key
from props.locks import facing
from props.tools import hammer, hammer_handle, hammer_head, note, torch

from . import drawings, gear
from .palette import *

BAND = "Night Owls"
# The wheels' digits under the bands red, amber and blue; the monitor shows the beams in another
# order.
DIGITS, WHEEL_COLOURS = "386", (RED, AMBER, BLUE)
BEAMS = BLUE, RED, AMBER
# The faders' stops from the top, and the order in which the sheet and the card list things.
FADER_COLOURS = GREEN, PINK, VIOLET
CHANNELS = "guitar", "mic", "drum"  # which instrument each fader colour carries
HEIGHTS_BY_INSTRUMENT = {"drum": 2, "mic": 1, "guitar": 3}
SHEET_ORDER = "drum", "guitar", "mic"
CARD_ORDER = (("mic", PINK), ("drum", VIOLET), ("guitar", GREEN))
HEIGHTS = [HEIGHTS_BY_INSTRUMENT[name] for name in CHANNELS]
SIZE = 13, 12, 6.5
W, D, H = gear.STAGE
DX = gear.SKIRT_DOOR[0]


# The hall

way_out = door(
    "steel",
    paint("#3a4a5a", 0.45),
    paint("#2a2a30"),
    size=(1.0, 2.2),
    hinged="right",
    beyond=city("night", 3),
    at=(5.5, 0, 0),
)
shell(SIZE, matte("#231f2b"), [way_out], paint("#2a2a30"), ceiling="#1a1820", cornice=False)
plain_floor(SIZE, mottle("#3a3639", "#2c292c", 1.4, rough=0.35))
sky("#7078c8", 0.55)
sun("#ffd8b0", 0.9, turn=-10, tilt=50, softness=25)
# The house lights over the floor, which show the camera and the door.
lamp((-2.6, -6.0, 3.6), "#ffd9a8", 380, 0.3)
lamp((3.8, -5.0, 3.6), "#ffe2c0", 300, 0.3)

platform = gear.stage()
decal(7.2, drawings.backdrop(BAND), at=(0, -0.02, 2.35 + H / 2 + 0.35))
curtains((W + 0.6, SIZE[2] - H - 0.4), CLOTH, iron(), 0.16, at=(0, -0.05, SIZE[2] - 0.4))
box((W + 1.0, 0.2, 0.5), CLOTH, 0.04, at=(0, -0.22, SIZE[2] - 0.6))
gear.truss(8.4, 4.6, at=(0, -2.7, 0))
spots = []
for x, colour in zip((-2.2, 0.0, 2.2), BEAMS):
    aim = (-x * 0.05, 0.25, -1)
    spots.append(gear.par_can(colour, 1400, aim, 3.6, at=(x, -2.7, 4.45)))
for x, colour in (-3.3, "#ffffff"), (-1.1, PINK), (1.1, "#ffffff"), (3.3, PINK):
    gear.par_can(colour, 0, (0, 0.1, -1), 0.01, at=(x, -2.7, 4.45))

with platform.top:
    gear.riser(at=(0.3, -0.95, 0))
    kit = gear.drum_kit(BAND, at=(0.3, -1.0, 0.28))
    # The boom reaches across the view from the hall, as it does in the close view.
    mic = gear.mic_stand(at=(-0.6, -2.55, 0), rot=-60)
    left_speaker = gear.speaker(False, at=(-3.0, -2.7, 0), rot=12)
    right_speaker = gear.speaker(at=(3.0, -2.75, 0), rot=-14)
    gear.amp(at=(-1.7, -0.6, 0), rot=8)
    gear.guitar("#1f8ad8", at=(-2.3, -1.3, 0), rot=18)
    gear.guitar("#e8322a", at=(2.1, -0.7, 0), rot=-20)
    gear.bottle_water(at=(-0.9, -2.9, 0))
    gear.cable_run(
        [(-0.6, -2.6, 0.006), (-0.9, -2.0, 0.006), (-1.5, -1.0, 0.006), (-1.7, -0.7, 0.006)]
    )
    gear.cable_run([(3.0, -2.6, 0.006), (2.9, -1.6, 0.006), (2.2, -1.2, 0.006), (1.0, -1.0, 0.006)])
for x, title, colour, seed in (-6.4, "ECHO", "#8a2a9a", 1), (6.4, "NEON", "#1f6ad8", 2):
    with frame(at=(x, -3.5, 1.9), rot=-90 if x > 0 else 90):
        picture(drawings.poster(title, colour, seed), 0.8, at=(-0.7, 0, 0))
        picture(drawings.poster("TOUR", "#d8262a", seed + 3), 0.8, at=(0.5, 0, 0))
decal(0.8, drawings.exit_sign(), glow=1.2, at=(5.5, -0.05, 2.55))
lamp((5.5, -0.4, 2.55), "#40ff90", 8, 0.1)
# A neon sign beside the stage, and footlights along its edge.
with frame(at=(-5.3, -0.06, 2.7)):
    box((1.5, 0.05, 0.62), paint("#15131a", 0.6), 0.02, at=(0, 0.02, -0.31))
    letters("LIVE", 0.36, glow(PINK, 5), at=(0, -0.03, 0))
    lamp((0, -0.5, 0), PINK, 30, 0.3)
for x in spread(13, -3.4, 3.4):
    with frame(at=(x, -D + 0.06, H)):
        cyl(0.035, 0.03, iron(), r=0.008)
        ball((0.026, 0.026, 0.008), glow("#ffe2a0", 4), at=(0, 0, 0.03))
# A mirror ball over the floor, and the confetti of the last encore.
with frame(at=(0.6, -5.6, 5.2)):
    rod((0, 0, 0), (0, 0, 1.4), 0.006, iron())
    ball(0.28, mirror(), at=(0, 0, -0.28))
    for turn in range(0, 360, 30):
        for rise in range(-60, 61, 30):
            x, y = polar(0.282, turn)
            dz = 0.28 * math.sin(math.radians(rise))
            spread_ = math.cos(math.radians(rise))
            box(
                (0.035, 0.004, 0.035),
                chrome(),
                0,
                at=(x * spread_, y * spread_, -0.28 + dz - 0.017),
                rot=(rise, 0, turn + 90),
            )
dice = Random(7)
for _ in range(160):
    x, y = dice.uniform(-4.5, 4.5), dice.uniform(-8.0, -3.6)
    colour = dice.choice([RED, AMBER, BLUE, GREEN, PINK, VIOLET, "#ffffff"])
    box((0.035, 0.022, 0.002), matte(colour), 0, at=(x, y, 0.001), rot=dice.uniform(0, 180))

# On the floor before the stage: the camera, its case, road cases and cables.
shown_digits = [DIGITS[WHEEL_COLOURS.index(colour)] for colour in BEAMS]
# Far enough from the hall that the box on its shelf shows whole, dials and all, above the frame's
# foot.
DOLLY = (-1.0, -4.85)
dolly = gear.camera_dolly(drawings.monitor_screen(shown_digits, BEAMS), at=(*DOLLY, 0), rot=160)
with dolly.deck:
    cambox = gear.camera_box("111", DIGITS, WHEEL_COLOURS, at=(0.22, -0.1, 0), rot=180)
crate = gear.road_case((0.8, 0.55, 0.62), label="CAM 2", at=(-2.1, -4.75, 0), rot=20)
with frame(at=(-2.1, -4.75, 0.62), rot=20):
    case = gear.card_case(at=(0, 0, 0), rot=-8)
gear.road_case((1.0, 0.6, 0.7), "#3a2a22", "FRAGILE", at=(4.6, -3.3, 0), rot=-80)
gear.road_case((0.7, 0.5, 0.5), label="LIGHTS", at=(4.5, -4.4, 0), rot=-95)
gear.cable_run([(*DOLLY, 0.01), (-1.45, -4.3, 0.01), (-1.6, -3.8, 0.01), (-1.2, -3.45, 0.01)])
gear.cable_run([(4.3, -3.6, 0.01), (3.6, -3.7, 0.01), (2.0, -3.6, 0.01)], "#202028")

# Below the stage, in the dark.
with platform.under:
    cases = (
        (DX - 0.8, -1.7, 0.6, "CABLES"),
        (DX + 0.55, -0.9, 0.5, None),
        (DX - 0.1, -0.7, 0.45, "SPARES"),
    )
    for x, y, height, label in cases:
        gear.road_case((0.75, 0.55, height), "#2c2d33", label, at=(x, y, 0.02), rot=8)
    gear.cable_run(
        [
            (DX - 0.2, -2.9, 0.03),
            (DX + 0.2, -2.3, 0.03),
            (DX - 0.3, -1.9, 0.03),
            (DX + 0.6, -1.3, 0.03),
        ]
    )
    with part("lit", hidden=True) as lit:
        # Lying on the floor, its lens toward the sheet, and its beam from there.
        placed_lamp = torch(at=(DX + 0.55, -3.15, 0.05), rot=(-84, 0, 30), scale=2.0)
        placed_lamp.light.hidden = False
        spotlight((DX + 0.36, -2.8, 0.1), (DX - 0.05, -2.1, 0.0), "#fff1cf", 160, 70, 0.6, 0.05)
        lamp((DX, -2.4, 0.45), "#ffe6b8", 14, 0.2)
    dark = zone((1.6, 1.4, 0.55), at=(DX - 0.1, -2.2, 0.02))


# The items

with dolly.rail:
    # It lies against the camera's carriage, the tip of its bit under it; ring, ribbon and shank show
    # beside it, so that it reads as a key before the camera is slid aside.
    key1 = old_key(brass(), "ring", RED, at=(-0.22, 0.0, 0.012), rot=(-90, 0, -90), scale=2.3)
with case.inside:
    hammer1 = hammer_head(at=(0.0, 0.0, 0.035), rot=(-90, 0, 10), scale=1.3)
with mic.clamp:
    handle = gear.crank(at=(0.032, 0, 0), rot=(0, 90, 0))
    loose = gear.crank(at=(0.1, 0, -0.02), rot=(0, 75, 15), hidden=True)
with kit.kick.socket:
    fitted = gear.crank(at=(0, -0.062, 0), rot=(90, 0, 0), hidden=True)
with kit.kick.inside:
    hammer2 = hammer_handle(at=(-0.06, -0.02, 0.075), rot=(0, 90, 12), scale=1.1)
with right_speaker.inside:
    board = note(
        drawings.channel_card(*zip(*CARD_ORDER)), 0.3, 0.3, at=(0.02, -0.02, 0.012), rot=(-90, 0, 8)
    )
with cambox.inside:
    box((0.3, 0.16, 0.09), fabric("#2a3a6a"), 0.02, at=(0, 0, 0))
    lamp_item = torch(at=(-0.14, 0.0, 0.13), rot=(0, 90, 5), scale=1.4)
with platform.under:
    hint = note(
        drawings.running_order(SHEET_ORDER, [HEIGHTS_BY_INSTRUMENT[n] for n in SHEET_ORDER]),
        0.26,
        0.4,
        at=(DX + 0.15, -2.45, 0.025),
        rot=(-90, 0, -18),
    )
desk = None
with platform.well:
    desk = gear.mixer((0, 0, 0), HEIGHTS, FADER_COLOURS, at=(0, 0.16, -0.605))
with desk.inside:
    key2 = flat_key(steel(), "#2fc25b", at=(0.0, -0.02, 0.004), rot=(-90, 0, 60), scale=2.2)
hammer3 = hammer(hidden=True)


# The views


def fill_light(at, watts, colour="#ffe6c4"):
    """The pose that lights a corner which only a close view looks into."""
    with part("fill", hidden=True) as light:
        lamp(at, colour, watts, 0.2)
    return light.shown


room = Room(20, level=18, backdrop="#2a1f3f")
hall = viewpoint((0.2, -8.3, 1.7), (0.2, 0, 1.95), lens=22)
# From high enough that the key lying flat on the rail shows its ring, shank and ribbon.
at_rig = camera(dolly.point(0.05, 0.0, 0.95), 2.3, turn=-12, tilt=30, lens=38)
at_screen = head_on(dolly.display, 0.25)
at_case = camera(case.point(0, 0, 0.05), 0.9, turn=12, tilt=40)
at_box = camera(cambox, 0.72, tilt=30)
# Its near plane lies past the camera rig in the hall, which would stand cut at the frame's corner.
at_stage = camera(platform.top.point(0.35, -1.7, 0.6), 7.2, tilt=18, lens=34, clear=2.4)
at_mic = camera(mic.clamp.point(0, -0.1, 0.03), 1.2, turn=-30, tilt=10, lens=40)
# From far enough to the left that the compartment's door stays in sight as it swings open.
at_speaker = camera(right_speaker.point(-0.05, -0.2, 0.35), 1.6, turn=-14, tilt=18)
at_drum = camera(kit.kick.point(0.05, 0, 0.4), 1.6, tilt=12, lens=38)
at_hatch = camera(platform.well.point(0, 0.03, -0.25), 1.6, tilt=62, lens=38)
at_skirt = camera(platform.access.point(0.45, 0, 0.3), 2.8, tilt=3, lens=36)
under = camera(platform.under.point(DX + 0.05, -2.6, 0.15), 1.7, tilt=14, lens=30)
# From the hall's side, so that the speaker on the stage and the crate stand beside the door as they
# do in the wide view.
at_door = camera(way_out.point(-0.1, 0, 1.1), 7.2, turn=-30, tilt=8, lens=34)

rig_slid = dolly.carriage.open
box_solved = cambox.digit_lock.solved.shown
card_open = case.lid.open
box_open = cambox.lid.open, box_solved
speaker_open = right_speaker.door.open
# Once the crank is in, the drum's front stands ajar, so that it shows it will open now.
crank_in = fitted.shown, kit.kick.front.turned(z=22)
kick_open = kit.kick.front.turned(z=73)  # on from ajar, as far as it swings
faders_set = desk.faders.gone, desk.solved.shown
hatch_open = platform.hatch.open, platform.pins.gone
freed = platform.pins.gone
drawer_open = hatch_open, faders_set, desk.drawer.open
with_crank = handle.gone, crank_in
down_open = platform.access.open
speaker_light = fill_light(right_speaker.point(0.1, -0.9, 0.5), 14)
drum_light = fill_light(kit.kick.point(0, -1.2, 0.6), 25)
# The beams' haze would fog the close views down among the boards.
clear_air = [spot.beam.gone for spot in spots]
well_light = fill_light(platform.well.point(0, -0.3, 0.6), 22, "#e6ecff"), clear_air
inside_lit = fill_light(platform.under.point(DX - 0.3, -1.4, 0.6), 6, "#8a98ff"), clear_air

room.view(
    655,
    hall,
    stage1=(kit, mic, platform.top),
    stage2=platform.access,
    cam1=dolly,
    cam2=case,
    door=way_out.leaf,
)
room.view(
    656,
    at_rig,
    cal1=dolly.screen,
    camb1=cambox,
    rail1=dolly.rail,
)
room.view(657, at_rig, rig_slid, cal1=dolly.screen, camb1=cambox, getkey1=key1)
room.view(658, at_rig, rig_slid, key1.gone, cal1=dolly.screen, camb1=cambox, rail2=dolly.rail)
room.view(659, at_screen, back="back2")
room.view(660, at_case, opencard=case)
room.view(661, at_case, card_open, closecard=case.lid, gethammer1=hammer1)
room.view(662, at_case, card_open, hammer1.gone, closecard=case.lid)
room.view(663, at_box, back="back2", opencam=cambox)
room.view(664, at_box, box_open, back="back2", closecam=cambox.lid, getlamp=lamp_item)
room.view(665, at_box, box_open, lamp_item.gone, back="back2", closecam=cambox.lid)
room.view(666, facing(cambox.digit_lock), back="back3", **cambox.digit_lock.dial.objects)
room.view(
    667,
    at_stage,
    mic=mic,
    drums=kit.kick,
    floor=platform.hatch,
    speakers=right_speaker,
    mask1=overlay(crank_in),
)
room.view(668, at_mic, back="back4", gethandle1=handle)
room.view(669, at_mic, handle.gone, loose.shown, back="back4", gethandle=loose)
room.view(670, at_mic, handle.gone, back="back4")
room.view(671, at_speaker, speaker_light, back="back4", openspeaker=right_speaker.door)
room.view(
    672,
    at_speaker,
    speaker_light,
    speaker_open,
    back="back4",
    closespeaker=right_speaker.door,
    getboard=board,
)
room.view(
    673,
    at_speaker,
    speaker_light,
    speaker_open,
    board.gone,
    back="back4",
    closespeaker=right_speaker.door,
)
room.view(674, at_drum, drum_light, back="back4", usehandle=kit.kick)
room.view(675, at_drum, drum_light, with_crank, back="back4", opendrum=kit.kick.front)
room.view(
    676,
    at_drum,
    drum_light,
    with_crank,
    kick_open,
    back="back4",
    closedrum=kit.kick.front,
    gethammer2=hammer2,
)
room.view(
    677,
    at_drum,
    drum_light,
    with_crank,
    kick_open,
    hammer2.gone,
    back="back4",
    closedrum=kit.kick.front,
)
room.view(678, at_hatch, well_light, back="back4", usehammer3=(platform.hatch, platform.pins))
room.view(679, at_hatch, well_light, freed, back="back4", openfloor=platform.hatch)
room.view(
    680,
    at_hatch,
    well_light,
    hatch_open,
    back="back4",
    closefloor=platform.hatch,
    openmixer=desk,  # the whole desk: its faders are what a player reaches for
)
room.view(
    681,
    at_hatch,
    well_light,
    drawer_open,
    back="back4",
    closefloor=platform.hatch,
    getkey2=key2,
)
room.view(
    682,
    at_hatch,
    well_light,
    drawer_open,
    key2.gone,
    back="back4",
    closefloor=platform.hatch,
    closemixer=desk.drawer,
)
room.view(
    683, facing(desk.faders, 0.8), well_light, hatch_open, back="back5", **desk.faders.objects
)
room.view(684, at_skirt, down1=platform.access)
room.view(685, under, down_open, inside_lit, hint.gone, down2=platform.access, uselamp=dark)
room.view(686, under, down_open, inside_lit, lit.shown, down2=platform.access, gethint=hint)
room.view(687, under, down_open, inside_lit, lit.shown, hint.gone, down2=platform.access)
room.view(688, at_door, opendoor=way_out.leaf)
room.view(689, at_door, opened(way_out), endlevel=way_out.doorway)

room.closeup(87, studio(hammer1, tilt=35, zoom=0.8), fixhammer=hammer1)
room.closeup(88, studio(hammer3, roll=55))
room.closeup(89, studio(hint, turn=0, tilt=0, zoom=1.1))
room.closeup(90, studio(board, turn=0, tilt=0, zoom=1.1))

room.item("handle", 1, studio(handle, roll=30))
room.item("hammer2", 1, studio(hammer2, roll=45))
room.item("hammer1", 2, studio(hammer1, tilt=25, roll=-20))
room.item("hammer3", 2, studio(hammer3, roll=35))
room.item("lamp", 3, studio(lamp_item, roll=40))
room.item("hint", 4, studio(hint, roll=-8))
room.item("key1", 5, studio(key1, roll=45))
room.item("board", 5, studio(board, roll=-8))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie. The doors, lids and the
# camera's carriage are shut again whenever the player comes back, so nothing shows them open.
room.remember("crank", when("handle_test_", crank_in))
room.remember("wheels", when("icam_", box_solved))
room.remember("pins", when("hammer3_test_", platform.pins.gone))
room.remember("torch", when("lamp_test_", lit.shown))
room.remember("faders", when("imix_", faders_set))

room.answer("lock", DIGITS)
room.answer("faders", HEIGHTS)
