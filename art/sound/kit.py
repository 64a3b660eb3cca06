"""Signals and the ways to shape them.

A signal is an array of samples. Times are in seconds, frequencies in hertz. Randomness comes from
numpy's global generator, which the bake seeds with the name of each sound.
"""

import numpy as np
from numpy import random
from scipy import interpolate, signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The MIDI number of a note name such as "A4" or "Bb3"."""
    accidental = {"": 0, "#": 1, "b": -1}[note[1:-1]]
    return "C D EF G A B".index(note[0]) + accidental + 12 * (int(note[-1]) + 1)


def hertz(note):
    return 440 * 2 ** ((pitch(note) - 69) / 12)


def unit(sound):
    return sound / np.abs(sound).max()


def mix(*layers):
    """The sum of (start, gain, sound) layers, each sound first brought to a peak of 1."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        total[samples(start) :][: len(sound)] += gain * unit(sound)
    return total


def curve(seconds, *values):
    """A smooth line through evenly spaced values."""
    knots = np.linspace(0, seconds, len(values))
    return interpolate.PchipInterpolator(knots, values)(clock(seconds))


def flutter(seconds, rate, depth):
    """A gain that wanders around 1, changing course `rate` times a second."""
    return curve(seconds, *random.lognormal(0, depth, int(seconds * rate) + 2))


def shape(sound, *gains):
    return sound * curve(len(sound) / RATE, *gains)


def decay(seconds):
    """An envelope that loses 60 dB over its length."""
    return 1000 ** -(clock(seconds) / seconds)


def fade(sound, attack, release):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(1, np.minimum(time / attack, time[::-1] / release))
    return sound * np.sin(ramp * np.pi / 2) ** 2


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    return band(random.normal(size=samples(seconds)), low, high)


def swept_noise(centres, octaves):
    """Noise in a band `octaves` wide that follows a curve of centre frequencies."""
    bins, times, frames = signal.stft(random.normal(size=len(centres)), RATE, nperseg=512)
    centre = np.interp(times * RATE, np.arange(len(centres)), centres)
    distance = np.log2((bins[:, None] + 1) / centre) / octaves
    frames *= np.exp(-2 * distance**2) / np.sqrt(centre)
    return signal.istft(frames, RATE, nperseg=512)[1][: len(centres)]


def tone(frequencies, harmonics):
    """An oscillator that follows a curve of frequencies, with the given harmonic strengths."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(gain * np.sin(n * phase) for n, gain in enumerate(harmonics, 1))


def pulses(rates):
    """Impulses that follow a curve of rates, uneven in strength."""
    train = np.diff(np.floor(np.cumsum(rates) / RATE), prepend=0)
    return train * random.uniform(0.6, 1, len(train))


def grains(rates):
    """Impulses at random moments, `rates` of them a second; most are faint, a few are strong."""
    return (random.random(len(rates)) < rates / RATE) * random.laplace(size=len(rates))


def modes(lowest, ratios, seconds, brightness):
    """A body ringing at `ratios` of its lowest mode. Higher modes die sooner."""
    time = clock(seconds)
    return sum(
        random.choice((-1, 1))
        * random.uniform(0.7, 1)
        * ratio ** (brightness - 1)
        * np.sin(2 * np.pi * lowest * ratio * time)
        * 1000 ** -(time / seconds * ratio**0.5)
        for ratio in ratios
        if lowest * ratio < 15000
    )


def through(excitation, body):
    return signal.fftconvolve(excitation, body)


def reverberation(seconds):
    """A room's answer to an impulse, with an energy of 1. Its highs die first."""
    lows = noise(seconds, 150, 2500) * decay(seconds)
    highs = noise(seconds, 2500, 7000) * decay(seconds) ** 2
    tail = np.pad(fade(lows + 0.6 * highs, 0.01, 0.01), (samples(0.009), 0))
    return tail / np.linalg.norm(tail)


def in_room(sound, wet, seconds):
    room = wet * reverberation(seconds)
    room[0] = 1
    return through(sound, room)
