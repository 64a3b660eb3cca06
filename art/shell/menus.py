"""The screens outside the rooms."""

from kit.canvas import Canvas
from kit.layout import BACK_ARROW, STAGE, Box, placed

from . import backdrops, games, glyphs, lessons, levels, logo
from .frame import sound_toggle
from .style import CREAM, INK, brass, heading
from .widgets import MENU_LAYER, button, round_face, saved, worded_face

SPLASH, MAIN, OPTIONS, HOW_TO_PLAY, MORE_GAMES, LEVELS, WALKTHROUGHS = 1, 5, 6, 7, 8, 9, 10
END, RATE = 12, 69

LABELS = {
    "mm": MAIN,
    "options": OPTIONS,
    "htp": HOW_TO_PLAY,
    "more": MORE_GAMES,
    "lvls": LEVELS,
    "wts": WALKTHROUGHS,
    "end": END,
    "ratescreen": RATE,
}

# The middle of the column of buttons, which leaves the right of a backdrop in view.
COLUMN = 270
HALL, LAMP, DAYLIGHT = "shell/hall.webp", "shell/lamp.webp", "shell/daylight.webp"


class Screen:
    """A menu screen: a solid backdrop, a clear `canvas` for its lettering, and buttons."""

    def __init__(self, number, backdrop):
        self.number, self.backdrop = number, backdrop
        self.canvas = Canvas(STAGE.w, STAGE.h, scale=1.5)
        self.buttons = []

    def button(self, name, box, picture):
        self.buttons.append(button(name, [self.number], box, picture, layer=MENU_LAYER))

    def picture(self, box, picture):
        self.buttons.append(self._picture(box, picture))

    def back(self, name):
        self.button(name, BACK_ARROW, round_face(glyphs.back, bright=True))

    def column(self, top, *entries, bright=None):
        """Stacks buttons, each given as its name, words and glyph."""
        for row, (name, words, glyph) in enumerate(entries):
            box = Box(COLUMN - 150, top + row * 76, 300, 76)
            self.button(name, box, worded_face(words, glyph, box, bright=name == bright))

    def say(self, x, top, *lines):
        for row, line in enumerate(lines):
            self.canvas.text(line, x, top + row * 36, 20, CREAM, "serif")

    def logo(self, x, top, width):
        mark = logo.wordmark(width)
        self.canvas.picture(mark, x - width / 2, top, mark.width, mark.height)

    def objects(self):
        backdrop = self._picture(STAGE, self.backdrop, fill=INK, solid=True)
        lettering = self._picture(STAGE, saved(f"screen{self.number:02}", self.canvas))
        return [backdrop, lettering, *self.buttons]

    def _picture(self, box, picture, **more):
        return placed("picture", [self.number], box, picture=picture, layer=MENU_LAYER, **more)


def splash():
    screen = Screen(SPLASH, LAMP)
    screen.logo(COLUMN + 20, 140, 470)
    return screen


def main_menu():
    screen = Screen(MAIN, HALL)
    screen.logo(COLUMN, 12, 380)
    # The resume button covers this line once there is something to resume.
    screen.say(COLUMN, 212, "Find the way out")
    screen.column(
        178,
        ("resume_btn", "Resume", glyphs.resume),
        ("play_btn", "Play", glyphs.play),
        ("wth_btn2", "Walkthroughs", glyphs.video),
        ("options_btn", "Options", glyphs.gear),
        bright="play_btn",
    )
    return screen


RATE_BUTTON = "ratenow_btn", "Rate Latchkey", glyphs.star
MORE_BUTTON = "othergames_btn", "More games", glyphs.tiles


def options():
    screen = Screen(OPTIONS, LAMP)
    heading(screen.canvas, "Options", COLUMN, 88)
    screen.column(
        140,
        ("howtoplay_btn", "How to play", glyphs.question),
        ("walkthroughs_btn", "Walkthroughs", glyphs.video),
        RATE_BUTTON,
        MORE_BUTTON,
    )
    screen.back("backmm_btn")
    return screen


def page(number, title, back):
    """A titled screen whose content takes the whole stage."""
    screen = Screen(number, backdrops.papered_wall())
    heading(screen.canvas, title, STAGE.w / 2, 38, 28)
    screen.back(back)
    return screen


def how_to_play():
    screen = page(HOW_TO_PLAY, "How to play", "backmm2_btn")
    for place, card in enumerate(lessons.cards()):
        screen.canvas.picture(card, 24 + place * 260, 80, card.width, card.height)
    return screen


def more_games():
    screen = page(MORE_GAMES, "More games", "backmm2_btn")
    for number in (1, 2):
        box = games.CARD._replace(x=140 + (number - 1) * 410, y=86)
        screen.button(f"moregames{number}_btn", box, games.card(number))
    return screen


def level_grids():
    select = page(LEVELS, "Choose a room", "backmm_btn")
    videos = page(WALKTHROUGHS, "Walkthroughs", "backwt_btn")
    badge, lock = levels.video_badge(), levels.lock()
    for level in range(1, len(levels.ROOMS_IN_ORDER) + 1):
        box, tile = levels.tile_box(level), levels.tile(level)
        select.button(f"selectlvl_btn{level}", box, tile)
        videos.button(f"selectwth_btn{level}", box, tile)
        videos.picture(box, badge)
        if level > 1:
            for screen in (select, videos):
                screen.button(f"xlevel_btn{level}", box, lock)
    return select, videos


def end():
    screen = Screen(END, DAYLIGHT)
    heading(screen.canvas, "You're out!", COLUMN, 88)
    screen.say(COLUMN, 152, "All twenty rooms escaped.", "Thank you for playing.")
    menu = "menuwin_btn", "Main menu", glyphs.home
    screen.column(236, menu, RATE_BUTTON, MORE_BUTTON, bright="menuwin_btn")
    return screen


def rate():
    screen = Screen(RATE, HALL)
    heading(screen.canvas, "Five rooms down", COLUMN, 100, 26)
    for place in range(-2, 3):
        with screen.canvas.at(COLUMN + place * 52, 168, scale=0.9):
            glyphs.star(screen.canvas, brass(-24, 24))
    screen.say(COLUMN, 236, "Enjoying Latchkey?")
    screen.column(
        280,
        ("rate_btn", "Rate it now", glyphs.star),
        ("ratelater_btn", "Later", glyphs.onward),
        bright="rate_btn",
    )
    return screen


def objects():
    screens = splash(), main_menu(), options(), how_to_play(), more_games(), end(), rate()
    placed_objects = [each for screen in (*screens, *level_grids()) for each in screen.objects()]
    return [*placed_objects, sound_toggle([MAIN, OPTIONS], Box(981, 9, 90, 90))]
