"""Level 10: a boutique. A card from the handbag and an order from the box make the till pay out."""

from kit import *
from props.decor import house_plant, vase
from props.interior import door, opened, rug, shell, window
from props.locks import facing

from . import drawings, shop, things
from .clothes import dress_form, tag_string
from .palette import *

ANGLES = -90, 90, 0, 180
CODE = "618"
ORDERS = {"hat": 12, "shirt": 9, "shoe": 7, "dress": 4}
ON_THE_TILL = "dress", "hat", "shoe"
SIZE = 8.5, 7.6, 3.5
RAIL, RACK = (-3.03, 2.1, 3.1), (-1.06, 1.4, 2.95)


# The set

way_out = door(
    "glazed", paint(EMERALD, 0.35), IVORY, GOLD, beyond=drawings.street(False), at=(2.35, 0, 0)
)
shop_window = window(drawings.street(True), (1.6, 2.3), (1, 1), IVORY, 0.8, at=(0.8, 0, 0.65))
shell(SIZE, matte(BLUSH), [way_out, shop_window], IVORY, "panels", 0.5, ceiling="#ffffff")
shop.herringbone(SIZE)
shop.arcade(-SIZE[0] / 2, -0.16, SIZE[2], [RAIL, RACK])
shop.fanlight(at=(2.35, 0, 2.21))
shop.velvet_arch(at=(3.6, 0, 0))
for side in -1, 1:
    with frame(at=(side * SIZE[0] / 2, -1.45, 0), rot=-90 * side):
        shop.blind_arch(1.0, 2.85, matte(ROSE))

sky("#d6e2ff", 0.6)
sun("#ffefdc", 1.35, turn=24, tilt=30, softness=12)
sun("#fff3e8", 0.6, turn=-55, tilt=14, softness=35)
for x, _, _ in RAIL, RACK:
    spotlight((x + 0.5, -2.7, 2.6), (x, -0.2, 1.4), "#fff0dc", 115, 58, 0.8, 0.12)
spotlight((-0.6, -4.4, 3.3), (1.3, -2.2, 0.8), "#ffe6c4", 190, 58, 0.9, 0.2)
for x in -1.95, 2.1:
    shop.chandelier(at=(x, -2.3, SIZE[2]))

rail = shop.clothes_rail(RAIL[1], ANGLES, at=(RAIL[0], 0, 0))
rack = shop.shoe_rack(RACK[1], at=(RACK[0], 0, 0))
with rack.top:
    bag = things.handbag(CODE, at=(-0.32, -0.09, 0), scale=1.1)
    casket = things.keepsake_box((0, 0, 0, 0), at=(0.32, -0.06, 0), scale=1.05)

with part("podium", (0.45, -2.15, 0)):
    cyl(0.56, 0.03, GOLD)
    cyl(0.58, 0.11, IVORY, r=0.02, at=(0, 0, 0.03))
    form = dress_form(at=(0, 0, 0.14), scale=1.06)

desk = shop.counter(at=(2.17, -2.3, 0), rot=-18)
with desk.top:
    till = things.till(ON_THE_TILL, at=(0.42, 0.02, 0))
    reader = things.card_reader(at=(0.01, -0.1, 0), rot=8, scale=1.1)
    vase(ROSE, ("#ffffff", SUNFLOWER, BLUSH), at=(-0.55, 0, 0), scale=0.85)

rug((2.5, 1.7), (CREAM, "#f3cfc2", CREAM, ROSE), oval=True, at=(-1.85, -2.5, 0))
shop.ottoman(at=(-2.05, -2.6, 0.012))
house_plant("broad", 1.1, CREAM, at=(-3.4, -2.1, 0))
house_plant("snake", 0.95, CREAM, at=(3.85, -0.75, 0))

# The trousers' label shows its edge beside the teal pair, the dress's an edge at its flank on a
# cord from the sash, and the key's tassel lies out past a boot; each is gone from every view once
# taken.
with rail.hip:
    sticker1 = things.sticker(-1, rot=(0, -8, 0))
with form.back_of_skirt:
    sticker2 = things.sticker(1, rot=(0, 8, 0), scale=1.2)
