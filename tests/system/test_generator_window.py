"""The generator's window in the real host, on a real adapter, with the Linux kernel at the other end."""

import itertools
import socket
import time

from support import configuration as c
from support.generator_window import (CHECK_BOX, CYCLE_TIME, MESSAGES, NAME, NOW, PROPERTIES, SETTINGS, VALUE,
                                      GeneratorWindow)
from support.gui import Gui, GuiTest
from support.host import PATIENCE, wait_for
from support.network import HOST_END, PEER_END, NetworkTest

INSERT_GENERATOR = 301
OWN_ADDRESS, ADDRESS_ROW = "192.168.1.77", 2
ETHERNET, UDP, TCP = range(3)
AN_HOUR_MS, SHORT_CYCLE_MS = 3_600_000, 20
UNREACHABLE = "The host with the given IP address is not reachable. Use a address of the same subnet.*"
GENERATOR_MAC = "02:00:00:00:00:01"


def ends_within(connection, seconds):
    """Whether the peer's stream ends, or is reset, that soon. What still comes before the end is read."""
    deadline = time.monotonic() + seconds
    try:
        while (left := deadline - time.monotonic()) > 0:
            connection.settimeout(left)
            if not connection.recv(1 << 16):
                return True
    except ConnectionResetError:
        return True
    except TimeoutError:
        pass
    return False


