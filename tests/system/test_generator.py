"""The generator on a real adapter, against the Linux kernel's stack and dnsmasq."""

import random
import socket
import subprocess
from socket import SOCK_DGRAM, SOCK_STREAM

from support import configuration as c
from support.host import PATIENCE, wait_for
from support.network import (GENERATOR_ADDRESS, HOST_END, ON_ADAPTER, PEER_ADDRESS, PEER_END, NetworkTest, configure,
                             kernel_counter)

CYCLE_MS = 200
LONGEST_DATAGRAM = 65507
ARP_TYPE, ARP_SENDER_ADDRESS = 0x0806, slice(28, 32)


def noise(length):
    return random.Random(length).randbytes(length)


def udp(payload, port, destination=PEER_ADDRESS):
    return c.message("udp", payload, CYCLE_MS, {c.UDP_DESTINATION: destination, c.UDP_DESTINATION_PORT: port})


def tcp(payload, port, source_port=0):
    return c.message("tcp", payload, CYCLE_MS,
                     {c.TCP_DESTINATION: PEER_ADDRESS, c.TCP_SOURCE_PORT: source_port, c.TCP_DESTINATION_PORT: port})


def generator(*messages, settings=None):
    return c.configuration(c.block(c.GENERATOR, *messages, *c.properties(settings or {})))


def accept(server):
    connection, _ = server.accept()
    connection.settimeout(PATIENCE)
    return connection


def read(connection, length):
    with connection.makefile("rb") as stream:
        return stream.read(length)


class Kernel(NetworkTest):
    def test_udp_payloads_arrive_exactly(self):
        servers = {length: self.serve(SOCK_DGRAM, port)
                   for port, length in enumerate((0, 1, 1472, 1473, LONGEST_DATAGRAM), 5000)}
        host = self.start_on_adapter(generator(*(udp(noise(length), server.getsockname()[1])
                                                 for length, server in servers.items())))
        for length, server in servers.items():
            for _ in range(2):
                payload, (sender, _) = server.recvfrom(LONGEST_DATAGRAM + 1)
                self.assertTrue(payload == noise(length), length)
                self.assertEqual(sender, GENERATOR_ADDRESS)
        self.assertSucceeded(host.interrupt())

    def test_udp_goes_through_the_gateway_and_to_everybody(self):
        remote = "10.9.9.9"
        configure(f"ip address add {remote}/32 dev lo")
        destinations = dict(enumerate((remote, "192.168.1.255", "255.255.255.255", "224.0.0.1"), 5100))
        servers = [self.serve(SOCK_DGRAM, port) for port in destinations]
        self.start_on_adapter(generator(*(udp(to.encode(), port, to) for port, to in destinations.items()),
                                        settings={c.GATEWAY: PEER_ADDRESS}))
        self.assertEqual([server.recv(100).decode() for server in servers], list(destinations.values()))

    def test_the_tcp_stream_is_exact_while_the_server_talks_back(self):
        payloads = noise(65535), noise(1), noise(1461)
        server = self.serve(SOCK_STREAM, 5200)
        host = self.start_on_adapter(generator(*(tcp(payload, 5200) for payload in payloads)))
        with accept(server) as connection:
            # Far more than the socket's buffer and the generator's window hold together.
            connection.sendall(bytes(8 << 20))
            expected = b"".join(payloads) * 5
            self.assertTrue(read(connection, len(expected)) == expected)
        self.assertSucceeded(host.interrupt())

    def test_a_server_that_starts_late_or_comes_back_is_connected_again(self):
        for port, source_port in (5300, 0), (5301, 40000):
            host = self.start_on_adapter(generator(tcp(b"ping", port, source_port)))
            for _ in range(2):
                refusals = kernel_counter("Tcp", "OutRsts")
                wait_for(lambda: kernel_counter("Tcp", "OutRsts") >= refusals + 2, "refused attempts")
                with self.serve(SOCK_STREAM, port) as server, accept(server) as connection:
                    self.assertEqual(read(connection, 12), b"ping" * 3)
            self.assertSucceeded(host.interrupt())

    def test_ping_is_answered(self):
        self.start_on_adapter(generator())
        for size in 56, 20000:
            ping = ["ping", "-n", "-q", "-c", "1", "-W", "2", "-s", str(size), GENERATOR_ADDRESS]
            wait_for(lambda: subprocess.run(ping, capture_output=True).returncode == 0, f"an echo of {size} bytes")

    def test_gives_its_lease_back_to_a_server_whose_link_address_it_never_asked_for(self):
        leased = "192.168.1.77"
        log = self.serve_dhcp(leased)
        arp = self.enterContext(socket.socket(socket.AF_PACKET, socket.SOCK_RAW))
        arp.settimeout(PATIENCE)
        arp.bind((PEER_END, ARP_TYPE))
        host = self.start_on_adapter(generator(settings={c.METHOD: c.DHCP}))
        # Its first ARP frame from the leased address comes once it has the lease.
        while arp.recv(100)[ARP_SENDER_ADDRESS] != socket.inet_aton(leased):
            pass
        self.assertSucceeded(host.interrupt())
        wait_for(lambda: f"DHCPRELEASE({PEER_END}) {leased} " in log.read_text(), "the release of the lease")

    def test_sends_from_the_address_that_it_leases(self):
        leased = "192.168.1.77"
        self.serve_dhcp(leased)
        server = self.serve(SOCK_DGRAM, 5400)
        self.start_on_adapter(generator(udp(b"leased", 5400), settings={c.METHOD: c.DHCP}))
        payload, (sender, _) = server.recvfrom(100)
        self.assertEqual((payload, sender), (b"leased", leased))


class BadAdapters(NetworkTest):
    def test_one_that_goes_down_is_reported_and_used_again_when_it_is_back(self):
        server = self.serve(SOCK_DGRAM, 5000)
        # The other channel's frames show that time passes while the first one's fail.
        content = generator(udp(b"still here", 5000))
        content["blocks"].append(c.heartbeat(CYCLE_MS, channel=2))
        host = self.start_host(self.write(content), "--channel", f"eth1={HOST_END}", "--headless",
                               "--duration", 2 * PATIENCE * 1000)
        server.recv(100)

        configure(f"ip link set {HOST_END} down")
        beats = 0
        while beats < 3:
            line = host.read_line()
            self.assertTrue(line, "the host has ended")
            beats = beats + 1 if "eth2" in line else 0
        server.close()
        configure(f"ip link set {HOST_END} up")
        self.assertEqual(self.serve(SOCK_DGRAM, 5000).recv(100), b"still here")
        self.assertRegex(host.interrupt().stderr, f"could not be sent: adapter {HOST_END}")

    def test_one_that_is_not_ethernet_or_is_down_is_refused(self):
        self.assertFailed(self.run_host(self.write(generator()), "--channel", "eth1=any", "--duration", 0), "any")
        configure(f"ip link set {HOST_END} down")
        self.addCleanup(configure, f"ip link set {HOST_END} up")
        self.assertFailed(self.run_host(self.write(generator()), *ON_ADAPTER, "--duration", 0), HOST_END)
