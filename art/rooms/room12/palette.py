"""The playroom's colours."""

RED, ORANGE, YELLOW, GREEN, BLUE = "#e5352b", "#ff8a1f", "#ffc91f", "#2fa84f", "#1f6fd6"
VIOLET, PINK, SKY = "#8a4fc8", "#ff8fb0", "#6cc0f2"
CREAM, INK, BEECH, TARMAC = "#fff7e6", "#22283c", "#e6bd84", "#454c5e"
PRIMARIES = RED, YELLOW, BLUE, GREEN
RAINBOW = RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET
