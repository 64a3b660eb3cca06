"""The wordmark, whose L is a key standing on its bit, and what is made from it."""

from kit.canvas import Canvas, radial
from kit.layout import BANNER

from .style import CREAM, GOLD, INK, NIGHT, SEA, brass, enamel, flourish

# The key is drawn upright with its foot on the origin; lower-case letters beside it are 50 high.
BOW = (0, -121), (-14.5, -100), (14.5, -100)
BIT = [(0, 0), (0, -17), (22, -17), (22, -9), (29, -9), (29, -24), (38, -24), (38, -13)]
BIT += [(44, -13), (44, -30), (53, -30), (53, 0)]


def key(canvas, paint):
    for x, y in BOW:
        canvas.circle(x, y, 12.5, None, paint, 6.5)
    canvas.rect(-7.5, -90, 15, 90, paint, r=2)
    canvas.rect(-13, -80, 26, 6, paint, r=3)
    canvas.rect(-11, -71, 22, 4, paint, r=2)
    canvas.polygon(BIT, paint, paint, 1)


def wordmark(width):
    """The logo on a clear canvas `width` wide and 0.42 of that high."""
    canvas = Canvas(width, width * 0.42, scale=2)
    word = canvas.text_width("atchkey", 72, "serif")
    scale = width / (word + 100)
    with canvas.at(36 * scale, 143 * scale, scale=scale):
        for drop, metal, ink in ((3, NIGHT + "c0", NIGHT + "c0"), (0, brass(-150, 30), CREAM)):
            with canvas.at(0, drop):
                key(canvas, metal)
                canvas.text("atchkey", 58, -36, 72, ink, "serif", "left")
    return canvas


def banner():
    canvas = Canvas(BANNER.w, BANNER.h, scale=2)
    canvas.rect(1, 1, BANNER.w - 2, 60, enamel(0, 50), GOLD + "70", 1.5, r=12)
    canvas.picture(wordmark(104), 108, 3, 104, 104 * 0.42)
    for side in (-1, 1):
        flourish(canvas, 160 + side * 72, 29, side * 70)
    return canvas


def window_icon(pixels=256):
    """The key on an enamel tile, `pixels` square: the window's icon and the desktop's."""
    canvas = Canvas(128, 128, scale=pixels / 128)
    canvas.rect(4, 4, 120, 120, radial((50, 40), 100, SEA, INK), brass(0, 128), 4, r=26)
    for drop, paint in ((3, NIGHT + "a0"), (0, brass(-150, 30))):
        with canvas.at(55, 109 + drop, scale=0.68):
            key(canvas, paint)
    return canvas
