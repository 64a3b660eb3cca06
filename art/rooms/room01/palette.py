"""The office's colours."""

from kit import *

WHITE, MIST, SLATE, NAVY = "#f7f5f0", "#c3d2de", "#6f8fab", "#24364f"
MUSTARD, CORAL, AZURE = "#f4b935", "#f26d57", "#3f8fcf"
ACCENTS = CORAL, MUSTARD, SLATE, WHITE, NAVY, MIST

BIRCH = wood("#e3c496", 0.5, 0.06, 0.13)
LACQUER = paint(WHITE, 0.45)
