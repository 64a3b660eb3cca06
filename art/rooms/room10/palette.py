"""The study's colours: dark green walls, old leather, brass and lamplight against a wet night."""

from kit import *

GREEN, OXBLOOD, TOBACCO, NAVY = "#1f3d33", "#6e1f1c", "#7a4a26", "#1c2a44"
GOLD, CREAM, INK, PAPER_WHITE = "#e6b94f", "#f3e8cc", "#221d18", "#f7f0dc"
LAMPLIGHT, RAIN = "#ffc97a", "#9fb6d8"
TUBE_WHITE = "#f1ede2"

WALNUT = wood("#5b3620", 0.5, 0.1)
DARK_WALNUT = wood("#3d2414", 0.5, 0.08)
MAHOGANY = wood("#7a3520", 0.45, 0.1)
BRASS = metal("#e0b352", 0.32)
BLACK = paint("#15161a", 0.4)
