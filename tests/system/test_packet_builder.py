"""What a packet builder saves through the real host, and what tshark makes of the frames that it sends."""

import json

from support import tshark
from support.configuration import BUILDER, block, configuration, frame, record
from support.host import BUILDER_DRIVER, HostTest

ETHERNET, IPV4, TCP, UDP, ARP, RARP, ICMPV4, DOIP, IPV6, ICMPV6, WLAN, GEO_CNH, GEO_EXT, BTP = range(2, 16)
GEO_BH, GEO_CH, GEO_EH, WSMP, DHCP, WSMP_N, WSMP_T = 19, 20, 21, 22, 23, 25, 26
GOOD, BAD = "1", "0"

SOURCE_MAC, DESTINATION_MAC = "02:00:00:00:00:0a", "02:00:00:00:00:0b"
DEFAULTS = {"DefaultSourceMacId": SOURCE_MAC, "DefaultDestinationMacId": DESTINATION_MAC,
            "DefaultSourceIPAddress": "192.168.0.1", "DefaultDestinationIPAddress": "192.168.0.2",
            "DefaultSourceIPv6Address": "fe80::1", "DefaultDestinationIPv6Address": "fe80::2",
            "DefaultSourcePort": 40001, "DefaultDestinationPort": 40002}


class BuilderTest(HostTest):
    def send(self, *steps, bus="ethernet", **values):
        """Sends the frame after each of the driver's steps. Answers the capture, and which frames were marked valid."""
        capture = self.folder / "sent.pcapng"
        text = json.dumps(configuration(block(BUILDER, bus=bus, **DEFAULTS, **values)))
        words = [word for step in steps for word in (*step, "send")]
        result = self.assertSucceeded(self.run_host(text, capture, *words, program=BUILDER_DRIVER))
        return capture, [verdict == "valid" for verdict in result.stdout.split()]

    def check(self, fields, rows, valid=True, **options):
        """Each row is a step, followed by what tshark must then find in those fields."""
        capture, verdicts = self.send(*(step for step, *_ in rows), **options)
        self.assertEqual(tshark.fields(capture, *fields), [tuple(map(str, expected)) for _, *expected in rows])
        self.assertEqual(verdicts, [True] * len(rows) if valid is True else valid)
        if valid is True:
            self.assertEqual(tshark.complaints(capture), [])


