"""Reads the baked sounds with ffmpeg's loudness meter (EBU R128, with true peak) and holds them to
the levels that the game is mixed for. `python3 -m sound.meter` prints the figures, and with
--check it ends in failure when one leaves its band.

The game plays everything at a volume of 0.4, so the figures are given as played: 7.96 dB under
the file's own. The effects are mono and the game plays them on both speakers, so the meter reads
them as dual mono, which it documents as the right reading for such a file.
"""

import argparse
import math
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
AS_PLAYED = 20 * math.log10(0.4)
MUSIC = "sndmusic"
CLICKS = ("sndbtn", "sndclick", "sndtick", "sndlock", "sndbeep")

MUSIC_LOUDNESS = (-23.5, -20.5)  # integrated, as played
ABOVE_MUSIC = (4, 12)  # an effect's loudest 400 ms, in LU above the music's integrated loudness
CLICKS_ABOVE_MUSIC = (0, 4)
CLICK_SECONDS = 0.45
TRUE_PEAK = -1.0
ENDS_APART = 2.0  # dB between the music's last and first 250 ms
SEAM_DIP = 3.0  # LU that the short-term loudness across the seam may fall under the integrated

FRAME = re.compile(r"t: *([\d.]+) .* M: *(\S+) S: *(\S+)")
SUMMARY = re.compile(r"I: +(\S+) LUFS.*Peak: +(\S+) dBFS", re.S)


class Reading(NamedTuple):
    integrated: float
    loudest: float  # the loudest momentary (400 ms) loudness
    true_peak: float
    short_term: list  # (end of window in seconds, short-term loudness), every 100 ms


def ffmpeg(*arguments):
    command = ["ffmpeg", "-hide_banner", "-nostats", "-nostdin", *arguments, "-f", "null", "-"]
    return subprocess.run(command, capture_output=True, text=True, check=True).stderr


def seconds(path):
    command = ["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0"]
    return float(subprocess.run([*command, path], capture_output=True, check=True).stdout)


def read(path, start=0, duration=None):
    """The meter's figures for the file played from `start` for `duration` seconds (whole, unless
    told), looping round if need be, then 400 ms of silence, so that a sound shorter than the
    meter's window is measured whole."""
    span = ["-stream_loop", "1", "-ss", str(start), "-i", path, "-t", str(duration)]
    span = span if duration else ["-i", path]
    log = ffmpeg(*span, "-af", "apad=pad_dur=0.4,ebur128=peak=true:dualmono=true")
    frames = [tuple(map(float, frame)) for frame in FRAME.findall(log)]
    integrated, true_peak = map(float, SUMMARY.search(log.rsplit("Summary:", 1)[1]).groups())
    loudest = max(momentary for _, momentary, _ in frames)
    short_term = [(time, value) for time, _, value in frames]
    return Reading(integrated, loudest, true_peak, short_term)


def rms(path, start):
    """The level of the 250 ms from `start` seconds into the file, in dBFS."""
    stats = "astats=measure_perchannel=none:measure_overall=RMS_level"
    log = ffmpeg("-i", path, "-af", f"atrim=start={start}:duration=0.25,{stats}")
    return float(re.search(r"RMS level dB: (\S+)", log).group(1))


class Figure(NamedTuple):
    what: str
    value: float
    band: tuple
    unit: str

    def holds(self):
        return self.band[0] <= self.value <= self.band[1]

    def __str__(self):
        digits = 2 if self.unit == "s" else 1
        low, high = (f"{limit:.{digits}f}" if math.isfinite(limit) else "" for limit in self.band)
        mark = "" if self.holds() else "  <-- OUT"
        return f"{self.what} {self.value:.{digits}f} {self.unit} [{low}, {high}]{mark}"


def music_figures(path):
    reading, length = read(path), seconds(path)
    music = reading.integrated + AS_PLAYED
    # The short-term (3 s) windows that take in the seam, played from 3 s before it.
    seam = read(path, start=length - 3, duration=6).short_term
    across = [value for end, value in seam if 3 < end <= 6]
    first, last = rms(path, 0), rms(path, length - 0.25)
    return music, [
        Figure("integrated", music, MUSIC_LOUDNESS, "LUFS"),
        # So that every effect stands above even the music's loudest moments.
        Figure(
            "loudest 400 ms",
            reading.loudest + AS_PLAYED,
            (-math.inf, music + ABOVE_MUSIC[0]),
            "LUFS",
        ),
        Figure("true peak", reading.true_peak, (-math.inf, TRUE_PEAK), "dBTP"),
        Figure("length", length, (90, math.inf), "s"),
        Figure("last 250 ms over the first", last - first, (-ENDS_APART, ENDS_APART), "dB"),
        Figure(
            "seam under the whole", reading.integrated - min(across), (-math.inf, SEAM_DIP), "LU"
        ),
    ]


def effect_figures(path, reading, music):
    clicks = path.stem in CLICKS
    low, high = CLICKS_ABOVE_MUSIC if clicks else ABOVE_MUSIC
    figures = [
        Figure("loudest 400 ms", reading.loudest + AS_PLAYED, (music + low, music + high), "LUFS"),
        Figure("true peak", reading.true_peak, (-math.inf, TRUE_PEAK), "dBTP"),
    ]
    if clicks:
        figures.append(Figure("length", seconds(path), (0, CLICK_SECONDS), "s"))
    return figures


def measure(folder=FOLDER):
    """Yields each sound's name and figures, the music first."""
    effects = sorted(path for path in folder.glob("*.ogg") if path.stem != MUSIC)
    with ThreadPoolExecutor() as pool:
        music = pool.submit(music_figures, folder / f"{MUSIC}.ogg")
        readings = pool.map(read, effects)
        loudness, figures = music.result()
        yield MUSIC, figures
        for path, reading in zip(effects, readings):
            yield path.stem, effect_figures(path, reading, loudness)


def report(folder=FOLDER):
    """Prints every figure and its band; true when all hold."""
    good = True
    for name, figures in measure(folder):
        print(f"{name:<17}", ";  ".join(map(str, figures)))
        good &= all(figure.holds() for figure in figures)
    return good


def main():
    parser = argparse.ArgumentParser(prog="sound.meter", description=__doc__)
    parser.add_argument("--check", action="store_true", help="fail when a figure leaves its band")
    parser.add_argument("folder", nargs="?", type=Path, default=FOLDER)
    arguments = parser.parse_args()
    if not report(arguments.folder) and arguments.check:
        sys.exit("Some sounds are out of their bands")


if __name__ == "__main__":
    main()
