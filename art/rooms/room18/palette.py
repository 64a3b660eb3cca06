"""What the machine shop is made of."""

from kit import *
from props.locks import STEEL

GREEN, YELLOW, INK, CREAM, SCARLET = "#3f8a68", "#f7bd16", "#1f2422", "#f5ecd3", "#d42a1e"
BLUE = "#3d6484"
CAST = mottle(GREEN, darker(GREEN, 0.16), 7, rough=0.36)
DARK_CAST = paint("#24503f", 0.4)
SAFETY = mottle(YELLOW, "#e8a410", 6, rough=0.38)
BRIGHT = metal("#dfe4e8", 0.36)
BLACK = gloss("#1b1d1f")
RED = gloss(SCARLET)
COPPER = metal("#d98552", 0.35)
LOCKS = STEEL._replace(plate=paint("#2c3835"))


def hazard_stripes(width, height):
    """A canvas for a strip of this size."""
    strip = Canvas(width, height, YELLOW)
    for i in range(-1, int(width / height / 2) + 1):
        corners = (0, 1), (1, 0), (2, 0), (1, 1)
        strip.polygon([((2 * i + x) * height, y * height) for x, y in corners], INK)
    return strip
