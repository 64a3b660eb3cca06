"""The library's furniture, and what is hidden in it."""

import math

from kit import *
from props.decor import book
from props.devices import keyboard, screen_zone
from props.furniture import hinge
from props.keys import keyhole
from props.locks import ANTIQUE, clock_face
from props.locks.clues import HOUR_HAND, MINUTE_HAND
from props.tools import magnifier

from . import prints
from .hall import pointed, shelving
from .palette import *

CLOCK = ANTIQUE._replace(plate=paint(SAPPHIRE), face=CREAM)
GRIP = "#e07a26"
PAGES = wood(CREAM, 1, 0, 0.15)


# The reading table


@prop
def reading_table(width=2.4, depth=0.95, height=0.8):
    """A low bookcase under a leather `top`."""
    for i in -1, 0, 1:
        bay = (width - 0.1) / 3
        shelving(
            bay,
            (0.1, 0.44),
            height - 0.05,
            depth - 0.12,
            seed=20 + i,
            at=(i * bay, depth / 2 - 0.06, 0),
        )
    with part("top", at=(0, 0, height)):
        box((width, depth, 0.05), OAK, r=0.015, at=(0, 0, -0.052))
        box((width - 0.1, depth - 0.1, 0.004), GILT, at=(0, 0, -0.005))
        box((width - 0.115, depth - 0.115, 0.004), mottle("#1d5c48"), at=(0, 0, -0.004))


@prop
def reading_lamp(watts=0):
    foot = [(0.085, 0), (0.08, 0.018), (0.03, 0.035), (0.012, 0.07), (0.02, 0.12), (0.01, 0.2)]
    lathe(smooth(foot), brass())
    yoke = [(-0.155, 0, 0.35), (-0.155, 0.02, 0.2), (0.155, 0.02, 0.2), (0.155, 0, 0.35)]
    tube(rounded(yoke, 0.06, closed=False), 0.007, brass())
    tint = Canvas(1, 1, gradient((0, 0), (0, 1), "#0a5c34", "#0f8a48", "#4fe08a"), 32)
    with part("shade", at=(0, 0, 0.32), blocks="none"):

        def point_at(u, v):
            reach = math.cos(v * math.pi / 2) ** 0.45 if v < 1 else 0
            x, y = (math.copysign(abs(c) ** 0.45, c) for c in polar(1, u * 360))
            return x * 0.15 * reach, y * 0.075 * reach, 0.085 * math.sin(v * math.pi / 2)

        surface(point_at, printed(tint, 1), (48, 12))
        tube([point_at(u, 0) for u in spread(49, 0, 1)], 0.004, brass())
        ball((0.07, 0.025, 0.022), glow("#fff0c0", 4))
    if watts:
        spotlight((0, -0.02, 0.3), (0, -0.14, 0), "#ffdf9e", watts, 150, 0.6)


@prop
def banner(time, width=0.4):
    """On a stand. Its hidden part `magnified` is the glass held to it, which shows the `time`."""
    unit, top = width / prints.BANNER[0], 0.66
    lathe(smooth([(0.09, 0), (0.08, 0.02), (0.02, 0.04), (0.008, 0.08)]), brass(), at=(0, 0.025, 0))
    rod((0, 0.025, 0), (0, 0.025, top + 0.04), 0.008, brass())
    rod((-width / 2 - 0.02, 0.006, top), (width / 2 + 0.02, 0.006, top), 0.009, brass())
    for at in (
        (-width / 2 - 0.03, 0.006, top),
        (width / 2 + 0.03, 0.006, top),
        (0, 0.025, top + 0.05),
    ):
        ball(0.017, brass(), at=at)

    def point_at(u, v):
        return (
            (u - 0.5) * width,
            0.007 * (1 - v) * math.sin(u * 16),
            top - (1 - v) * prints.BANNER[1] * unit,
        )

    with part("cloth"):
        surface(point_at, printed(prints.banner_cloth(time)))
    with part("magnified", at=(0, -0.04, top - prints.TOWER_DIAL[1] * unit), hidden=True):
        decal(0.27, prints.magnified_dial(time), glow=0.95)
        with frame(rot=(0, -62, 0)):
            magnifier(GRIP, at=(0, 0, -0.148 * 2.9), scale=2.9).lens.hidden = True


