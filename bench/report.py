"""What scripts/bench runs on an X display: it measures the game and prints a Markdown table."""

import json
import math
import os
import re
import select
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path
from statistics import median

import Xlib.display
from Xlib import X
from Xlib.ext import xtest

REPO = Path(__file__).resolve().parent.parent
ASSETS = REPO / "assets"
BUILD = REPO / "build" / "release"
PLAYTHROUGHS = sorted((REPO / "tests" / "playthroughs").glob("*.play"))
LAUNCHES = 15
SPLASH_SECONDS = 3
IDLE_SECONDS = 5
MEGABYTE = 1e6


HEADER = ["| what | measured | floor | ratio | target | met |", "|---|--:|--:|--:|---|---|"]
DOCS = REPO / "docs" / "architecture.md"
TABLE = []  # its lines as they are printed


def row(what, measured, target, met, floor="", ratio=""):
    line = f"| {what} | {measured} | {floor} | {ratio} | {target} | {'yes' if met else '**no**'} |"
    print(line, flush=True)
    TABLE.append(line)
    return met


def put_in_docs():
    """In place of the table that the section on speed holds."""
    lines = DOCS.read_text().splitlines()
    start = lines.index(HEADER[0], lines.index("## Speed and size"))
    end = next((i for i in range(start, len(lines)) if not lines[i].startswith("|")), len(lines))
    DOCS.write_text("\n".join([*lines[:start], *HEADER, *TABLE, *lines[end:]]) + "\n")


def time_row(what, seconds, floor, most):
    measured, least, ratio = f"{seconds * 1e3:.1f} ms", f"{floor * 1e3:.1f} ms", seconds / floor
    return row(what, measured, f"ratio ≤ {most}", ratio <= most, least, f"{ratio:.2f}")


def limit_row(what, value, limit, unit):
    return row(what, f"{value:.1f} {unit}", f"< {limit} {unit}", value < limit)


def zero_row(what, count):
    return row(what, count, 0, count == 0)


def percentile_99(samples):
    return sorted(samples)[math.ceil(len(samples) * 0.99) - 1]


RENDERERS = ["software", "opengl"]
SIZES = [(1620, 810), (1920, 1080), (3840, 2160)]
# The size that most players have, where memory is held to its target and every renderer is clicked
# in the window. The renderer that the game chooses is clicked at every size.
COMMON_SIZE = (1920, 1080)


def taps(renderer, size):
    """Plays every playthrough once in a window of that size, through the stage."""
    environment = os.environ | {"SDL_RENDER_DRIVER": renderer}
    command = [BUILD / "bench-taps", *map(str, size), *PLAYTHROUGHS]
    return json.loads(subprocess.check_output(command, env=environment))


def log_breakdown(run, where):
    """Where the taps' time went, told on the standard error: the game's painting, which waits for
    a picture not decoded ahead and makes the textures, its present, and in the same process the
    least that a frame needs at that size."""
    parts = ("frames", "paints", "presents", "least", "floors")
    told = ", ".join(
        f"{part} {median(run[part]) * 1e3:.1f} / {percentile_99(run[part]) * 1e3:.1f} ms"
        for part in parts
    )
    print(f"{where}, median / 99th percentile: {told}", file=sys.stderr, flush=True)


def tap_rows(frames, floors, where):
    yield time_row(f"{where}, median of {len(frames)}", median(frames), median(floors), 0.5)
    yield time_row("The same, 99th percentile", percentile_99(frames), percentile_99(floors), 1)


def memory_rows(passes):
    """From the real program, at the end of each pass: its resident memory and its peak."""
    (held, peak), (held_again, peak_again) = ((size / MEGABYTE for size in each) for each in passes)
    yield limit_row("Peak resident memory in the window, after every level", peak, 120, "MB")
    for what, first, second in (("Peak", peak, peak_again), ("Resident memory", held, held_again)):
        growth = round(second / first, 2)
        yield row(
            f"{what} after a second pass, against the first",
            f"{second:.1f} MB",
            "ratio ≤ 1",
            growth <= 1,
            f"{first:.1f} MB",
            f"{growth:.2f}",
        )


def taps_and_memory():
    chosen = first_frame(BUILD / "latchkey")[1][2]
    for renderer in RENDERERS:
        for size in SIZES:
            run = taps(renderer, size)
            where = f"on {run['renderer']} at {size[0]} x {size[1]}"
            floors = run["floors"]
            log_breakdown(run, where)
            yield from tap_rows(run["frames"], floors, f"Tap to a new view {where}, by the stage")
            if renderer != chosen and size != COMMON_SIZE:
                continue
            memory_run = renderer == chosen and size == COMMON_SIZE
            clicks, passes = window_run(renderer, size, 2 if memory_run else 1)
            yield from tap_rows(clicks, floors, "The same clicked in the window")
            if memory_run:
                rules = run["rules"]
                yield limit_row(
                    f"The rules' share of a tap, median of {len(rules)}",
                    median(rules) * 1e6,
                    50,
                    "µs",
                )
                yield from memory_rows(passes)


