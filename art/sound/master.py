"""Loudness, peaks and the Ogg file. Loudness is read with the meter that checks the files."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from . import meter
from .kit import RATE, band, fade, samples

CEILING = -1.6  # dBTP for the limiter
HIGHEST = -1.1  # dBTP for the file: decoded Vorbis overshoots the signal that it was given
DEPTH = 8  # dB at most that the limiter takes off a peak
RELEASE = 2000  # dB a second at which the limiter lets go: it shaves a knock's first crack only


def gain(decibels):
    return 10 ** (decibels / 20)


def reading(sound):
    """The meter's figures for a mono sound or a stack of channels."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "take.wav")
        wavfile.write(path, RATE, np.atleast_2d(sound).T.astype(np.float32))
        return meter.read(path)


def limit(sound, ceiling=CEILING):
    """Turns the sound down wherever its peaks, between samples too, would pass the ceiling: from
    just before each peak, letting go within milliseconds, so that a knock keeps its shape."""
    channels = np.atleast_2d(sound)
    between = signal.resample_poly(channels, 4, 1, axis=1)
    peaks = np.abs(between).max(axis=0).reshape(-1, 4).max(axis=1)[: channels.shape[1]]
    excess = 20 * np.log10(np.maximum(1, peaks / gain(ceiling)))
    ahead = ndimage.maximum_filter1d(excess, samples(0.002) | 1)
    step = RELEASE / RATE * np.arange(len(ahead))
    held = np.maximum(0, np.maximum.accumulate(ahead + step) - step)
    smooth = ndimage.uniform_filter1d(held, samples(0.002) | 1)
    return (channels * gain(-np.maximum(smooth, ahead))).reshape(np.shape(sound))


def trim(sound):
    """Ends the sound where it falls for good under -58 dBFS as the game plays it."""
    last_audible = np.flatnonzero(np.abs(sound) > gain(-58 - meter.AS_PLAYED))[-1]
    return fade(sound[:last_audible], 0.0003, 0.02)


def master(sound, loudness, figure):
    """Turns the sound up or down, and limits it, until the meter's `figure` reads `loudness`, but
    never so far that the limiter takes more than DEPTH off the loudest peak: a sound that cannot
    be as loud as that without losing its shape stays quieter, and the meter says so. Limiting
    costs loudness, the more the harder it works, so each step allows for what the last one cost."""
    deepest = CEILING + DEPTH - reading(sound).true_peak
    decibels, limited = 0, limit(sound)
    miss = getattr(reading(limited), figure) - loudness
    rise = 1  # how far the reading rose for each decibel of the last step
    for _ in range(8):
        step = min(-miss / rise, deepest - decibels)
        if abs(miss) < 0.1 or abs(step) < 0.05:  # the meter reads to a tenth
            break
        limited = limit(sound * gain(decibels + step))
        missed, miss = miss, getattr(reading(limited), figure) - loudness
        rise = np.clip((miss - missed) / step, 0.2, 1)
        decibels += step
    return limited


def master_effect(sound, loudness):
    """Brings an effect's loudest 400 ms to `loudness`."""
    return trim(master(band(sound, 45, 12000), loudness, "loudest"))


def master_music(channels, loudness):
    return master(channels, loudness, "integrated")


def encode(path, channels):
    """The fixed serial number makes a bake repeatable."""
    pcm = np.round(channels.T * 32767).astype("<i2").tobytes()
    layout = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}"]
    command = ["oggenc", "--quiet", "--quality=5", "--serial=1", *layout, "-o", path, "-"]
    subprocess.run(command, input=pcm, check=True)


def write_ogg(path, sound):
    """Encodes one channel or a stack of them, limited further as far as the encoding overshoots."""
    ceiling = CEILING
    for _ in range(5):
        encode(path, np.atleast_2d(limit(sound, ceiling)))
        if (over := meter.read(path).true_peak - HIGHEST) <= 0:
            return
        ceiling -= over + 0.1
    raise ValueError(f"{path.name} peaks above {HIGHEST} dBTP")
