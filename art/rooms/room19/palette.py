"""The arcade's colours: neon on a night-blue hall."""

from kit import *

PINK, CYAN, LIME, AMBER, VIOLET, RED = (
    "#ff3fb4",
    "#2fe6ff",
    "#a6ff3f",
    "#ffb52e",
    "#9b5cff",
    "#ff3b3b",
)
NEONS = PINK, CYAN, LIME, AMBER, VIOLET
NIGHT, INK, CREAM, GOLD = "#0d1030", "#15172a", "#fff3d6", "#ffd25a"

CABINET = gloss("#1a1d3a")
BLACK = paint("#111320", 0.4)
CHROME = chrome()
WALLS = mottle("#262b5c", "#1e2250", 5, vary=0.05)
RUBBER = matte("#1b1b1f")
