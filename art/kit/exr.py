"""Reads the uncompressed multi-layer OpenEXR files in which Blender hands over its passes."""

import struct

import numpy as np


def read_passes(path):
    """Each pass by name, as an array of channels, rows and columns."""
    data = path.read_bytes()
    attributes, at = {}, 8
    while data[at]:
        name, kind = data[at : at + 512].split(b"\0", 2)[:2]
        at += len(name) + len(kind) + 2
        (size,) = struct.unpack_from("<i", data, at)
        attributes[name] = data[at + 4 : at + 4 + size]
        at += 4 + size

    channels, listing = [], attributes[b"channels"]
    while listing[0]:
        name, listing = listing.split(b"\0", 1)
        channels.append(name.decode().split(".")[-2:])
        listing = listing[16:]

    left, top, right, bottom = struct.unpack("<4i", attributes[b"dataWindow"])
    width, height = right - left + 1, bottom - top + 1
    rows = np.frombuffer(data, "<f4", offset=at + 1 + 8 * height).reshape(height, -1)[:, 2:]
    planes = rows.reshape(height, len(channels), width).transpose(1, 0, 2)

    passes = {}
    for letter in "RGBAXYZ":
        for (name, channel), plane in zip(channels, planes):
            if channel == letter:
                passes.setdefault(name, []).append(plane)
    return {name: np.stack(planes) for name, planes in passes.items()}
