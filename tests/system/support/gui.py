"""Sees and works the controls inside the host's windows, through the program in ../probe.

Input goes into the system's input queue, where a keyboard's and a mouse's would. Every action returns only when the
host has handled it and all that it led to, so a test can look at the result at once.
"""

import collections
import json
import re
import subprocess

from .desktop import WindowTest
from .host import PATIENCE, ROOT, wait_for

PROBE = ROOT / "build" / "windows" / "tests" / "system" / "probe" / "window_probe.exe"

DIALOG, MENU, DROPPED_LIST = "#32770", "#32768", "ComboLBox"
WM_CLOSE, WM_COMMAND = 0x10, 0x111
WS_DISABLED = 0x08000000
LEFT, RIGHT = (0x2, 0x4), (0x8, 0x10)  # The events of a button: down, up.
WHEEL, WHEEL_NOTCH = 0x800, 120

KEYS = {"BackSpace": 0x08, "Tab": 0x09, "Return": 0x0D, "shift": 0x10, "ctrl": 0x11, "alt": 0x12, "Escape": 0x1B,
        "space": 0x20, "Prior": 0x21, "Next": 0x22, "End": 0x23, "Home": 0x24, "Left": 0x25, "Up": 0x26, "Right": 0x27,
        "Down": 0x28, "Insert": 0x2D, "Delete": 0x2E, "Menu": 0x5D, "KP_Multiply": 0x6A, "KP_Add": 0x6B,
        "KP_Subtract": 0x6D, **{f"F{number}": 0x6F + number for number in range(1, 13)}}


class Rect(collections.namedtuple("Rect", "left top right bottom")):
    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    def __and__(self, other):
        return Rect(*map(max, self[:2], other[:2]), *map(min, self[2:], other[2:]))


class Window:
    """A visible window as it was when it was found. Its rectangles are in screen coordinates."""

    def __init__(self, description, parent=None):
        self.handle, self.id, self.window_class, self.name, style, rect, client, children = description
        self.enabled = not style & WS_DISABLED
        self.rect, self.client = Rect(*rect), Rect(*client)
        self.parent = parent
        # The part that the windows around it don't cut off.
        self.shown = self.rect & parent.client & parent.shown if parent else self.rect
        self.children = [Window(child, self) for child in children]

    def __repr__(self):
        return f"<{self.window_class} {self.id} {self.name!r} {tuple(self.rect)}>"

    def walk(self):
        """This window, and all in it."""
        yield self
        for child in self.children:
            yield from child.walk()

    def matches(self, key):
        """The key is a control id, a window class, or a regular expression for the whole name."""
        return self.id == key if isinstance(key, int) else self.window_class == key or re.fullmatch(key, self.name)

    def at(self, x, y):
        """A point of the client area on the screen. Negative coordinates count from the right and bottom edges."""
        return self.client.left + x % self.client.width, self.client.top + y % self.client.height

    @property
    def middle(self):
        return (self.shown.left + self.shown.right) // 2, (self.shown.top + self.shown.bottom) // 2


class Gui:
    """The windows of one session. A place is a point on the screen, or a Window for its middle."""

    MAIN = "Lumbra - .*"

    def __init__(self, session):
        self._probe = subprocess.Popen(["wine", PROBE], env=session.environment, text=True, stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE)
        self.main = None
        self._mouse_time = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        with self._probe:
            self._probe.kill()

    def _ask(self, *words):
        print(*words, file=self._probe.stdin, flush=True)
        return json.loads(self._probe.stdout.readline())

    # Looking

    def top_windows(self):
        return [Window(description) for description in self._ask("windows")]

    def find_all(self, *path):
        """The visible windows that match the path's last key, inside ones that match the keys before it."""
        found = [each for top in self.top_windows() for each in top.walk() if each.matches(path[0])]
        for key in path[1:]:
            found = [each for outer in found for child in outer.children for each in child.walk() if each.matches(key)]
        return found

    def find(self, *path):
        """Waits for the first such window."""
        return wait_for(lambda: self.find_all(*path), f"the window {path}")[0]

    def text(self, window):
        return self._ask("text", window.handle)

    def rows(self, outline):
        """An outline view's rows, each as the texts of its cells."""
        return [line.split("\t") for line in self.text(outline).splitlines()]

    def is_plain(self):
        """Whether the main window is the active one, without an open menu or list."""
        return self._ask("input") == [self.main.handle, 0, 0]

    def capture(self):
        """The handle of the window that holds the mouse, 0 for none."""
        return self._ask("input")[1]

    def resources(self, window):
        """What the window's process holds: {"gdi": N, "user": N, "handles": N}, with -1 for a count not had."""
        return self._ask("resources", window.handle)

    def send(self, window, message, wparam=0, lparam=0):
        """Answers what the window answers to a message without pointers."""
        return self._ask("send", window.handle, message, wparam, lparam)

    # Acting

    def attach(self):
        """Waits for a host that has just been started."""
        self.main = self.find(self.MAIN)
        self.settle()

    def settle(self):
        if not self._ask("settle", self.main.handle, PATIENCE * 1000):
            raise AssertionError("the host hangs" if self.find_all(self.MAIN) else "the host is gone")

    def press(self, *chords):
        """A chord is a letter, a digit or one of KEYS, after the keys that are held for it: "ctrl+shift+Tab"."""
        for chord in chords:
            self._ask("keys", *(KEYS.get(key) or ord(key.upper()) for key in chord.split("+")))
            self.settle()

    def type(self, text):
        for character in text:
            self._ask("type", ord(character))
        self.settle()

    def _mouse(self, place, *events, wheel=0):
        # By this clock, the events of one call come at once and those of two calls far apart. So it is the test that
        # decides what is a double click, and not the machine's speed.
        self._mouse_time += 10_000
        for event in events:
            self._ask("mouse", *getattr(place, "middle", place), event, wheel, self._mouse_time)
        self.settle()

    def hover(self, place):
        self._mouse(place, 0)

    def click(self, place, button=LEFT, times=1):
        self._mouse(place, *button * times)

    def drag(self, start, *places):
        down, up = LEFT
        self._mouse(start, down)
        for place in places:
            self.hover(place)
        self._mouse(places[-1], up)

    def turn_wheel(self, place, notches):
        """Positive notches turn it away from the user."""
        self._mouse(place, WHEEL, wheel=notches * WHEEL_NOTCH)

    def command(self, window, command):
        """What a menu does when an item is chosen."""
        self._ask("post", window.handle, WM_COMMAND, command)
        self.settle()

    def resize(self, window, width, height):
        self._ask("resize", window.handle, width, height)
        self.settle()

    def close(self, window):
        """Asks a top-level window to close. Doesn't wait, because that may be the end of the host."""
        self._ask("post", window.handle, WM_CLOSE)


class GuiTest(WindowTest):
    """A WindowTest with self.gui."""

    def setUp(self):
        super().setUp()
        self.gui = self.enterContext(Gui(self.session))

    def open_host(self, *arguments, **options):
        host = super().open_host(*arguments, **options)
        self.gui.attach()
        return host

    def exit_host(self, host):
        """The host must have nothing to ask: its configuration is unmodified, or it was started with --save."""
        self.gui.close(self.gui.find(Gui.MAIN))
        return self.assertSucceeded(host.finish())

    def is_modified(self):
        return self.gui.find(Gui.MAIN).name.endswith(" *")