class Window(NetworkTest, GuiTest):
    def open(self, *arguments):
        self.host = self.open_host(*arguments, "--channel", f"eth1={HOST_END}")
        self.generator = GeneratorWindow(self.gui)

    def open_generator(self, *messages):
        self.open(self.write(c.configuration(c.block(c.GENERATOR, *messages))), "--save", "saved.json")

    def set_properties(self, *texts):
        for row, text in enumerate(texts):
            self.generator.enter(PROPERTIES, row, VALUE, text)

    def tap(self, ethertype):
        tap = self.enterContext(socket.socket(socket.AF_PACKET, socket.SOCK_RAW))
        tap.settimeout(PATIENCE)
        tap.bind((PEER_END, ethertype))
        return tap

    def assertNothingWaits(self, receiver):
        receiver.setblocking(False)
        self.assertRaises(BlockingIOError, receiver.recv, 1)
        receiver.settimeout(PATIENCE)

    def test_messages_made_in_the_window_reach_the_peer_also_after_reopening(self):
        tap, udp, tcp = self.tap(0x88B6), self.serve(socket.SOCK_DGRAM, 6000), self.serve(socket.SOCK_STREAM, 6001)
        self.open(self.write(c.configuration()))
        self.gui.command(self.gui.find(Gui.MAIN), INSERT_GENERATOR)
        self.gui.find("Insert Block")
        self.gui.press("Return")
        made = (("ethernet", b"raw", "02:00:00:00:00:09", "02:00:00:00:00:0a", "0x88B6"),
                ("udp", b"datagram", "192.168.1.1", 4000, 6000), ("tcp", b"stream", "192.168.1.1", 0, 6001))
        for row, (kind, payload, *properties) in enumerate(made):
            self.generator.add(kind)
            self.set_properties(*properties)
            self.generator.set_payload(row, payload)
        self.generator.enter(MESSAGES, TCP, NAME, "Last one")
        rows = self.generator.rows(MESSAGES)
        self.assertEqual([row[:3] for row in rows],
                         [["Ethernet Message", "Ethernet", "3"], ["UDP Message", "UDP", "8"], ["Last one", "TCP", "6"]])
        self.generator.show_configuration()
        self.generator.enter(SETTINGS, ADDRESS_ROW, VALUE, OWN_ADDRESS)
        self.gui.press("ctrl+s")

        for reopened in False, True:
            with self.subTest(reopened=reopened):
                if reopened:
                    self.open("configuration.json")
                self.assertEqual(self.generator.rows(SETTINGS)[ADDRESS_ROW][1].replace(" ", ""), OWN_ADDRESS)
                self.generator.show_messages()
                self.assertEqual(self.generator.rows(MESSAGES), rows)
                self.gui.press("F9")
                for row in ETHERNET, UDP, TCP:
                    self.generator.click(row, NOW)

                self.assertEqual(tap.recv(100), bytes.fromhex("02000000000a 020000000009 88b6") + b"raw")
                self.assertEqual(udp.recvfrom(100), (b"datagram", (OWN_ADDRESS, 4000)))
                with tcp.accept()[0] as connection:
                    connection.settimeout(PATIENCE)
                    self.assertEqual(connection.recv(6, socket.MSG_WAITALL), b"stream")
                    self.assertFalse(self.is_modified())
                    self.exit_host(self.host)
                    for receiver in tap, udp:
                        self.assertNothingWaits(receiver)
                    self.assertEqual(connection.recv(1), b"")

    def test_a_stop_ends_the_connection_and_the_lease_and_the_next_start_takes_both_again(self):
        log, server = self.serve_dhcp(OWN_ADDRESS), self.serve(socket.SOCK_STREAM, 6003)
        destination = {c.TCP_DESTINATION: "192.168.1.1", c.TCP_DESTINATION_PORT: 6003}
        message = c.message("tcp", b"hello", SHORT_CYCLE_MS, destination)
        self.open(self.write(c.configuration(c.block(c.GENERATOR, message, *c.properties({c.METHOD: c.DHCP})))))
        lease = f"({PEER_END}) {OWN_ADDRESS} {GENERATOR_MAC}"
        for measurement in 1, 2:
            self.gui.press("F9")
            connection, (sender, _) = server.accept()
            with connection:
                self.assertEqual(sender, OWN_ADDRESS)
                connection.settimeout(PATIENCE)
                self.assertEqual(connection.recv(5, socket.MSG_WAITALL), b"hello")
                self.gui.press("shift+F9")
                self.assertTrue(ends_within(connection, 1), measurement)
            wait_for(lambda: log.read_text().count(f"DHCPRELEASE{lease}") == measurement, "the release of the lease")
        self.assertEqual(log.read_text().count(f"DHCPACK{lease}"), 2)
        self.exit_host(self.host)

    def test_a_cyclic_message_follows_the_edits_while_it_runs(self):
        udp = self.serve(socket.SOCK_DGRAM, 6002)
        destination = {c.UDP_DESTINATION: "192.168.1.1", c.UDP_DESTINATION_PORT: 6002}
        self.open_generator(c.message("udp", b"slow", AN_HOUR_MS, destination, cyclic=False))
        received = []

        def receive(payload, count):
            while received.count(payload) < count:
                received.append(udp.recv(100))

        self.gui.press("F9")
        self.generator.click(0, CHECK_BOX)
        receive(b"slow", 1)
        self.generator.set_payload(0, b"fast")
        self.generator.enter(MESSAGES, 0, CYCLE_TIME, SHORT_CYCLE_MS)
        receive(b"fast", 5)
        self.generator.set_payload(0, b"next")
        receive(b"next", 5)
        self.generator.click(0, CHECK_BOX)
        self.generator.set_payload(0, b"none")
        time.sleep(10 * SHORT_CYCLE_MS / 1000)
        self.generator.set_payload(0, b"last")
        self.generator.click(0, NOW)
        receive(b"last", 1)
        self.exit_host(self.host)

        self.assertNothingWaits(udp)
        self.assertEqual([payload for payload, _ in itertools.groupby(received)], [b"slow", b"fast", b"next", b"last"])
        self.assertEqual(received.count(b"slow"), 1)

    def test_an_unreachable_address_is_explained_and_the_stack_is_locked_while_it_runs(self):
        self.open_generator(c.udp_broadcast(AN_HOUR_MS))
        x, y = self.generator.cell(PROPERTIES, 0, VALUE)
        self.set_properties("10.1.2.3")
        self.gui.hover((x + 20, y))
        self.gui.find(UNREACHABLE)
        self.gui.hover(self.generator.find(MESSAGES))
        wait_for(lambda: not self.gui.find_all(UNREACHABLE), "the tooltip to go")
        self.set_properties("192.168.1.1")
        self.gui.hover((x + 20, y))
        time.sleep(2)  # Far longer than the pointer has to rest.
        self.assertFalse(self.gui.find_all(UNREACHABLE))

        self.generator.show_configuration()
        for key, expected in ("F9", "192.168.1.254"), ("shift+F9", OWN_ADDRESS):
            self.gui.press(key)
            self.generator.enter(SETTINGS, ADDRESS_ROW, VALUE, OWN_ADDRESS)
            self.assertEqual(self.generator.rows(SETTINGS)[ADDRESS_ROW][1].replace(" ", ""), expected)
        self.exit_host(self.host)
