"""Books, alone and in rows, and ring binders."""

import math

from kit import *

BINDINGS = "#a8352c", "#27577d", "#2f7058", "#dba43a", "#6b3f6e", "#e6d9bd", "#c8672f"
PAPER = matte("#f5edd8")
GILT = paint("#ecc565", 0.35)


@prop
def book(colour="#a8352c", size=(0.16, 0.23, 0.035), cover=None, page=None):
    """Lies shut, spine left; `cover` and `page` are canvases. Parts: cover (opens), page."""
    w, d, h = size
    cloth = paint(colour, 0.6)
    box((w, d, 0.003), cloth)
    box(
        (w - 0.006, d - 0.01, h - 0.007),
        wood("#f5edd8", 1, 0, 0.12),
        r=0.001,
        at=(-0.001, 0, 0.003),
    )
    with frame(at=(-w / 2, d / 2, h / 2), rot=FORWARD, scale=(0.3, 1, 1)):
        cyl(h / 2, d, cloth, r=0.001)
        for share in 0.12, 0.2, 0.84:
            cyl(h / 2 + 0.0006, d * 0.02, GILT, at=(-0.002, 0, d * share))
    if page:
        with part("page", at=(0, 0, h - 0.004), rot=FLAT):
            decal(min(w - 0.012, (d - 0.014) * page.width / page.height), page)
    droop = math.degrees(math.asin((h - 0.003) / w))
    with part("cover", at=(-w / 2, 0, h), opens=swing(y=-180 - droop)):
        box((w, d, 0.003), cloth, at=(w / 2, 0, -0.003))
        box((w - 0.012, d - 0.012, 0.0006), PAPER, at=(w / 2, 0, -0.0034))
        cover = cover or _tooling(w * 1000, d * 1000)
        decal(min(w, d * cover.width / cover.height) * 0.94, cover, at=(w / 2, 0, 0), rot=FLAT)


def _tooling(w, h):
    gilding = Canvas(w, h, scale=2)
    gilding.rect(12, 10, w - 24, h - 20, outline="#ecc565", width=2, r=4)
    gilding.star(w / 2, h * 0.42, w * 0.2, "#ecc565", points=4)
    gilding.line([(w * 0.3, h * 0.72), (w * 0.7, h * 0.72)], "#ecc565", 4)
    return gilding


def _shelved_book(size, colour, style):
    """Stands to the right of the origin, with its spine at y = 0."""
    w, d, h = size
    cloth = paint(colour, 0.6, 0.15)
    with frame(at=(w / 2, 0, 0)):
        box((w, 0.014, h), cloth, r=0.006, at=(0, 0.007, 0))
        box((w - 0.005, d - 0.012, h - 0.008), PAPER, at=(0, d / 2, 0.003))
        for side in -1, 1:
            at = side * (w / 2 - 0.0017), d / 2 + 0.003, 0.0003
            box((0.003, d - 0.006, h - 0.0006), cloth, at=at)
        for share in [(0.1, 0.88), (0.08, 0.13, 0.84, 0.89), (0.15, 0.3, 0.45)][style]:
            box((w - 0.004, 0.005, h * 0.018), GILT, at=(0, 0.0017, h * share))
        plate = [PAPER, paint(darker(colour, 0.5)), GILT][style]
        box(
            (w * 0.55, 0.003, h * (0.3 - style * 0.09)),
            plate,
            at=(0, 0.0009, h * (0.45 + style * 0.12)),
        )


@prop
def book_row(length=0.6, height=0.24, palette=BINDINGS, seed=0):
    """Fills `length` about its origin, 0.16 deep and up to `height`; the last book leans."""
    dice, x = Random(seed), -length / 2
    lean, tall = math.radians(16), height * 0.8
    end = length / 2 - 0.03 - tall * math.sin(lean)
    while end - x > 0.015:
        w, h = dice.uniform(0.022, 0.048), height * dice.uniform(0.78, 1)
        colour, style = dice.choice(palette), dice.randrange(3)
        for _ in range(dice.choice([1, 1, 1, 2, 3])):
            if end - x > 0.015:
                w = w if end - x > w + 0.016 else end - x
                with frame(at=(x, dice.uniform(-0.08, -0.068), 0)):
                    _shelved_book((w - 0.001, 0.148, h), colour, style)
                x += w
    with frame(at=(x + tall * math.sin(lean), -0.075, 0), rot=(0, -math.degrees(lean), 0)):
        _shelved_book((0.03, 0.148, tall), dice.choice(palette), 0)


@prop
def book_stack(count=3, palette=BINDINGS, seed=0):
    """About 0.25 x 0.18, spines to the front, and exactly 0.035 high for each book."""
    dice = Random(seed)
    colours = dice.sample(palette, len(palette))
    for i in range(count):
        size = 0.18 * 0.95**i, 0.25 * 0.95**i, 0.035
        book(colours[i % len(colours)], size, at=(0, 0, i * 0.035), rot=90 + dice.uniform(-14, 14))


@prop
def binders(colours=("#2f6fb5", "#d9432f", "#f0b429", "#3f9461")):
    """A ring binder of each colour in a row, each 0.065 x 0.26 x 0.31. Parts: binder (several)."""
    for i, colour in enumerate(colours):
        with part("binder", at=((i - (len(colours) - 1) / 2) * 0.065, -0.13, 0)):
            boards = [(-0.031, 0.26), (-0.031, 0), (0.031, 0), (0.031, 0.26)]
            boards += [(x * 0.9, max(y, 0.003)) for x, y in boards[::-1]]
            slab(boards, 0.31, paint(colour, 0.4), r=0.0005, at=(0, 0, 0.155), rot=FLAT)
            box((0.048, 0.23, 0.29), PAPER, at=(0, 0.125, 0.008))
            box((0.044, 0.002, 0.15), PAPER, at=(0, 0, 0.135))
            for z in spread(4, 0.17, 0.26):
                box((0.03, 0.003, 0.003), matte("#6b7280"), at=(0, 0, z))
            ring(0.013, 0.0025, steel(), at=(0, 0, 0.065), rot=FORWARD)
            cyl(0.013, 0.001, matte("#17140f"), at=(0, 0, 0.065), rot=FORWARD)
