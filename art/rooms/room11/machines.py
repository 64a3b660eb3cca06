"""The motorbike, the compressor, the lift, the battery, and the meter with its leads."""

from kit import *
from props.locks import STEEL, light_buttons
from props.tools import bolt

from .car import IVORY, RUBBER, dial, headlamp
from .signs import NAVY, YELLOW, battery_symbol, hazard_stripes, mark

MINT, ORANGE, SAFETY = paint("#27b5a6", 0.15), paint("#f57a14", 0.25), paint(YELLOW, 0.35)
LOCKER = paint("#2fc9a8", 0.4)
POLES = (-1, paint("#e3231c", 0.35)), (1, paint("#202227", 0.35))


def pipe(path, radius, material, bend=0.08):
    tube(rounded(path, bend, closed=False), radius, material, sides=14)


def finned(radius, height, **place):
    """An air-cooled cylinder."""
    with frame(**place):
        cyl(radius * 0.7, height, iron())
        for z in spread(7, height * 0.15, height):
            cyl(radius, height * 0.06, steel(), at=(0, 0, z))


# The motorbike


def _spoked_wheel(x, guard):
    with frame(at=(x, 0, 0.32), rot=FORWARD):
        ring(0.27, 0.05, RUBBER)
        ring(0.222, 0.018, chrome())
        cyl(0.07, 0.1, steel(), r=0.02, at=(0, 0, -0.05))
        for i, angle in enumerate(around(28)):
            side = i % 2 * 2 - 1
            rod(polar(0.06, angle + side * 50, side * 0.04), polar(0.22, angle, 0), 0.003, steel())
        with frame(rot=guard):
            lathe(arc(0.068, -80, 80, (0.29, 0)), MINT, sweep=150)


def _engine():
    box((0.42, 0.24, 0.2), steel(), r=0.07, at=(0, 0, 0.2))
    ball((0.09, 0.03, 0.09), chrome(), at=(0.06, -0.12, 0.3))
    for lean in -24, 24:
        finned(0.085, 0.22, at=(lean / 400 - 0.03, 0, 0.38), rot=(0, lean, 0))
    exhaust = [(-0.2, -0.05, 0.53), (-0.33, -0.14, 0.45), (-0.26, -0.17, 0.19), (0.3, -0.17, 0.2)]
    pipe(exhaust, 0.022, chrome())
    tube(spread(8, exhaust[-1], (0.92, -0.17, 0.27)), [0.022, 0.045, 0.045, 0.028], chrome())


def _pannier():
    """A steel case whose flap is held by one large nut."""
    width, height = 0.42, 0.3
    tray((width, height, 0.15), MINT, 0.014, r=0.04, rot=FORWARD)
    slab(
        rectangle(width - 0.03, height - 0.03, r=0.03), 0.004, fabric("#2f5f9c"), at=(0, -0.018, 0)
    )
    # A brass hook on a little board, so that the emptied case still reads as where a key hung.
    with part("hook", (0, -0.125, 0)):
        box((0.1, 0.008, 0.075), wood("#c99a5b"), r=0.004, at=(0.088, 0.1, 0.04))
        pipe(
            [(0.088, 0.1, 0.075), (0.088, -0.01, 0.075), (0.088, -0.02, 0.1)], 0.007, brass(), 0.015
        )
    with part("flap", (0, -0.158, -height / 2), opens=swing(x=140)):
        with frame(at=(0, 0, height / 2)):
            slab(rectangle(width, height, r=0.04), 0.014, IVORY)
            tube(upright(rectangle(width, height, r=0.04)), 0.008, chrome(), closed=True)
            cyl(0.085, 0.01, paint(NAVY), at=(0, 0, 0.02), rot=FORWARD)
            with part("nut"):
                bolt(0.11, at=(0, -0.01, 0.02))
        for x in -0.16, 0.09:
            cyl(0.013, 0.07, steel(), at=(x, -0.004, 0), rot=SIDEWAYS)


