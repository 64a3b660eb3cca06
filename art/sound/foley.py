"""What things do: knock, creak, slide, bubble. The effects are put together from these."""

import numpy as np
from numpy import random

from .kit import (
    clock,
    curve,
    decay,
    fade,
    flutter,
    grains,
    hertz,
    mix,
    modes,
    noise,
    pulses,
    shape,
    swept_noise,
    through,
    tone,
)

# Where the modes of a shape lie, as ratios of the lowest.
PANEL = (1, 1.47, 1.93, 2.46, 3.11, 3.68, 4.52, 5.3, 6.41, 7.7, 9.2, 11.3, 13.9, 17.1)
DISC = (1, 1.73, 2.33, 3.91, 4.11, 6.3, 6.71)
BAR = (1, 2.76, 5.4, 8.93)


def burst(seconds, low, high):
    return fade(noise(seconds, low, high) * decay(seconds), 0.0004, 0.002)


def wood(size, seconds=0.16):
    """A knock on a panel. Here and below, `size` is the thing's lowest resonance."""
    body = modes(size, PANEL, seconds, brightness=0.55)
    return mix((0, 1, body), (0, 0.45, burst(seconds / 2, size, size * 9)))


def metal(size, seconds=0.08):
    body = modes(size, DISC, seconds, brightness=0.3)
    return mix((0, 1, body), (0, 0.4, burst(0.015, size, 8000)))


def plastic(size, seconds=0.045):
    body = modes(size, PANEL[:6], seconds, brightness=0.4)
    return mix((0, 1, body), (0, 0.3, burst(0.012, size, 6000)))


def chime(note, seconds):
    """A tuned bar under a soft mallet."""
    return fade(modes(hertz(note), BAR, seconds, brightness=-0.6), 0.002, 0.02)


def thud(size, seconds=0.2):
    """A soft, heavy blow, whose pitch sags as it dies."""
    weight = tone(curve(seconds, size * 1.4, size, size * 0.9), (1, 0.4)) * decay(seconds)
    return mix((0, 0.7, weight), (0, 1, burst(seconds, size, size * 6)))


def latch(size):
    """A sprung bolt riding over its plate and snapping home."""
    return mix(
        (0, 0.5, metal(size * 1.3, 0.05)),
        (0.045, 1, metal(size, 0.11)),
        (0.045, 0.6, wood(size / 3, 0.09)),
    )


def rattle(body, *times):
    """Something loose striking again and again, more faintly each time."""
    strikes = [(at, 0.65**n, burst(0.004, 200, 9000)) for n, at in enumerate(times)]
    return through(mix(*strikes), body)


def creak(seconds, body, *rates):
    """A hinge that sticks and slips `rates` times a second, heard through the door it carries."""
    slips = pulses(curve(seconds, *rates) * flutter(seconds, 35, 0.035))
    return through(shape(slips * flutter(seconds, 14, 0.3), 0, 1, 0.8, 0.9, 0), body)


def slide(seconds, body, roughness):
    """A body pushed over a surface that has `roughness` bumps for each second of travel."""
    speed = curve(seconds, 0, 0.8, 1, 0.9, 0.7, 0)
    bumps = through(grains(roughness * speed) * speed, body)
    hiss = noise(seconds, 700, 3500) * speed * flutter(seconds, 25, 0.3)
    return mix((0, 1, bumps), (0, 0.25, hiss))


def rub(seconds, *centres):
    """One stroke of something soft, its colour following `centres`."""
    stroke = swept_noise(curve(seconds, *centres), 1.5) * flutter(seconds, 70, 0.2)
    return shape(stroke, 0, 0.8, 1, 0.5, 0)


def rasp(seconds, body, *rates):
    """One stroke of teeth or a point, catching `rates` times a second."""
    catches = pulses(curve(seconds, *rates) * flutter(seconds, 200, 0.2))
    stroke = through(shape(catches, 0, 0.9, 1, 0.7, 0), body)
    return mix((0, 1, stroke), (0, 0.55, rub(seconds, 1800, 3000, 2200)))


def whoosh(seconds, top):
    """Air parting around something that passes."""
    air = swept_noise(curve(seconds, top / 4, top / 2, top, top / 3), 0.7)
    return shape(air, 0, 0.15, 0.6, 1, 0.25, 0)


def crinkle(seconds, density):
    """Paper buckling: each crease is a tiny crack with a colour of its own."""
    effort = shape(flutter(seconds, 16, 0.6), 0, 1, 0.8, 0.7, 0)
    colours = (700, 1400, 2600, 4200)
    creases = [through(grains(density * effort), burst(0.012, c, c * 2)) for c in colours]
    return mix(*[(0, 1, crease) for crease in creases], (0, 0.4, rub(seconds, 1500, 3000)))


def hiss(seconds, centre):
    """Gas or water forced through a small hole."""
    return swept_noise(curve(seconds, centre * 0.8, centre, centre), 1.2) * flutter(
        seconds, 40, 0.1
    )


def bubble(size):
    """A bubble rings briefly, and rises in pitch as it nears the surface."""
    seconds = 0.02 + 50 / size
    return fade(tone(curve(seconds, size, size * 1.7), (1,)) * decay(seconds), 0.001, 0.005)


def bubbles(seconds, count, low, high):
    sizes = np.exp(random.uniform(np.log(low), np.log(high), count))
    return mix(
        *[
            (random.uniform(0, seconds), random.uniform(0.2, 1) * (low / size) ** 0.5, bubble(size))
            for size in sizes
        ]
    )


def motor(seconds, *speeds):
    """A small electric motor and the chatter of its gears."""
    speed = curve(seconds, *speeds) * flutter(seconds, 30, 0.015)
    whine = tone(speed, (0.5, 0.7, 1, 0.4, 0.3, 0.5, 0.2, 0.1, 0.15))
    gears = through(pulses(speed / 5), plastic(900))
    return fade(mix((0, 0.7, whine), (0, 1, gears)), 0.04, 0.12)


def buzzer(note, seconds):
    """A panel's beeper."""
    steady = np.full_like(clock(seconds), hertz(note))
    return fade(tone(steady, (1, 0.05, 0.12, 0, 0.03)), 0.004, 0.025)
