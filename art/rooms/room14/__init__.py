"""Level 13: an old library. The computer frees the clock's hands, and the clock holds the key."""

from kit import *
from props.decor import book_stack, house_plant, painting, picture, teacup, vase
from props.furniture import armchair, cushion, table
from props.interior import door, opened, shell
from props.keys import old_key
from props.locks import facing
from props.locks.fittings import signed
from props.tools import magnifier

from . import hall, prints, things
from .palette import *

WORD = "CHEF"
# The angles of the hour hand and the minute hand: two o'clock, since the hands turn an hour at a
# time and no other time has the hour hand on its mark. None points below the dial's middle, so the
# view up the ladder, which shows only the lower half, is true throughout.
TIME, START = (60, 0), (300, 30)
SIZE = 8.6, 8.25, 5.6
DEPTH, HEIGHT = hall.STACK[1:]


# The set

way_out = door(
    "panelled",
    paint("#1b7291", 0.5),
    STONE,
    size=(1.05, 2.25),
    hinged="right",
    beyond=prints.golden_park(),
    at=(3.3, 0, 0),
)
window = hall.gothic_window(at=(0, 0, 1.2))
shell(
    SIZE,
    STONE,
    [way_out, window],
    OAK,
    "panels",
    1.02,
    paper=hall.ashlar(),
    repeat=2.4,
    cornice=False,
)
hall.flags(SIZE)
sky("#b9c6f5", 0.58)
sun("#ffd9a0", 1.9, turn=10, tilt=19, softness=14)
# The glow that the sunlit floor and the glass give back to the middle of the hall.
lamp((1.1, -2.7, 3.0), "#ffd08a", 135, 0.5)

rack1 = hall.stack("Nature", "#e9d9b0", 1, at=(-2.95, 0, 0))
rack2 = hall.stack("Mystery", EMERALD, 2, at=(1.78, 0, 0))
rack3 = things.reading_table(at=(0.25, -2.45, 0))
rack4 = hall.stack("History", seed=4, at=(-1.7, 0, 0))
curtain = hall.nook_curtain(closed=0.6, at=(-3.935, -0.5, 0))
clock = things.turret_clock(START, at=(-1.7, -0.1, HEIGHT + 0.004))
hall.gallery(1.95, 30, at=(-3.325, 0, HEIGHT + 0.01))
hall.gallery(3.1, 40, at=(2.75, 0, HEIGHT + 0.01))
hall.window_seat(at=(0.03, -0.03, 0))
decal(0.8, prints.name_board("Way Out"), at=(3.3, -0.004, 2.52))

things.globe(at=(-2.6, -2.45, 0))
for x, colour in (-0.75, AMBER), (0.8, RUBY):
    cushion(fabric(colour), at=(x, -0.17, 0.5), rot=(-14, 0, 0))
for x, y, subject in (-4.3, -1.3, "mountains"), (4.3, -1.15, "seascape"), (4.3, -2.7, "landscape"):
    picture(painting(subject), 0.8, GILT, 0, 0.07, at=(x, y, 1.85), rot=-90 if x > 0 else 90)
with hall.pedestal(at=(4.06, -1.4, 0)).top:
    house_plant("snake", 0.8, SAPPHIRE)
armchair(leather("#8f2a22"), at=(-3.68, -2.25, 0), rot=62, scale=0.9)
book_stack(7, JEWELS, 1, at=(1.72, -2.3, 0), scale=1.5)
book_stack(4, JEWELS, 2, at=(-3.0, -2.95, 0), rot=30, scale=1.5)

desk = table((1.25, 0.8, 0.76), OAK, at=(2.62, -2.55, 0), rot=-32)
with desk.top:
    finder = things.computer(at=(-0.1, 0.1, 0))
    things.reading_lamp(at=(0.43, 0.2, 0), rot=-15)
    teacup(at=(0.4, -0.2, 0), scale=1.2)

with rack1.niche:
    track = things.sliding_volumes()
    hands = things.clock_hands(at=(-0.33, 0.14, 0.12), hidden=True)
    cyl(0.075, 0.015, DARK_OAK, at=(-0.33, 0.168, 0.12), rot=FORWARD)
    rod((-0.33, 0.17, 0.12), (-0.33, 0.11, 0.12), 0.01, steel())
with rack2.niche:
    tome = things.locked_tome(at=(0.03, -0.11, 0))
    book_stack(3, JEWELS, 3, at=(0.41, 0.03, 0))
    vase(CREAM, at=(-0.42, 0.04, 0), scale=0.95)
with tome.hollow:
    mag = magnifier(things.GRIP, at=(-0.09, -0.02, 0.008), rot=(0, 20, 0), scale=1.95)
