"""The interface's look: ink-teal enamel, brass and cream."""

from kit.canvas import gradient

NIGHT = "#081a20"
INK = "#0f2c35"
TEAL = "#1b4852"
SEA = "#2b6670"
CREAM = "#fbf0d5"
MIST = "#b9d2cf"
GOLD = "#f2c566"
BRONZE = "#8a5e22"


def brass(top, bottom):
    return gradient((0, top), (0, bottom), "#fff0b8", GOLD, "#dba445", "#b67f2c")


def enamel(top, bottom):
    return gradient((0, top), (0, bottom), TEAL, INK)


def shadow(canvas, x, y, w, h, r, reach=4):
    """A soft shadow that falls a little below a rounded rectangle."""
    for step in range(reach):
        box = x - step * 0.7, y + 1.5 - step * 0.4, w + step * 1.4, h + step * 1.4
        canvas.rect(*box, "#0000001c", r=r + step)


def plate(canvas, x, y, w, h, r=14, bright=False):
    """A brass-edged plate: enamel, or all brass where it should draw the eye."""
    shadow(canvas, x, y, w, h, r)
    face = (brass if bright else enamel)(y, y + h)
    canvas.rect(x, y, w, h, face, BRONZE if bright else brass(y, y + h), 2, r)
    line = "#fff6d5a0" if bright else "#f2c56638"
    canvas.rect(x + 4.5, y + 4.5, w - 9, h - 9, None, line, 1, max(r - 4, 1))


def flourish(canvas, x, y, length):
    """A rule that starts with a lozenge and fades away; a negative length runs to the left."""
    fade = gradient((x, y), (x + length, y), GOLD, GOLD + "00")
    canvas.line([(x, y), (x + length, y)], fade, 1.5)
    canvas.star(x, y, 6, GOLD, points=2, inner=1)


def heading(canvas, words, x, y, size=32):
    """A title between two flourishes."""
    canvas.text(words, x, y + 2, size, "#00000070", "serif")
    canvas.text(words, x, y, size, CREAM, "serif")
    reach = canvas.text_width(words, size, "serif") / 2 + 24
    for side in (-1, 1):
        flourish(canvas, x + side * reach, y + 3, side * 90)
