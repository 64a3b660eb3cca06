"""Where pictures are taken from.

`turn` walks the camera round its subject to the right, and `tilt` raises it to look down.
"""

import math
from dataclasses import dataclass
from typing import Optional

import numpy as np
from mathutils import Matrix, Vector

from .layout import PICTURE, Box
from .light import aimed
from .parts import Part, placement, slide, swing, transformed

FILM = 36
ASPECT = PICTURE.h / PICTURE.w


@dataclass(eq=False)
class Camera:
    matrix: Matrix
    lens: float
    near: float = 0.02
    rise: float = 0
    # A studio camera sees only its subject, stood at `stand`, before a wall `wall` away.
    subject: Optional[Part] = None
    stand: Optional[Matrix] = None
    wall: float = 0

    def project(self, points):
        """Points of the set, as points of the stage."""
        seen = transformed(np.array(points, float).reshape(-1, 3), self.matrix.inverted())
        on_film = seen[:, :2] / -seen[:, 2:] * self.lens / FILM - (0, self.rise)
        return on_film * (PICTURE.w, -PICTURE.w) + PICTURE.centre

    def place_of(self, part, pose=()):
        if not self.subject:
            return part.world(pose)
        return self.stand @ self.subject.world(pose).inverted() @ part.world(pose)

    def bounds(self, part, pose=()):
        """The box around a part on the stage, whatever hides it."""
        points = self.project(part.points(pose, self.place_of(part, pose)))
        return Box(*points.min(0).tolist(), *np.ptp(points, axis=0).tolist())


def viewpoint(eye, towards, lens=26):
    """A wide view whose uprights stay upright: for first screens."""
    level = Vector((towards[0], towards[1], eye[2]))
    rise = (towards[2] - eye[2]) / (level - Vector(eye)).length * lens / FILM
    return Camera(aimed(eye, level), lens, rise=rise)


def camera(subject, width=None, turn=0, tilt=12, lens=38, offset=(0, 0, 0), pose=(), clear=None):
    """Looks at a point, or at a part from that part's front, and sees `width` metres across.

    Without a width the part, as it stands in `pose`, fills the frame. `offset` moves the aim.
    Whatever is more than `clear` metres in front of the aim is cut away.
    """
    if isinstance(subject, Part):
        front = subject.world().to_3x3() @ Vector((1, 0, 0))
        turn += math.degrees(math.atan2(front.y, front.x))
    points = subject.points(pose) if isinstance(subject, Part) else np.array([subject])
    return _framing(points, swing(90 - tilt, 0, turn), width, lens, offset, clear)


def head_on(part, width=None, offset=(0, 0, 0), clear=0.25):
    """Square on to a part's front, however it lies: for puzzles with pieces, and for reading."""
    facing = part.world().to_quaternion().to_matrix().to_4x4() @ swing(90, 0, 0)
    return _framing(part.points(), facing, width, 90, offset, clear)


def studio(subject, turn=15, tilt=12, roll=0, zoom=1, pose=(), focus=None):
    """An item alone under studio lights, for its icon and its close-ups.

    `roll` leans it clockwise. It fills the frame as it stands in `pose`, or its part `focus` does.
    """
    stand = swing(0, roll, 0) @ swing(tilt, 0, 0) @ swing(0, 0, -turn)
    points = subject.points(pose, stand)
    middle = (points.min(0) + points.max(0)) / 2
    stand = placement(scale=1 / np.ptp(points, axis=0).max()) @ slide(*-middle) @ stand
    points = subject.points(pose, stand)
    lens = Camera(Matrix(), 85, subject=subject, stand=stand, wall=points[:, 1].max() + 0.06)
    if focus:
        points = focus.points(pose, lens.place_of(focus, pose))
    lens.matrix = _framing(points, swing(90, 0, 0), None, lens.lens, fill=0.78 * zoom).matrix
    return lens


def _framing(points, facing, width, lens, offset=(0, 0, 0), clear=None, fill=0.8):
    seen = transformed(points, facing.inverted())
    middle = (seen.min(0) + seen.max(0)) / 2
    if width:
        distance = width * lens / FILM
    else:
        x, y, z = (seen - middle).T
        distance = (np.maximum(abs(x), abs(y) / ASPECT) * 2 / fill * lens / FILM + z).max()
    matrix = slide(*offset) @ facing @ slide(*middle) @ slide(z=distance)
    return Camera(matrix, lens, near=0.02 if clear is None else max(0.02, distance - clear))
