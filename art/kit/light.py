"""The sky, the sun and lamps. Lights belong to the part being built, and go out with it."""

import math

import bpy
from mathutils import Matrix, Vector

from .colour import linear
from .nodes import Graph
from .parts import cursor, placement


def sky(ambient="#e8eeff", strength=0.8, top=None, horizon=None, clouds=None):
    """Soft light from all round. Cameras and mirrors see `top`, `horizon` and the `clouds`."""
    bpy.context.scene.world = make_world(ambient, strength, top, horizon, clouds)


def make_world(ambient, strength, top=None, horizon=None, clouds=None):
    world = bpy.data.worlds.new("sky")
    world.cycles.sampling_method = "NONE"
    g = Graph(world)
    direction = g.node("TexCoord")["Generated"]
    height = g.node("SeparateXYZ", direction)["Z"]
    if top:
        seen = g.mix(g.remap(height, 0.02, 0.42), horizon or top, top)
        if clouds:
            puffs = g.noise(g.stretch(direction, (1, 1, 3.2)), 3.4, detail=4)
            seen = g.mix(g.remap(puffs, 0.53, 0.66), seen, clouds)
        seen = g.node("Background", seen, 1)[0]
    else:
        # Indoors, metal needs bright and dark patches to mirror.
        patches = g.remap(g.noise(direction, 2.2, detail=0), 0.35, 0.7, 0.25, 1.7)
        seen = g.node("Background", ambient, g.math("MULTIPLY", patches, strength))[0]
    lighting = g.node("Background", ambient, strength)[0]
    g.node("OutputWorld", g.blend(g.node("LightPath")["Is Diffuse Ray"], seen, lighting))
    return world


def sun(colour="#fff0d8", strength=2.4, turn=-35, tilt=40, softness=8):
    """Shines from where a camera with this `turn` and `tilt` would stand."""
    _add("SUN", colour, strength, placement(rot=(90 - tilt, 0, turn)), angle=math.radians(softness))


def lamp(at, colour="#ffd9a0", watts=20, radius=0.05):
    """Every lamp makes the others' light grainier: a room does best with five or fewer."""
    _add("POINT", colour, watts, placement(at), shadow_soft_size=radius)


def spotlight(at, towards, colour="#fff0d8", watts=150, cone=45, softness=0.4, radius=0.05):
    shape = {"spot_size": math.radians(cone), "spot_blend": softness, "shadow_soft_size": radius}
    _add("SPOT", colour, watts, aimed(at, towards), **shape)


def softbox(at, towards, size=(1, 1), colour="#ffffff", watts=40):
    """A glowing rectangle that cameras do not see: a window's or a strip light's light."""
    shape = {"shape": "RECTANGLE", "size": size[0], "size_y": size[1]}
    _add("AREA", colour, watts, aimed(at, towards), **shape)


def aimed(at, towards):
    heading = (Vector(towards) - Vector(at)).to_track_quat("-Z", "Y")
    return Matrix.LocRotScale(Vector(at), heading, None)


def _add(kind, colour, energy, matrix, **settings):
    light = bpy.data.lights.new(kind, kind)
    light.color, light.energy = linear(colour)[:3], energy
    # Lamps are only ever aimed at, never hit by chance, which spares every ray a test.
    light.cycles.use_multiple_importance_sampling = kind in ("SUN", "AREA")
    for name, value in settings.items():
        setattr(light, name, value)
    part, frame = cursor()
    part.lights.append((light, frame @ matrix))