class Templates(BuilderTest):
    LINKS = {"ethernet": ("eth:ethertype:", "eth.src", "eth.dst"), "wlan": ("wlan:llc:", "wlan.sa", "wlan.da")}
    # tshark knows the headers of TS 102 636 only as data.
    LAYERS = {TCP: "ip:tcp", UDP: "ip:udp", ARP: "arp", RARP: "arp", ICMPV4: "ip:icmp", IPV6: "ipv6",
              ICMPV6: "ipv6:icmpv6", DHCP: "ip:udp:dhcp", GEO_CNH: "data", GEO_EXT: "data", GEO_EH: "gnw",
              BTP: "gnw:btpa", WSMP: "wsmp", WSMP_N: "wsmp", WSMP_T: "wsmp"}
    OWN_LAYERS = {"ethernet": {ETHERNET: "data", DOIP: "ip:udp:doip"}, "wlan": {WLAN: "data"}}

    def test_each_has_its_layers_and_the_configured_mac_addresses(self):
        for bus, (link, *addresses) in self.LINKS.items():
            layers = self.LAYERS | self.OWN_LAYERS[bus]
            capture, verdicts = self.send(*(("add", kind) for kind in layers), bus=bus)
            found = tshark.fields(capture, "frame.protocols", *addresses)
            for (kind, expected), (protocols, *macs), valid in zip(layers.items(), found, verdicts, strict=True):
                with self.subTest(bus=bus, kind=kind):
                    self.assertRegex(protocols, f"^{link}{expected}")
                    self.assertEqual(macs, [SOURCE_MAC, DESTINATION_MAC])
                    self.assertTrue(valid)
            self.assertEqual(tshark.complaints(capture), [])

    def test_ip_packets_have_the_configured_addresses_and_good_checksums_even_without_automatic_calculation(self):
        v4, v6 = ("192.168.0.1", "192.168.0.2", "", "", GOOD), ("", "", "fe80::1", "fe80::2", "")
        checksums = [f"{protocol}.checksum.status" for protocol in ("ip", "tcp", "udp", "icmp", "icmpv6")]
        rows = [(("add", TCP), *v4, GOOD, "", "", ""),
                (("add", UDP), *v4, "", GOOD, "", ""),
                (("add", DHCP), *v4, "", GOOD, "", ""),
                (("add", ICMPV4), *v4, "", "", GOOD, ""),
                (("add", IPV6), *v6, "", "", "", ""),
                (("add", ICMPV6), *v6, "", "", "", GOOD)]
        for bus, more in ("ethernet", [(("add", DOIP), *v4, "", GOOD, "", "")]), ("wlan", []):
            with self.subTest(bus=bus):
                self.check(["ip.src", "ip.dst", "ipv6.src", "ipv6.dst", *checksums], rows + more, bus=bus,
                           AutoChecksumCalcFlag=0, AutoLengthCalcFlag=0)

    def test_the_bare_ipv4_packet_has_a_sound_header(self):
        # Its protocol is 0, so tshark takes the payload for broken IPv6 options.
        for bus in self.LINKS:
            self.check(["ip.src", "ip.dst", "ip.len", "ip.ttl", "ip.checksum.status"],
                       [(("add", IPV4), "192.168.0.1", "192.168.0.2", 46, 64, GOOD)], valid=[True], bus=bus)

    def test_ports_are_the_configured_ones(self):
        fields = [f"{protocol}.{end}port" for protocol in ("tcp", "udp", "btpa") for end in ("src", "dst")]
        ports, none = (40001, 40002), ("", "")
        for bus in self.LINKS:
            self.check(fields, [(("add", TCP), *ports, *none, *none),
                                (("add", UDP), *none, *ports, *none),
                                (("add", BTP), *none, *none, *ports)], bus=bus)

    def test_arp_and_rarp_leave_open_the_address_that_they_ask_for(self):
        self.check(["eth.type", "arp.src.hw_mac", "arp.src.proto_ipv4", "arp.dst.hw_mac", "arp.dst.proto_ipv4"],
                   [(("add", ARP), "0x0806", SOURCE_MAC, "192.168.0.1", "00:00:00:00:00:00", "192.168.0.2"),
                    (("add", RARP), "0x8035", SOURCE_MAC, "192.168.0.1", DESTINATION_MAC, "0.0.0.0")])

    def test_the_first_geonetworking_headers_name_what_follows(self):
        capture, _ = self.send(("add", GEO_BH), ("add", GEO_CH), bus="wlan")
        self.assertEqual(tshark.fields(capture, "geonw.bh.nh", "geonw.ch.htype"), [("1", "0x00"), ("1", "0x10")])


