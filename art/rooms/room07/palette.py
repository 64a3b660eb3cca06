"""The boutique's colours."""

from kit import *

BLUSH, ROSE, CREAM = "#f3bcb4", "#cf6f74", "#fbf0dd"
EMERALD, RASPBERRY, SUNFLOWER = "#0b6b4c", "#d81e4a", "#f7b81e"
COBALT, LILAC, TANGERINE, MINT = "#2559c4", "#a884dc", "#f2702a", "#7fd6bd"
INK = "#221d24"

GOLD = metal("#f0bf55", 0.3)
IVORY = paint(CREAM, 0.55)
VELVET = mottle("#0f8560", "#07503a", 7, detail=1)
