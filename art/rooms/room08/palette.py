"""The diner's colours: cherry vinyl, mint enamel, chrome and a chequered floor, at dusk."""

from kit import *

CHERRY, WINE = "#d8283a", "#8e1626"
MINT, TEAL, SEA = "#8fdcc8", "#1f8f8a", "#116467"
CREAM, PAPER, WHITE = "#fff4dc", "#fbf4e4", "#f8f8f4"
MUSTARD, TANGERINE = "#f5b928", "#f0782a"
INK, NIGHT = "#1d2330", "#26305a"
BUN, PATTY, SAUCE, CHEESE = "#d9913e", "#6b3a1f", "#c81e1e", "#ffc62e"
# The sunset outside, as the door's frosted glass lets it through, top to bottom.
DUSK = "#d9a6cf", "#ffd3ac"

VINYL = gloss(CHERRY)
CHROME = chrome()
ENAMEL = paint(MINT, 0.3)
FORMICA = paint(CREAM, 0.35)
STEEL_TOP = metal("#cfd5da", 0.28)