class AutomaticCalculation(BuilderTest):
    def test_udp_follows_addresses_options_and_payload_on_both_buses(self):
        fields = ["frame.len", "ip.src", "ip.hdr_len", "ip.len", "udp.length",
                  "ip.checksum.status", "udp.checksum.status"]
        for bus, link in ("ethernet", 14), ("wlan", 32):
            with self.subTest(bus=bus):
                self.check(fields, [
                    (("add", UDP), link + 46, "192.168.0.1", 20, 46, 26, GOOD, GOOD),
                    (("set", IPV4, "Source", "10.1.2.3"), link + 46, "10.1.2.3", 20, 46, 26, GOOD, GOOD),
                    (("payload", 101), link + 129, "10.1.2.3", 20, 129, 109, GOOD, GOOD),
                    (("set", IPV4, "Header Length", 7), link + 137, "10.1.2.3", 28, 137, 109, GOOD, GOOD),
                    (("set", IPV4, "Header Length", 5), link + 129, "10.1.2.3", 20, 129, 109, GOOD, GOOD),
                    (("payload", 0), 60, "10.1.2.3", 20, 28, 8, GOOD, GOOD),
                    (("payload", 5000), 1600, "10.1.2.3", 20, 1600 - link, 1580 - link, GOOD, GOOD)], bus=bus)

    def test_a_vlan_tag_comes_and_goes(self):
        self.check(["frame.len", "vlan.id", "ip.len", "ip.checksum.status", "udp.checksum.status"], [
            (("add", UDP), 60, "", 46, GOOD, GOOD),
            (("set", ETHERNET, "Type", "0x8100"), 64, 0, 46, GOOD, GOOD),
            (("set", ETHERNET, "VLAN ID", 4000), 64, 4000, 46, GOOD, GOOD),
            (("payload", 50), 96, 4000, 78, GOOD, GOOD),
            (("set", ETHERNET, "Tag Protocol Identifier", "0x0800"), 92, "", 78, GOOD, GOOD)])

    def test_tcp_options_keep_the_payload(self):
        self.check(["ip.len", "tcp.hdr_len", "tcp.len", "tcp.seq_raw", "ip.checksum.status", "tcp.checksum.status"], [
            (("add", TCP), 46, 20, 6, 0, GOOD, GOOD),
            (("set", TCP, "Sequence Number", 0xFEDCBA98), 46, 20, 6, 0xFEDCBA98, GOOD, GOOD),
            (("set", TCP, "Data Offset", 8), 58, 32, 6, 0xFEDCBA98, GOOD, GOOD),
            (("set", IPV4, "Header Length", 6), 62, 32, 6, 0xFEDCBA98, GOOD, GOOD),
            (("set", TCP, "Data Offset", 5), 50, 20, 6, 0xFEDCBA98, GOOD, GOOD)])

    def test_icmpv6_follows_address_and_payload(self):
        self.check(["ipv6.src", "ipv6.plen", "icmpv6.checksum.status"], [
            (("add", ICMPV6), "fe80::1", 8, GOOD),
            (("set", IPV6, "Source", "2001:db8::7"), "2001:db8::7", 8, GOOD),
            (("payload", 33), "2001:db8::7", 41, GOOD)])

    def test_a_doip_type_brings_its_length(self):
        self.check(["doip.type", "doip.length", "udp.length", "ip.len", "udp.checksum.status"], [
            (("add", DOIP), "0x8001", 10, 26, 46, GOOD),
            (("set", DOIP, "Payload Type", 4), "0x0004", 33, 49, 69, GOOD),
            (("set", DOIP, "Payload Type", 1), "0x0001", 0, 16, 36, GOOD),
            (("switch", DOIP, "length", "off"), "0x0001", 0, 16, 36, GOOD),
            (("set", DOIP, "Payload Type", 4), "0x0004", 33, 16, 36, GOOD),
            (("set", DOIP, "Payload Length", 7), "0x0004", 7, 16, 36, GOOD)],
            valid=[True, True, True, True, False, False])

    def test_a_psid_takes_the_bytes_that_it_needs(self):
        # tshark shows the number that the encoding stands for.
        for kind in WSMP, WSMP_T:
            self.check(["frame.len", "wsmp.psid"], [
                (("add", kind), 60, "0x0000007f"),
                (("set", kind, "PSID", 0x8003), 61, "0x00000083"),
                (("set", kind, "PSID", 0xC00001), 62, "0x00004081"),
                (("set", kind, "PSID", 0x20), 60, "0x00000020")], bus="wlan")

    def test_a_wrong_checksum_stays_while_its_switch_is_off(self):
        for protocol, name in (IPV4, "ip"), (UDP, "udp"):
            self.check([f"{name}.checksum.status"], [
                (("add", UDP), GOOD),
                (("switch", protocol, "checksum", "off"), GOOD),
                (("set", IPV4, "Source", "10.1.2.3"), BAD),
                (("switch", protocol, "checksum", "on"), GOOD)], valid=[True, True, False, True])

    def test_a_wrong_length_stays_while_its_switch_is_off(self):
        for protocol, field, name, right in (IPV4, "Total Length", "ip.len", 46), (UDP, "Length", "udp.length", 26):
            self.check(["frame.len", name], [
                (("add", UDP), 60, right),
                (("switch", protocol, "length", "off"), 60, right),
                (("set", protocol, field, 500), 60, 500),
                (("switch", protocol, "length", "on"), 60, right)], valid=[True, True, False, True])

    def test_edits_taken_back_in_the_reverse_order_give_the_frame_back(self):
        capture, _ = self.send(("add", DHCP))
        [(length, hops)] = tshark.fields(capture, "ip.len", "dhcp.hops")
        capture, verdicts = self.send(("add", DHCP), ("set", IPV4, "Total Length", 0), ("set", DHCP, "Hops", 7),
                                      ("set", DHCP, "Hops", hops), ("set", IPV4, "Total Length", length))
        sent = tshark.frames(capture)
        self.assertEqual(sent[-1], sent[0])
        # The least that a header and a message without options take.
        self.assertEqual(tshark.fields(capture, "ip.len")[1:], [("264",), ("264",), ("264",), (length,)])
        self.assertEqual(verdicts[-1], True)
        self.assertNotIn(str(len(sent)), [number for number, _ in tshark.complaints(capture)])


