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

    def test_a_double_click_on_a_cut_off_text_under_its_tip_edits_that_field(self):
        self.add_packet("p")
        self.edit_field("IPv6", "Source", LONG_ADDRESS)
        row = list(self.fields("IPv6")).index("Source")
        outline = self.scroll_to("IPv6_PDB")
        x, y = outline.at(VALUE_X, row * ROW_HEIGHT + ROW_HEIGHT // 2)
        self.desktop.move_to(x, y)
        tip = self.gui.find(LONG_ADDRESS)
        self.assertTrue(tip.rect.left < x < tip.rect.right and tip.rect.top < y < tip.rect.bottom)

        self.desktop.click_at(x, y, times=2)
        self.gui.find("IPv6_PDB", "Edit")
        self.gui.type("fe80::1\r")
        self.assertEqual(self.fields("IPv6")["Source"], "FE80:0:0:0:0:0:0:1")
        self.exit_host(self.host)
