"""A prop for each kind of puzzle, and drawings for their clues.

A lock is centred on its origin with its back at y = 0; size it with `scale`. It is built in its
`start` state, which every view shows, and its `objects` are what its puzzle view needs:

    lock = digit_lock("000", style=STEEL, at=(0, -0.2, 0.3), scale=0.6)
    room.view(402, facing(lock), back="back3", **lock.objects)

`called` names a family of pieces: a pattern such as "sqr{}", or a list of names. A mark is a short
text or a square Canvas. In a close-up, use `studio(item, turn=0, tilt=0, focus=lock)`.
"""

from .buttons import colour_lamps, light_buttons
from .clues import draw_clock, draw_grid, draw_pointers, draw_sliders, draw_switches
from .codes import digit_lock, keypad, letter_lock, timer_panel
from .dials import clock_face, knobs, rotary_switches, sliders, tile_picture
from .fittings import ANTIQUE, ENAMEL, STEEL, Style, facing
