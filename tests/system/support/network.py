"""A network of its own for a test: a veth pair, with the host on one end and the Linux kernel on the other."""

import ctypes
import os
import pathlib
import socket
import subprocess
import unittest

from .host import PATIENCE, HostTest

HOST_END, PEER_END = "host0", "peer0"
# The generator's defaults: its own address, and the destination of its messages.
GENERATOR_ADDRESS, PEER_ADDRESS = "192.168.1.254", "192.168.1.1"
ON_ADAPTER = ("--channel", f"eth1={HOST_END}", "--headless", "--quiet")

_CLONE_NEWUSER, _CLONE_NEWNET = 0x10000000, 0x40000000


def _enter_namespace():
    """An ordinary user needs a user namespace too, to be root in."""
    user, group = os.geteuid(), os.getegid()
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(_CLONE_NEWNET) == 0:
        return
    if libc.unshare(_CLONE_NEWUSER | _CLONE_NEWNET) != 0:
        raise OSError(ctypes.get_errno(), os.strerror(ctypes.get_errno()))
    for name, text in ("setgroups", "deny"), ("uid_map", f"0 {user} 1"), ("gid_map", f"0 {group} 1"):
        pathlib.Path("/proc/self", name).write_text(text)


def configure(command):
    """Runs one of the network tools, which aren't on an ordinary user's path."""
    os.environ["PATH"] = os.pathsep.join(dict.fromkeys([*os.get_exec_path(), "/usr/sbin", "/sbin"]))
    subprocess.run(command.split(), check=True, stdout=subprocess.DEVNULL)


def enter_network():
    """Moves this process, and all that it starts from now on, into a new network that ends with it."""
    _enter_namespace()
    configure(f"ip link add name {HOST_END} type veth peer name {PEER_END}")
    configure(f"ip address add {PEER_ADDRESS}/24 dev {PEER_END}")
    # The kernel would leave its checksums to a network card that isn't there.
    configure(f"ethtool --offload {PEER_END} tx off")
    # Only the peer's end is the kernel's to speak on.
    configure(f"ip link set {HOST_END} arp off")
    for device in "lo", HOST_END, PEER_END:
        configure(f"ip link set {device} up")


def kernel_counter(protocol, name):
    """One of the network's statistics, such as ("Udp", "NoPorts")."""
    lines = pathlib.Path("/proc/self/net/snmp").read_text().splitlines()
    names, values = (line.split() for line in lines if line.startswith(f"{protocol}:"))
    return int(values[names.index(name)])


class NetworkTest(HostTest):
    """One network for the class."""

    @classmethod
    def make_session(cls):
        try:
            enter_network()
        except (OSError, subprocess.CalledProcessError) as error:
            failure = AssertionError if os.environ.get("CI") else unittest.SkipTest
            raise failure(f"cannot make a network namespace: {error}") from error
        return super().make_session()

    def start_on_adapter(self, content):
        """Starts a measurement with that configuration, which ends by itself should the test die."""
        return self.start_host(self.write(content), *ON_ADAPTER, "--duration", 2 * PATIENCE * 1000)

    def serve(self, kind, port):
        """A socket of the kernel's that is bound to the port, and listens when it is a stream socket."""
        server = self.enterContext(socket.socket(socket.AF_INET, kind))
        server.settimeout(PATIENCE)
        server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        server.bind(("", port))
        if kind == socket.SOCK_STREAM:
            server.listen()
        return server

    def serve_dhcp(self, address):
        """Runs a DHCP server with this one address to lease, and answers the path of its log."""
        log = self.folder / "dnsmasq.log"
        dnsmasq = self.enterContext(subprocess.Popen(
            ["timeout", str(2 * PATIENCE), "dnsmasq", "--no-daemon", "--conf-file=/dev/null", "--port=0", "--no-ping",
             f"--interface={PEER_END}", f"--dhcp-range={address},{address}", f"--dhcp-leasefile={self.folder}/leases",
             f"--log-facility={log}"],
            stderr=subprocess.DEVNULL))
        self.addCleanup(dnsmasq.terminate)
        return log
