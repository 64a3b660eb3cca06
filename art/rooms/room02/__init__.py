"""Level 8: a dentist's surgery. Three clues count teeth, whose weight opens the closet."""

from kit import *
from props.decor import bottle, jar, picture, towels
from props.devices import desk_lamp, laptop, screen_zone
from props.furniture import armchair, cupboard, stool, table
from props.interior import blinds, door, opened, pendant, plain_floor, radiator, shell, wallpaper
from props.interior import window
from props.keys import flat_key, keyhole, old_key
from props.locks import ENAMEL as ENAMEL_LOCK
from props.locks import digit_lock, facing
from props.tools import note
from props.tools import pliers as forceps

from . import drawings
from .dentistry import VINYL, dental_chair, dental_unit, enamel_bin, giant_toothbrush, jointed_arm
from .dentistry import model_teeth, neon_sign, operating_lamp, planter, syringe, tumbler, vial
from .drawings import BLUE, DEEP_MINT, ENAMEL, INK, KINDS, MINT, PINK, ROSE, WHITE
from .patient import hippo, saying_aah

COUNTS = INCISORS, CANINES, MOLARS = 2, 3, 2
TOTAL = sum(count * kind.weight for count, kind in zip(COUNTS, KINDS))
SIZE = 7.8, 7.8, 3.15
LAMP_AT, LAMP_PUSH = (-0.56, -0.17), (-0.22, 0.36)
GOLD = metal("#e8b84e", 0.4)


def terrazzo_floor():
    """Slabs between brass strips, and a round inlay under the chair."""
    plain_floor(SIZE)
    side = SIZE[0] / 6
    stone = drawings.terrazzo("#e6d9cc", (PINK, DEEP_MINT, "#ffffff", "#55666b", "#e8a58f", MINT))
    for x in spread(6, -2.5 * side, 2.5 * side):
        box((0.012, SIZE[1], 0.002), brass(), at=(x + side / 2, -SIZE[1] / 2, 0))
        for y in spread(6, -0.5 * side, -5.5 * side):
            decal(side, stone, rough=0.22, at=(x, y, 0), rot=FLAT)
    with frame(at=(0.05, -2.4, 0)):
        cyl(1.0, 0.004, mottle(DEEP_MINT, "#3db5a3", 70, 0.25), sides=96)
        lathe([(1.06, 0), (1.06, 0.005), (0.99, 0.005)], paint(PINK, 0.3), 96)


@prop
def key_tag():
    """Hangs over an edge at the origin, its string tied to the key under the lamp: it goes with it."""
    string = [(0.07, 0.2), (0.03, 0.19), (0.06, 0.12), (0, 0.06), (0, 0.005)]
    over_edge = [(0, -0.008, 0), (0, -0.01, -0.04)]
    tube(level(smooth(string), 0.005) + over_edge, 0.005, matte(BLUE))
    decal(0.095, drawings.key_tag(), at=(0, -0.006, -0.092), rot=(0, -5, 0))


def weighing_clip(screen):
    """The laptop's program: its start button, then three scales with room for three teeth each."""
    unit = 0.312 / drawings.SCREEN[0]

    def on_screen(x, y, lift=0):
        return (x - drawings.SCREEN[0] / 2) * unit, -lift, (drawings.SCREEN[1] / 2 - y) * unit

    def area(x, y, w, h):
        return screen_zone(0.312, drawings.SCREEN, x, y, w, h)

    teeth = []
    with screen:
        with part("program", on_screen(160, 100, 0.0003), hidden=True) as program:
            decal(0.312, drawings.weighing_program(), glow=1)
        for kind, x in zip(KINDS, drawings.SCALE_XS):
            for offset in -31, 0, 31:
                at = on_screen(x + offset, drawings.PAN_Y - 19, 0.0006)
                with part("tooth", at, hidden=True) as tooth:
                    decal(33 * unit, drawings.tooth_sprite(kind), glow=1)
                teeth.append(piece(tooth, alpha=0, tap=False))
        scales = state(
            program.shown,
            closeg=area(297, 25, 36, 36),
            scale_txt=label(area(160, 25, 100, 34), "0", INK, "mono"),
            **numbered("scale{}", [area(x, 125, 100, 140) for x in drawings.SCALE_XS]),
            **numbered("tooth{}", teeth),
        )
        return clip(state(game1=area(160, 100, 110, 120)), scales)


