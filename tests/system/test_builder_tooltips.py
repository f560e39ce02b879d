"""The packet builder's tooltips under the X server's own pointer, which meets them where they lie on the screen."""

from support.builder_window import BuilderWindowTest
from support.configuration import BUILDER, block, configuration
from support.host import wait_for

LENGTH_TIP = "Automatic Length Calculation"
# Where a field outline's rows lie while its columns have their first widths.
ROW_HEIGHT, VALUE_X = 16, 250
LONG_ADDRESS = "FE80:0:0:0:202:B3FF:FE1E:8329"


class ToolTips(BuilderWindowTest):
    def setUp(self):
        super().setUp()
        self.host = self.open_host(self.write(configuration(block(BUILDER))), "--save", "saved.json")

    def test_a_tip_over_another_window_is_gone_for_a_click_there_and_the_click_reaches_that_window(self):
        self.add_packet("d")
        udp = self.scroll_to("UDP_PDB").parent
        length = max((each for each in udp.children if each.matches("Button")), key=lambda each: each.id)
        self.desktop.move_to(length.middle[0], length.rect.bottom - 2)
        tip = self.gui.find(LENGTH_TIP)
        # Where it hangs over the bar that names the DoIP layer, outside the button's section. The pointer leaves the
        # button on its way there, which is enough for the tip to go.
        x, y = tip.rect.left + 4, tip.rect.bottom - 3
        self.assertLess(udp.rect.bottom, y)
        self.assertLess(y, self.gui.find("DoIP_PDB").parent.rect.top)

        self.desktop.click_at(x, y)
        wait_for(lambda: not self.gui.find_all("DoIP_PDB"), "the DoIP section to fold")
        self.assertFalse(self.gui.find_all(LENGTH_TIP))
        self.assertTrue(self.gui.is_plain())
        self.exit_host(self.host)

    def test_a_click_on_the_tip_of_a_cut_off_text_hides_it_and_selects_that_row(self):
        outline, x, y = self.cut_off_source()
        self.gui.press("Up")
        self.assertNotEqual(self.current_value(), LONG_ADDRESS)
        self.rest_on_tip(x, y)

        # The pointer rests on the cut-off text, so the tip comes back once the click is over. From the press to the
        # release the outline holds the mouse, and hears of no move that could bring the tip back meanwhile.
        self.desktop.hold_button()
        wait_for(lambda: self.gui.capture() == outline.handle, "the press to reach the outline")
        self.assertFalse(self.gui.find_all(LONG_ADDRESS))
        self.desktop.release_button()
        self.assertEqual(self.current_value(), LONG_ADDRESS)
        self.exit_host(self.host)

    def test_a_double_click_on_a_cut_off_text_under_its_tip_edits_that_field(self):
        _, x, y = self.cut_off_source()
        self.rest_on_tip(x, y)

        self.desktop.click_at(x, y, times=2)
        self.gui.find("IPv6_PDB", "Edit")
        self.gui.type("fe80::1\r")
        self.assertEqual(self.fields("IPv6")["Source"], "FE80:0:0:0:0:0:0:1")
        self.exit_host(self.host)

    def cut_off_source(self):
        """Gives an IPv6 frame a source address that its cell cuts off. Answers the field outline, and a point of that
        cell on the screen."""
        self.add_packet("p")
        self.edit_field("IPv6", "Source", LONG_ADDRESS)
        row = list(self.fields("IPv6")).index("Source")
        outline = self.scroll_to("IPv6_PDB")
        return outline, *outline.at(VALUE_X, row * ROW_HEIGHT + ROW_HEIGHT // 2)

    def rest_on_tip(self, x, y):
        """Moves the pointer to a point of a cut-off text, and waits for the tip that covers it there."""
        self.desktop.move_to(x, y)
        tip = self.gui.find(LONG_ADDRESS)
        self.assertTrue(tip.rect.left < x < tip.rect.right and tip.rect.top < y < tip.rect.bottom)

    def current_value(self):
        """The value of the field outline's current row, as F2 opens it for editing."""
        self.gui.press("F2")
        value = self.gui.text(self.gui.find("IPv6_PDB", "Edit"))
        self.gui.press("Escape")
        return value
