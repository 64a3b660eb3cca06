"""Turns the tree of parts into a Blender scene, and renders it in a pose."""

import math
import os
import sys
import tempfile
from contextlib import contextmanager
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix

from . import exr
from .canvas import Canvas, radial
from .colour import darker
from .light import make_world, sun
from .parts import SET, Part, part, slide
from .shapes import decal

PASSES = "diffuse_direct diffuse_indirect diffuse_color glossy_direct glossy_indirect glossy_color"
PASSES += " normal position object_index"


class Renderer:
    """Make it once the set is built. `backdrop` is the colour of the studio's wall."""

    def __init__(self, backdrop="#3d6a70"):
        self.scene = bpy.context.scene
        for leftover in list(self.scene.objects):
            bpy.data.objects.remove(leftover)
        self._configure()
        self.scene.camera = self._link(bpy.data.cameras.new("camera"))
        self.studio = _studio(backdrop)
        self.worlds = self.scene.world, make_world("#f2f4ff", 0.62)
        self.numbers = {each: i for i, each in enumerate(SET.family() + self.studio.family(), 1)}
        self.objects = [each for member in self.numbers for each in self._objects_of(member)]
        self.states = {}
        self.scratch = tempfile.TemporaryDirectory()

    def render(self, camera, pose, size, samples, window=None, alone=None):
        """The passes of a picture, or of its `window` (left, top, right, bottom, in pixels).

        The part `alone` is lit as usual, but nothing else is seen.
        """
        self._arrange(camera, pose, alone)
        self._aim(camera)
        render, (width, height) = self.scene.render, size
        render.resolution_x, render.resolution_y = size
        render.film_transparent = bool(alone)
        left, top, right, bottom = window or (0, 0, width, height)
        # A quarter of a pixel keeps Blender's rounding on the right side.
        render.border_min_x, render.border_max_x = (left + 0.25) / width, (right + 0.25) / width
        render.border_min_y = 1 - (bottom - 0.25) / height
        render.border_max_y = 1 - (top - 0.25) / height
        self.scene.cycles.samples = samples
        path = Path(self.scratch.name) / "passes.exr"
        render.filepath = str(path)
        with _quiet():
            bpy.ops.render.render(write_still=True)
        return exr.read_passes(path)

    def _arrange(self, camera, pose, alone):
        if camera.subject:
            places = camera.subject.arrange(pose, camera.stand)
            places |= self.studio.arrange(
                [self.studio.wall.gone] if alone else [], slide(y=camera.wall)
            )
        else:
            places = SET.arrange(pose)
        world = self.worlds[bool(camera.subject)]
        if self.scene.world != world:
            self.scene.world = world
        seen = set(alone.family() if alone else places)
        # Blender redoes its work for every property that is written, changed or not.
        for member, thing, offset in self.objects:
            wanted = {"hide_render": member not in places}
            if member in places:
                wanted["matrix_world"] = places[member] @ offset
                wanted["visible_camera"] = member in seen and thing.type == "MESH"
            for name, value in wanted.items():
                if self.states.get((thing, name)) != value:
                    self.states[thing, name] = value
                    setattr(thing, name, value)

    def _aim(self, camera):
        self.scene.camera.matrix_world = camera.matrix
        lens = self.scene.camera.data
        lens.lens, lens.shift_y, lens.clip_start = camera.lens, camera.rise, camera.near

    def _link(self, data):
        thing = bpy.data.objects.new(data.name, data)
        self.scene.collection.objects.link(thing)
        return thing

    def _objects_of(self, member):
        for light, offset in member.lights:
            yield member, self._link(light), offset
        if member.meshes:
            thing = self._link(_joined(member))
            thing.modifiers.new("normals", "WEIGHTED_NORMAL").keep_sharp = True
            thing.pass_index = self.numbers[member]
            thing.visible_shadow = member.blocks == "all"
            thing.visible_diffuse = member.blocks != "none"
            yield member, thing, Matrix()

    def _configure(self):
        render, cycles = self.scene.render, self.scene.cycles
        render.engine = "CYCLES"
        render.use_persistent_data = render.use_border = render.use_crop_to_border = True
        render.use_compositing = render.use_sequencer = False
        output = render.image_settings
        output.file_format = "OPEN_EXR_MULTILAYER"
        output.exr_codec, output.color_depth = "NONE", "32"
        cycles.use_denoising = cycles.use_adaptive_sampling = cycles.use_auto_tile = False
        cycles.caustics_reflective = cycles.caustics_refractive = False
        cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 3, 2, 2
        cycles.transparent_max_bounces = 16
        cycles.sample_clamp_indirect, cycles.sample_clamp_direct = 2, 30
        cycles.filter_width = 1.3
        for name in PASSES.split():
            setattr(bpy.context.view_layer, "use_pass_" + name, True)


def _studio(backdrop):
    wall = Canvas(8, 8, scale=48)
    wall.rect(
        0, 0, 8, 8, radial((4, 3.95), 1.15, backdrop, darker(backdrop, 0.2), darker(backdrop, 0.6))
    )
    with Part("studio") as rig:
        sun("#fff3e0", 2.1, turn=-24, tilt=28, softness=22)
        sun("#d8e6ff", 0.7, turn=62, tilt=12, softness=40)
        with part("wall"):
            decal(8, wall)
    return rig


def _joined(member):
    """One mesh of all of a part's shapes."""
    materials = list(dict.fromkeys(shape.material for shape in member.meshes))
    corners, sizes, slots, first = [], [], [], 0
    for shape in member.meshes:
        for faces in shape.faces:
            corners.append(faces.ravel() + first)
            sizes.append(np.full(len(faces), faces.shape[1]))
            slots.append(np.full(len(faces), materials.index(shape.material)))
        first += len(shape.points)
    corners, sizes, slots = (
        np.concatenate(each).astype(np.int32) for each in (corners, sizes, slots)
    )
    points = np.concatenate([shape.points for shape in member.meshes], dtype=np.float32)
    grain = np.concatenate([shape.grain for shape in member.meshes], dtype=np.float32)

    mesh = bpy.data.meshes.new(member.name)
    mesh.vertices.add(len(points))
    mesh.vertices.foreach_set("co", points.ravel())
    mesh.loops.add(len(corners))
    mesh.loops.foreach_set("vertex_index", corners)
    mesh.polygons.add(len(sizes))
    mesh.polygons.foreach_set("loop_start", np.cumsum(sizes, dtype=np.int32) - sizes)
    mesh.polygons.foreach_set("loop_total", sizes)
    mesh.polygons.foreach_set("material_index", slots)
    mesh.polygons.foreach_set("use_smooth", sizes == 4)
    mesh.attributes.new("grain", "FLOAT_COLOR", "POINT").data.foreach_set("color", grain.ravel())
    for material in materials:
        mesh.materials.append(material)
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(50)
    mesh.update(calc_edges=True)
    return mesh


@contextmanager
def _quiet():
    """Blender reports every sample on standard output."""
    sys.stdout.flush()
    kept = os.dup(1)
    with open(os.devnull, "w") as nowhere:
        os.dup2(nowhere.fileno(), 1)
    try:
        yield
    finally:
        os.dup2(kept, 1)
        os.close(kept)