# The set

way_out = door(
    "steel", paint(PINK, 0.3), ENAMEL, chrome(), beyond=drawings.seaside(True), at=(3.15, 0, 0)
)
bay = window(drawings.seaside(), (2.2, 1.4), (3, 1), ENAMEL, sunbeam=1.3, at=(-0.3, 0, 1.2))
shell(
    SIZE,
    matte(MINT),
    [way_out, bay],
    paint(WHITE, 0.3),
    "tiles",
    1.08,
    paint("#27b0a8", 0.15, 0.14),
    wallpaper("#86e0d0", "#aaefe0"),
    0.9,
    ceiling="#4fc4c4",
)
terrazzo_floor()
blinds((2.3, 0.24), paint(PINK), at=(-0.3, 0, 2.68))
radiator(1.3, 0.75, WHITE, at=(-0.1, 0, 0))
giant_toothbrush(at=(-2.75, 0, 2.42), rot=(0, -4, 0))
neon_sign("Smile!", at=(1.5, 0, 2.42))

sky("#d9dcff", 0.47)
sun("#ffe6d6", 1.85, turn=-32, tilt=30, softness=10)
lamp((1.5, -0.45, 2.4), "#ff6fb0", 9, 0.2)
for x in -2.5, 2.5:
    pendant(0.45, gloss(PINK), 0.22, 38, at=(x, -1.7, SIZE[2]))

# The desk
desk = table((1.85, 0.75, 0.76), chrome(), paint("#ffb0cd", 0.3), "tube", at=(-2.85, -0.42, 0))
painting = picture(drawings.portrait(CANINES), 0.84, gloss(ROSE), bar=0.05, at=(-2.72, 0, 1.62))
waste = enamel_bin(at=(-1.7, -0.45, 0))
with desk.top:
    reading_lamp = desk_lamp("#ffc94d", 3, at=(*LAMP_AT, 0), rot=20, scale=(1.35, 1.35, 1.15))
    key1 = flat_key(GOLD, BLUE, at=(-0.47, -0.24, 0.012), rot=(-90, 0, 55), scale=3, hidden=True)
    decal(1, drawings.scuffs(LAMP_PUSH), at=(*LAMP_AT, 0), rot=FLAT)
    tag = key_tag(at=(-0.66, -0.375, 0))
    computer = laptop(drawings.desktop(), "#7f9bc0", shut=True, at=(0.02, -0.05, 0), scale=1.55)
    teeth = model_teeth(at=(0.63, 0.02, 0), rot=-8, scale=1.15)
    lead = [(-0.24, 0.08), (-0.32, 0.1), (-0.33, 0.2), (-0.2, 0.28), (-0.24, 0.385)]
    tube(level(smooth(lead), 0.008), 0.006, matte(INK))
    tumbler(MINT, at=(0.36, 0.27, 0))
with computer.lid:
    tube(upright(rectangle(0.334, 0.226, (0, 0.116), 0.012), 0.0042), 0.0015, chrome(), closed=True)
    decal(0.05, drawings.lid_logo(), at=(0, 0.0056, 0.116), rot=(0, 180, 180))
    decal(0.055, drawings.lid_sticker(), at=(0.115, 0.0056, 0.175), rot=(0, 180, 180))
with teeth.socket:
    # Its bit down the socket, so that the bow stands clear below the hinge bar.
    key2 = old_key(at=(0, 0, -0.05), rot=(12, 0, 0), scale=1.4, hidden=True)
with waste.inside:
    # Propped on the crumpled tissue against the back of the bin, its top stands over the rim.
    for i, at in enumerate([(-0.04, 0.06, 0.03), (0.05, 0.07, 0.04), (0.01, 0.0, 0.02)]):
        lump(0.06, matte((MINT, "#6fd3ea", DEEP_MINT)[i]), 0.45, 2.5, 9 + i, at=at)
    hint = note(drawings.prescription(INCISORS), 0.19, at=(0.02, 0.02, 0.07), rot=(-24, 6, 8))
stool(0.5, cover=VINYL, at=(-3.1, -0.55, 0))

