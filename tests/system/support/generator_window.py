"""Works the window of the generator whose tab is shown."""

VIEW, MESSAGE_PANE, TABS = 134, 201, 2002
PROPERTIES, NEW, DELETE, HEX_EDITOR, SETTINGS, MESSAGES = 2001, 2004, 2005, 2006, 2008, 2016
NEW_MENU = {"ethernet": 42008, "udp": 42009, "tcp": 42010}

# Places across the lists while their columns have the first widths.
NAME, LENGTH, NOW, CHECK_BOX, CYCLE_TIME, VALUE = 50, 180, 225, 257, 300, 200
HEADER_HEIGHT, ROW_HEIGHT = 18, 16


class GeneratorWindow:
    def __init__(self, gui):
        self._gui = gui

    def find(self, control):
        return self._gui.find(VIEW, control)

    def rows(self, control):
        return self._gui.rows(self.find(control))

    def cell(self, control, row, x):
        return self.find(control).at(x, HEADER_HEIGHT + row * ROW_HEIGHT + ROW_HEIGHT // 2)

    def show_messages(self):
        self._gui.click(self.find(TABS).at(30, 10))

    def show_configuration(self):
        self._gui.click(self.find(TABS).at(110, 10))

    def add(self, kind):
        """Picks the kind from the New button's menu."""
        self._gui.click(self.find(NEW).at(-5, 10))
        self._gui.press(*["Down"] * (list(NEW_MENU).index(kind) + 1), "Return")

    def click(self, row, x):
        self._gui.click(self.cell(MESSAGES, row, x))

    def enter(self, control, row, x, text):
        self._gui.click(self.cell(control, row, x), times=2)
        self._gui.type(f"{text}\r")

    def set_payload(self, row, payload):
        self.enter(MESSAGES, row, LENGTH, len(payload))
        self._gui.click(self.find(HEX_EDITOR).at(1, 1))
        self._gui.press("ctrl+Home")
        self._gui.type(payload.hex() + "\r")
