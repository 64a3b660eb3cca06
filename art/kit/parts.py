"""A set is a tree of named parts, and a pose is a list of changes to them.

Lengths are metres and angles degrees. x runs right, y away from the viewer and z up, so a thing
is modelled standing on its origin and facing -y.
"""

import functools
import math
from contextlib import contextmanager
from typing import Callable, NamedTuple, Optional

import numpy as np
from mathutils import Euler, Matrix, Vector


def placement(at=(0, 0, 0), rot=0, scale=1):
    """`rot` is (x, y, z), applied in that order, or z alone. `scale` is a number or three."""
    angles = rot if isinstance(rot, (tuple, list)) else (0, 0, rot)
    scales = scale if isinstance(scale, (tuple, list)) else (scale,) * 3
    return Matrix.LocRotScale(Vector(at), Euler([math.radians(a) for a in angles]), Vector(scales))


def transformed(points, matrix):
    matrix = np.array(matrix)
    return points @ matrix[:3, :3].T + matrix[:3, 3]


def swing(x=0, y=0, z=0):
    """How a part opens: by turning about its origin."""
    return placement(rot=(x, y, z))


def slide(x=0, y=0, z=0):
    """How a part opens: by moving along its own axes."""
    return placement(at=(x, y, z))


class Move(NamedTuple):
    """Places a part by a matrix: after its own place, before it, or instead of it.

    Two moves alike are equal, so that views can be compared by their poses.
    """

    matrix: Matrix
    how: str

    @classmethod
    def of(cls, matrix, how):
        return cls(matrix.copy().freeze(), how)

    def __call__(self, matrix):
        if self.how == "after":
            return matrix @ self.matrix
        return self.matrix @ matrix if self.how == "before" else self.matrix


class Change(NamedTuple):
    part: "Part"
    visible: Optional[bool] = None
    move: Optional[Callable] = None


class Part:
    """Something that can be tapped, moved or hidden as one. `with` it to build inside it.

    Parts below it are found by name: `chest.lid`. Its `gone`, `shown`, `open`, `moved`, `turned`
    and `put` are the changes of which poses are made.
    """

    def __init__(self, name, parent=None, matrix=None, hidden=False, opens=None, blocks="all"):
        self.name, self.parent = name, parent
        self.matrix = matrix or Matrix()
        self.hidden, self.opens, self.blocks = hidden, opens, blocks
        self.children, self.meshes, self.lights = [], [], []
        self.extent = None
        if parent:
            parent.children.append(self)

    def __enter__(self):
        _cursor.append((self, Matrix()))
        return self

    def __exit__(self, *_):
        _cursor.pop()

    def __getattr__(self, name):
        found = self.all(name)
        if not found:
            raise AttributeError(f"{self.name} has no part named {name}")
        return found[0]

    def __repr__(self):
        return self.name

    def all(self, name):
        """Every part of that name below this one, the nearest first."""
        return [each for each in self.family()[1:] if each.name == name]

    def lineage(self):
        """This part and those that hold it, the nearest first."""
        return [self] + (self.parent.lineage() if self.parent else [])

    def family(self):
        members = [self]
        for member in members:
            members.extend(member.children)
        return members

    @property
    def gone(self):
        return Change(self, visible=False)

    @property
    def shown(self):
        return Change(self, visible=True)

    @property
    def open(self):
        if self.opens is None:
            raise ValueError(f"{self.name} does not open")
        return Change(self, move=Move.of(self.opens, "after"))

    def moved(self, x=0, y=0, z=0):
        """Along the axes of the part that holds it."""
        return Change(self, move=Move.of(slide(x, y, z), "before"))

    def turned(self, x=0, y=0, z=0):
        """About its own origin and axes."""
        return Change(self, move=Move.of(swing(x, y, z), "after"))

    def put(self, at, rot=0):
        """Stands it somewhere else in the set."""
        wanted = placement(at, rot, tuple(self.world().to_scale()))
        return Change(self, move=Move.of(self.parent.world().inverted() @ wanted, "instead"))

    def world(self, pose=()):
        above = self.parent.world(pose) if self.parent else Matrix()
        return above @ self._posed(flatten(pose))[1]

    def point(self, x=0, y=0, z=0):
        """Where a point of this part lies in the set."""
        return self.world() @ Vector((x, y, z))

    def arrange(self, pose=(), matrix=None):
        """This part and its visible family, each with its place, under a pose."""
        changes = flatten(pose)
        places = [(self, matrix or self.world(changes))]
        for member, place in places:
            for child in member.children:
                visible, local = child._posed(changes)
                if visible:
                    places.append((child, place @ local))
        return dict(places)

    def points(self, pose=(), matrix=None):
        """The vertices of all that `arrange` gives."""
        clouds = []
        for member, place in self.arrange(pose, matrix).items():
            own = [mesh.points for mesh in member.meshes]
            own += [] if member.extent is None else [member.extent]
            clouds += [transformed(points, place) for points in own]
        if not clouds:
            raise ValueError(f"{self.name} is empty")
        return np.concatenate(clouds)

    def _posed(self, changes):
        visible, matrix = not self.hidden, self.matrix
        for change in changes:
            if change.part is self:
                visible = visible if change.visible is None else change.visible
                matrix = change.move(matrix) if change.move else matrix
        return visible, matrix


def flatten(pose):
    """Poses nest, so that one can be named and used in others."""
    if isinstance(pose, Change):
        return [pose]
    if isinstance(pose, Part):
        raise TypeError(f"{pose.name} is a part, not a change such as {pose.name}.gone")
    return [change for each in pose for change in flatten(each)]


SET = Part("set")
_cursor = [(SET, Matrix())]


def cursor():
    """The part being built, and the frame within it."""
    return _cursor[-1]


def part(name, at=(0, 0, 0), rot=0, scale=1, hidden=False, opens=None, blocks="all"):
    """Begins a part. `opens` is a `swing` or a `slide`; a `hidden` part waits for `.shown`.

    `blocks` says which light it stops: "all"; "sky", for side walls and lampshades, which let
    the sun and lamps through; or "none", for ceilings.
    """
    parent, frame = cursor()
    blocks = parent.blocks if blocks == "all" else blocks
    return Part(name, parent, frame @ placement(at, rot, scale), hidden, opens, blocks)


@contextmanager
def frame(at=(0, 0, 0), rot=0, scale=1):
    """Builds about another origin, without making a part."""
    parent, outer = cursor()
    _cursor.append((parent, outer @ placement(at, rot, scale)))
    yield
    _cursor.pop()


def prop(build):
    """Makes a function build a part of its own and return it, placed as `part` would place it."""

    @functools.wraps(build)
    def place(*args, name=None, at=(0, 0, 0), rot=0, scale=1, hidden=False, opens=None, **options):
        with part(name or build.__name__, at, rot, scale, hidden, opens) as made:
            build(*args, **options)
        return made

    return place


def zone(size, at=(0, 0, 0), rot=0, name="zone"):
    """An unseen box, for a hotspot on empty space such as an open doorway."""
    made = part(name, at, rot)
    corners = [(x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (0, 1)]
    made.extent = np.array(corners) * size
    return made
