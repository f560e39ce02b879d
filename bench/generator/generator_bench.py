"""The generator's timing, throughput and memory on a veth pair, beside a native sender's on the same pair.

Usage: generator_bench.py NATIVE_SENDER
"""

import json
import os
import pathlib
import socket
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "system"))

from support import configuration as c
from support.host import PATIENCE, Session, wait_for
from support.network import HOST_END, ON_ADAPTER, PEER_ADDRESS, PEER_END, enter_network, kernel_counter

SO_TIMESTAMPNS = 35
ETHERNET_IP = 0x0800
FIRST_PORT = 5000
PAYLOAD = bytes(100)
LOAD_MESSAGES = 100
TIMING_SECONDS, SETTLING_SECONDS, LOAD_SECONDS, IDLE_SECONDS = 10, 5, 60, 5

missed = False


def report(what, measured, aim):
    """In the form that bench/run collects."""
    global missed
    missed |= measured > aim
    print(f"{'MISSED' if measured > aim else 'met':7} {what}: {measured:.3g} (aim: at most {aim})", flush=True)


def note(text):
    print(f"        {text}", flush=True)


def write_generator(folder, message_count):
    messages = [c.message("udp", PAYLOAD, 1, {c.UDP_DESTINATION: PEER_ADDRESS, c.UDP_DESTINATION_PORT: FIRST_PORT + n})
                for n in range(message_count)]
    path = pathlib.Path(folder, "bench.json")
    path.write_text(json.dumps(c.configuration(c.block(c.GENERATOR, *messages))))
    return path


def start_generator(session, folder, message_count, seconds):
    return session.start(write_generator(folder, message_count), *ON_ADAPTER, "--duration", seconds * 1000)


def start_native(frame, per_millisecond, seconds):
    return subprocess.Popen([sys.argv[1], HOST_END, frame.hex(), str(per_millisecond), str(seconds * 1000)])


def record_arrivals(start_sender):
    """Runs a sender to its end. Answers its last IP frame, and the kernel's times of arrival in microseconds."""
    times = []
    with socket.socket(socket.AF_PACKET, socket.SOCK_RAW) as tap:
        tap.setsockopt(socket.SOL_SOCKET, SO_TIMESTAMPNS, 1)
        tap.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16 << 20)
        tap.bind((PEER_END, ETHERNET_IP))
        tap.settimeout(0.5)
        sender = start_sender()
        while True:
            try:
                frame, [(_, _, stamp)], _, _ = tap.recvmsg(2048, socket.CMSG_SPACE(16))
            except TimeoutError:
                if sender.poll() is not None:
                    return frame, times
            else:
                seconds, nanoseconds = struct.unpack("qq", stamp)
                times.append(seconds * 1_000_000 + nanoseconds // 1000)


def interval_error(times):
    """The 99th percentile, in microseconds."""
    errors = sorted(abs(later - earlier - 1000) for earlier, later in zip(times, times[1:]))
    return errors[len(errors) * 99 // 100]


def measure_timing(session, folder):
    frame, ours = record_arrivals(lambda: start_generator(session, folder, 1, TIMING_SECONDS))
    _, native = record_arrivals(lambda: start_native(frame, 1, TIMING_SECONDS))
    within = sum(arrival - ours[0] < TIMING_SECONDS * 1_000_000 for arrival in ours)
    report("one message at 1 ms, error of the count over 10 s in %", abs(within / (TIMING_SECONDS * 10) - 100), 0.1)
    report("99th percentile of the interval's error, against the native sender's",
           interval_error(ours) / interval_error(native), 2)
    note(f"{interval_error(ours)} us, native {interval_error(native)} us")
    return frame


def processor_seconds(*pids):
    fields = [pathlib.Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split() for pid in pids]
    return sum(int(user) + int(system) for user, system in (own[11:13] for own in fields)) / os.sysconf("SC_CLK_TCK")


def cores_used(seconds, *pids):
    before, start = processor_seconds(*pids), time.monotonic()
    time.sleep(seconds)
    return (processor_seconds(*pids) - before) / (time.monotonic() - start)


def with_wine_server(host):
    """The host's process, and the server that does some of its work: the only one in this network."""
    listed = subprocess.run(["pgrep", "wineserver", "--ns", str(os.getpid()), "--nslist", "net"], capture_output=True)
    return host.pid, *map(int, listed.stdout.split())


def resident_kilobytes(pid):
    return int(pathlib.Path(f"/proc/{pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") // 1024


def measure_load(session, folder, frame):
    # Nothing listens at these ports, so the kernel counts each sound datagram.
    before = kernel_counter("Udp", "NoPorts")
    host = start_generator(session, folder, LOAD_MESSAGES, LOAD_SECONDS + 2)
    wait_for(lambda: kernel_counter("Udp", "NoPorts") > before, "the first datagram")
    time.sleep(SETTLING_SECONDS)
    settled = resident_kilobytes(host.pid)
    ours = cores_used(LOAD_SECONDS - SETTLING_SECONDS, *with_wine_server(host))
    growth = resident_kilobytes(host.pid) - settled
    host.finish()
    lost = LOAD_MESSAGES * (LOAD_SECONDS + 2) * 1000 - (kernel_counter("Udp", "NoPorts") - before)

    with start_native(frame, LOAD_MESSAGES, SETTLING_SECONDS + 1) as sender:
        native = cores_used(SETTLING_SECONDS, sender.pid)
    report("100 UDP messages at 1 ms, frames lost in a minute", abs(lost), 0)
    report("cores used for that", ours, 1)
    note(f"{ours / native:.2f} times the native sender's {native:.2f}")
    report("memory after 60 s of that, beyond that after 5 s, in kB", growth, 0)


def measure_idle(session, folder):
    host = start_generator(session, folder, 0, PATIENCE)
    time.sleep(SETTLING_SECONDS)
    report("an idle measurement, % of a core", 100 * cores_used(IDLE_SECONDS, *with_wine_server(host)), 5)
    host.interrupt()


def main():
    enter_network()
    with Session() as session, tempfile.TemporaryDirectory() as folder:
        frame = measure_timing(session, folder)
        measure_load(session, folder, frame)
        measure_idle(session, folder)
    return int(missed)


if __name__ == "__main__":
    sys.exit(main())
