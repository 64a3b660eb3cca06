"""Keys, and what they go into. Keys stand on their tip with the bow uppermost."""

from kit import *


@prop
def old_key(material=None, bow="trefoil", ribbon=None):
    """A bit key 0.12 long. `bow` is "trefoil", "ring" or "diamond"; `ribbon` is a colour."""
    material = material or brass()
    rod((0, 0, 0), (0, 0, 0.08), 0.0042, material)
    ball(0.005, material)
    for z, radius in (0.066, 0.006), (0.073, 0.0075):
        ball((radius, radius, 0.003), material, at=(0, 0, z))
    teeth = [(0.024, 0.005), (0.024, 0.012), (0.014, 0.012), (0.014, 0.018), (0.021, 0.018)]
    slab(
        [(0, 0.005), *teeth, (0.021, 0.023), (0.026, 0.023), (0.026, 0.031), (0, 0.031)],
        0.005,
        material,
    )
    loops = {
        "trefoil": [
            circle(0.0115, (x, z)) for x, z in [(-0.0125, 0.089), (0.0125, 0.089), (0, 0.108)]
        ],
        "ring": [circle(0.02, (0, 0.099))],
        "diamond": [rounded([(0, 0.076), (0.023, 0.099), (0, 0.122), (-0.023, 0.099)], 0.007)],
    }
    for loop in loops[bow]:
        tube(upright(loop), 0.0038, material, closed=True)
    for side in (-1, 1) if ribbon else ():
        tail = [
            (0, 0.062),
            (0.02, 0.068),
            (0.034, 0.06),
            (0.027, 0.056),
            (0.03, 0.046),
            (0.016, 0.057),
        ]
        slab([(x * side, z) for x, z in tail], 0.003, matte(ribbon), at=(0, -0.004, 0))


@prop
def flat_key(material=None, cap=None):
    """A cylinder-lock key 0.075 long. `cap` is the colour of a plastic head."""
    material = material or steel()
    cuts = [(0.009 - i % 2 * 0.0045, 0.007 + i * 0.0045) for i in range(7)]
    slab([(-0.005, 0.003), (0, 0), *cuts, (0.008, 0.046), (-0.005, 0.046)], 0.003, material)
    box((0.0016, 0.0034, 0.036), iron(), at=(-0.0015, 0, 0.005))
    head = rectangle(0.034, 0.034, (0.0015, 0.059), r=0.014)
    hole = circle(0.0042, (0.0015, 0.067))
    slab(head, 0.007 if cap else 0.004, gloss(cap) if cap else material, holes=[hole])


@prop
def keyhole(size=0.05, material=None):
    """An escutcheon `size` high, centred on its origin, to lay on a face at y = 0."""
    with frame(scale=size):
        slab(rectangle(0.7, 1, r=0.35), 0.1, material or brass(), r=0.025, at=(0, -0.03, 0))
        slot = [(-0.13, -0.3), (0.13, -0.3), *arc(0.17, -65, 245, (0, 0.14))]
        slab(slot, 0.02, matte("#0c0a09"), r=0, at=(0, -0.075, 0))
