"""The library's colours."""

from kit import *

RUBY, SAPPHIRE, EMERALD, AMBER, AMETHYST = "#b01e35", "#1f4fa8", "#12805a", "#e8a51f", "#6d2f8f"
JEWELS = RUBY, SAPPHIRE, EMERALD, AMBER, AMETHYST, "#12808f", "#c9511f"
GOLD, CREAM, INK, NIGHT = "#f2c75c", "#f8efd6", "#23201e", "#14264d"

OAK = wood("#b47636", 0.8, 0.08)
DARK_OAK = wood("#633a1e", 0.8, 0.08)
STONE = mottle("#e3d2ae", "#cbb78f", 5, vary=0.08)
GILT = paint(GOLD, 0.35)
