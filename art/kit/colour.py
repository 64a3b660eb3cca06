"""Colours are written "#rrggbb" or "#rrggbbaa", in sRGB."""


def rgba(colour):
    if len(colour) not in (7, 9):
        raise ValueError(f"{colour} is not a colour")
    digits = colour[1:].ljust(8, "f")
    return tuple(int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4, 6))


def linear(colour):
    """The colour as the renderer wants it."""
    *rgb, alpha = rgba(colour)
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb), alpha)


def mix(first, second, amount=0.5):
    pairs = zip(rgba(first)[:3], rgba(second))
    return "#" + "".join(f"{round(255 * (a + (b - a) * amount)):02x}" for a, b in pairs)


def darker(colour, amount=0.25):
    return mix(colour, "#000000", amount)


def lighter(colour, amount=0.25):
    return mix(colour, "#ffffff", amount)
