"""A packet builder's window beside a running generator, whose frames fill the trace."""

from support import tshark
from support.builder_window import FRAME_LIST, BuilderWindowTest
from support.configuration import BUILDER, block, configuration, heartbeat
from support.host import wait_for

TRACE = "SysListView32"
LVM_GETITEMCOUNT = 0x1004
SHORTEST_FRAME = 60


class BesideAGenerator(BuilderWindowTest):
    def start(self, cycle_ms):
        self.host = self.open_host(self.write(configuration(block(BUILDER), heartbeat(cycle_ms))), "--capture",
                                   "sent.pcapng", "--save", "saved.json")
        self.trace = self.gui.find(TRACE)
        self.gui.press("F9")

    def wait_for_frames(self, count):
        goal = self.gui.send(self.trace, LVM_GETITEMCOUNT) + count
        wait_for(lambda: self.gui.send(self.trace, LVM_GETITEMCOUNT) >= goal, "more frames in the trace")

    def test_cyclic_messages_go_on_inside_the_packet_menu_and_the_configuration_dialog(self):
        self.start(cycle_ms=20)
        for open_popup in self.open_packet_menu, self.open_configuration:
            popup = open_popup()
            self.wait_for_frames(25)
            self.assertIn(popup.handle, [each.handle for each in self.gui.top_windows()])
            self.gui.press("Escape")
        self.exit_host(self.host)

    def drag_from_trace(self, row_y):
        """With the X server's own pointer, as a user's mouse would."""
        frames = len(self.frames())
        x, y = self.trace.at(40, row_y)
        self.desktop.move_to(x, y)
        self.desktop.hold_button()
        for place in (x + 20, y), (x + 20, y - 100), self.gui.find(FRAME_LIST).middle:
            self.desktop.move_to(*place)
            self.gui.settle()
        self.desktop.release_button()
        wait_for(lambda: len(self.frames()) > frames, "the drop")

    def test_frames_are_dragged_from_the_trace_alone_and_together(self):
        self.start(cycle_ms=100)
        self.wait_for_frames(3)
        self.gui.press("shift+F9")
        first_row = self.gui.find(TRACE, "SysHeader32").rect.height + 8

        self.drag_from_trace(first_row)
        self.gui.click(self.trace.at(40, first_row))
        self.gui.press("shift+Down")
        self.drag_from_trace(first_row)
        self.assertEqual([row[1] for row in self.frames()], ["02:00:00:00:00:01"] * 3)
        self.assertTrue(self.is_modified())

        self.exit_host(self.host)
        saved = [bytes(int(byte, 16) for byte in each["values"]["RawFrameData"].split("-")[:-1])
                 for each in self.read("saved.json")["blocks"][0]["children"][:3]]
        first, second, *_ = (frame.ljust(SHORTEST_FRAME, b"\0") for frame in tshark.frames(self.folder / "sent.pcapng"))
        self.assertEqual(saved, [first, first, second])
