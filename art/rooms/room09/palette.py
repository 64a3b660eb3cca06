"""The studio's colours: dusk blues and violets outside, lamplit walnut and teal within."""

from kit import *

TEAL, PLUM, APRICOT, DUSK = "#1f6f78", "#5b3a6e", "#f4a259", "#2d2f5e"
RED, BLUE, YELLOW = "#d8432f", "#2f6fd0", "#f2c230"  # the switches and the model buildings
CREAM, INK, PENCIL, PAPER = "#f6efdd", "#22252b", "#6b6e75", "#fbf8f1"
GO = "#3fbf6f"

WALNUT = wood("#6e4327", 0.6, 0.1)
BEECH = wood("#d9ad72", 0.55, 0.1)
WALLS = matte("#d9c7a8")
TRIM_PAINT = paint("#f3ead7")
STEEL_GREY = paint("#59636e", 0.35)