@prop
def motorbike():
    """2 long, heading left. Parts: pannier, and in it flap (opens), with its nut, and hook."""
    _spoked_wheel(-0.7, 5)
    _spoked_wheel(0.66, 5)
    _engine()
    for y in -0.085, 0.085:
        rod((-0.7, y, 0.32), (-0.42, y, 0.96), 0.02, chrome())
        cradle = [(-0.45, 0, 0.86), (-0.27, y, 0.18), (0.25, y, 0.18), (0.66, y, 0.32)]
        pipe(cradle + [(0.25, y, 0.7), (-0.42, 0, 0.8)], 0.016, RUBBER)
        pipe([(0.2, y, 0.69), (0.66, y, 0.69), (0.74, y * 0.6, 0.62)], 0.016, chrome(), 0.04)
        rod((0.5, y, 0.69), (0.66, y, 0.32), 0.022, chrome())
        bar = [
            (-0.42, 0, 0.96),
            (-0.42, y * 1.8, 0.98),
            (-0.36, y * 2.6, 1.08),
            (-0.28, y * 4, 1.07),
        ]
        pipe(bar, 0.012, chrome(), 0.04)
        rod(bar[-1], (-0.22, y * 5.2, 1.06), 0.019, RUBBER)
    rod((0.05, 0.08, 0.2), (0.12, 0.28, 0), 0.012, steel())
    tank = smooth([(0, 0), (0.1, 0.04), (0.135, 0.18), (0.11, 0.4), (0.05, 0.54), (0, 0.56)])
    lathe(tank, MINT, at=(-0.42, 0, 0.83), rot=(0, 98, 0))
    ball((0.16, 0.155, 0.085), IVORY, at=(-0.21, 0, 0.8), rot=(0, 8, 0))
    cyl(0.03, 0.025, chrome(), at=(-0.25, 0, 0.93))
    for x in spread(7, 0.16, 0.64):
        box((0.12, 0.25, 0.11), leather("#8a4a22"), r=0.04, at=(x, 0, 0.69))
    with frame(at=(-0.64, 0, 0.88), rot=(0, -90, 0)):
        headlamp(0.09, chrome(), 0.2)
    ball((0.04, 0.04, 0.03), gloss("#e3231c"), at=(0.92, 0, 0.6))
    with part("pannier", (0.62, -0.1, 0.52)):
        _pannier()


# The compressor


@prop
def compressor():
    """1.2 long, with its handle to the left. Parts: hook, on the front edge of its top plate."""
    tank = rounded([(0, 0), (0.21, 0), (0.21, 0.9), (0, 0.9)], 0.14, 8, closed=False)
    lathe(tank, ORANGE, at=(-0.45, 0, 0.3), rot=SIDEWAYS)
    for x in -0.3, 0.3:
        ring(0.21, 0.005, ORANGE, at=(x, 0, 0.3), rot=SIDEWAYS)
    for side in -1, 1:
        with frame(at=(0.26, side * 0.2, 0.11), rot=(-side * 90, 0, 0)):
            cyl(0.11, 0.06, RUBBER, r=0.02)
            cyl(0.06, 0.066, IVORY)
            ball(0.02, steel(), at=(0, 0, 0.062))
        rod((-0.26, side * 0.1, 0.15), (-0.29, side * 0.16, 0), 0.018, RUBBER)
    box((0.6, 0.26, 0.04), iron(), at=(0, 0, 0.49))
    motor = rounded([(0, 0), (0.1, 0), (0.1, 0.26), (0, 0.26)], 0.03, closed=False)
    lathe(motor, paint(NAVY, 0.3), flutes=18, depth=0.12, at=(-0.26, 0, 0.625), rot=SIDEWAYS)
    box((0.2, 0.18, 0.13), steel(), r=0.03, at=(0.14, 0, 0.53))
    for lean in -28, 28:
        finned(0.065, 0.15, at=(0.14 + lean / 700, 0, 0.63), rot=(0, lean, 0))
    pipe([(0.25, 0, 0.74), (0.37, -0.03, 0.7), (0.35, -0.05, 0.46)], 0.01, metal("#d98050"))
    rod((0, -0.16, 0.42), (0, -0.16, 0.56), 0.012, brass())
    dial(0.06, at=(0, -0.16, 0.6))
    handle = [(-0.36, -0.12, 0.42), (-0.62, -0.12, 0.55), (-0.66, -0.12, 0.92)]
    pipe(handle + [(x, -y, z) for x, y, z in handle[::-1]], 0.015, steel())
    # The leads hang at the front, in front of the wheel, where the garage's wide view sees them.
    with part("hook", (0.1, -0.27, 0.5)):
        pipe([(0, 0.15, 0), (0, -0.04, 0), (0, -0.05, 0.03)], 0.007, steel(), 0.015)