@prop
def newspaper(word, width=0.36):
    """Lies open at the page of its `puzzle`, which has a `square` and on it the hidden `paper`."""
    unit = width / 180

    def sheaf(page, x):
        for i in range(3):
            box(
                (width, 240 * unit, 0.002),
                matte("#ddd6c2"),
                at=(x, 0, i * 0.0022),
                rot=(2 - i) * 1.3,
            )
        decal(width, page, at=(x, 0, 0.0066), rot=FLAT)

    sheaf(prints.news_page("LIBRARY REOPENS", "skyline"), -width - 0.002)
    with part("puzzle"):
        sheaf(prints.puzzle_page(word), 0)
    w, h = (side * unit for side in prints.SQUARE)
    with part("square", at=(0, 10 * unit, 0.0075), rot=FLAT):
        zone((w, 0, h), at=(0, 0, -h / 2))
        unfolded_paper(w, name="paper", hidden=True)


@prop
def unfolded_paper(width):
    decal(width, prints.grille())


@prop
def folded_paper(width=0.19):
    """Folded in four, with the heading outside and one corner turned up. It stands a little open
    along its fold, which tells a folded sheet from a pack of cards."""
    quarter = Canvas(75, 60)
    quarter.picture(prints.grille(), 0, 0, *prints.SQUARE)
    quarter.rect(0, 0, 75, 60, None, darker(prints.GRILLE, 0.4), 1.5)
    quarter.erase(59, 44, 17, 17)
    quarter.polygon([(58.5, 43.5), (75, 43.5), (58.5, 60)], CREAM, darker(CREAM, 0.4), 0.7)
    height, fold = width * 0.8, -width / 2
    sheet = rectangle(width, height)
    slab(sheet, 0.001, matte(darker(CREAM, 0.2)), at=(0, 0.001, 0))
    rod((fold, -0.001, -height / 2), (fold, -0.001, height / 2), 0.0018, matte(CREAM))
    with frame(at=(fold, -0.002, 0), rot=(0, 0, -22)):
        slab(sheet, 0.001, matte(CREAM), at=(width / 2, 0, 0))
        decal(width, quarter, at=(width / 2, -0.001, 0))


@prop
def postcards():
    """An untidy heap, which `opens` by being pushed aside. The top card rides up on what lies
    under the heap, so that a gap shows beneath its edge."""
    subjects = "abstract", "botanical", "skyline", "landscape", "mountains", "seascape"
    for i, subject in enumerate(subjects):
        top = i == len(subjects) - 1
        with frame(at=(-0.06, -0.04, i * 0.003 + top * 0.007), rot=(top * 7, 0, 62 - i * 14)):
            box((0.224, 0.16, 0.002), matte("#fffaf0"), at=(0.07, 0.02, 0))
            decal(0.22, prints.postcard(subject, i), at=(0.07, 0.02, 0.002), rot=FLAT)


@prop
def storybook():
    cover = Canvas(120, 160)
    cover.rect(6, 5, 108, 150, None, CREAM, 3, 5)
    cover.text("Tales", 60, 38, 22, CREAM, "script")
    cover.circle(60, 100, 34, NIGHT, CREAM, 2)
    cover.star(60, 100, 26, GOLD, points=8)
    book("#d9641e", (0.3, 0.4, 0.055), cover, prints.book_page())


# The computer


@prop
def computer():
    """Parts `screen`, and on it `start`, `reopened` (the start once unlocked), `password` and
    `unlocked`, of which the first is shown."""
    shell = paint("#e6dabb", 0.5)
    box((0.56, 0.44, 0.11), shell, r=0.015)
    for z in spread(4, 0.03, 0.075):
        box((0.2, 0.004, 0.006), matte("#6f6754"), at=(-0.13, -0.22, z))
    cyl(0.13, 0.03, shell, at=(0, 0, 0.11))
    box((0.5, 0.4, 0.3), shell, r=0.04, taper=0.7, at=(0, -0.1, 0.37), rot=FLAT)
    with part("screen", at=(0, -0.2, 0.375)):
        slab(
            rectangle(0.6, 0.48, r=0.04),
            0.14,
            shell,
            [rectangle(0.5, 0.38, r=0.03)],
            0.016,
            at=(0, 0.05, 0),
        )
        slab(rectangle(0.54, 0.42), 0.01, matte("#12151c"), at=(0, 0.006, 0))
        ball(0.006, glow(prints.GO, 1.5), at=(0.23, -0.02, -0.215))
        screens = {
            "start": prints.start_screen,
            "reopened": prints.reopened_screen,
            "password": prints.password_screen,
            "unlocked": prints.unlocked_screen,
        }
        for name, draw in screens.items():
            with part(name, hidden=name != "start"):
                decal(0.48, draw(), glow=1)
    keyboard("#d8cba8", "#f6efdc", at=(0, -0.35, 0), scale=1.25)


