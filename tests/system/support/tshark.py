"""Asks tshark what a capture file holds."""

import json
import subprocess

CHECK_CHECKSUMS = [f"-o{protocol}.check_checksum:TRUE" for protocol in ("ip", "udp", "tcp")]


def _tshark(capture, *options):
    command = ["tshark", "-n", "-r", capture, *CHECK_CHECKSUMS, *options]
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.splitlines()


def fields(capture, *names, where=""):
    """For each frame that passes the display filter, a tuple of those fields' texts."""
    lines = _tshark(capture, "-Y", where, "-T", "fields", *(f"-e{name}" for name in names))
    return [tuple(line.split("\t")) for line in lines]


def frames(capture):
    """The bytes of each frame."""
    packets = json.loads("".join(_tshark(capture, "-T", "jsonraw")))
    return [bytes.fromhex(each["_source"]["layers"]["frame_raw"][0]) for each in packets]


def complaints(capture):
    """The frames that are malformed or have an error, such as a bad checksum, each with tshark's words."""
    return fields(capture, "frame.number", "_ws.expert.message", where="_ws.malformed || _ws.expert.severity >= error")
