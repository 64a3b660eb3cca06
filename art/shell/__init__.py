"""Everything outside the rooms: menus, the frame around a room, the logo."""

from kit.layout import REPO, write_layout

from . import backdrops, frame, hallway, logo, menus, tutorials
from .widgets import FOLDER, saved

# The two relay screens are never seen, so a label is all they have.
LABELS = {**menus.LABELS, "level_3b": 389, "level_2b": 562, "tut_1": 694, "tut_2": 695}

# The desktop's sizes of the icon, which the package installs from packaging/icons.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def bake(options):
    """Backdrops are slow, so one is rendered only if it is missing or `--only` names it.

    Only a final bake writes to assets/. Returns the faults.
    """
    if unknown := set(options.only or ()) - set(backdrops.NAMES):
        known = ", ".join(backdrops.NAMES)
        return [f"there is no {name} to bake, only {known}" for name in sorted(unknown)]
    if options.check:
        hallway.build()
    elif options.preview or options.draft:
        backdrops.render(options.only or backdrops.NAMES, options.quality, options.workshop)
    else:
        _write_assets(options)
    return []


def _write_assets(options):
    missing = [name for name in backdrops.NAMES if not (FOLDER / f"{name}.webp").exists()]
    if wanted := options.only or missing:
        backdrops.render(wanted, options.quality, FOLDER)
    saved("banner", logo.banner())
    logo.window_icon().image().save(FOLDER / "icon.png")
    for pixels in ICON_SIZES:
        logo.window_icon(pixels).image().save(REPO / "packaging" / "icons" / f"{pixels}.png")
    write_layout(
        FOLDER, labels=LABELS, objects=frame.objects() + menus.objects() + tutorials.objects()
    )
