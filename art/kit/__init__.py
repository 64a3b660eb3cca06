"""The art kit: everything that a prop or a room is written with. See docs/making-a-room.md."""

from random import Random

from .aims import aimed
from .cameras import camera, head_on, studio, viewpoint
from .canvas import Canvas, gradient, radial
from .colour import darker, lighter, mix
from .curves import arc, around, circle, helix, level, mirrored, polar, rectangle, rounded
from .curves import smooth, spread, upright
from .light import lamp, sky, softbox, spotlight, sun
from .materials import brass, chrome, fabric, glass, gloss, glow, haze, iron, leather, marble
from .materials import matte, metal, mirror, mottle, paint, plaid, printed, steel, swatch, water
from .materials import velvet, wood
from .parts import frame, part, prop, slide, swing, zone
from .room import Room, clip, label, numbered, overlay, piece, state, when
from .shapes import FLAT, FORWARD, SIDEWAYS, ball, box, cyl, decal, lathe, letters, loft, lump
from .shapes import mesh, ring, rod, slab, surface, tray, tube, wrapper

# The kit's modules stay out of `from kit import *`, where they would hide a room's own names.
__all__ = [name for name, it in vars().items() if callable(it) or name.isupper()]
