"""The farm's colours and common materials."""

from kit import *

ORANGE, GOLD, TEAL, CREAM, INK = "#f57c14", "#e9bb55", "#1f8a9c", "#f7ecd2", "#2e2230"
AUTUMN = "#f08a22", "#f5bc32", "#c23a1e"
BARN_BOARDS = wood("#b3302a", 0.85, 0.22, 0.22)
WEATHERED = wood("#b39c80", 0.9, 0.25, 0.3)
TIMBER = wood("#6e4a32", 0.85)
WHITEWASH = wood(CREAM, 0.85, 0.05, 0.1)
IRONWORK = paint("#2b2830", 0.5)
DARK = matte("#171014")