tag_string(form, sticker2)
stickers = things.both_stickers(0.02, hidden=True)
with rack.shoes:
    silver = paint("#e4e9f0", 0.3)
    flat = {"at": (0.0, 0.17, 0.012), "rot": (-90, 0, 160), "scale": 2.3}
    key1 = things.tasselled_key(silver, "ring", "#ff7fa8", **flat)
with desk.shelf:
    scanner = things.scanner(CODE, at=(0, -0.08, 0), scale=1.6)
with bag.inside:
    card = things.bank_card(at=(0, 0.01, 0.09), rot=(-25, -6, 0), scale=1.35, hidden=True)
with casket.inside:
    notebook = things.order_book(list(ORDERS.items()), at=(0, 0.005, 0.085), rot=(32, 0, 0))
with desk.tray:
    flat = {"at": (-0.15, 0.07, 0.014), "rot": (-90, 0, -82), "scale": 2.6}
    key2 = things.tasselled_key(GOLD, "diamond", RASPBERRY, **flat)


# The views

room = Room(7, level=10, backdrop="#17705a")
boutique = viewpoint((0, -7.2, 1.85), (0, 0, 1.12), lens=27)
# The rail with the hats above it and the knitwear below, as the shop shows them: far enough
# back that the tall middle hat stands whole in it too.
at_rail = camera(rail.point(0, -0.34, 1.36), 3.75, turn=3, tilt=3, lens=34, clear=1.0)
at_trousers = camera(rail.point(0.62, -0.34, 1.36), 1.65, turn=10, tilt=5)
at_dress = camera(form.point(z=0.98), 2.75, turn=-6, tilt=6)
at_rack = camera(rack.point(0, -0.5, 1.04), 1.95, tilt=24, lens=42)
at_bag = camera(bag.point(z=0.2), 0.92, turn=8, tilt=24)
at_box = camera(casket.point(z=0.19), 0.98, turn=4, tilt=31)
at_counter = camera(desk.point(-0.1, -0.2, 0.68), 2.55, turn=-10, tilt=12)
# Wide and low enough that the drawer pulled out stands whole above the banner.
at_till = camera(desk.point(0.3, -0.22, 0.855), 1.82, turn=-16, tilt=33)
at_door = camera(way_out.point(0.35, 0, 1.2), 4.2, turn=-12, tilt=3, lens=34, clear=1.5)

parted = [each.open for each in rail.all("shirt")]
lifted = [each.open for each in rack.all("boots")]
closet = desk.door.open, desk.closet_light.shown
slid, turned = rail.front_pair.open, form.figure.open
with way_out:
    above_counter = zone((1.1, 0, 1.6), (0, -0.05, 0.62))
on_rack = {"bag1": bag, "box1": casket}
computer = till, reader, desk.drawer
paying = {"back": "back6", "usecard": (till, reader)}


def order_form():
    """The keys and fields of the till's third page."""
    columns = [drawings.counter_boxes(x) for x in drawings.COLUMNS]
    minus, number, plus = ([things.on_screen(till.screen, a) for a in row] for row in zip(*columns))
    message = label(things.on_screen(till.screen, drawings.MESSAGE_LINE), "", "#b0123a")
    return {
        **numbered("subtract{}", minus),
        **numbered("addbtn{}", plus),
        **numbered("cashtxt{}_", [label(each, "0", INK) for each in number] + [message]),
        "checkout": things.on_screen(till.screen, drawings.CHECKOUT_BUTTON),
    }


pages = clip(
    state(entercash=things.on_screen(till.screen, drawings.START_BUTTON)),
    state(till.welcome.gone, till.no_card.shown),
    state(till.welcome.gone, till.order.shown, **order_form()),
    whole=True,
)

