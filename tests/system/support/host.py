"""Runs the real lumbra-host.exe under Wine."""

import json
import pathlib
import signal
import subprocess
import tempfile
import time
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
BIN = ROOT / "build" / "bin"
HOST = BIN / "lumbra-host.exe"
BUILDER_DRIVER = ROOT / "build" / "windows" / "tests" / "packetbuilder" / "driver" / "builder_driver.exe"

# Generous, because the tests must pass on a loaded machine; only a failing test waits this long.
PATIENCE = 120

# Reports a session's environment, and keeps the session until its input ends. It keeps Wine's desktop too: a host that
# had to start one would lend it its pipes, and take two seconds longer.
_KEEPER = """
import json, os
print(json.dumps(dict(os.environ)), flush=True)
os.execvp("wine", ["wine", "cmd", "/c", "rundll32 & echo ready & pause"])
"""


def wait_for(condition, what):
    """Answers the condition's first true result."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.02)
    return result


class Host(subprocess.Popen):
    """A running host. Its output is text, with the line ends that it wrote."""

    def read_line(self):
        return self.stdout.readline().decode()

    def finish(self):
        """Waits for the end, and answers a CompletedProcess with the output that hasn't been read."""
        try:
            outputs = self.communicate(timeout=PATIENCE)
        except subprocess.TimeoutExpired as timeout:
            # Whether the host hangs, or a process that it started holds its pipes, and what Wine said meanwhile.
            state = "still runs" if self.poll() is None else f"ended with {self.returncode}, but its output stays open"
            said = (timeout.stderr or b"").decode(errors="replace")[-2000:]
            raise AssertionError(f"after {PATIENCE} s the host {state}; its standard error ends: {said!r}") from None
        stdout, stderr = ((output or b"").decode() for output in outputs)
        return subprocess.CompletedProcess(self.args, self.returncode, stdout, stderr)

    def interrupt(self):
        """Ctrl+C, and then as finish."""
        self.send_signal(signal.SIGINT)
        return self.finish()

    def end(self):
        with self:
            self.kill()


class Session:
    """A Wine server, and optionally an X server, in which any number of hosts can be started.

    The wrapper goes before every command: ["ip", "netns", "exec", NAME] puts the session into a network namespace.
    """

    def __init__(self, display=False, dpi=96, classic=False, wrapper=()):
        self._wrapper = list(wrapper)
        self._hosts = []
        options = ["--display"] * display + ["--classic"] * classic + ["--dpi", str(dpi)]
        self._keeper = subprocess.Popen(
            [*self._wrapper, ROOT / "scripts" / "wine-session", *options, "python3", "-c", _KEEPER],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.environment = json.loads(self._keeper.stdout.readline())
        self._keeper.stdout.readline()

    def start(self, *arguments, cwd=None, program=HOST, environment=None, stdout=subprocess.PIPE, stderr=subprocess.PIPE):
        host = Host([*self._wrapper, "wine", program, *map(str, arguments)], cwd=cwd, bufsize=0,
                    env=self.environment | (environment or {}),
                    stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr,
                    preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        self._hosts.append(host)
        return host

    def run(self, *arguments, **options):
        return self.start(*arguments, **options).finish()

    def end_hosts(self):
        while self._hosts:
            self._hosts.pop().end()

    def close(self):
        self.end_hosts()
        self._keeper.communicate(timeout=PATIENCE)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


class HostTest(unittest.TestCase):
    """One session for the class, and an empty folder for each test, which is the hosts' current folder."""

    @classmethod
    def make_session(cls):
        return Session()

    @classmethod
    def setUpClass(cls):
        cls.session = cls.enterClassContext(cls.make_session())

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.addCleanup(self.session.end_hosts)

    def write(self, content, name="configuration.json"):
        """Writes a text, or anything else as JSON, into the test's folder, and answers the file's path."""
        path = self.folder / name
        path.write_text(content if isinstance(content, str) else json.dumps(content), encoding="utf-8")
        return path

    def read(self, name):
        return json.loads((self.folder / name).read_text(encoding="utf-8"))

    def start_host(self, *arguments, **options):
        return self.session.start(*arguments, cwd=self.folder, **options)

    def run_host(self, *arguments, **options):
        return self.start_host(*arguments, **options).finish()

    def assertSucceeded(self, result):
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def assertFailed(self, result, *mentions, code=1):
        """The host has ended with that code, and with one line on standard error that holds all the mentions."""
        self.assertEqual(result.returncode, code, result.stderr)
        lines = [line for line in result.stderr.splitlines(keepends=True) if "warning: " not in line]
        self.assertRegex("".join(lines), r"\Alumbra-host: [^\r\n]+\n\Z")
        for mention in mentions:
            self.assertIn(str(mention), lines[0])
