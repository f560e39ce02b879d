"""Random input on the packet builders' windows. support/random_input.py tells how to make the run longer."""

from support.builder_window import FRAME_PANE, VIEW, WLAN_PROTOCOL
from support.configuration import BUILDER, block, configuration, frame
from support.random_input import RandomInputTest

ADD_PACKET = [40001, 40002, 40003, 40004, 40008, 40010, 40012, *range(40014, 40021), 40023, 40025, 40027, 40030]
VIEW_COMMANDS = [40005, 40009, 40011, 40013]


class RandomInput(RandomInputTest):
    def test_leaves_the_host_working_and_a_configuration_that_loads(self):
        builders = (block(BUILDER, frame(bytes(range(200)))),
                    block(BUILDER, bus="wlan", DefaultBusProtocolId=WLAN_PROTOCOL))
        commands = [(FRAME_PANE, each) for each in ADD_PACKET] + [(VIEW, each) for each in VIEW_COMMANDS]
        self.run_at_random(configuration(*builders), VIEW, commands=commands, keys=["alt+a", "alt+d", "alt+s", "s"])