# The lift


def _post(height):
    box((0.46, 0.46, 0.03), iron())
    box((0.24, 0.22, height), SAFETY, r=0.02)
    decal(0.2, hazard_stripes(24, 80), at=(0, -0.11, 0.38))
    rod((0, -0.12, 1), (0, -0.12, height - 0.1), 0.022, chrome())
    box((0.3, 0.28, 0.3), paint(NAVY, 0.4), r=0.02, at=(0, 0, 0.74))


def _locker():
    tray((0.56, 0.5, 0.24), LOCKER, 0.025, rot=FORWARD)
    slab(rectangle(0.5, 0.44), 0.004, matte("#d9e6ee"), at=(0, -0.09, 0))
    part("shelf", (0, -0.185, -0.225))
    spotlight((0.2, -1.1, 0.7), (0, -0.25, 0), "#fff2e0", 45, 42, 0.6, 0.1)
    for x in -0.285, 0.285:
        box((0.024, 0.04, 0.96), steel(), at=(x, -0.245, -0.25))
    with part("shutter", (0, -0.252, 0), opens=slide(z=0.44)):
        slab(rectangle(0.55, 0.5, r=0.01), 0.016, LOCKER)
        box((0.2, 0.04, 0.016), chrome(), at=(0, -0.02, -0.235))
        marks = [mark(number) for number in range(1, 5)]
        style = STEEL._replace(plate=IVORY)
        light_buttons(2, 2, style=style, marks=marks, at=(0, -0.008, 0.015), scale=3.1)


@prop
def car_lift(span=3.3, height=2.95):
    """Two posts and a beam. Parts: column, the left post; on it locker, shutter (opens), shelf."""
    with part("column", (-span / 2, 0, 0)):
        _post(height)
        with part("locker", (0.06, -0.14, 1.68), scale=1.45):
            _locker()
    with frame(at=(span / 2, 0, 0)):
        _post(height)
    box((span + 0.3, 0.24, 0.16), SAFETY, r=0.02, at=(0, 0, height))
    for side in -1, 1:
        for reach in -0.4, 0.25:
            start, end = (side * span / 2, 0, 0.82), (side * (span / 2 - 0.8), reach, 0.82)
            rod(start, end, 0.06, SAFETY, sides=4)
            cyl(0.075, 0.1, RUBBER, at=end)


# The battery and the meter


def clamp(material, **place):
    """A crocodile clip 0.1 long, with its jaws below its origin."""
    with frame(**place):
        for side in -1, 1:
            teeth = [(0.004 + i % 2 * 0.005 + i * 0.001, -0.06 - i * 0.006) for i in range(8)]
            jaw = [(0, -0.045), *teeth, (0.021, -0.1), (0.017, -0.045)]
            slab([(side * x, z) for x, z in jaw], 0.012, metal("#f0b070", 0.35), r=0.0005)
            rod((side * 0.006, 0, -0.055), (side * 0.013, 0, 0), [0.011, 0.008], material)
        ball(0.012, material)


