"""What things are made of. `rough` runs from 0, a mirror, to 1, chalk."""

import functools

import bpy
import numpy as np

from . import develop
from .colour import darker, lighter, linear
from .nodes import Graph


class _Surface(Graph):
    def __init__(self):
        self.material = bpy.data.materials.new("surface")
        self.material.cycles.sample_as_light = False
        super().__init__(self.material)
        grain = self.node("Attribute", settings={"attribute_name": "grain"})
        self.grain, self.shade = grain["Color"], grain["Alpha"]

    def varied(self, colour, amount):
        """Makes each shape a little lighter or darker than its neighbours."""
        if not amount:
            return colour
        value, hue = (
            self.math("MULTIPLY_ADD", self.shade, *by) for by in [(amount, 1), (amount / -16, 0.5)]
        )
        return self.node("HueSaturation", Hue=hue, Value=value, Color=colour)[0]

    def mottled(self, pattern, dark, light):
        return self.mix(self.remap(pattern, 0.3, 0.7), dark, light)

    def solid(self, colour, rough, **inputs):
        if rough >= 0.8 and not inputs:
            return self.node("BsdfDiffuse", colour)[0]
        return self.node("BsdfPrincipled", Base_Color=colour, Roughness=rough, **inputs)[0]

    def done(self, shader):
        self.node("OutputMaterial", shader)
        return self.material


def _material(build):
    @functools.cache
    @functools.wraps(build)
    def make(*args, **options):
        surface = _Surface()
        return surface.done(build(surface, *args, **options))

    return make


@_material
def paint(s, colour, rough=0.5, vary=0):
    return s.solid(s.varied(colour, vary), rough)


def matte(colour, vary=0):
    """Paper, card, rubber, leaves."""
    return paint(colour, 1, vary)


def gloss(colour, vary=0):
    """Plastic, enamel, porcelain."""
    return paint(colour, 0.18, vary)


@_material
def metal(s, colour="#c9ced4", rough=0.3):
    # A little of the colour is plain paint, so that metal reads even where it mirrors nothing.
    return s.solid(colour, rough, Metallic=0.85)


def brass():
    return metal("#e8b84e", 0.28)


def steel():
    return metal("#c9ced4", 0.32)


def chrome():
    return metal("#e9edf1", 0.12)


def iron():
    return metal("#3a3d42", 0.45)


@_material
def mirror(s):
    return s.node("BsdfGlossy", "#e4eef0", 0)[0]


@_material
def wood(s, colour="#a9713f", rough=0.45, vary=0.14, figure=0.25):
    """The grain runs along each shape's longest side; `figure` is how strongly it shows."""
    pattern = s.noise(s.stretch(s.grain, (1.4, 30, 30)), 1, detail=3)
    tones = darker(colour, figure), lighter(colour, figure * 0.25)
    return s.solid(s.varied(s.mottled(pattern, *tones), vary), rough)


@_material
def mottle(s, colour, other=None, scale=6, rough=1, vary=0, detail=3):
    """Two tones in patches 1 / `scale` across: stone, plaster, soil, rust, lawn."""
    pattern = s.noise(s.grain, scale, detail)
    return s.solid(s.varied(s.mottled(pattern, other or darker(colour, 0.14), colour), vary), rough)


def fabric(colour, vary=0):
    return mottle(lighter(colour, 0.05), darker(colour, 0.14), 260, vary=vary, detail=0)


@_material
def velvet(s, colour, sheen):
    """Turns from `colour` to `sheen` where it curves away from the viewer."""
    pile = s.mottled(s.noise(s.grain, 7), darker(colour, 0.1), colour)
    return s.solid(s.mix(s.remap(s.node("LayerWeight", 0.5)["Facing"], 0.2, 1), pile, sheen), 1)


@_material
def plaid(s, colour, band, thread, pitch=0.16):
    """Woollen checks: broad bands and thin threads that cross every `pitch`."""
    axes = s.node("SeparateXYZ", s.grain)
    phases = [s.math("FRACT", s.math("DIVIDE", axes[axis], pitch)) for axis in "XYZ"]
    for dye, middle, half in (band, 0.25, 0.22), (thread, 0.75, 0.025):
        for phase in phases:
            within = s.math(
                "LESS_THAN", s.math("ABSOLUTE", s.math("SUBTRACT", phase, middle)), half
            )
            colour = s.mix(s.math("MULTIPLY", within, 0.6), colour, dye)
    return s.solid(colour, 1)


def leather(colour):
    return mottle(colour, darker(colour, 0.2), 14, rough=0.42)


@_material
def marble(s, colour="#ece8e0", vein="#9a968f", scale=3):
    distance = s.math("ABSOLUTE", s.math("SUBTRACT", s.noise(s.grain, scale, 3), 0.5))
    return s.solid(s.mix(s.remap(distance, 0, 0.035, 0.35, 1), vein, colour), 0.2)


def _see_through(s, body, clarity, tint, normal=None):
    shine = s.node("BsdfGlossy", "#ffffff", 0.04, normal)[0]
    clear = s.blend(clarity, body, s.node("BsdfTransparent", tint)[0])
    grazing = s.math("POWER", s.node("LayerWeight", 0.5, normal)["Facing"], 3)
    return s.blend(s.remap(grazing, 0, 1, 0.05, 0.6), clear, shine)


@_material
def glass(s, colour="#dff1f2", clarity=0.88):
    """Thin glass, which bends no light."""
    return _see_through(s, s.solid(colour, 1), clarity, lighter(colour, 0.45))


@_material
def water(s, colour="#3fb4cf", clarity=0.65, ripples=7):
    bump = s.node("Bump", 0.5, 0.25 / ripples, s.noise(s.grain, ripples))[0]
    return _see_through(s, s.solid(colour, 1), clarity, lighter(colour, 0.55), bump)


@_material
def glow(s, colour, strength=3):
    """Shines, with a halo above a strength of 2, but lights little: put a `lamp` beside it."""
    return s.node("Emission", colour, strength)[0]


@_material
def haze(s, colour, strength=0.2):
    """A beam or a halo: light added to what lies behind, fading towards the shape's edges."""
    fade = s.math("POWER", s.remap(s.node("LayerWeight", 0.5)["Facing"], 0, 1, 1, 0), 2)
    light = s.node("Emission", colour, s.math("MULTIPLY", fade, strength))[0]
    return s.node("AddShader", light, s.node("BsdfTransparent")[0])[0]


@_material
def swatch(s, colour):
    """Comes out as exactly this colour in any light: for the clue to a colour puzzle."""
    return s.node("Emission", (*develop.undo_shoulder(np.array(linear(colour)[:3])), 1), 1)[0]


@_material
def printed(s, canvas, glow=0, rough=0.9):
    """A finished drawing, for a `surface`. With `glow` about 1 it is a lit screen."""
    pixels = np.asarray(canvas.image(), np.float32)[::-1] / 255
    image = bpy.data.images.new("print", pixels.shape[1], pixels.shape[0], alpha=True)
    image.pixels.foreach_set(pixels.ravel())
    image.pack()
    ink = s.node("TexImage", s.grain, settings={"image": image, "extension": "EXTEND"})
    shader = s.node("Emission", ink["Color"], glow)[0] if glow else s.solid(ink["Color"], rough)
    s.material["printed"] = True
    if pixels[..., 3].min() == 1:
        return shader
    return s.blend(ink["Alpha"], s.node("BsdfTransparent")[0], shader)