def screen_clip(screen):
    """The three views of a `computer`'s screen, with what can be pressed on them."""

    def over(x, y, w, h):
        with screen:
            return screen_zone(0.48, prints.SCREEN, x, y, w, h)

    wheels = [over(*wheel) for wheel in prints.WHEELS]
    lock = numbered("pass{}", wheels) | numbered(
        "locktxt{}_", [label(each, "A") for each in wheels]
    )
    return clip(
        state(find1=over(*prints.START)),
        state(screen.start.gone, screen.password.shown, enter=over(*prints.ENTER), **lock),
        state(screen.start.gone, screen.unlocked.shown),
    )


# In the stacks


@prop
def sliding_volumes(count=6, width=0.54, height=0.45):
    """On a track, over a lock. Its part `loose` opens a little once the lock is free, and within it
    `volumes` opens all the way."""
    for y in -0.16, -0.04:
        box((1.1, 0.014, 0.008), brass(), at=(0, y, 0))
    box((0.34, 0.03, 0.155), brass(), r=0.01, at=(-0.27, -0.225, -0.15))
    decal(0.32, prints.remote_lock_plate(), at=(-0.27, -0.24, -0.072))
    # Freed, the row stands a little apart from the end of the niche; opened, it slides all the way.
    freed, opened = 0.1, 0.55
    with part("loose", at=(-0.275, -0.1, 0.008), opens=slide(x=freed)):
        with part("volumes", opens=slide(x=opened - freed)):
            thick = width / count
            for x in spread(count, (thick - width) / 2, (width - thick) / 2):
                box((thick - 0.003, 0.2, height), paint(CREAM, 0.6, 0.06), r=0.012, at=(x, 0, 0))
                box((thick - 0.02, 0.17, 0.004), matte("#c9a85a"), at=(x, 0.008, height - 0.003))
            decal(width, prints.owl_spines(count), at=(0, -0.1, height / 2))


@prop
def clock_hands():
    """Two loose hands on one pin, which is the origin."""
    for i, (outline, colour, angle) in enumerate(
        [(MINUTE_HAND, CLOCK.accent, 42), (HOUR_HAND, CLOCK.ink, -32)]
    ):
        with frame(at=(0, -0.012 * i, 0), rot=(0, angle, 0)):
            blade = [(x * 0.56, z * 0.4) for x, z in outline]
            slab(blade, 0.005, paint(colour, 0.4))
            tube(upright(rounded(blade, 0.004, 2)), 0.003, GILT, closed=True, sides=6)
            cyl(0.036, 0.008, paint(colour, 0.4), rot=FORWARD)
    ring(0.02, 0.008, brass(), at=(0, -0.022, 0), rot=FORWARD)


@prop
def locked_tome(w=0.38, d=0.11, h=0.5):
    """Stands face out, and is hollow. Parts `cover` and `hasp` (both open), and `hollow`."""
    hide = leather(RUBY)
    box((w, 0.012, h), hide, at=(0, d / 2, 0))
    cyl(d / 2 + 0.008, h, hide, at=(-w / 2, 0, 0), scale=(0.45, 1, 1))
    cavity = rectangle(w - 0.1, h - 0.09, (0.005, h / 2), r=0.02)
    slab(rectangle(w - 0.02, h - 0.02, (0, h / 2)), d - 0.014, PAGES, [cavity])
    with part("hollow", at=(0.005, 0, 0.045)):
        box((w - 0.06, 0.01, h - 0.06), fabric(SAPPHIRE), at=(0, 0.02, -0.01))
    # It opens little past square, so that the open cover and its clasp stay within the bay.
    with part("cover", at=(-w / 2, -d / 2 - 0.006, 0), opens=swing(z=-100)):
        # Hinged on the cover's edge, beside its strap: it swings out from the book, and goes with
        # the cover when that opens.
        # Opened, it swings out and drops, hanging from its hinge by the book's edge.
        with part("hasp", at=(w + 0.006, -0.014, h / 2), opens=swing(x=-85, z=-75)):
            box((0.01, d + 0.02, 0.09), brass(), at=(0, d / 2 + 0.01, -0.045))
            box((0.035, 0.008, 0.09), brass(), at=(-0.013, 0, -0.045))
            hinge(0.1, brass(), at=(0, 0, 0))
        box((w, 0.012, h), hide, at=(w / 2, 0, 0))
        box((w - 0.04, 0.002, h - 0.04), marble("#f0dfb8", EMERALD, 14), at=(w / 2, 0.006, 0.02))
        tooling = Canvas(76, 100)
        tooling.rect(5, 5, 66, 90, None, GOLD, 1.2, 2)
        tooling.text("Secrets", 38, 20, 8, GOLD, "serif")
        tooling.star(38, 80, 8, GOLD, points=8)
        with frame(at=(w / 2, -0.006, h / 2)):
            decal(w, tooling)
            for x, z in rectangle(w - 0.04, h - 0.04):
                slab(rectangle(0.046, 0.046, (x, z), 0.008), 0.008, brass())
            slab(rectangle(w / 2, 0.075, (w / 4, 0)), 0.008, leather("#4a2416"))
            keyhole(0.15, GILT, at=(0.02, -0.004, 0))