with rack3.top:
    storybook = things.storybook(at=(-0.52, -0.16, 0), scale=1.12)
    banner = things.banner(TIME, at=(-0.3, 0.27, 0))
    news = things.newspaper(WORD, at=(0.42, -0.16, 0), rot=-3)
    # The heap rests on a thin key, whose bow and ribbon lie out in front of it.
    cards = things.postcards(at=(0.86, -0.24, 0.01), opens=slide(-0.06, 0.26))
    key1 = old_key(
        GILT, "trefoil", RUBY, at=(0.89, -0.22, 0.006), rot=(-90, 0, 150), scale=(1.9, 0.6, 1.9)
    )
    book_stack(4, JEWELS, 5, at=(0.1, 0.32, 0), rot=-8)
    things.reading_lamp(9, at=(-0.82, 0.27, 0))
    things.reading_lamp(9, at=(0.46, 0.27, 0))
with storybook.page:
    paper2 = things.folded_paper(rot=(0, -14, 0), scale=1.25, hidden=True)
with rack4:
    # Where the ladder would reach, above what the banner covers in the view of the stack.
    reach = zone((hall.STACK[0], 0.01, HEIGHT - 1.5), at=(0, -DEPTH, 1.5), name="reach")
    hall.ladder_rail(at=(0, -DEPTH - 0.02, 2.6))
    decal(0.2, prints.ladder_plate(), at=(0, -DEPTH - 0.1, 2.46))
    raised = hall.ladder("#f0b468", at=(0, -1.16, 0), rot=(-12, 0, 0), hidden=True)
# In its nook the ladder is a few shades darker, or it would be lost against the pale stone. Half
# of it shows in the gap that the curtain leaves, rungs and all.
ladder = hall.ladder("#a8561e", at=(-3.9, -0.38, 0), rot=(-5, 0, 0))
with clock.recess:
    key2 = old_key(paint("#eef1f4", 0.3), at=(0, -0.04, -0.245), scale=3.9)


# The views

room = Room(14, level=13)
library = viewpoint((0, -7.6, 2.3), (0, 0, 1.66), lens=26)
# Wide enough that the plate under the owl books stands clear above the banner.
at_rack1 = camera((-3.66, -0.45, 1.9), 3.35, turn=10, tilt=2, lens=42)
# The ladder stands left of the middle, clear of the banner.
at_corner = camera((-3.15, -0.1, 1.3), 3.3, turn=24, tilt=8, lens=23)
at_books = camera(rack1.niche.point(0, -0.1, 0.155), 1.4, turn=-3, tilt=5, lens=45)
at_rack2 = camera(tome.point(z=0.4), 2.9, turn=-22, tilt=3, lens=42)
at_tome = camera(tome.point(-0.04, -0.05, 0.24), 1.15, turn=18, tilt=6, lens=45)
at_table = camera(rack3.top.point(-0.06, -0.03, 0.15), 2.25, turn=-9, tilt=38, lens=46)
at_banner = camera(banner.point(z=0.37), 1.2, turn=-12, tilt=6, lens=55)
at_lens = camera(banner.magnified.point(0.05, 0, -0.02), 0.66, turn=-8, tilt=2, lens=55)
at_cards = camera(cards.point(0.08, 0.1, 0.13), 1.25, turn=-48, tilt=19, lens=26)
at_news = camera(news.point(-0.16, -0.01, 0), 1.0, tilt=55)
at_square = head_on(news.square, 0.54, offset=(0, 0.008, 0))
at_rack4 = camera((-1.7, -0.4, 2.75), 5.4, turn=14, tilt=-8, lens=36, clear=2)
up_ladder = camera((-1.7, -0.6, 2.2), 3.7, turn=14, tilt=-5, lens=36, clear=2)
at_clock = camera(clock.face.point(), 2.1, turn=12, tilt=0, lens=45, offset=(-0.1, 0, 0))
# From far enough to the left that the computer's desk stands right of the door, as from the room.
at_door = camera(way_out.point(-0.1, 0, 1.3), 5, turn=-32, tilt=4, lens=42)

face, books, freed = clock.face, track.volumes, track.loose.open
# Nothing is cut away before the dial: a cut would leave the gallery's floor beside it hollow.
at_face = facing(face, clear=None)
hour, minute = face.objects["cpo1"], face.objects["cpo2"]
# The hour hand lies over the minute hand, which is the one turned most: it takes taps on its blade
# alone, clear of the pin, so that the minute hand answers along its length and not at its tip only.
with hour.part:
    hour.tap = zone((0.03, 0.004, 0.036), at=(0, 0, 0.021), name="blade")
