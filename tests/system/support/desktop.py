"""Drives the host's windows with real keyboard and mouse input. There is no window manager."""

import subprocess

from support.host import HostTest, Session, wait_for


class Desktop:
    """The X server of a session. Windows are named by a regular expression for their title."""

    def __init__(self, session):
        self._environment = session.environment

    def _xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.run(command, env=self._environment, capture_output=True, text=True).stdout

    def find(self, title):
        """The id of a visible window with such a title, or None."""
        return next(iter(self._xdotool("search", "--onlyvisible", "--name", title).split()), None)

    def activate(self, title):
        """Waits for the window, gives it the keyboard, and answers its id."""
        def focused():
            window = self.find(title)
            return window and self._xdotool("windowfocus", window, "getwindowfocus").strip() == window and window
        return wait_for(focused, f"the window {title}")

    def wait_until_gone(self, title):
        wait_for(lambda: not self.find(title), f"the window {title} to close")

    def size(self, window):
        geometry = dict(line.split("=") for line in self._xdotool("getwindowgeometry", "--shell", window).split())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def press(self, *keys):
        self._xdotool("key", "--delay", 30, *keys)

    def type(self, text):
        self._xdotool("type", "--", text)

    def move(self, window, x, y):
        """Moves the pointer within the window. Negative coordinates count from its right and bottom edges."""
        width, height = self.size(window)
        self._xdotool("mousemove", "--window", window, x % width, y % height)

    def move_to(self, x, y):
        """Moves the pointer to a point of the screen."""
        self._xdotool("mousemove", x, y)

    def click(self, window, x, y, button=1, times=1):
        self.move(window, x, y)
        self._xdotool("click", "--repeat", times, "--delay", 30, button)

    def click_at(self, x, y, times=1):
        """Moves the pointer to a point of the screen, and clicks there."""
        self.move_to(x, y)
        self._xdotool("click", "--repeat", times, "--delay", 30, 1)

    def hold_button(self):
        self._xdotool("mousedown", 1)

    def release_button(self):
        self._xdotool("mouseup", 1)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self._environment, check=True)


class WindowTest(HostTest):
    """A HostTest whose session has a display."""

    MAIN = "^Lumbra - "
    MESSAGE_BOX = "^Lumbra$"

    @classmethod
    def make_session(cls):
        return Session(display=True)

    def setUp(self):
        super().setUp()
        self.desktop = Desktop(self.session)

    def open_host(self, *arguments, **options):
        """Starts the host, and waits for its main window, which becomes self.window."""
        self.desktop.wait_until_gone(self.MAIN)
        host = self.start_host(*arguments, **options)
        self.window = self.desktop.activate(self.MAIN)
        return host

    def answer(self, title, *keys):
        """Presses keys that close a dialog, and goes back to the main window."""
        self.desktop.activate(title)
        self.desktop.press(*keys)
        self.desktop.wait_until_gone(title)
        self.desktop.activate(self.MAIN)

    def exit_host(self, host):
        self.desktop.press("alt+f", "x")
        return self.assertSucceeded(host.finish())
