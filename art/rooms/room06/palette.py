"""Tangerine, lime and white, with charcoal."""

from kit import *
from props.locks import STEEL

TANGERINE, LIME, WHITE, CHARCOAL = "#f96d12", "#a6cc1c", "#f8f5ec", "#2a2b30"
AMBER, LAMPLIGHT, GRID_LIGHT = "#ffab2e", "#ffdcab", "#ff8a1e"
ENAMEL = paint(WHITE, 0.3)
DARK = paint(CHARCOAL, 0.45)
LOCKS = STEEL._replace(plate=DARK, corner=0.02)