turns = [hand.stand_in.turned(y=to - at) for hand, to, at in zip((hour, minute), TIME, START)]
solved = raised.shown, face.hands.shown, turns
drawn_back = curtain.drawn.gone, curtain.gathered.shown
everywhere = {
    "rack1": (rack1, curtain),
    "rack2": rack2.upper,
    "rack3": rack3.top,
    "finder": finder,
    "door": way_out.leaf,
}
# The key's bow lies out in front of the cards, and a tap on it moves them as well.
under_cards = cards, key1
on_table = {"banner": banner, "cards": under_cards, "newspaper": news}
beyond_cards = {"back": "back4", "door": way_out.leaf, "finder": finder}
story_open, tome_open = storybook.cover.open, (tome.hasp.open, tome.cover.open)

room.view(500, library, **everywhere, rack4=(rack4, clock))
room.view(
    501,
    library,
    raised.shown,
    back=None,
    **everywhere,
    rack4b=rack4,
    clock=clock,
)
room.view(502, at_rack1, corner=curtain, books1=rack1.niche)
room.view(503, at_corner, drawn_back, back="back2", getladder=ladder)
room.view(504, at_corner, drawn_back, ladder.gone, back="back2")
room.view(505, at_books, freed, back="back2", movebooks=books)
room.view(
    506, at_books, freed, books.open, hands.shown, back="back2", movebooks2=books, getpo=hands
)
room.view(507, at_books, freed, books.open, back="back2", movebooks2=books)
room.view(508, at_rack2, book1=tome)
room.view(509, at_tome, back="back3", book2=tome)
room.view(510, at_tome, tome.hasp.open, back="back3", book3=tome)
room.view(511, at_tome, tome_open, back="back3", book5=tome.cover, getmag=mag)
room.view(512, at_tome, tome_open, mag.gone, back="back3", book5=tome)
room.view(513, at_table, **on_table, bookb1=storybook)
room.view(
    514, at_table, story_open, paper2.shown, **on_table, bookb2=storybook.cover, getpaper=paper2
)
room.view(515, at_table, story_open, **on_table, bookb2=storybook)
room.view(516, at_banner, back="back4", usemag=banner.cloth)
room.view(517, at_lens, banner.magnified.shown, back="back4b", usemag2=banner.magnified)
room.view(518, at_cards, **beyond_cards, movecard=under_cards)
room.view(519, at_cards, cards.open, **beyond_cards, movecard2=cards, getkey1=key1)
room.view(520, at_cards, cards.open, key1.gone, **beyond_cards, movecard2=cards)
room.view(
    521, facing(finder.screen, 1.1), back="back4c", findermc=things.screen_clip(finder.screen)
)
room.view(522, at_news, back="back4", news1=news.puzzle)
room.view(523, at_news, news.paper.shown, back="back4", news1=(news.puzzle, news.paper))
room.view(524, at_square, back="back5", usepaper=news.square.zone)
room.view(525, at_square, news.paper.shown, back="back5")
room.view(526, at_rack4, useladder=(reach, clock))
room.view(527, up_ladder, raised.shown, useladder2=(raised, clock))
room.view(528, at_clock, solved, openclock=clock.door)
room.view(529, at_clock, solved, clock.door.open, closeclock=clock.door, getkey2=key2)
room.view(530, at_clock, solved, clock.door.open, key2.gone, closeclock=clock.door)
room.view(531, at_face, raised.shown, face.hands.shown, usepo=face.dial, **face.objects)
room.view(532, at_door, opendoor=way_out.leaf)
room.view(533, at_door, opened(way_out), endlevel=way_out.doorway)

room.item("key1", 1, studio(key1, roll=45))
room.item("mag", 2, studio(mag, roll=40))
room.item("paper2", 3, studio(paper2))
room.item("paper", 3, studio(news.paper, roll=-8))
room.item("ladder", 4, studio(ladder, roll=38))
room.item("po", 5, studio(hands))
room.item("key2", 6, studio(key2, roll=-45))

# What the game remembers besides the items taken from where they lie: the curtain stays drawn back
# from the emptied nook, the computer stays unlocked and the owl books stand loose, the locked
# book's clasp stays open, the paper stays on the newspaper, and the clock keeps its hands, at the
# time once it is set. The books on the table and in the stack shut again whenever the player
# leaves them, so they are not among these.
room.remember("curtain", when("ladder_pos_", drawn_back, ladder.gone))
room.remember("finder", when("ipass_", finder.screen.start.gone, finder.screen.reopened.shown))
room.remember("books", when("ipass_", freed))
room.remember("newspaper", when("paper_test_", news.paper.shown))
room.remember("clasp", when("key1_test_", tome.hasp.open))
room.remember("clock", when("po_test_", face.hands.shown), when("iclock_", face.hands.shown, turns))

room.answer("word", WORD)
room.answer("time", map(signed, TIME))