# The chair
with part("surgery", (-0.05, -2.25, 0)) as surgery:
    chair = dental_chair(rot=32)
    with chair.seat:
        patient = hippo(MOLARS)
    unit = dental_unit(at=(0.62, 0.72, 0), rot=-6)
    jointed_arm([(0.62, 0.72, 2.45), (0.05, 0.6, 2.72), (-0.55, 0.05, 2.52)])
    operating_lamp(at=(-0.5, -0.02, 2.38), rot=(-32, -24, 0))
pot = planter(at=(-1.06, -1.4, 0), rot=10)
# Needle in the soil, it leans on the rim with its plunger out over the edge, in sight from afar.
with pot.bed, frame(at=(-0.35, 0.074, 0.254), rot=(0, 139, -12)):
    syringe1 = syringe(rot=-90, scale=1.25)
syringe2 = syringe(full=True, hidden=True)

# The closet
closet = cupboard(
    (1.3, 0.46, 1.5), 2, 2, "flat", gloss(DEEP_MINT), ENAMEL, "bar", chrome(), at=(1.57, -0.26, 0)
)
with closet:
    box((0.03, 0.42, 1.3), ENAMEL, at=(0, 0, 0.16))
    box((1.25, 0.006, 1.3), paint("#2fa5a0"), at=(0, 0.2, 0.16))
for leaf, x in (closet.door1, 0.32), (closet.door2, -0.32):
    with leaf:
        tube(upright(rectangle(0.52, 1.18, (x, 0), 0.07)), 0.007, gloss(PINK), closed=True)
with closet.door1:
    keyhole(0.2, GOLD, at=(0.32, 0, 0.1))
    tube(upright(rectangle(0.155, 0.215, (0.32, 0.1), 0.075)), 0.014, gloss(BLUE), closed=True)
with closet.door2, part("panel", (-0.32, 0, 0.12), scale=1.8) as panel:
    decal(0.252, drawings.lock_plaque(), at=(0, -0.001, 0.135))
    lock_style = ENAMEL_LOCK._replace(plate=paint(ROSE, 0.4))
    lock = digit_lock("0000", lock_style)
    # The wheels once more on the code that opened the door, a hair in front to cover them.
    on_code = digit_lock(str(TOTAL), lock_style, at=(0, -0.001, 0), name="solved", hidden=True)
with closet.shelf1:
    sol = vial(at=(-0.33, -0.06, 0), scale=1.9)
    pliers = forceps(ROSE, at=(0.32, 0.03, 0.07), scale=2.4)
    with frame(at=(0.32, 0.197, 0.325)):
        slab(rectangle(0.42, 0.09, r=0.04), 0.02, ENAMEL)
        hook = [(0, 0, 0), (0, -0.24, 0), (0, -0.25, 0.06)]
        tube(rounded(hook, 0.03, closed=False), 0.013, GOLD)
        ball(0.022, GOLD, at=hook[-1])
with closet.shelf2:
    for x in -0.32, 0.32:
        towels((PINK, WHITE, MINT, WHITE), 0.4, at=(x, 0, 0))
with closet.top:
    towels((WHITE, PINK, WHITE), at=(-0.42, 0, 0))
    tumbler(PINK, at=(-0.05, 0, 0), scale=1.3)
    bottle("#5fc8e8", "lotion", 0.3, DEEP_MINT, at=(0.22, 0.02, 0))
    jar(WHITE, 0.08, 0.2, PINK, label=False, at=(0.46, 0, 0))

# Where the next patient waits
armchair(fabric("#ffcf5e"), fabric(PINK), chrome(), at=(-2.1, -3.5, 0), rot=62, scale=0.85)


# The views

room = Room(2, level=8, backdrop="#2f8f88")
whole = viewpoint((-0.12, -6.7, 1.7), (-0.12, 0, 1.1), lens=28)
at_desk = camera(desk.top.point(0.16, 0, 0.36), 3.05, turn=3, tilt=17, lens=46)
at_painting = camera(painting, 1.5, turn=-4, tilt=0)
at_bin = camera(waste.inside.point(z=0.08), 0.9, turn=14, tilt=68)
at_laptop = camera(computer.point(z=0.04), 1.0, turn=-6, tilt=38)
at_screen = camera(
    computer.screen, 0.63, tilt=15, lens=70, pose=computer.lid.open, offset=(0, 0, -0.025)
)
at_corner = camera(surgery.point(-0.3, 0, 1.17), 3.7, turn=3, tilt=6, lens=36)
at_pot = camera(pot.bed.point(0, -0.02, 0.05), 1.15, turn=-12, tilt=48)
at_patient = camera(patient.head.point(0.4, -0.1, 0.04), 1.85, turn=2, tilt=14, lens=45)
at_closet = camera(closet.point(0, -0.25, 0.98), 2.9, turn=4, tilt=6, lens=40, clear=1.2)
at_teeth = camera(teeth.point(0, -0.08, 0.185), 0.97, turn=-6, tilt=27)
at_door = camera(way_out.point(-0.35, 0, 1.12), 4.2, turn=1, tilt=3, lens=32)

