"""What stands around a room: the rails, the slots, the examine view and the walkthrough prompt."""

from kit.canvas import Canvas, gradient, radial
from kit.layout import CLOSE_BUTTON, EVERY_SCREEN, PICTURE, STAGE, Box, placed, slot_box

from . import glyphs
from .style import CREAM, GOLD, INK, NIGHT, TEAL, brass, heading, plate
from .widgets import CONTROL_LAYER, EXAMINE_LAYER, PROMPT_LAYER, RAIL_LAYER
from .widgets import button, round_face, saved, worded_face

# Screen 69, the rate screen, is a menu among the rooms.
LEVEL_SCREENS = [[15, 68], [70, 695]]
CLOSE_UPS = [[1, 98]]
LEFT_RAIL = Box(0, 0, PICTURE.x, STAGE.h)
RIGHT_RAIL = Box(PICTURE.x + PICTURE.w, 0, PICTURE.x, STAGE.h)


def objects():
    return [*rails(), *slots(), examine_view(), *controls(), *prompt()]


def rail():
    """A bare rail with its brass edge on the right."""
    canvas = Canvas(LEFT_RAIL.w, LEFT_RAIL.h, scale=1.5)
    canvas.rect(0, 0, 108, 540, gradient((0, 0), (108, 0), NIGHT, INK, TEAL))
    canvas.rect(104, 0, 4, 540, NIGHT)
    canvas.rect(105, 0, 2, 540, gradient((0, 0), (0, 540), "#b67f2c", GOLD, "#b67f2c"))
    return canvas


def rails():
    left = rail()
    left.line([(54, 300), (54, 420)], gradient((0, 300), (0, 420), *_fading(GOLD + "60")), 1.2)
    left.star(54, 360, 5, "#a98b4c", points=2, inner=1)
    right = Canvas(RIGHT_RAIL.w, RIGHT_RAIL.h, scale=1.5)
    with right.at(RIGHT_RAIL.w, 0, scale=(-1, 1)):
        right.picture(rail(), *LEFT_RAIL)
    for name, canvas, box in (("left", left, LEFT_RAIL), ("right", right, RIGHT_RAIL)):
        picture = saved(f"rail-{name}", canvas)
        yield placed("picture", EVERY_SCREEN, box, picture=picture, solid=True, layer=RAIL_LAYER)


def _fading(colour):
    return colour[:7] + "00", colour, colour[:7] + "00"


def slot_face():
    """A middle tone, on which both white paper and dark steel stand out."""
    canvas = Canvas(90, 90, scale=2)
    canvas.rect(0, 0, 90, 90, NIGHT, r=13)
    canvas.rect(2, 2, 86, 86, radial((45, 42), 64, "#988c7a", "#867a68", "#6a5e50"), r=11)
    canvas.rect(3, 3, 84, 84, None, "#c9a252", 2.5, r=11)
    return canvas


def slot_glow():
    canvas = Canvas(90, 90, scale=2)
    # Pale in the middle, or a brass key would be lost in it.
    canvas.rect(
        1, 1, 88, 88, radial((45, 45), 56, "#ffffff", "#ffffff", "#fff8c0", "#ffd040"), r=12
    )
    canvas.rect(4.5, 4.5, 81, 81, None, "#ffc400", 7, r=9)
    return canvas


def slots():
    """A selected slot turns half clear, which lets out the light that lies hidden under it."""
    slot, glow = saved("slot", slot_face()), saved("slot-glow", slot_glow())
    for number in range(1, 7):
        box = slot_box(number)
        yield placed("picture", EVERY_SCREEN, box, picture=glow, layer=RAIL_LAYER)
        yield button(f"invplace_btn{number}", EVERY_SCREEN, box, slot, layer=RAIL_LAYER)


def examine_border():
    canvas = Canvas(PICTURE.w, PICTURE.h, scale=1.5)
    for width in range(22, 50, 4):
        canvas.rect(0, 0, PICTURE.w, PICTURE.h, None, "#0000000e", width, r=20)
    canvas.rect(-6, -6, PICTURE.w + 12, PICTURE.h + 12, None, NIGHT, 28, r=30)
    canvas.rect(8, 8, PICTURE.w - 16, PICTURE.h - 16, None, brass(0, PICTURE.h), 3, r=16)
    return saved("examine-border", canvas)


def examine_view():
    close = round_face(glyphs.cross, CLOSE_BUTTON.w, bright=True)
    inside = [
        placed("picture", CLOSE_UPS, PICTURE, picture=examine_border(), layer=5),
        button("close1_btn", CLOSE_UPS, CLOSE_BUTTON, close, layer=10),
    ]
    overlay = dict(visible=False, solid=True, fill=INK, layer=EXAMINE_LAYER)
    return placed("clip", EVERY_SCREEN, PICTURE, name="examine_mc", **overlay, objects=inside)


def sound_toggle(views, box):
    inside = [
        button("soundfxoff_btn", [1], box, round_face(glyphs.sound)),
        button("soundfxon_btn", [2], box, round_face(glyphs.silence)),
    ]
    return placed("clip", views, box, name="soundfx_mc", layer=CONTROL_LAYER, objects=inside)


def controls():
    for name, glyph, top in (("menu_btn", glyphs.home, 9), ("showwt_btn", glyphs.video, 99)):
        box = Box(9, top, 90, 90)
        yield button(name, LEVEL_SCREENS, box, round_face(glyph), layer=CONTROL_LAYER)
    yield sound_toggle(LEVEL_SCREENS, Box(9, 189, 90, 90))


def prompt_panel():
    canvas = Canvas(PICTURE.w, PICTURE.h, NIGHT + "b8", scale=1.5)
    middle = PICTURE.w / 2
    plate(canvas, middle - 290, 100, 580, 320, r=22)
    with canvas.at(middle, 156, scale=1.2):
        glyphs.video(canvas, GOLD)
    heading(canvas, "Stuck?", middle, 218)
    canvas.text("Watch this room's walkthrough.", middle, 274, 20, CREAM, "serif")
    return saved("prompt", canvas)


def prompt():
    hidden = dict(visible=False, layer=PROMPT_LAYER)
    panel = dict(name="wachstage_mc", picture=prompt_panel(), solid=True)
    yield placed("clip", LEVEL_SCREENS, PICTURE, **panel, **hidden)
    for name, words, glyph, left in (
        ("watchnow_btn", "Watch now", glyphs.play, 280),
        ("watchlater_btn", "Later", glyphs.cross, 545),
    ):
        box = Box(left, 318, 255, 76)
        face = worded_face(words, glyph, box, bright=glyph is glyphs.play)
        yield button(name, LEVEL_SCREENS, box, face, **hidden)