room.view(
    200,
    boutique,
    shirts=(rail.shirts, rail.slacks, rail.chart),
    dress=form,
    rack=rack,
    cashier=desk,
    door=above_counter,
)
room.view(201, at_rail, shirt1=(rail.shirts, rail.chart), pants=rail.slacks)
room.view(202, at_rail, parted, shirt2=rail.shirts, pants=rail.slacks)
room.view(203, at_trousers, back="back2", pant1=rail.slacks)
room.view(204, at_trousers, slid, back="back2", getsticker1=sticker1)
room.view(205, at_trousers, slid, sticker1.gone, back="back2", pant2=rail.slacks)
room.view(206, at_dress, dress1=form.figure)
room.view(207, at_dress, turned, getsticker2=sticker2)
room.view(208, at_dress, turned, sticker2.gone, dress2=form.figure)
boots = rack.all("boots")
room.view(209, at_rack, **on_rack, shoes1=(*boots, key1))
room.view(210, at_rack, lifted, **on_rack, getkey1=key1)
room.view(211, at_rack, lifted, key1.gone, **on_rack, shoes2=boots)
# Opened locks keep the answer they were opened with.
on_code = bag.solved.shown
unclasped = bag.lid.open, on_code
knobs_set = [knob.turned(y=angle) for knob, angle in zip(casket.all("stand_in"), ANGLES)]
unlocked = casket.lid.open, knobs_set
room.view(212, at_bag, back="back3", openbag=bag)
room.view(213, at_bag, unclasped, card.shown, back="back3", closebag=bag.lid, getcard=card)
room.view(214, at_bag, unclasped, back="back3", closebag=bag.lid)
room.view(215, facing(bag.clasp, 0.9), back="back4", **bag.digit_lock.objects)
room.view(216, at_box, back="back3", openbox=casket)
room.view(217, at_box, unlocked, back="back3", closebox=casket.lid, getnotebook=notebook)
room.view(218, at_box, unlocked, notebook.gone, back="back3", closebox=casket.lid)
room.view(219, facing(casket.knobs, 0.9), back="back5", **casket.knobs.objects)
room.view(220, at_counter, opencloset=desk.door, computer=computer)
room.view(221, at_counter, closet, getscanner=scanner, computer=computer)
room.view(222, at_counter, closet, scanner.gone, closecloset=desk.door, computer=computer)
room.view(223, at_till, **paying, opendrwr=desk.drawer)
paid = reader.paid.shown
# The open drawer's front lies low; its inside takes the tap that shuts it.
room.view(224, at_till, desk.drawer.open, paid, **paying, closedrwr=desk.tray, getkey2=key2)
room.view(225, at_till, desk.drawer.open, paid, key2.gone, **paying, closedrwr=desk.tray)
room.view(226, at_till, paid, **paying, opendrwr=desk.drawer)
# Looked at, the till wakes on its first page.
awake = till.idle.gone, till.welcome.shown
at_screen = head_on(till.screen, 0.53, offset=(0, 0, -0.013))
room.view(227, at_screen, awake, back="back7", computermc=pages)
room.view(228, at_door, opendoor=way_out.leaf)
room.view(229, at_door, opened(way_out), endlevel=way_out.doorway)

waiting = scanner.beam.shown, scanner.wanted.shown
scanning = studio(scanner, turn=6, tilt=4, zoom=1.08, pose=waiting)
shut_book = studio(notebook, turn=8, tilt=68)
open_book = studio(notebook, turn=0, tilt=82, zoom=1.08, pose=notebook.cover.open)
room.closeup(42, shut_book, opennotebook=notebook)
room.closeup(43, open_book, notebook.cover.open, closenotebook=notebook)
room.closeup(44, scanning, waiting, usesticker2=scanner)
room.closeup(45, scanning, scanner.beam.shown, scanner.reading.shown)

room.item("key1", 1, studio(key1, roll=-45))
room.item("sticker1", 2, studio(sticker1, roll=-10))
room.item("sticker2", 2, studio(stickers, roll=25))
# Once it has read the label, the scanner keeps the code on its screen.
read = when("sticker2_test_", scanner.reading.shown, scanner.read.gone)
room.item("scanner", 3, studio(scanner, turn=25), states=[read])
room.item("notebook", 4, shut_book)
room.item("card", 5, studio(card, roll=-15))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie. The clothes, the boots, the
# lids, the closet and the drawer fall back as they were on each visit.
room.remember("clasp", when("ibag_", on_code))
room.remember("knobs", when("ibox_", knobs_set))
room.remember("reader", when("card_test_", paid))
# The bar shows both labels as one item, so the one on the dress is declared here.
room.remember("dress_label", when("sticker2_pos_", sticker2.gone))

room.answer("knobs", ANGLES)
room.answer("lock", CODE)
# The till's fourth field is its message line.
room.answer("order", [ORDERS[goods] for goods in ON_THE_TILL] + ["any"])
