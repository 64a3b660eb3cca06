"""Takes pictures, rendering no more of each than it has to.

Every picture is first taken small. That sketch gives the hit areas, is the preview, and shows
where the picture differs from one already made: an earlier view through the same camera, or the
same view in the last bake. Only that window is rendered in full and patched in, so that between
two views of one place nothing changes but the thing that changed.
"""

from typing import NamedTuple

import numpy as np
from PIL import Image, ImageFilter

from . import develop
from .layout import PICTURE, Box


class Quality(NamedTuple):
    """`scale` is in pixels to a stage unit."""

    scale: float
    samples: int

    @property
    def size(self):
        return round(PICTURE.w * self.scale), round(PICTURE.h * self.scale)


SKETCH = Quality(0.5, 4)
LARGE_SKETCH = Quality(1, 3)
FINAL = Quality(1.5, 12)

NOTICEABLE = 0.014
# The step that a patch of a remembered state is cut at (see `difference`), in the same units.
FAINT = 5 / 255
FEATHER = 6
# How far from a remembered thing its change may show without spreading evenly (its contact
# shadow, the inside that it uncovers), and how wide a change elsewhere must spread to count,
# in stage units.
NEAR = 8


class Photo(NamedTuple):
    picture: Image.Image
    part_numbers: np.ndarray


class _Negative(NamedTuple):
    sketch: np.ndarray
    light: np.ndarray


class Photographer:
    """Keeps its negatives in the folder `archive`; delete that to have everything rendered anew."""

    def __init__(self, renderer, quality, archive):
        self.renderer, self.quality, self.archive = renderer, quality, archive
        self.earlier = {}

    def photo(self, name, camera, pose, faint=False):
        """`faint` for a picture that may differ from an earlier one by a few pixels only, such as
        a small thing's later state: what tells it apart is then never taken for grain."""
        rough = SKETCH if self.quality == FINAL else self.quality
        passes = self.renderer.render(camera, pose, rough.size, rough.samples)
        light = develop.denoised(passes)
        if self.quality == FINAL:
            light = self._finished(name, camera, pose, develop.encoded(light[:3]), faint)
        numbers = passes["IndexOB"][0].astype(int)
        picture = develop.picture(develop.with_halos(light)).convert("RGB")
        return Photo(picture, numbers[:: round(rough.scale * 2), :: round(rough.scale * 2)])

    def cutout(self, camera, pose, part, box, scale=None):
        """One part on a clear ground, and the box that its picture covers."""
        scale = scale or self.quality.scale
        size = Quality(scale, 0).size
        left, top = round((box.x - PICTURE.x) * scale), round(box.y * scale)
        window = left, top, left + round(box.w * scale), top + round(box.h * scale)
        if min(window) < 0 or window[2] > size[0] or window[3] > size[1]:
            raise ValueError(f"{part.name} reaches out of the picture")
        passes = self.renderer.render(camera, pose, size, self.quality.samples * 3, window, part)
        picture = develop.picture(develop.denoised(passes))
        return picture, Box.around(*box.centre, picture.width / scale, picture.height / scale)

    def _finished(self, name, camera, pose, sketch, faint):
        path = self.archive / f"{name}.npz"
        known = [_load(path)] if path.exists() else []
        known += self.earlier.setdefault(camera, [])
        fine = FAINT if faint else NOTICEABLE * 4
        patches = [(_changed_window(each.sketch, sketch, fine), each) for each in known]
        window, base = min(patches, key=lambda patch: _area(patch[0]), default=(None, None))
        if not base or _area(window) > 0.7 * sketch[0].size:
            negative = _Negative(sketch, self._exposed(camera, pose))
        elif window:
            negative = self._patched(base, camera, pose, sketch, window)
        else:
            negative = base
        negative = _Negative(*(array.astype(np.float16) for array in negative))
        self.archive.mkdir(parents=True, exist_ok=True)
        np.savez(path, **negative._asdict())
        self.earlier[camera].append(negative)
        return negative.light.astype(np.float32)

    def _exposed(self, camera, pose, window=None):
        passes = self.renderer.render(camera, pose, FINAL.size, FINAL.samples, window)
        return develop.denoised(passes)

    def _patched(self, base, camera, pose, sketch, window):
        zoom = round(FINAL.scale / SKETCH.scale)
        large = tuple(edge * zoom for edge in window)
        small_area, large_area = (np.s_[:, t:b, l:r] for l, t, r, b in (window, large))
        patched = _Negative(base.sketch.copy(), base.light.astype(np.float32))
        patched.sketch[small_area] = sketch[small_area]
        inside = np.zeros(sketch.shape[1:], np.float32)[None]
        inside[small_area] = 1
        fade = np.maximum(develop.blurred(inside, FEATHER) * 2.2 - 1.2, 0)
        fade = develop.resized(fade, *FINAL.size)[large_area]
        old = patched.light[large_area]
        old += (self._exposed(camera, pose, large) - old) * fade
        return patched


def _load(path):
    with np.load(path) as arrays:
        return _Negative(**arrays)


def _changed_window(before, after, fine_step):
    """Around all that looks different, in pixels of a sketch; None if nothing does."""
    change = after - before
    broad = abs(develop.blurred(change, 3)).max(0) > NOTICEABLE * 1.5
    fine = develop.blurred(abs(change).max(0), 1) > fine_step
    rows, columns = np.nonzero(broad | fine)
    if not len(rows):
        return None
    margin, (height, width) = 2 * FEATHER, broad.shape
    left, top = max(columns.min() - margin, 0), max(rows.min() - margin, 0)
    return left, top, min(columns.max() + margin, width), min(rows.max() + margin, height)


def _area(window):
    return (window[2] - window[0]) * (window[3] - window[1]) if window else 0


def difference(before, after, within=None):
    """What must be laid over one picture to make it the other, and its box; None if nothing.
    `within`, a mask of the picture, keeps the patch to what changes there."""
    scale = after.width / PICTURE.w
    change = abs(np.asarray(after, np.int16) - np.asarray(before)).max(2).astype(np.float32)
    if within is not None:
        change[~within] = 0
    changed = (develop.blurred(change, 1) > 5).astype(np.float32)
    mask = np.minimum(develop.blurred(changed, round(3 * scale)) * 12, 1)
    mask = Image.fromarray((mask * 255).astype(np.uint8)).filter(ImageFilter.BoxBlur(scale))
    mask = _whole_where_alike(mask, change)
    window = mask.getbbox()
    if not window:
        return None
    patch = after.copy()
    patch.putalpha(mask)
    left, top, right, bottom = (edge / scale for edge in window)
    return patch.crop(window), Box(left + PICTURE.x, top, right - left, bottom - top)


def spread(before, after):
    """Where two renders of one view differ evenly over an area, as light and shade do, rather
    than by grain or a lone bright speck, which differ at random from one pixel to the next."""
    scale = after.width / PICTURE.w
    change = np.asarray(after, np.float32) - np.asarray(before, np.float32)
    even = develop.blurred(change.transpose(2, 0, 1), round(NEAR * scale))
    return abs(even).max(0) > NOTICEABLE * 1.5 * 255


def _whole_where_alike(mask, change):
    """Half covering a pixel that the patch leaves as it was only blends a colour with itself, and
    the game's rounding shows that as a faint outline on a flat ground, such as a screen's: where
    the two pictures agree, the patch covers all of a pixel or none."""
    alpha = np.asarray(mask)
    alike = (change <= 1) & (alpha > 0) & (alpha < 255)
    return Image.fromarray(np.where(alike, np.where(alpha < 128, 0, 255), alpha).astype(np.uint8))
