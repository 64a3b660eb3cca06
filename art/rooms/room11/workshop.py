"""The garage's furniture and clutter."""

from kit import *
from props.decor import crate, jar, mug, oil_drum, paint_tin, tyre
from props.devices import radio

from .machines import car_battery, pipe
from .signs import CHERRY, CREAM, MARK_COLOURS, NAVY, mark, tyre_sign


@prop
def enamel_sign(canvas, width, round_plate=False):
    height = width * canvas.height / canvas.width
    outline = circle(width / 2, steps=64) if round_plate else rectangle(width, height, r=0.05)
    slab(outline, 0.016, paint(NAVY), at=(0, -0.01, 0))
    decal(width, canvas, rough=0.3, at=(0, -0.018, 0))


@prop
def barrels():
    """Two on two, each in the colour of its mark."""
    for z in 0, 0.98:
        for y in -0.24, 0, 0.24:
            box((1.3, 0.16, 0.025), wood("#c99a5b"), at=(0, y, z + 0.075))
        for x in -0.58, 0, 0.58:
            box((0.09, 0.62, 0.075), wood("#a87c45"), at=(x, 0, z))
    for index, colour in enumerate(MARK_COLOURS):
        with frame(at=(index % 2 * 0.62 - 0.31, 0, 1.08 - index // 2 * 0.98)):
            oil_drum(colour, emblem=mark(index + 1))


@prop
def oil_can(colour=CHERRY):
    lathe(smooth([(0.06, 0), (0.062, 0.05), (0.04, 0.09), (0.015, 0.11)]), gloss(colour))
    tube(smooth([(0, 0, 0.1), (0.02, 0, 0.18), (0.1, 0, 0.24)]), [0.01, 0.003], brass())


@prop
def jerrycan(colour):
    enamel = paint(colour, 0.35)
    box((0.3, 0.15, 0.36), enamel, r=0.035)
    for x in -0.08, 0.08:
        rod((x, -0.072, 0.08), (-x, -0.072, 0.28), 0.012, enamel)
    pipe(
        [(-0.03, 0, 0.35), (-0.03, 0, 0.41), (0.11, 0, 0.41), (0.11, 0, 0.35)], 0.012, enamel, 0.03
    )
    cyl(0.028, 0.05, steel(), at=(-0.1, 0, 0.345), rot=(0, -20, 0))


@prop
def pegboard(width, height):
    board = Canvas(width * 100, height * 100, "#2a6a9e")
    for x in range(3, round(width * 100), 4):
        for y in range(3, round(height * 100), 4):
            board.circle(x, y, 0.45, NAVY)
    box((width, 0.01, height), matte(NAVY))
    decal(width, board, at=(0, -0.005, height / 2))
    decal(0.2, tyre_sign(), at=(-0.16, -0.007, 0.36), rot=(0, -4, 0))


@prop
def rack(width=1.3, depth=0.48):
    """Parts: bench, the middle shelf, and on it car_battery and tool_tray."""
    for x, y in rectangle(width, depth):
        box((0.045, 0.045, 2.1), paint(CHERRY, 0.35), at=(x, y, 0))
    shelves = []
    for name, z in ("low", 0.14), ("middle", 0.66), ("bench", 1.16), ("high", 1.84):
        with part(name, (0, 0, z)) as shelf:
            box((width, depth, 0.025), wood("#cfa060"), at=(0, 0, -0.025))
            box((width, 0.02, 0.05), paint(CHERRY, 0.35), at=(0, -depth / 2 - 0.005, -0.052))
        shelves.append(shelf)
    low, middle, bench, high = shelves
    with low:
        jerrycan("#4d7a3a", at=(-0.4, -0.05, 0), rot=12)
        crate((0.55, 0.38, 0.32), at=(0.25, 0, 0))
    with middle:
        # In the bench's view the banner hides this shelf's middle, so its tins stand at the ends.
        for x, colour in (-0.45, CHERRY), (0.45, "#27b5a6"):
            paint_tin(colour, at=(x, -0.08, 0))
    with bench:
        car_battery(at=(0.36, -0.06, 0), scale=1.2)
        with part("tool_tray", (-0.39, -0.03, 0), rot=2):
            tray((0.46, 0.32, 0.05), paint(NAVY, 0.5), 0.008, r=0.02)
        for x, colour in (-0.52, "#8a8f96"), (-0.4, "#c99a3b"):
            jar(colour, at=(x, 0.19, 0), label=False)
        mug("#27b5a6", at=(-0.1, 0.17, 0))
        pegboard(width, 0.62, at=(0, depth / 2, 0))
    with high:
        rod((-0.4, -0.2, -0.045), (0.4, -0.2, -0.045), 0.012, glow("#ffe2b8", 3))
        softbox((0, -0.27, -0.07), (0, -0.1, -1), (0.8, 0.05), "#ffe2b8", 4)
        radio(CREAM, at=(-0.3, -0.05, 0), rot=10, scale=1.2)
        oil_can("#ffc21a", at=(0.0, -0.08, 0), rot=-30, scale=1.6)
        for x, colour in (0.2, "#1f62b0"), (0.42, "#ffc21a"):
            paint_tin(colour, at=(x, -0.05, 0))


@prop
def tyre_stack(count=3):
    for i in range(count):
        with frame(at=(i % 2 * 0.03, 0, 0.1 + i * 0.2)):
            tyre(hub=None, at=(0, -0.32, 0), rot=FLAT)