def _plug(material, at):
    cyl(0.013, 0.035, material, top=0.009, at=at, rot=FORWARD)


@prop
def leads():
    """A red and a black lead in a hank that hangs from the origin, with plugs and clips."""
    for side, sheath in POLES:
        turns = spread(60, -90, 630)
        hank = [polar(0.085 + side * 0.009 + a / 60000, a) for a in turns]
        hank = [(x, side * 0.008 + a / 40000, z - 0.09) for (x, z), a in zip(hank, turns)]
        end = (side * 0.085, -0.02, -0.23)
        tail = smooth([hank[-1], (side * 0.06, -0.02, -0.19), end])
        tube(hank, 0.0075, sheath)
        tube(tail, 0.0075, sheath)
        clamp(sheath, at=end, rot=(0, -side * 14, 0))
        plug = (side * 0.022, -0.02, -0.25)
        tube(smooth([hank[0], (side * 0.015, -0.02, -0.2), plug]), 0.0075, sheath)
        cyl(0.012, 0.04, sheath, at=(*plug[:2], -0.28))
        cyl(0.005, 0.03, brass(), at=(*plug[:2], -0.305))


def _display(reading):
    screen = Canvas(120, 56, "#c4f0b0" if reading else "#8fa08a")
    # A battery tester's reading: the current the battery can crank with, in amps.
    screen.text(reading or "---", 48, 28, 34, "#10200f", "lcd")
    screen.text("CCA", 103, 40, 11, "#10200f", "block")
    return screen


@prop
def meter(reading="", clips=()):
    """0.17 x 0.27. `clips` has, for each lead if it has any, its path and the tilt of its clip."""
    box((0.17, 0.05, 0.27), paint(YELLOW, 0.4), r=0.022)
    with frame(at=(0, -0.025, 0)):
        slab(rectangle(0.145, 0.24, (0, 0.135), 0.014), 0.006, paint("#4b535e"))
        decal(0.13, _display(reading), glow=1, at=(0, -0.003, 0.215))
        with frame(at=(0, -0.003, 0.122), rot=FORWARD):
            cyl(0.036, 0.01, RUBBER)
            box((0.012, 0.066, 0.02), IVORY, rot=-30)
            for angle in spread(9, -30, 210):
                ball(0.0035, IVORY, at=polar(0.047, angle, 0))
        for side, sheath in POLES:
            with frame(at=(side * 0.036, -0.003, 0.048), rot=FORWARD):
                cyl(0.023, 0.002, IVORY)
                ring(0.015, 0.006, sheath, at=(0, 0, 0.003))
                cyl(0.011, 0.003, matte("#050505"))
    for (side, sheath), (path, tilt) in zip(POLES, clips):
        socket = side * 0.036, -0.028, 0.048
        _plug(sheath, socket)
        tube(smooth([socket, (socket[0], -0.075, 0.046), *path], 8), 0.006, sheath)
        clamp(sheath, at=path[-1], rot=(0, tilt, 0))


@prop
def car_battery():
    """0.34 x 0.19 x 0.22, with its posts 0.12 to either side."""
    box((0.33, 0.18, 0.19), paint("#e9e6dc", 0.4), r=0.012)
    box((0.345, 0.195, 0.04), paint("#22303f", 0.4), r=0.01, at=(0, 0, 0.18))
    decal(0.29, battery_symbol(), at=(0, -0.09, 0.095))
    for x in spread(6, -0.125, 0.125):
        cyl(0.016, 0.012, SAFETY, at=(x, 0.055, 0.22))
    for (side, collar), sign in zip(POLES, "+-"):
        cyl(0.034, 0.012, collar, at=(side * 0.12, -0.04, 0.22))
        cyl(0.017, 0.05, metal("#f0b070", 0.35), top=0.014, at=(side * 0.12, -0.04, 0.22))
        letters(sign, 0.05, IVORY, "mono", 0.002, at=(side * 0.055, -0.045, 0.22), rot=FLAT)
