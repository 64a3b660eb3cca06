"""The background music: a slow waltz in D minor for harp, strings and a few soloists.

A question and its answer, a warmer middle in F major, the answer again, a near-empty passage, and
two bars that flow back into the start without a break. A bar is (chord, melody); a note lasts a
beat unless it says ":beats".
"""

import numpy as np
from numpy import random

from .kit import band, in_room, pitch, samples
from .master import master_music
from .midi import Instrument, Note, perform

LOUDNESS = -15  # the game plays it at -23
SECONDS_PER_BEAT = 0.75
BEATS_PER_BAR = 3

CELESTA = Instrument(program=8, volume=100, pan=74)
VIBRAPHONE = Instrument(program=11, volume=127, pan=70)
BASS = Instrument(program=32, volume=74, pan=64)
HARP = Instrument(program=46, volume=80, pan=46)
STRINGS = Instrument(program=49, volume=50, pan=78)
CLARINET = Instrument(program=71, volume=71, pan=70)
FLUTE = Instrument(program=73, volume=69, pan=60)

# The bass note, then the harp's four strings.
CHORDS = {
    "Dm": "D2 D3 A3 D4 F4",
    "G/D": "D2 D3 B3 D4 G4",
    "F": "F2 F3 A3 C4 F4",
    "Gm7": "G2 G3 Bb3 D4 F4",
    "Am7": "A1 E3 A3 C4 G4",
    "Asus": "A1 E3 A3 D4 E4",
    "A": "A1 E3 A3 C#4 E4",
    "Bb": "Bb1 F3 Bb3 D4 F4",
    "C": "C2 E3 G3 C4 E4",
}

QUESTION = (
    ("Dm", "A4 D5 E5"),
    ("Bb", "F5:2 D5"),
    ("F", "C5:1.5 A4:.5 C5"),
    ("C", "G4:3"),
    ("Gm7", "Bb4 D5 F5"),
    ("Dm", "E5:1.5 D5:.5 A4"),
    ("Bb", "Bb4 C5 D5"),
    ("Asus", "E5:3"),
)
ANSWER = (
    ("Dm", "A4 D5 E5"),
    ("Bb", "F5:2 A5"),
    ("Gm7", "G5:1.5 F5:.5 D5"),
    ("C", "E5:2 C5"),
    ("Bb", "D5 F5 A5"),
    ("Gm7", "G5:1.5 F5:.5 D5"),
    ("Am7", "E5:2 C5"),
    ("Dm", "D5:3"),
)
WANDERING = (
    ("Bb", "F4 Bb4:1.5 D5:.5"),
    ("C", "C5:2 G4"),
    ("Am7", "E4 A4:1.5 C5:.5"),
    ("Dm", "A4:2 F4"),
    ("Gm7", "Bb4:1.5 A4:.5 G4"),
    ("C", "E4 G4 C5"),
    ("F", "A4:3"),
    ("F", "-:2 C5"),
)
RISING = (
    ("Bb", "D5 F5:1.5 Bb5:.5"),
    ("C", "G5:2 E5"),
    ("Am7", "C5 E5:1.5 G5:.5"),
    ("Dm", "A5:2 F5"),
    ("Gm7", "G5:1.5 F5:.5 D5"),
    ("Bb", "F5 E5:.5 D5:.5 Bb4"),
    ("Asus", "D5:2 E5"),
    ("A", "C#5:2 -"),
)
STILLNESS = (
    ("Dm", "- A5:.5 D6:.5 E6"),
    ("G/D", "B5:3"),
    ("Dm", "- F5:.5 A5:.5 D6"),
    ("G/D", "G5:3"),
    ("Bb", "- D5:.5 F5:.5 A5"),
    ("Gm7", "G5:2 D5"),
)
RETURN = (
    ("Asus", "E5:2 D5"),
    ("A", "C#5:2 D5:.5 E5:.5"),
)

# The harp's figures, as (beat, string).
SPARSE = ((0, 0), (1, 1), (2, 2))
LILTING = ((0, 0), (0.5, 1), (1, 3), (2, 2))
FLOWING = ((0, 0), (0.5, 1), (1, 2), (1.5, 3), (2, 2), (2.5, 1))

# Bars, soloist, harp figure, whether the strings play, velocity.
SECTIONS = (
    (QUESTION, VIBRAPHONE, SPARSE, False, 68),
    (ANSWER, VIBRAPHONE, LILTING, True, 68),
    (WANDERING, CLARINET, FLOWING, False, 64),
    (RISING, FLUTE, FLOWING, True, 68),
    (ANSWER, CELESTA, LILTING, True, 62),
    (STILLNESS, CELESTA, SPARSE, True, 62),
    (RETURN, CELESTA, FLOWING, True, 64),
)


def melody(line, soloist, velocity):
    beat = 0
    for word in line.split():
        name, _, length = word.partition(":")
        length = float(length or 1)
        if name != "-":
            accent = 5 if beat == 0 else 0
            yield Note(soloist, beat, length - 0.04, pitch(name), velocity + accent)
        beat += length


def accompaniment(chord, figure, with_strings, velocity):
    root, *voicing = map(pitch, CHORDS[chord].split())
    held = BEATS_PER_BAR - 0.04
    yield Note(BASS, 0, held, root, velocity)
    for beat, string in figure:
        yield Note(HARP, beat, min(held - beat, 1.9), voicing[string], velocity - 8)
    if with_strings:
        yield from (Note(STRINGS, 0, held, tone, velocity - 12) for tone in voicing[1:])


def bars():
    """Yields the notes of each bar, timed from its own start."""
    for section, soloist, figure, with_strings, velocity in SECTIONS:
        for index, (chord, line) in enumerate(section):
            swell = round(velocity + 4 * np.sin(np.pi * index / len(section)))
            yield [
                *melody(line, soloist, swell),
                *accompaniment(chord, figure, with_strings, swell),
            ]


def by_hand(note, bar):
    """Puts a note in its bar, a little late and uneven as a player would."""
    beat = bar * BEATS_PER_BAR + note.beat + random.uniform(0, 0.025)
    return note._replace(beat=beat, velocity=note.velocity + random.randint(-3, 4))


def wrap(sound, length):
    """Lays whatever rings on past the end over the start, so that the loop has no seam."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def music():
    score = list(bars())
    notes = [by_hand(note, index) for index, bar in enumerate(score) for note in bar]
    length = samples(len(score) * BEATS_PER_BAR * SECONDS_PER_BEAT)
    take = band(perform(notes, SECONDS_PER_BEAT), 35, 16000)
    hall = [in_room(channel, 0.4, 2.4) for channel in take]
    return master_music(np.array([wrap(channel, length) for channel in hall]), LOUDNESS)
