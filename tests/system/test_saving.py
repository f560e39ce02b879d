"""A saved configuration is whole whatever happens, and a full disk is reported."""

import os
import pathlib
import subprocess
import tempfile
import time
import unittest

from support.configuration import GENERATOR, block, configuration, heartbeat, message
from support.host import HostTest, Session

KILLS = int(os.environ.get("LUMBRA_KILLS", 5))


def large(messages):
    """Each message makes the saved file 128 kB longer."""
    return configuration(block(GENERATOR, *[message("udp", bytes(65535), 1000, cyclic=False)] * messages))


class Killed(HostTest):
    def start_saving(self, source, target):
        """Starts a host that saves over an old file, and answers it as soon as it has begun to write."""
        target.write_bytes(b"old")
        untouched = set(os.listdir(target.parent))
        host = self.start_host(source, "--duration", 0, "--save", target)
        # Without a pause, because saving takes only milliseconds.
        while host.poll() is None and set(os.listdir(target.parent)) == untouched and target.stat().st_size == 3:
            pass
        return host

    def test_a_host_that_is_killed_while_it_saves_leaves_the_old_file_or_the_new_one(self):
        source = self.write(large(20))
        target = self.folder / "target" / "saved.json"
        target.parent.mkdir()
        host = self.start_saving(source, target)
        began = time.monotonic()
        while host.poll() is None and target.stat().st_size == 3:
            pass
        # The kills come at points spread over the time until the old file was replaced, and a little beyond, so that
        # they meet the writing and the replacing alike.
        saving = time.monotonic() - began
        self.assertSucceeded(host.finish())
        new = target.read_bytes()

        for kill in range(KILLS):
            host = self.start_saving(source, target)
            time.sleep(saving * (kill % 10) / 8)
            host.end()
            self.assertTrue(target.read_bytes() in (b"old", new), f"broken by kill {kill}")


class FullDisk(HostTest):
    """The session has a mount namespace of its own, with a disk of 64 kB."""

    @classmethod
    def make_session(cls):
        cls.disk = pathlib.Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        script = f"mount -t tmpfs -o size=64k small {cls.disk} && echo mounted && exec cat"
        owner = cls.enterClassContext(subprocess.Popen(["unshare", "--mount", "sh", "-c", script],
                                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE))
        if not owner.stdout.readline():
            raise (AssertionError if os.environ.get("CI") else unittest.SkipTest)("cannot make a mount namespace")
        cls.disk_from_outside = pathlib.Path(f"/proc/{owner.pid}/root{cls.disk}")
        # Entering a mount namespace moves to the root of its whole tree: in a chroot, the session must keep the
        # chroot's root.
        return Session(wrapper=["nsenter", f"--target={owner.pid}", "--mount", "--root", "--wd=/"])

    def tearDown(self):
        for path in self.disk_from_outside.iterdir():
            path.unlink()

    def test_saving_fails_and_leaves_the_old_file_alone(self):
        (self.disk_from_outside / "saved.json").write_text("old")
        result = self.run_host(self.write(large(1)), "--duration", 0, "--save", self.disk / "saved.json")

        self.assertFailed(result, "saved.json: cannot write: Disk full")
        self.assertEqual({path.name: path.read_text() for path in self.disk_from_outside.iterdir()},
                         {"saved.json": "old"})

    def test_a_capture_that_fails_ends_the_measurement_and_the_configuration_is_still_saved(self):
        source = self.write(configuration(heartbeat(1, payload=bytes(1400))))
        result = self.run_host(source, "--quiet", "--capture", self.disk / "out.pcapng",
                               "--save", self.folder / "saved.json")

        self.assertFailed(result, "out.pcapng: cannot write: Disk full")
        self.assertEqual(len(self.read("saved.json")["blocks"]), 1)
