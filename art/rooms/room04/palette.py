"""The penthouse's colours and materials."""

from kit import *

AUBERGINE, OCHRE, TEAL, CORAL = "#5a2356", "#e3a021", "#178a8c", "#e4502e"
CREAM, INK = "#f6ead0", "#231a2b"
LAMPLIGHT = "#ffd6a0"

WALNUT = wood("#96603a", 0.4)
BLACK_MARBLE = marble("#1f1e26", "#51483f", 2.6)
BRASS = metal("#f7cb66", 0.42)
PLUM_VELVET = velvet("#4f1c52", "#9c5a9c")
OCHRE_VELVET = velvet("#d48d12", "#ffd263")