@prop
def turret_clock(start):
    """A gabled case whose dial is its `door` (opens). Parts `face` and `recess`."""
    middle, depth = 0.6, 0.3
    slab(
        pointed(1, 0.68), depth, DARK_OAK, [circle(0.35, (0, middle))], 0.012, at=(0, -depth / 2, 0)
    )
    tube(
        upright(rounded(pointed(0.96, 0.68, foot=0.06), 0.02, 2), -depth), 0.016, GILT, closed=True
    )
    box((1.1, depth + 0.06, 0.05), OAK, at=(0, -depth / 2 - 0.03, 0))
    for angle in around(4):
        x, z = polar(0.06, angle)
        ring(0.045, 0.011, GILT, at=(x, -depth, 1.22 + z), rot=FORWARD)
    for x in -0.54, 0.54:
        lathe(
            [(0.04, 0), (0.04, 0.95), (0.06, 0.97), (0.045, 1.02), (0, 1.3)],
            OAK,
            8,
            at=(x, 0.06 - depth, 0),
        )
    with part("recess", at=(0, -0.16, middle)):
        slab(circle(0.37), 0.01, fabric(SAPPHIRE))
        rod((0, 0, 0.2), (0, -0.07, 0.21), 0.01, steel())
    with part("door", at=(-0.42, -depth - 0.02, middle), opens=swing(z=-112)):
        hinge(0.16, brass(), at=(0, 0, 0))
        clock_face(start, CLOCK, name="face", at=(0.42, 0, 0), scale=3.5).hands.hidden = True
        # A bare spindle while the hands are missing, and an arrow round it: the hands turn.
        cyl(0.014, 0.05, brass(), at=(0.42, -0.005, 0), rot=FORWARD)
        decal(0.3, prints.turning_arrow(), at=(0.42, -0.0295, 0))
        with frame(at=(0.42, 0.004, 0)):
            for radius, x, z in (0.17, -0.09, 0.08), (0.11, 0.17, -0.01), (0.09, 0.03, -0.17):
                _cog(radius, at=(x, 0, z))


@prop
def _cog(radius):
    teeth = [
        polar(radius + (0.012 if i % 4 < 2 else -0.012), angle)
        for i, angle in enumerate(around(4 * round(radius * 100)))
    ]
    holes = [circle(radius * 0.22, polar(radius * 0.5, angle)) for angle in around(5)]
    slab(teeth, 0.016, GILT, holes, r=0)
    ball(0.018, steel())


@prop
def globe(radius=0.33):
    height = 0.88
    ring_section = rectangle(0.08, 0.03, (radius + 0.07, height), r=0.008)
    lathe(ring_section + ring_section[:1], OAK)
    for angle in around(3, 30):
        bow = smooth([(0.4, 0.87), (0.38, 0.62), (0.12, 0.4), (0.14, 0.22), (0.36, 0.03)])
        tube(upright(bow), [0.024, 0.034, 0.03, 0.022], DARK_OAK, rot=angle)
        ball(0.036, brass(), at=polar(0.36, angle, 0.036))
    lathe(smooth([(0, 0.2), (0.12, 0.3), (0.1, 0.38), (0.03, 0.45), (0.025, 0.54)]), DARK_OAK)
    with frame(at=(0, 0, height), rot=(0, 22, 0)):
        ring(radius + 0.02, 0.012, brass(), rot=FORWARD)

        def point_at(u, v):
            across, z = polar(radius, v * 180 - 90)
            return polar(across, u * 360 + 130, z)

        surface(point_at, printed(prints.world_map(), rough=0.35), (48, 24))
