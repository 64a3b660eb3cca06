"""Loudness, peaks and the Ogg file."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from .kit import RATE, band, fade, samples

# Decoded Vorbis overshoots a little, and must still stay under -1 dBFS.
CEILING = -2.2


def gain(decibels):
    return 10 ** (decibels / 20)


def heard_power(sound):
    """The power of each sample, weighted as a loudness meter does (BS.1770) at 44.1 kHz."""
    shelf = [1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595]
    low_cut = [1, -2, 1, 1, -1.989170, 0.989199]
    return signal.sosfilt([shelf, low_cut], sound) ** 2


def lufs(power):
    return 10 * np.log10(power) - 0.691


def strongest_moment(sound):
    """The loudness of a mono sound's loudest tenth of a second, played on both speakers."""
    window = samples(0.1)
    return lufs(2 * ndimage.uniform_filter1d(heard_power(sound), window, mode="constant").max())


def limit(sound):
    """Ducks the sound for a few milliseconds around each peak above the ceiling."""
    window = samples(0.003) | 1
    excess = np.maximum(1, np.abs(sound) / gain(CEILING))
    return sound / ndimage.uniform_filter1d(ndimage.maximum_filter1d(excess, window), window)


def trim(sound):
    last_audible = np.flatnonzero(np.abs(sound) > gain(-58))[-1]
    return fade(sound[:last_audible], 0.0003, 0.02)


def master_effect(sound, loudness):
    sound = band(sound, 45, 12000)
    for _ in range(3):  # Limiting costs some loudness, which the next round gives back.
        sound = limit(sound * gain(loudness - strongest_moment(sound)))
    return trim(sound)


def master_music(channels, loudness):
    return channels * gain(loudness - lufs(heard_power(channels).sum(axis=0).mean()))


def write_ogg(path, sound):
    """Encodes one channel or a stack of them. The fixed serial number makes a bake repeatable."""
    channels = np.atleast_2d(sound)
    if np.abs(channels).max() > gain(CEILING + 0.01):
        raise ValueError(f"{path.name} peaks above {CEILING} dBFS")
    pcm = np.round(channels.T * 32767).astype("<i2").tobytes()
    layout = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}"]
    command = ["oggenc", "--quiet", "--quality=5", "--serial=1", *layout, "-o", path, "-"]
    subprocess.run(command, input=pcm, check=True)
