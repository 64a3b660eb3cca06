"""The desktop's figures beside the phone's, for scripts/bench-web: the time to the splash frame, and
the first tutorial's taps clicked in the window, each timed from the click taken to its frame. Run
on an X display; prints JSON.

Usage: python3 tests/web/desktop.py REPLAY_TOOL WIDTH HEIGHT
"""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))
import report  # the bench's way of running the game and hearing its probe

STAGE = (1080, 540)
LOOKING_SECONDS = 1.5
LAUNCHES = 5


def window_point(box, size):
    """The middle of a box of stage units in a window of that size, letterboxed as the game does."""
    scale = min(size[0] / STAGE[0], size[1] / STAGE[1])
    left, top = ((size[i] - STAGE[i] * scale) / 2 for i in (0, 1))
    return left + (box[0] + box[2] / 2) * scale, top + (box[1] + box[3] / 2) * scale


def main():
    replay, width, height = sys.argv[1:]
    taps = json.loads((Path(__file__).parent / "tutorial1.json").read_text())
    size = (int(width), int(height))
    frames, steps = [], ["wait 3000"]
    # A fresh install, as the phone's fresh profile: the tutorials play from the start.
    with tempfile.TemporaryDirectory() as data_folder:
        os.environ.update(XDG_DATA_HOME=data_folder, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        launches = [report.first_frame(report.BUILD / "latchkey")[0] for _ in range(LAUNCHES)]
        with report.probed(report.BUILD / "latchkey") as game:
            report.next_event(game, "frame")
            window = report.xdotool("search", "--sync", "--onlyvisible", "--name", "^Latchkey$")
            report.xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, *size)
            time.sleep(report.SPLASH_SECONDS + LOOKING_SECONDS)
            mouse = report.Mouse(os.environ["DISPLAY"])
            for name in taps:
                state = subprocess.check_output(
                    [replay], input="\n".join([*steps, "state"]) + "\n", text=True
                )
                report.drain(game)
                mouse.click(
                    window, *map(round, window_point(json.loads(state)["targets"][name], size))
                )
                report.next_event(game, "up")
                frames.append(float(report.next_event(game, "tap")[0]))
                steps.append(f"tap {name}")
                time.sleep(LOOKING_SECONDS)
    print(
        json.dumps(
            {
                "launch": median(launches),
                "launches": len(launches),
                "taps": frames,
                "size": size,
            }
        )
    )


if __name__ == "__main__":
    main()