@contextmanager
def probed(*command, environment=None):
    """Runs a program whose output tells of its frames, its clicks and its music (probe.cpp)."""
    environment = (environment or os.environ) | {"LD_PRELOAD": str(BUILD / "bench-probe.so")}
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, bufsize=0) as program:
        try:
            yield program
        finally:
            program.terminate()


def events(program, seconds):
    """What the probe tells within that time."""
    end = time.monotonic() + seconds
    while select.select([program.stdout], [], [], max(0, end - time.monotonic()))[0]:
        event = program.stdout.readline().decode().strip()
        if not event:
            sys.exit(f"{program.args[0]} has ended")
        yield event


def next_event(program, wanted, seconds=10):
    """Skips to the event that begins with that word, and returns its values."""
    for event in events(program, seconds):
        word, *values = event.split()
        if word == wanted:
            return values
    sys.exit(f"{program.args[0]} has not told '{wanted}' in {seconds} s")


def drain(program):
    """Forgets what it has told so far."""
    for _ in events(program, 0):
        pass


def footprint(program):
    """Its resident memory and the peak of it, in bytes, as /proc and a system monitor tell them."""
    status = Path(f"/proc/{program.pid}/status").read_text()
    return {
        field: int(re.search(rf"^{field}:\s+(\d+) kB", status, re.MULTILINE)[1]) * 1024
        for field in ("VmRSS", "VmHWM")
    }


def logged_footprint(program, when):
    """The footprint, told on the standard error as well, so that a growth can be traced to a
    level."""
    sizes = footprint(program)
    told = ", ".join(f"{field} {size / MEGABYTE:.1f} MB" for field, size in sizes.items())
    print(f"{when}: {told}", file=sys.stderr, flush=True)
    return list(sizes.values())


def xdotool(*words, environment=None):
    command = ["xdotool", *map(str, words)]
    return subprocess.check_output(command, env=environment, text=True).strip()


@contextmanager
def desktop_for(size):
    """The display of a desktop that holds a window of that size: the bench's own, or one of
    1920 x 1080 of its own, as most players have, where the game opens at a size fitting it."""
    if size[0] > COMMON_SIZE[0] or size[1] > COMMON_SIZE[1]:
        yield os.environ["DISPLAY"]
        return
    read, write = os.pipe()
    screen = f"{COMMON_SIZE[0]}x{COMMON_SIZE[1]}x24"
    command = ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"]
    with subprocess.Popen(command, pass_fds=[write], stderr=subprocess.DEVNULL) as server:
        os.close(write)
        with os.fdopen(read) as told:
            number = told.readline().strip()
        try:
            yield f":{number}"
        finally:
            server.terminate()


class Mouse:
    """Clicks as xdotool does, through the XTest extension, but without a process a click."""

    def __init__(self, display):
        self.display = Xlib.display.Display(display)

    def click(self, window, x, y):
        geometry = self.display.create_resource_object("window", int(window)).get_geometry()
        place = geometry.root.translate_coords(int(window), 0, 0)
        xtest.fake_input(self.display, X.MotionNotify, x=place.x + int(x), y=place.y + int(y))
        for event in (X.ButtonPress, X.ButtonRelease):
            xtest.fake_input(self.display, event, 1)
        self.display.sync()


