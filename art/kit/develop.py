"""From a render's grainy passes to a finished picture.

Images here are linear light, as arrays of channels, rows and columns.
"""

import numpy as np
from PIL import Image

# Light above the knee is eased towards white, which it reaches at WHITE.
KNEE, WHITE = 0.6, 1.4


def denoised(passes):
    """Smooths the light that falls on surfaces, and leaves their colours and edges sharp."""
    image = passes["Combined"].copy()
    lights = [passes[kind + "Dir"] + passes[kind + "Ind"] for kind in ("Diff", "Gloss")]
    colours = passes["DiffCol"], passes["GlossCol"]
    for light, colour, smoothed in zip(lights, colours, _smoothed(lights, colours, passes)):
        image[:3] += (smoothed - light) * colour
    return np.maximum(image, 0)


def _smoothed(lights, colours, passes):
    """An à-trous filter that stops at creases, at steps and at changes too large to be grain."""
    lights = list(lights)
    trusts = [np.minimum(colour.max(0) * 40, 1) + 1e-4 for colour in colours]
    variances = []
    for light in lights:
        tone = _tone(light)
        variances.append(blurred((tone - blurred(tone, 1)) ** 2, 2) * 1.3)
    for step in 1, 2, 4, 8, 16:
        pairs = list(_neighbours(passes, step))
        for i, (light, trust, variance) in enumerate(zip(lights, trusts, variances)):
            lights[i], variances[i] = _filter_step(light, trust, variance, pairs)
    return lights


def _neighbours(passes, step):
    """Pairs of slices `step` apart, and how surely each two pixels lie on one surface."""
    normal, position = passes["Normal"], passes["Position"]
    _, height, width = normal.shape
    for down, right in (0, step), (step, 0), (step, step), (step, -step):
        if down >= height or abs(right) >= width:
            continue
        a = np.s_[..., : height - down, max(-right, 0) : width - max(right, 0)]
        b = np.s_[..., down:, max(right, 0) : width - max(-right, 0)]
        gap = position[a] - position[b]
        off_plane = _dot(gap, normal[a]) ** 2 / (_dot(gap, gap) + 1e-12)
        bend = normal[a] - normal[b]
        doubt = _dot(bend, bend) * (8 + 6 * step) + off_plane * 4 * step
        yield a, b, doubt + np.float32(1.1 if down and right else 0.55)


def _filter_step(light, trust, variance, pairs):
    tone = _tone(light)
    total, weights, spread = light * trust, trust.copy(), variance * trust**2
    for a, b, doubt in pairs:
        change = (tone[a] - tone[b]) ** 2 / (9 * (variance[a] + variance[b]) + 1e-6)
        likeness = np.exp(-np.minimum(doubt + change, 30))
        for here, there in (a, b), (b, a):
            weight = likeness * trust[there]
            total[here] += light[there] * weight
            weights[here] += weight
            spread[here] += variance[there] * weight * weight
    return total / weights, spread / weights**2


def _tone(light):
    return np.sqrt(np.maximum(light, 0).mean(0))


def _dot(a, b):
    return np.einsum("cyx,cyx->yx", a, b)


def blurred(image, radius):
    """A box blur."""
    for _ in range(2):
        edges = [(0, 0)] * (image.ndim - 2) + [(radius, radius), (0, 0)]
        padded, rows = np.pad(image, edges, mode="edge"), image.shape[-2]
        image = sum(padded[..., i : i + rows, :] for i in range(2 * radius + 1)) / (2 * radius + 1)
        image = image.swapaxes(-1, -2)
    return image


def resized(image, width, height, method=Image.BILINEAR):
    return np.stack([np.asarray(Image.fromarray(c).resize((width, height), method)) for c in image])


def with_halos(image):
    """Lets whatever is brighter than white bleed into its surroundings."""
    _, height, width = image.shape
    excess = resized(np.clip(image[:3] - 1.8, 0, 6), 216, 135, Image.BOX)
    halo = 0.3 * blurred(blurred(excess, 1), 1) + 0.35 * blurred(blurred(excess, 5), 5)
    return np.concatenate([image[:3] + resized(halo, width, height), image[3:]])


def shoulder(light):
    light = np.minimum(light, WHITE)
    return light - np.maximum(light - KNEE, 0) ** 2 / (2 * (WHITE - KNEE))


def undo_shoulder(value):
    eased = WHITE - np.sqrt(2 * (WHITE - KNEE) * np.maximum(1 - value, 0))
    return np.where(value > KNEE, eased, value)


def encoded(light):
    """sRGB from 0 to 1."""
    value = shoulder(light)
    return np.where(value <= 0.0031308, value * 12.92, 1.055 * value ** (1 / 2.4) - 0.055)


def picture(image):
    """An RGBA picture; the image's colours come multiplied by its alpha."""
    channels = np.concatenate([encoded(image[:3] / np.maximum(image[3], 1e-4)), image[3:]])
    return Image.fromarray((channels.clip(0, 1) * 255 + 0.5).astype(np.uint8).transpose(1, 2, 0))
