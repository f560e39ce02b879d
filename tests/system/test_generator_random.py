"""Random input on two generators that send to each other. support/random_input.py tells how to make the run longer."""

from support import configuration as c
from support.generator_window import DELETE, MESSAGE_PANE, NEW_MENU, VIEW
from support.random_input import RandomInputTest

LOCAL_MAC, LOCAL_ADDRESS = 317, 318


def generator(own, other):
    address = f"192.168.1.{other}"
    return c.block(c.GENERATOR, c.message("ethernet", bytes(range(200)), 20),
                   c.message("udp", bytes(2000), 10, {c.UDP_DESTINATION: address, c.UDP_DESTINATION_PORT: 9}),
                   c.message("tcp", b"stream", 50, {c.TCP_DESTINATION: address, c.TCP_DESTINATION_PORT: 9}),
                   *c.properties({LOCAL_MAC: f"02:00:00:00:00:0{own}", LOCAL_ADDRESS: f"192.168.1.{own}"}))


class RandomInput(RandomInputTest):
    def test_leaves_the_host_working_and_a_configuration_that_loads(self):
        commands = [(MESSAGE_PANE, each) for each in (*NEW_MENU.values(), DELETE, DELETE)]
        # Starts far outnumber stops, so that the measurement runs for most of the steps.
        self.run_at_random(c.configuration(generator(1, 2), generator(2, 1)), VIEW, commands=commands,
                           keys=["F9"] * 8, first_keys=["F9"])