def window_run(renderer, size, passes):
    """Plays the playthroughs in the real game, clicked in its window as a player does, pausing
    after each click until the game idles. Those of the tutorials need a fresh install, so they
    are left out. Returns the seconds from each click to its frame of a new view in the first pass,
    and the resident memory and its peak at the end of each pass, which it tells at the end of
    each playthrough too."""
    scripts = [each for each in PLAYTHROUGHS if each.name.startswith("level")]
    command = [BUILD / "bench-clicks", *size, passes, *scripts]
    plan = subprocess.check_output(list(map(str, command)), text=True).splitlines()
    taps, memory = [], []
    played, number = None, 0  # the playthrough and the pass under way
    with tempfile.TemporaryDirectory() as data_folder, desktop_for(size) as display:
        store = Path(data_folder) / "latchkey"
        store.mkdir()
        keys = [line.split()[1] for line in plan if line.startswith("store ")]
        (store / "myStuff.txt").write_text("".join(f"{key} = true\n" for key in keys))
        environment = os.environ | {
            "SDL_RENDER_DRIVER": renderer,
            "XDG_DATA_HOME": data_folder,
            "DISPLAY": display,
        }
        with probed(BUILD / "latchkey", environment=environment) as game:
            next_event(game, "frame")
            search = ["search", "--sync", "--onlyvisible", "--name", "^Latchkey$"]
            window = xdotool(*search, environment=environment)
            xdotool(
                "windowmove", window, 0, 0, "windowsize", window, *size, environment=environment
            )
            mouse = Mouse(display)
            for line in plan:
                word, *values = line.split()
                if word == "wait":
                    time.sleep(int(values[0]) / 1000)
                elif word == "play":
                    if played:
                        logged_footprint(game, f"pass {number}, after {played}")
                    played = values[0]
                elif word == "pass":
                    if played:
                        memory.append(logged_footprint(game, f"pass {number}, after {played}"))
                    played, number = None, int(values[0])
                elif word == "click":
                    x, y, changes, new = values
                    drain(game)
                    mouse.click(window, x, y)
                    next_event(game, "up")
                    seconds = float(next_event(game, "tap")[0]) if changes == "1" else None
                    if new == "1" and len(memory) == 0:
                        taps.append(seconds)
                    next_event(game, "idle")
            memory.append(logged_footprint(game, f"pass {number}, after {played}"))
    return taps, memory


def first_frame(*command):
    """The seconds to the first frame, and its size and renderer: ["1620", "810", "software"]."""
    start = time.perf_counter()
    with probed(*command) as program:
        for event in events(program, 10):
            if event.startswith("frame"):
                return time.perf_counter() - start, event.split()[1:]
        sys.exit(f"{command[0]} draws nothing")


def splash_backdrop():
    objects = json.loads((ASSETS / "shell" / "layout.json").read_text())["objects"]
    return ASSETS / next(
        each["picture"] for each in objects if 1 in each["views"] and "picture" in each
    )


def launch():
    game, bare = [], []
    for _ in range(LAUNCHES):
        seconds, window = first_frame(BUILD / "latchkey")
        game.append(seconds)
        bare.append(first_frame(BUILD / "bench-bare-window", splash_backdrop(), *window)[0])
    what = f"Launch to the splash frame on {window[2]} at {window[0]} x {window[1]}"
    yield time_row(f"{what}, median of {LAUNCHES}", median(game), median(bare), 2)


def processor_seconds(program):
    threads = Path(f"/proc/{program.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def idle():
    with probed(BUILD / "latchkey") as game:
        if "music" not in list(events(game, SPLASH_SECONDS + 2)):
            sys.exit("the music has not started")
        before = processor_seconds(game)
        frames = sum(event.startswith("frame") for event in events(game, IDLE_SECONDS))
        share = (processor_seconds(game) - before) / IDLE_SECONDS
    yield zero_row(f"Frames drawn in {IDLE_SECONDS} idle seconds", frames)
    yield limit_row("Share of a core while idle, with music", share * 100, 2, "%")


def unused(files):
    """Those that neither a layout nor the code names. Baking the level select reads the thumbs."""
    sources = [*ASSETS.glob("*/layout.json"), *(REPO / "src").rglob("*.cpp")]
    texts = {text for each in sources for text in re.findall(r'"/?([\w./-]+)"', each.read_text())}
    for file in files:
        name = file.stem if file.suffix == ".ogg" else str(file.relative_to(ASSETS))
        if name not in texts and file.name not in ("layout.json", "thumb.webp"):
            yield file


def assets():
    files = [path for path in ASSETS.rglob("*") if path.is_file()]
    size = sum(file.stat().st_size for file in files) / MEGABYTE
    yield limit_row(f"Size of `assets/`, {len(files)} files", size, 50, "MB")
    strays = list(unused(files))
    for file in strays:
        print(f"nothing uses {file.relative_to(REPO)}", file=sys.stderr)
    yield zero_row("Files in it that nothing uses", len(strays))


def main():
    with tempfile.TemporaryDirectory() as data_folder:
        os.environ.update(
            XDG_DATA_HOME=data_folder,
            SDL_VIDEODRIVER="x11",
            SDL_AUDIODRIVER="dummy",  # it mixes in real time, as for a sound card
        )
        print("\n".join(HEADER), flush=True)
        met = [*taps_and_memory(), *launch(), *idle(), *assets()]
    put_in_docs()
    sys.exit(0 if all(met) else 1)


if __name__ == "__main__":
    main()
