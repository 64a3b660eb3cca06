"""Shares a bake among several Blenders.

Much of a picture's time goes on one core: handing over the scene, developing, saving. With a few
processes at work, one renders while the others do that.
"""

import os
import pickle
import subprocess
import sys
import tempfile
from pathlib import Path

_BENCH = "LATCHKEY_BAKE_BENCH"


def shared_out(batches, work, hands):
    """`work(batch)` for every batch, in order. The other hands run this very command again."""
    if _BENCH in os.environ:
        _work_at(Path(os.environ[_BENCH]), batches, work)
        sys.exit()
    with tempfile.TemporaryDirectory() as bench:
        environment = {**os.environ, _BENCH: bench}
        others = [subprocess.Popen(sys.argv, env=environment) for _ in range(hands - 1)]
        try:
            _work_at(Path(bench), batches, work)
            if any(other.wait() for other in others):
                raise RuntimeError("a share of the bake failed")
        finally:
            for other in others:
                other.kill()
        return [pickle.loads(Path(bench, str(i)).read_bytes()) for i in range(len(batches))]


def _work_at(bench, batches, work):
    for i, batch in enumerate(batches):
        try:
            # Whoever makes the file has claimed the batch.
            result = (bench / str(i)).open("xb")
        except FileExistsError:
            continue
        with result:
            pickle.dump(work(batch), result)
