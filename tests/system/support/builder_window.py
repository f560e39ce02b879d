"""The packet builder's window, as a user works it."""

from .gui import MENU, GuiTest

VIEW, FRAME_PANE, INFORMATION, RAW_PANE = 102, 125, 1005, 127
FRAME_LIST, ADD, DELETE, CONFIGURE, SEND = "PacketCollection", 1011, 1007, 1009, 1010
PAYLOAD_BYTES, RAW_BYTES, BYTES_PER_LINE = 130, 1003, 1002
CONFIGURATION = "Configuration"
WLAN_PROTOCOL = 0x900
WM_VSCROLL, SB_PAGEDOWN, SB_TOP = 0x115, 3, 6
LINE_HEIGHT = 20
# A row of the frame list.
ROW_HEIGHT = 16


class BuilderWindowTest(GuiTest):
    """Everything here works on the builder whose tab is in front."""

    def frames(self):
        return self.gui.rows(self.gui.find(FRAME_LIST))

    def open_packet_menu(self):
        self.gui.click(self.gui.find(ADD).at(-6, 8))
        return self.gui.find(MENU)

    def select_frame(self, index):
        """Clicks the frame list's row with that index."""
        frames = self.gui.find(FRAME_LIST)
        header = self.gui.find(FRAME_LIST, "KOMColumnHeader")
        self.gui.click(frames.at(60, header.rect.bottom - frames.client.top + index * ROW_HEIGHT + ROW_HEIGHT // 2))

    def add_packet(self, *keys):
        """Chooses an entry of the Add Packet menu with these keys."""
        self.open_packet_menu()
        self.gui.press(*keys)

    def open_configuration(self):
        self.gui.click(self.gui.find(CONFIGURE))
        return self.gui.find(CONFIGURATION)

    def send(self):
        self.gui.click(self.gui.find(FRAME_PANE, SEND))

    def fields(self, layer):
        """The values that the layer's outline shows, by their descriptions."""
        return {name: value for name, value, *_ in self.gui.rows(self.gui.find(f"{layer}_PDB"))}

    def scroll_to(self, key):
        """Scrolls the packet information until the first line of that window shows, and answers the window."""
        information = self.gui.find(INFORMATION)
        self.gui.send(information, WM_VSCROLL, SB_TOP)
        for _ in range(10):
            window = self.gui.find(VIEW, key)
            if window.shown.top == window.rect.top and window.shown.height > LINE_HEIGHT:
                return window
            self.gui.send(information, WM_VSCROLL, SB_PAGEDOWN)
        raise AssertionError(f"{window} stays out of sight")

    def edit_field(self, layer, name, text):
        self.gui.click(self.scroll_to(f"{layer}_PDB").at(100, 5))
        self.gui.press(*["Down"] * list(self.fields(layer)).index(name), "F2")
        self.gui.type(text + "\r")

    def switch_checksum(self, layer):
        section = self.scroll_to(f"{layer}_PDB").parent
        self.gui.click(min((each for each in section.children if each.matches("Button")), key=lambda each: each.id))

    def edit_bytes(self, editor, offset, digits):
        """Types over the bytes from that offset, which must lie in the hex editor's first line."""
        self.gui.click(self.scroll_to(editor).at(100, 5))
        self.gui.press("Home", *["Right"] * 2 * offset)
        self.gui.type(digits + "\r")
