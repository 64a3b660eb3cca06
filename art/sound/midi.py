"""Plays notes on FluidSynth's General MIDI instruments."""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .kit import RATE

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_BEAT = 480
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN = 7, 10
SET_TEMPO, END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"
BEATS_TO_RING_OUT = 8


class Instrument(NamedTuple):
    program: int
    volume: int
    pan: int


class Note(NamedTuple):
    instrument: Instrument
    beat: float
    length: float
    pitch: int
    velocity: int


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def events(notes):
    """Yields (beat, message), with a channel for each instrument."""
    channels = sorted({note.instrument for note in notes})
    for channel, instrument in enumerate(channels):
        yield 0, (PROGRAM | channel, instrument.program)
        yield 0, (CONTROL | channel, VOLUME, instrument.volume)
        yield 0, (CONTROL | channel, PAN, instrument.pan)
    for note in notes:
        channel = channels.index(note.instrument)
        yield note.beat, (NOTE_ON | channel, note.pitch, note.velocity)
        yield note.beat + note.length, (NOTE_OFF | channel, note.pitch, 0)


def midi_file(notes, seconds_per_beat):
    track = b"\0" + SET_TEMPO + round(seconds_per_beat * 1e6).to_bytes(3, "big")
    now = 0
    for beat, message in sorted(events(notes), key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track += variable_length(tick - now) + bytes(message)
        now = tick
    track += variable_length(BEATS_TO_RING_OUT * TICKS_PER_BEAT) + END_OF_TRACK
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track))
    return header + track


def perform(notes, seconds_per_beat):
    """The left and right channels of a dry performance."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(midi_file(notes, seconds_per_beat))
        dry = ["--reverb=0", "--chorus=0"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", take]
        subprocess.run(["fluidsynth", "-niq", *dry, *output, SOUND_FONT, score], check=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).T.astype(float)
