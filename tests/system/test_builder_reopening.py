"""What is changed in a packet builder's window is there again when the file is opened the next time."""

from support.builder_window import BYTES_PER_LINE, FRAME_LIST, FRAME_PANE, RAW_PANE, BuilderWindowTest
from support.configuration import BUILDER, block, configuration


class Reopening(BuilderWindowTest):
    def appearance(self):
        return {"frames": self.frames(), "fields": self.fields("IPv4"), "pane": self.gui.find(FRAME_PANE).rect,
                "line": self.gui.text(self.gui.find(RAW_PANE, BYTES_PER_LINE))}

    def test_reopening_brings_back_frames_defaults_and_view_state(self):
        for edition in "analysis", "simulation":
            with self.subTest(edition):
                path = self.write(configuration(block(BUILDER)))
                host = self.open_host(path, "--edition", edition)
                self.change_defaults_frames_and_view()
                before = self.appearance()
                self.gui.press("ctrl+s")
                self.exit_host(host)

                host = self.open_host(path, "--edition", edition, "--save", "later.json")
                self.assertEqual(self.appearance(), before)
                self.assertFalse(self.is_modified())
                self.add_packet("t")
                self.assertEqual(self.frames()[-1][2], "0a:0b:0c:0d:0e:0f")
                self.assertEqual(self.fields("IPv4")["Destination"].replace(" ", ""), "192.168.0.2")
                self.assertEqual(self.fields("TCP")["Destination Port"], "4711")
                self.exit_host(host)

    def change_defaults_frames_and_view(self):
        self.open_configuration()
        self.gui.type("\t\t\t0a0b0c0d0e0f\t\t4711\t\t192.168.0.2\r")
        self.add_packet("a")
        self.add_packet("u")
        self.edit_field("IPv4", "Time to Live", "7")

        header = self.gui.find(FRAME_LIST, "KOMColumnHeader")
        self.gui.drag(header.at(60, 8), header.at(150, 8), header.at(230, 8))
        self.assertEqual(self.frames()[0][1], "Packet 1")
        pane = self.gui.find(FRAME_PANE)
        self.gui.drag((pane.middle[0], pane.rect.bottom + 2), (pane.middle[0], pane.rect.bottom + 42))
        self.assertGreater(self.gui.find(FRAME_PANE).rect.height, pane.rect.height)
        self.gui.click(self.gui.find(RAW_PANE, BYTES_PER_LINE))
        self.gui.press("Down", "Down", "Return")
        self.assertEqual(self.appearance()["line"], "16 Byte")
