"""Packets are built in the real host's window, and tshark judges what it sends."""

from support import tshark
from support.builder_window import PAYLOAD_BYTES, RAW_BYTES, BuilderWindowTest
from support.configuration import BUILDER, block, configuration, frame

GOOD, BAD = "1", "0"
# An AAF stream's frame: an AVTP header of the subtype 2 with four bytes of audio.
AUDIO = bytes.fromhex("020000000002 020000000001 22f0 02812a01 0102030405060708 075bcd15 02 7002 18 0004 1900 01020304")
AUDIO = AUDIO.ljust(60, b"\0")


class Building(BuilderWindowTest):
    def start(self, *blocks, edition="analysis"):
        self.host = self.open_host(self.write(configuration(*blocks)), "--capture", "sent.pcapng", "--save",
                                   "saved.json", "--edition", edition)

    def captured(self, *fields):
        self.exit_host(self.host)
        return tshark.fields(self.folder / "sent.pcapng", *fields)

    def insert_builder(self, place, *channel_keys):
        """Takes that entry of the Insert menu, counted from 0."""
        self.gui.hover((0, 0))  # Or the entry that comes up under the pointer would be selected.
        self.gui.press("alt+i", *["Down"] * place, "Return")
        if self.gui.find_all("Insert Block"):
            self.gui.press(*channel_keys, "Return")

    def test_every_kind_of_packet_in_the_ethernet_menu(self):
        self.start()
        self.insert_builder(0)
        self.gui.press("F9")
        kinds = {"e": "ethertype:data", "i": "ip", "t": "ip:tcp", "u": "ip:udp", "a": "arp", "r": "arp", "c": "ip:icmp",
                 "d": "udp:doip", "h": "udp:dhcp", "p": "ipv6", "m": "ipv6:icmpv6"}
        self.send_each([[key] for key in kinds], kinds.values())

    def test_every_kind_of_packet_in_the_wlan_menu(self):
        self.start()
        self.insert_builder(1)
        self.gui.press("F9")
        kinds = [(["Down"], "wlan"), (["Down"] * 2 + ["Right"], "llc"), (["Down"] * 2 + ["Right", "Down"], "llc"),
                 (["Down"] * 3, "gnw"), (["Down"] * 4, "btp"), (["Down"] * 5, "wsmp"), (["Down"] * 6, "wsmp")]
        self.send_each([[*keys, "Return"] for keys, _ in kinds], [protocol for _, protocol in kinds])

    def send_each(self, choices, protocols):
        for keys in choices:
            self.add_packet(*keys)
            self.gui.press("s")
        listed = self.frames()
        sent = self.captured("frame.len", "frame.protocols")
        self.assertEqual([length for length, _ in sent], [row[4] for row in listed])
        for (_, found), expected in zip(sent, protocols, strict=True):
            self.assertIn(expected, found)

    def test_edits_in_the_outline_and_both_hex_views_with_the_checksum_switched_off_and_on(self):
        self.start(block(BUILDER))
        self.gui.press("F9")
        self.add_packet("u")

        self.edit_field("IPv4", "Time to Live", "7")
        self.send()
        self.edit_bytes(RAW_BYTES, 0, "0200000000AB")
        self.assertEqual(self.fields("Ethernet")["Destination"], "02:00:00:00:00:AB")
        self.switch_checksum("IPv4")
        self.edit_field("IPv4", "Identification", "0x1234")
        self.send()
        self.switch_checksum("IPv4")
        self.edit_bytes(PAYLOAD_BYTES, 1, "cafe")
        self.send()

        zeros, edited = bytes(18).hex(), b"\0\xca\xfe".ljust(18, b"\0").hex()
        self.assertEqual(
            self.captured("eth.dst", "ip.ttl", "ip.id", "udp.payload", "ip.checksum.status", "udp.checksum.status"),
            [("ff:ff:ff:ff:ff:ff", "7", "0x0000", zeros, GOOD, GOOD),
             ("02:00:00:00:00:ab", "7", "0x1234", zeros, BAD, GOOD),
             ("02:00:00:00:00:ab", "7", "0x1234", edited, GOOD, GOOD)])

    def test_edits_taken_back_in_the_outline_in_reverse_order_give_each_frame_back_with_another_shown_between(self):
        self.start(block(BUILDER, frame(AUDIO, "Audio")))
        self.gui.press("F9")
        self.add_packet("h")
        self.send()
        self.edit_field("IPv4", "Total Length", "0")
        self.send()
        self.select_frame(0)
        self.send()
        self.edit_field("AVTP", "Subtype", "88")
        self.send()
        self.select_frame(1)
        self.edit_field("IPv4", "Total Length", "268")
        self.send()
        self.select_frame(0)
        self.edit_field("Ethernet", "Type", "0x22F1")
        self.send()
        self.select_frame(1)
        self.select_frame(0)
        self.edit_field("Ethernet", "Type", "0x22F0")
        self.select_frame(1)
        self.select_frame(0)
        self.edit_field("AVTP", "Subtype", "2")
        self.send()

        self.exit_host(self.host)
        dhcp, shorter, audio, other_subtype, dhcp_again, other_type, audio_again = tshark.frames(
            self.folder / "sent.pcapng")
        self.assertEqual((len(dhcp), dhcp_again, audio, audio_again), (282, dhcp, AUDIO, AUDIO))
        self.assertEqual(len({dhcp, shorter}), 2)
        self.assertEqual(len({audio, other_subtype, other_type}), 3)

    def test_two_builders_keep_their_frames_apart_and_send_on_the_channel_that_the_edition_chooses(self):
        for edition, columns, second_channel in ("analysis", 7, "eth1"), ("simulation", 6, "eth2"):
            with self.subTest(edition):
                self.start(block(BUILDER), edition=edition)
                self.add_packet("a")
                self.insert_builder(2 if edition == "analysis" else 0, "Down")
                self.add_packet("t")
                self.gui.press("F9")
                self.send()
                self.gui.press("ctrl+Tab")
                self.assertEqual([(row[3], len(row)) for row in self.frames()], [("ARP", columns)])
                self.send()
                self.assertEqual(self.captured("frame.interface_name", "eth.type"),
                                 [(second_channel, "0x0800"), ("eth1", "0x0806")])