class Saving(HostTest):
    # A UDP datagram whose checksums are both 0xDEAD.
    DATAGRAM = bytes.fromhex("ffffffffffff 020000000000 0800 4500002e 00004000 4011dead c0a80001 c0a80002"
                             "04d20050 001adead").ljust(60, b"\0")
    CHECKSUMS_OFF = "".join(f"{layer} 0 {int.from_bytes(b'btns', 'big')} 0 " for layer in (IPV4, UDP))

    def test_a_second_round_gives_the_same_file(self):
        self.write(configuration(
            block(BUILDER, frame(self.DATAGRAM, "mended"), frame(self.DATAGRAM, "kept", PDBData=self.CHECKSUMS_OFF),
                  frame(bytes(range(200)) * 8, "Größte", "Eth 2", SrcMacIdConfStateSel=105),
                  record("Lumbra.SE", id=102, key=1, index=3, intVal=640), Name="Prüfstand", **DEFAULTS),
            block(BUILDER, frame(b"\x08" + bytes(59), channel="Ath 1", WlanAddr2MacIdConfStateSel=1), bus="wlan")))
        self.assertSucceeded(self.run_host("configuration.json", "--duration", 20, "--save", "first.json"))
        self.assertSucceeded(self.run_host("first.json", "--duration", 20, "--save", "second.json"))
        self.assertEqual((self.folder / "second.json").read_text(), (self.folder / "first.json").read_text())

        ethernet, wlan = self.read("first.json")["blocks"]
        mended, kept, longest, setting = (child["values"] for child in ethernet["children"])
        self.assertNotIn("de-ad-", mended["RawFrameData"])
        self.assertEqual(kept["RawFrameData"], frame(self.DATAGRAM)["values"]["RawFrameData"])
        self.assertEqual([mended["FrameIsValid"], kept["FrameIsValid"]], ["1", "0"])
        self.assertEqual(kept["InitialPacketType"], str(UDP))
        self.assertEqual([longest["FrameDescription"], longest["RawFrameLength"]], ["Größte", "1600"])
        self.assertEqual(setting["intVal"], "640")
        self.assertEqual(wlan["values"]["DefaultBusProtocolId"], "2304")
