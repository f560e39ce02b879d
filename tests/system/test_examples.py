"""Each configuration in examples/ is as the host saves it, and sends what its name says."""

import json
from socket import SOCK_DGRAM

from support import tshark
from support.host import BUILDER_DRIVER, PATIENCE, ROOT, HostTest
from support.network import ON_ADAPTER, NetworkTest

EXAMPLES = ROOT / "examples"
GOOD, BAD = "1", "0"


class Files(HostTest):
    def sent(self, name, *fields):
        """Sends the frames of the example's packet builder. Answers those fields of each, by its description."""
        text = (EXAMPLES / name).read_text()
        descriptions = [frame["values"]["FrameDescription"] for frame in json.loads(text)["blocks"][0]["children"]]
        steps = [word for index in range(len(descriptions)) for word in ("select", index, "send")]
        self.assertSucceeded(self.run_host(text, "sent.pcapng", *steps, program=BUILDER_DRIVER))
        captured = tshark.fields(self.folder / "sent.pcapng", *fields, where="!_ws.malformed")
        return dict(zip(descriptions, captured, strict=True))

    def test_each_saves_back_unchanged(self):
        # The demo leaves out the values that it doesn't need.
        for path in set(EXAMPLES.glob("*.json")) - {EXAMPLES / "demo.json"}:
            with self.subTest(path.name):
                self.assertSucceeded(self.run_host(path, "--duration", 0, "--save", "saved.json"))
                self.assertEqual((self.folder / "saved.json").read_text(), path.read_text())

    def test_doip_vehicle_identification(self):
        broadcast = ("255.255.255.255", "13400", GOOD, GOOD)
        self.assertEqual(
            self.sent("doip-vehicle-identification.json", "ip.dst", "udp.dstport", "ip.checksum.status",
                      "udp.checksum.status", "doip.type", "doip.vin"),
            {"Vehicle identification request": (*broadcast, "0x0001", ""),
             "Vehicle identification request by VIN": (*broadcast, "0x0003", "LUMBRA00000000001")})

    def test_bad_checksum(self):
        self.assertEqual(
            self.sent("bad-checksum.json", "ip.checksum.status", "udp.checksum.status"),
            {"Good checksums": (GOOD, GOOD), "Bad IPv4 checksum": (BAD, GOOD), "Bad UDP checksum": (GOOD, BAD)})

    def test_geonetworking_beacon(self):
        beacon, passenger_car, centimetres_a_second = "0x10", "5", "1389"
        self.assertEqual(
            self.sent("geonetworking-beacon.json", "geonw.ch.htype", "geonw.src_pos.addr.type", "geonw.src_pos.speed"),
            {"Beacon of a passenger car at 50 km/h": (beacon, passenger_car, centimetres_a_second)})


class OnAnAdapter(NetworkTest):
    def test_dhcp_heartbeat(self):
        leased, text = "192.168.1.77", b"Tester is here"
        self.serve_dhcp(leased)
        server = self.serve(SOCK_DGRAM, 30500)
        host = self.start_host(EXAMPLES / "dhcp-heartbeat.json", *ON_ADAPTER, "--capture", "out.pcapng",
                               "--duration", 2 * PATIENCE * 1000)
        for _ in range(2):
            self.assertEqual(server.recvfrom(100), (text, (leased, 30500)))
        self.assertSucceeded(host.interrupt())

        beats = tshark.fields(self.folder / "out.pcapng", "ip.src", "udp.checksum.status", "data.data",
                              where="udp.dstport == 30500")
        self.assertEqual(set(beats), {(leased, GOOD, text.hex())})
