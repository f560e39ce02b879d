"""Works a block's window at random, and fails when the host crashes, hangs or touches freed memory.

LUMBRA_RANDOM_STEPS and LUMBRA_RANDOM_SEED in the environment choose the length and the course of a run.
"""

import collections
import os
import random
import re

from .gui import DIALOG, DROPPED_LIST, LEFT, MENU, RIGHT, Gui, GuiTest
from .host import Session

STEPS = int(os.environ.get("LUMBRA_RANDOM_STEPS", 300))
SEED = int(os.environ.get("LUMBRA_RANDOM_SEED", 1))

# Wine poisons freed memory while it may warn about the heap. It also survives a fault inside some window messages, and
# then only its log tells.
WINE_LOG = "-all,warn+heap,err+heap,warn+seh,err+seh,warn+debugstr"
FAULTS = re.compile(r":heap:.*(corrupt|invalid|overwritten|delayed freed)|code=c0000|ignoring exception|Lumbra: ", re.I)

KEYS = """Up Up Down Down Down Left Right Home End Prior Next Tab Tab shift+Tab Return Return Return Escape Escape F2 F2
          Menu space Insert Delete BackSpace KP_Add KP_Subtract KP_Multiply shift+Up shift+Down shift+Left shift+Right
          shift+Home shift+End ctrl+Home ctrl+End ctrl+a ctrl+c ctrl+v ctrl+v ctrl+x ctrl+z ctrl+d ctrl+k ctrl+l
          F1 F9 shift+F9 ctrl+s ctrl+Tab""".split()
TEXTS = ["0", "1", "6", "17", "67", "-1", "60", "255", "1514", "1600", "1601", "65535", "65536", "4294967296", "0x8100",
         "0x86DD", "0x", "ff", "cafe 01 02", "1.2.3.4", "256.1", "fe80::1", "::1::", "02:00:00:00:00:07", "%s%n", " ",
         "<Broadcast>", "a b", "9" * 40]
HEXADECIMAL, DECIMAL = 230, 231
STEPS_PER_LOOK = 8


class RandomUser:
    """Takes steps in the windows inside the root, and in the dialogs, menus and lists that come up over them."""

    def __init__(self, gui, root, commands, keys):
        self._gui, self._root = gui, root
        self._commands = [*commands, (Gui.MAIN, HEXADECIMAL), (Gui.MAIN, DECIMAL)]
        self._keys = [*KEYS, *keys]
        self._random = random.Random(SEED)
        self._actions = {self._click: 30, self._double_click: 8, self._drag: 7, self._hover: 2, self._turn_wheel: 3,
                         self._press: 30, self._type: 12, self._command: 6, self._resize: 2}
        self._steps = 0
        self._seen = None
        self.history = collections.deque(maxlen=25)

    def step(self):
        # Reading the windows takes longer than most steps, and a click where one has just been is as good as any.
        self._steps += 1
        if self._steps % STEPS_PER_LOOK == 0 or (self._seen and self._popup()) or not self._gui.is_plain():
            self._seen = None
        self._random.choices(list(self._actions), self._actions.values())[0]()

    def _look(self):
        while not self._seen:
            self._seen = self._gui.top_windows()
            # The host's help would cover the block.
            for window in [top for top in self._seen if top.name == "Help"]:
                self._gui.close(window)
                self._gui.settle()
                self._seen = None
        return self._seen

    def _popup(self):
        return next((top for top in self._look() if top.window_class in (DIALOG, MENU, DROPPED_LIST)), None)

    def _inside_main(self, key):
        return [each for top in self._look() if top.matches(Gui.MAIN) for each in top.walk() if each.matches(key)]

    def _target(self):
        popup = self._popup()
        roots = (popup.children or [popup]) if popup else self._inside_main(self._root)
        windows = [each for root in roots for each in root.walk() if each.shown.width > 0 and each.shown.height > 0]
        # The larger ones have more to hit.
        return self._random.choices(windows, [(each.shown.width * each.shown.height) ** 0.25 for each in windows])[0]

    def _do(self, action, *arguments):
        self.history.append(f"{action.__name__}{arguments}")
        action(*arguments)

    def _point(self, window=None):
        """Most of what a window holds is near its top."""
        area = (window or self._target()).shown
        return self._random.randrange(area.left, area.right), area.top + int(self._random.random() ** 2 * area.height)

    def _click(self):
        self._do(self._gui.click, self._point(), RIGHT if self._random.random() < 0.1 else LEFT)

    def _double_click(self):
        self._do(self._gui.click, self._point(), LEFT, 2)

    def _drag(self):
        window = self._target()
        self._do(self._gui.drag, self._point(window), self._point(), self._point(self._random.choice([window, None])))

    def _hover(self):
        self._do(self._gui.hover, self._point())

    def _turn_wheel(self):
        self._do(self._gui.turn_wheel, self._point(), self._random.randint(-5, 5))

    def _press(self):
        self._do(self._gui.press, self._random.choice(self._keys))

    def _type(self):
        self._do(self._gui.type, self._random.choice(TEXTS) + self._random.choice(["", "\r"]))

    def _command(self):
        key, command = self._random.choice(self._commands)
        if not self._popup():
            for window in self._inside_main(key)[:1]:
                self._do(self._gui.command, window, command)

    def _resize(self):
        size = self._random.randint(480, 1380), self._random.randint(400, 1020)
        self._do(self._gui.resize, self._gui.main, *size)
        self._seen = None


class RandomInputTest(GuiTest):
    @classmethod
    def make_session(cls):
        return Session(display=True, classic=True)  # Wine is slow to draw visual styles.

    def run_at_random(self, content, root, *arguments, commands=(), keys=(), first_keys=()):
        """Opens the configuration, works it, and checks that what is saved loads again.

        The root is the key (see Window.matches) of the blocks' windows. Each command is a window's key and an id to
        post to it; the keys are chords beyond the usual ones, and the first keys are pressed before the first step.
        """
        log = self.folder / "wine.log"
        with log.open("wb") as stderr:
            host = self.open_host(self.write(content), "--save", "saved.json", *arguments, stderr=stderr,
                                  environment={"WINEDEBUG": WINE_LOG})
        self.gui.press(*first_keys)
        user = RandomUser(self.gui, root, commands, keys)
        with log.open(errors="replace") as lines:
            try:
                for step in range(STEPS):
                    user.step()
                    self.assertEqual(list(filter(FAULTS.search, lines))[:3], [])
                self._close_popups()
                self.exit_host(host)
                self.assertEqual(list(filter(FAULTS.search, lines))[:3], [])
            except Exception as failure:
                log_lines = lines.readlines()[:20]
                failure.add_note("\n".join([f"seed {SEED}, step {step}, after:", *user.history, *log_lines]))
                raise
        self.assertSucceeded(self.run_host("saved.json", "--headless", "--duration", 0, *arguments))

    def _close_popups(self):
        for _ in range(5):
            self.gui.press("Escape")
