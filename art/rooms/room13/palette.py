"""The laundry's colours."""

from kit import *

DELFT, INK, SKY = "#2450a4", "#182c66", "#8fb4e6"
LAVENDER, VIOLET = "#a58fd8", "#6444a8"
BUTTER, CORAL = "#f8d566", "#e4604a"
WHITE, CREAM = "#f8f8f4", "#fdf2d2"

COPPER = metal("#e88c52", 0.3)
CHINA = gloss(WHITE)
PINE = wood("#d9a566", 0.6)