on_desk = {"painting": painting, "bin": (waste, hint), "laptop1": computer, "teeth1": teeth}
lamp_moved = reading_lamp.moved(*LAMP_PUSH)
gaping = teeth.upper.open
out = teeth.bad_tooth.gone, teeth.pulled.shown
pulled = gaping, *out
left_open = {"closecloset": closet.door1, "opencloset2": closet.door2}
right_open = {"opencloset1": closet.door1, "closecloset": closet.door2}

room.view(
    40,
    whole,
    desk=(desk, waste, hint),
    painting=painting,
    chair=(chair, pot),
    closet=closet,
    door=way_out.leaf,
)
room.view(41, at_desk, **on_desk, movelamp=(reading_lamp, tag))
room.view(42, at_desk, lamp_moved, key1.shown, **on_desk, backlamp=reading_lamp, getkey1=key1)
room.view(43, at_desk, lamp_moved, tag.gone, **on_desk, backlamp=reading_lamp)
room.view(44, at_painting)
room.view(45, at_bin, waste.fill_light.shown, back="back2", gethint=hint)
room.view(46, at_bin, waste.fill_light.shown, hint.gone, back="back2")
room.view(47, at_laptop, back="back2", laptop2=computer)
room.view(48, at_screen, computer.lid.open, back="back3", lapmc=weighing_clip(computer.screen))
room.view(49, at_corner, pot1=pot, chair2=chair)
room.view(50, at_pot, back="back4", getsyringe1=syringe1)
room.view(51, at_pot, syringe1.gone, back="back4")
room.view(52, at_patient, back="back4", inject2=(patient, unit.display))
room.view(53, at_patient, saying_aah(patient), back="back4")
room.view(54, at_closet, opencloset1=closet.door1, opencloset2=closet.door2)
room.view(55, at_closet, closet.door1.open, **left_open, getsol=sol)
room.view(56, at_closet, closet.door1.open, sol.gone, **left_open)
room.view(57, at_closet, closet.door2.open, **right_open, getpliers=pliers)
room.view(58, at_closet, closet.door2.open, pliers.gone, **right_open)
room.view(59, facing(panel), back="back5", **lock.objects)
room.view(60, at_teeth, back="back2", openteeth=teeth.jaws)
room.view(
    61,
    at_teeth,
    gaping,
    teeth.pliers_tag.shown,
    back="back2",
    closeteeth=teeth.jaws,
    usepliers=teeth.socket,
)
room.view(62, at_teeth, pulled, key2.shown, back="back2", getkey2=key2)
room.view(63, at_teeth, pulled, back="back2", closeteeth=teeth.jaws)
room.view(64, at_door, opendoor=way_out.leaf)
room.view(65, at_door, opened(way_out), endlevel=way_out.doorway)

room.closeup(6, studio(hint, turn=4, tilt=4, roll=-3))
room.closeup(7, studio(sol, turn=0, tilt=20), usesyr=sol)

room.item("key1", 1, studio(key1, roll=45))
room.item("hint", 2, studio(hint, roll=-8))
room.item("syringe1", 3, studio(syringe1, roll=45))
room.item("syringe2", 3, studio(syringe2, roll=45))
room.item("sol", 4, studio(sol, turn=0))
room.item("pliers", 5, studio(pliers, roll=35))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie. The doors, the lamp and
# the open jaw fall back as they were on each visit.
room.remember("wheels", when("ilock_", on_code.shown))
room.remember("tag", when("key1_pos_", tag.gone))
room.remember("patient", when("syringe2_test_", saying_aah(patient)))
room.remember("tooth", when("pliers_test_", out, key2.shown), when("key2_pos_", out))

room.answer("lock", str(TOTAL))
room.answer("weights", [kind.weight for kind in KINDS])
