"""Photographs of the hallway, as wide as the stage, and what the menus make of them."""

from kit import develop
from kit.canvas import Canvas, gradient, radial
from kit.layout import STAGE, save_picture
from kit.renderer import Renderer

from . import hallway
from .style import INK, NIGHT
from .widgets import saved

NAMES = "hall", "lamp", "daylight"


def render(names, quality, folder):
    views = hallway.build()
    renderer = Renderer()
    size = round(STAGE.w * quality.scale), round(STAGE.h * quality.scale)
    for name in names:
        passes = renderer.render(*views[name], size, quality.samples)
        photo = develop.picture(develop.with_halos(develop.denoised(passes)))
        save_picture(_shaded(photo), folder / f"{name}.webp", quality=90)
        print(folder / f"{name}.webp")


def _shaded(photo):
    """Darkens the left, where the words and buttons stand, and the corners."""
    canvas = Canvas(STAGE.w, STAGE.h, scale=photo.width / STAGE.w)
    canvas.picture(photo, *STAGE)
    fade = [NIGHT + alpha for alpha in ("98", "98", "80", "38", "00")]
    canvas.rect(*STAGE, gradient((0, 0), (640, 0), *fade))
    canvas.rect(*STAGE, radial((680, 270), 760, NIGHT + "00", NIGHT + "08", NIGHT + "90"))
    return canvas.image().convert("RGB")


def papered_wall():
    """The hall's wallpaper alone, for screens that are full of pictures of their own."""
    canvas, paper = Canvas(STAGE.w, STAGE.h, scale=1.5), hallway.wallpaper().image()
    for x in range(0, STAGE.w, 72):
        for y in range(0, STAGE.h, 144):
            canvas.picture(paper, x, y, 72, 144)
    canvas.rect(*STAGE, radial(STAGE.centre, 620, INK + "70", INK + "b8", NIGHT + "f0"))
    return saved("wall", canvas)
