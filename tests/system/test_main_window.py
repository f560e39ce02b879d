"""The host's own window, driven with keyboard and mouse."""

from support import tshark
from support.configuration import GENERATOR, HEARTBEAT_TYPE, configuration, heartbeat
from support.desktop import WindowTest
from support.host import wait_for

MODIFIED = r"^Lumbra - .* \*$"


class MainWindow(WindowTest):
    # Editing

    def test_inserts_renames_removes_and_saves_blocks(self):
        host = self.open_host(self.write(configuration(heartbeat(100))))
        self.assertFalse(self.desktop.find(MODIFIED))

        self.desktop.press("alt+i", "Up", "Up", "Up", "Up", "Return")
        self.answer("^Insert Block$", "Down", "Return")
        self.desktop.activate(MODIFIED)
        self.desktop.press("alt+i", "n")
        self.desktop.activate("^Rename Block$")
        self.desktop.type("Second")
        self.answer("^Rename Block$", "Return")
        self.desktop.press("ctrl+Tab", "alt+i", "r")
        self.answer(self.MESSAGE_BOX, "Return")
        self.desktop.press("ctrl+s")
        self.desktop.wait_until_gone(MODIFIED)
        self.exit_host(host)

        blocks = self.read("configuration.json")["blocks"]
        self.assertEqual([(each["class"], each["channel"], each["values"]["Name"]) for each in blocks],
                         [(GENERATOR, 2, "Second")])

    def test_asks_before_changes_are_dropped(self):
        path = self.write(configuration(heartbeat(100)))
        before = path.read_bytes()
        host = self.open_host(path)
        self.desktop.press("alt+i", "r")
        self.answer(self.MESSAGE_BOX, "Return")

        self.desktop.press("alt+f", "x")
        self.answer(self.MESSAGE_BOX, "Escape")
        self.desktop.press("ctrl+n")
        self.answer(self.MESSAGE_BOX, "alt+n")
        self.desktop.activate("^Lumbra - Untitled$")
        self.exit_host(host)
        self.assertEqual(path.read_bytes(), before)

    def test_a_file_that_does_not_load_leaves_the_configuration_as_it_was(self):
        self.write("{", "broken.json")
        self.write(configuration(ethernet=5), "other.json")
        host = self.open_host(self.write(configuration(heartbeat(100))), "--save", "saved.json")

        for name, then in (("other.json", "^Lumbra - other.json$"), ("broken.json", self.MESSAGE_BOX)):
            self.desktop.press("ctrl+o")
            self.desktop.activate("^Open")
            self.desktop.type(name)
            self.desktop.press("Return")
            self.desktop.activate(then)
        self.answer(self.MESSAGE_BOX, "Return")

        self.assertIn("broken.json: line 1, column 2", self.exit_host(host).stderr)
        self.assertEqual(self.read("saved.json"), configuration(ethernet=5))

    def test_help_opens_and_closes(self):
        host = self.open_host(self.write({}))
        self.desktop.press("F1")
        self.answer("^Help$", "Escape")
        self.exit_host(host)

    # Measuring

    def wait_for_frames(self):
        capture = self.folder / "out.pcapng"
        goal = capture.stat().st_size + 2000
        wait_for(lambda: capture.stat().st_size > goal, "more frames")

    def test_frames_keep_coming_inside_a_menu_a_dialog_a_message_box_and_a_drag(self):
        host = self.open_host(self.write(configuration(heartbeat(10))), "--capture", "out.pcapng")
        self.desktop.press("F9")
        self.wait_for_frames()

        self.desktop.press("alt+i")
        self.wait_for_frames()
        self.desktop.press("n")
        self.desktop.activate("^Rename Block$")
        self.wait_for_frames()
        self.answer("^Rename Block$", "x", "Return")

        self.desktop.move(self.window, 40, -120)
        self.desktop.hold_button()
        for y in (-130, -200, -300):
            self.desktop.move(self.window, 40, y)
        self.wait_for_frames()
        self.desktop.release_button()

        self.desktop.press("alt+f", "x")
        self.desktop.activate(self.MESSAGE_BOX)
        self.wait_for_frames()
        self.desktop.press("alt+n")
        self.assertSucceeded(host.finish())

    def test_a_duration_measures_at_once_and_ends_the_program(self):
        # In 100 ms the host makes up every firing, however long the machine stalls.
        path = self.write(configuration(heartbeat(25)))
        self.assertSucceeded(self.run_host(path, "--duration", 100, "--capture", "out.pcapng"))
        beats = tshark.fields(self.folder / "out.pcapng", "frame.len", where=f"eth.type == {HEARTBEAT_TYPE}")
        self.assertEqual(len(beats), 4)

    def test_ctrl_c_ends_the_program_while_a_menu_or_a_dialog_is_open(self):
        for keys, dialog in (["alt+v"], None), (["alt+i", "n"], "^Rename Block$"):
            host = self.open_host(self.write(configuration(heartbeat(10))), "--capture", "out.pcapng")
            self.desktop.press("F9", *keys)
            if dialog:
                self.desktop.activate(dialog)
            self.wait_for_frames()
            self.assertSucceeded(host.interrupt())
