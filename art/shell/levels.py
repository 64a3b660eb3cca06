"""The grid of twenty rooms that the level select and the walkthrough list share."""

from PIL import Image

from kit.canvas import Canvas, radial
from kit.layout import ASSETS, Box

from . import glyphs
from .style import CREAM, GOLD, INK, NIGHT, SEA, brass, shadow
from .widgets import saved

ROOMS_IN_ORDER = (15, 16, 11, 18, 17, 3, 1, 2, 4, 7, 12, 5, 14, 13, 6, 8, 19, 20, 9, 10)
TILE = Box(0, 0, 164, 102)
FACE = TILE.grown(-5)
COLUMNS = 5
CORNER = 9


def tile_box(level):
    row, column = divmod(level - 1, COLUMNS)
    return Box(122 + column * (TILE.w + 4), 76 + row * TILE.h, TILE.w, TILE.h)


def _number(canvas, level, paint):
    canvas.rect(FACE.x, FACE.y, 46, 34, INK, r=CORNER)
    canvas.text(str(level), FACE.x + 23, FACE.y + 18, 20, paint, "block")


def tile(level):
    canvas = Canvas(TILE.w, TILE.h, scale=2)
    shadow(canvas, *FACE, CORNER)
    thumb = ASSETS / f"room{ROOMS_IN_ORDER[level - 1]:02}" / "thumb.webp"
    if thumb.exists():
        canvas.rounded_picture(Image.open(thumb), *FACE, CORNER)
    else:
        canvas.rect(*FACE, radial(FACE.centre, 100, SEA, INK), r=CORNER)
    _number(canvas, level, CREAM)
    canvas.rect(*FACE, None, brass(0, TILE.h), 2, CORNER)
    return saved(f"level{level:02}", canvas)


def video_badge():
    """Laid over a tile, it says that the tile plays a video."""
    canvas = Canvas(TILE.w, TILE.h, scale=2)
    canvas.circle(*TILE.centre, 21, NIGHT + "c8", CREAM, 2)
    with canvas.at(TILE.w / 2 + 1, TILE.h / 2, scale=0.52):
        glyphs.play(canvas, CREAM)
    return saved("level-video", canvas)


def lock():
    """A veil with a padlock. It leaves the corner with the tile's number clear."""
    canvas = Canvas(TILE.w, TILE.h, scale=2)
    veil = FACE.grown(1)
    canvas.rect(*veil, NIGHT + "a8", r=CORNER + 1)
    canvas.erase(FACE.x + 2, FACE.y + 2, 44, 32, CORNER)
    canvas.circle(*TILE.centre, 25, INK, GOLD + "60", 1.2)
    with canvas.at(*TILE.centre, scale=0.68):
        glyphs.padlock(canvas, brass(-24, 24))
    return saved("level-lock", canvas)
