"""The configuration that a start without arguments loads."""

from support import tshark
from support.host import HostTest

TESTER, ECU = "192.168.1.10", "192.168.1.20"


class Demo(HostTest):
    def test_the_two_generators_find_each_other_and_talk(self):
        self.assertSucceeded(self.run_host("--duration", 3000, "--capture", "demo.pcapng"))
        capture = self.folder / "demo.pcapng"

        self.assertEqual(tshark.complaints(capture), [])
        self.assertEqual(tshark.fields(capture, "arp.src.proto_ipv4", where="arp.opcode == 2"), [(TESTER,)])
        # Anything else would be a refusal by a generator that doesn't have the port.
        self.assertEqual(set(tshark.fields(capture, "ip.src", "ip.dst", "ip.proto", where="ip")),
                         {(TESTER, ECU, "17"), (ECU, TESTER, "17")})
