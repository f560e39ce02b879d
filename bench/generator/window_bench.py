"""The generator's count under load while its window is open and in use, and the trace is running."""

import itertools
import statistics
import sys
import tempfile
import time

import generator_bench as bench
from support.desktop import Desktop, WindowTest
from support.generator_window import NAME, GeneratorWindow
from support.gui import Gui
from support.host import Session
from support.network import HOST_END, enter_network, kernel_counter

RESTING_SECONDS, LOAD_SECONDS = 3, 30


def work_the_list(gui, seconds):
    """Goes up and down the messages, and answers how long each key took to be handled and painted."""
    waits = []
    end = time.monotonic() + seconds
    for key in itertools.cycle(["Down"] * 20 + ["Home"]):
        start = time.monotonic()
        if start > end:
            return waits
        gui.press(key)
        waits.append(time.monotonic() - start)
        time.sleep(0.1)


def read_count():
    """After a pause for the sender to catch up: the time, and the datagrams that have arrived for nobody."""
    time.sleep(1)
    return time.monotonic(), kernel_counter("Udp", "NoPorts")


def main():
    enter_network()
    with Session(display=True) as session, tempfile.TemporaryDirectory() as folder, Gui(session) as gui:
        session.start(bench.write_generator(folder, bench.LOAD_MESSAGES), "--channel", f"eth1={HOST_END}")
        Desktop(session).activate(WindowTest.MAIN)
        gui.attach()
        GeneratorWindow(gui).click(0, NAME)
        resting = work_the_list(gui, RESTING_SECONDS)

        gui.press("F9")
        start, before = read_count()
        loaded = work_the_list(gui, LOAD_SECONDS)
        end, after = read_count()

    due = bench.LOAD_MESSAGES * 1000 * (end - start)
    bench.report("100 messages at 1 ms with the window in use, error of the count in %",
                 abs((after - before) / due - 1) * 100, 0.1)
    bench.report("the window's slowest answer meanwhile, in s", max(loaded), 1)
    bench.note(f"median {statistics.median(loaded) * 1000:.0f} ms, "
               f"{statistics.median(loaded) / statistics.median(resting):.1f} times that without a measurement")
    return int(bench.missed)


if __name__ == "__main__":
    sys.exit(main())
