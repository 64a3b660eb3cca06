"""The hall's colours: a black box lit by coloured spots."""

from kit import *

# The three spots, the monitor's beams and the bands over the camera box's wheels.
RED, AMBER, BLUE = "#e8322a", "#ffc21a", "#2f7bff"
# The caps of the desk's faders and the swatches of the channel card.
GREEN, PINK, VIOLET = "#2fc25b", "#ff5fa8", "#8a4dff"
CREAM, INK, NIGHT = "#f8efd6", "#1d1b22", "#101226"

STAGE_BLACK = paint("#17161b", 0.7)
BOARDS = wood("#3b2a22", 0.35, 0.12, 0.3)
CLOTH = velvet("#7a0f1e", "#d83a4a")
ALUMINIUM = metal("#c3c8cf", 0.35)
RUBBER = matte("#121215")
CASE = paint("#25262b", 0.55)
