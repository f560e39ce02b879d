"""Keeps the demo measuring with its windows open, and samples what the host holds.

    cd tests/system && python3 soak.py [MINUTES [SAMPLES_A_MINUTE]]      (default: 30 minutes, one sample a minute)

Each sample is a line: the frames that the trace has seen, the Wine process's resident memory and open files, and, seen
from inside Windows, the host's GDI objects, USER objects and kernel handles. Between samples the next block's tab is
shown. At the end it prints how much each count grew after the first five minutes, and exits with 1 when the host ended,
the frames stopped or a count grew by a tenth.
"""

import pathlib
import re
import sys
import tempfile
import time

from support.gui import Gui
from support.host import ROOT, Session

IDM_NEXT_BLOCK, IDM_START = 212, 220
WARM_UP_MINUTES = 5
COLUMNS = ("minute", "frames", "rss_kib", "files", "gdi", "user", "handles")


def sample(host, gui, minute):
    status = dict(line.split(":", 1) for line in pathlib.Path(f"/proc/{host.pid}/status").read_text().splitlines())
    files = len(list(pathlib.Path(f"/proc/{host.pid}/fd").iterdir()))
    inside = gui.resources(gui.main)
    frames = re.search(r"(\d+) frames", gui.text(gui.find(Gui.MAIN, "msctls_statusbar32")))
    return (round(minute, 1), int(frames[1]) if frames else 0, int(status["VmRSS"].split()[0]), files, inside["gdi"],
            inside["user"], inside["handles"])


def main(minutes=30, samples_a_minute=1):
    with tempfile.TemporaryDirectory() as folder, Session(display=True) as session, Gui(session) as gui:
        host = session.start(ROOT / "examples" / "demo.json", cwd=folder)
        gui.attach()
        gui.command(gui.main, IDM_START)
        start = time.monotonic()
        samples = []
        print(*COLUMNS, sep="\t", flush=True)
        for number in range(minutes * samples_a_minute + 1):
            time.sleep(max(0.0, start + number * 60 / samples_a_minute - time.monotonic()))
            if host.poll() is not None:
                print(f"the host ended with {host.returncode}", file=sys.stderr)
                return 1
            samples.append(sample(host, gui, (time.monotonic() - start) / 60))
            print(*samples[-1], sep="\t", flush=True)
            gui.command(gui.main, IDM_NEXT_BLOCK)
        gui.close(gui.main)
        host.finish()

    warm = next((each for each in samples if each[0] >= WARM_UP_MINUTES), samples[0])
    last = samples[-1]
    counts = range(2, len(COLUMNS))
    print(f"growth from minute {warm[0]} to {last[0]}:", *(f"{COLUMNS[at]} {last[at] - warm[at]:+}" for at in counts))
    return int(last[1] <= warm[1] or any(last[at] - warm[at] > abs(warm[at]) / 10 for at in counts))


if __name__ == "__main__":
    sys.exit(main(*map(int, sys.argv[1:])))
