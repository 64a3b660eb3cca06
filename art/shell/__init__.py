"""Everything outside the rooms: menus, the frame around a room, the logo."""

from kit.layout import write_layout

from . import frame, logo, menus
from .widgets import FOLDER, saved

# The two relay screens are never seen, so a label is all they have.
LABELS = {**menus.LABELS, "level_3b": 389, "level_2b": 562, "tut_1": 694, "tut_2": 695}


def bake(options):
    saved("banner", logo.banner())
    logo.window_icon().image().save(FOLDER / "icon.png")
    write_layout(FOLDER, labels=LABELS, objects=frame.objects() + menus.objects())
