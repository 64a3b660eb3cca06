"""What the machinists have left about."""

from kit import *

from .palette import *


@prop
def gear(radius, material=BRIGHT, thickness=0.04):
    """Upright, centred on its origin."""
    teeth = round(radius * 70) + 6
    tooth = (0.84, 0), (1, 0.18), (1, 0.42), (0.84, 0.6)
    rim = [polar(radius * r, a + t * 360 / teeth) for a in around(teeth) for r, t in tooth]
    holes = [circle(radius * 0.17, polar(radius * 0.5, a), 14) for a in around(5)]
    slab(rim, thickness, material, holes + [circle(radius * 0.14, steps=14)], r=0.002)


@prop
def oil_can():
    lathe(rounded([(0, 0), (0.06, 0), (0.06, 0.07), (0.015, 0.12), (0, 0.12)], 0.012), COPPER)
    tube(upright(smooth([(0, 0.11), (0.01, 0.19), (0.08, 0.27)])), [0.01, 0.003], brass())
    tube(upright(arc(0.035, 60, 290, (-0.065, 0.06))), 0.005, brass())


@prop
def duckboard(length):
    for x in spread(3, 0.15 - length / 2, length / 2 - 0.15):
        box((0.06, 0.46, 0.025), wood("#6e4c2c"), at=(x, 0, 0))
    for y in spread(5, -0.2, 0.2):
        box((length, 0.075, 0.02), wood("#b0814c"), at=(0, y, 0.025))


@prop
def broom():
    box((0.36, 0.06, 0.04), wood("#b0814c"), at=(0, 0, 0.08))
    for x in spread(18, -0.165, 0.165):
        cyl(0.016, 0.085, matte("#7a3a20", 0.3), top=0.009, sides=6, at=(x, 0, 0))
    rod((0, 0, 0.1), (0, 0, 1.45), 0.015, wood("#d9b070"))


def exit_sign():
    sign = Canvas(100, 36, "#178a48")
    sign.text("EXIT", 50, 18, 20, "#ffffff", "block")
    return sign
