"""Frames of the protocols that no program on a Linux machine speaks, made by hand after their standards.

    craft.py send IFACE KIND VARIANT    sends the frames of one kind (avtp, geonetworking, wsmp) out of IFACE
    craft.py wlan FOLDER VARIANT PCAP...
        writes wlan-management.pcap, wlan-bridged.pcap and wlan-ocb.pcap to FOLDER: management and control frames,
        data frames that carry the Ethernet frames of the captures PCAP as an access point hands them on, and WSMP
        and GeoNetworking between vehicles outside any network

A variant picks other addresses, stations, streams and values, so that two variants share no frame.
Only the standard library is used, so that the script runs wherever Python does.
"""

import random
import socket
import struct
import sys
import time

import pcap


def mac(text):
    return bytes.fromhex(text.replace(":", ""))


def u16(value):
    return struct.pack(">H", value & 0xFFFF)


def u32(value):
    return struct.pack(">I", value & 0xFFFFFFFF)


def u64(value):
    return struct.pack(">Q", value & 0xFFFFFFFFFFFFFFFF)


def internet_checksum(data):
    data += bytes(len(data) % 2)
    total = sum(struct.unpack(f">{len(data) // 2}H", data))
    while total >> 16:
        total = (total >> 16) + (total & 0xFFFF)
    return ~total & 0xFFFF or 0xFFFF


def ethernet(destination, source, ether_type, payload, tag=None):
    """`tag` is (priority, VLAN ID) for an IEEE 802.1Q tag."""
    header = destination + source
    if tag:
        header += u16(0x8100) + u16(tag[0] << 13 | tag[1])
    return header + u16(ether_type) + payload


def count(value):
    """The variable-length count of IEEE 1609.3 and TS 103 097: 0xxxxxxx, 10xxxxxx xxxxxxxx, 110..."""
    for size in range(1, 5):
        if value < 1 << (7 * size):
            prefix = (0xFF << (9 - size)) & 0xFF
            encoded = value | prefix << (8 * size - 8)
            return encoded.to_bytes(size, "big")
    raise ValueError(value)


def psid(wire):
    """A PSID in its p-encoded form on the wire: one to four bytes, whose first bits tell how many."""
    size = 1 if wire < 0x80 else 2 if wire < 0xC000 else 3 if wire < 0xE00000 else 4
    return wire.to_bytes(size, "big")


def oer_length(size):
    if size < 0x80:
        return bytes([size])
    octets = size.to_bytes((size.bit_length() + 7) // 8, "big")
    return bytes([0x80 | len(octets)]) + octets


class Maker:
    def __init__(self, kind, variant):
        self.rng = random.Random(f"{kind}/{variant}")
        self.variant = variant

    def bytes(self, size):
        return bytes(self.rng.getrandbits(8) for _ in range(size))

    def station(self, index=0):
        return bytes([0x02, 0x4C, 0x10 + self.variant, 0x00, 0x30 + index, self.rng.randrange(256)])


# AVTP, IEEE 1722 and IEEE 1722.1

AVTP = 0x22F0
AVDECC_MULTICAST = mac("91:e0:f0:01:00:00")
MAAP_MULTICAST = mac("91:e0:f0:00:ff:00")


def stream_header(subtype, flags, sequence, stream, timestamp, specific, data, after):
    """The 24 bytes that the stream formats share, then the stream data."""
    return (
        bytes([subtype, flags, sequence & 0xFF, 0])
        + stream
        + u32(timestamp)
        + specific
        + u16(len(data))
        + after
        + data
    )


def acf_message(kind, body):
    body += bytes(-(len(body) + 2) % 4)
    return u16(kind << 9 | (len(body) + 2) // 4) + body


def acf_can(m, identifier, data, brief=False, extended=False, fd=False):
    flags = (0x20 if not brief else 0) | (0x08 if extended else 0) | (0x06 if fd else 0)
    pad = -len(data) % 4
    head = bytes([pad << 6 | flags, m.rng.randrange(1, 4)])
    timestamp = b"" if brief else u64(m.rng.getrandbits(60))
    return acf_message(2 if brief else 1, head + timestamp + u32(identifier) + data)


def acf_lin(m, identifier, data):
    pad = -len(data) % 4
    return acf_message(3, bytes([pad << 6 | 0x20 | 1, identifier]) + u64(m.rng.getrandbits(60)) + data)


def acf_gpc(m, data):
    return acf_message(5, m.rng.getrandbits(48).to_bytes(6, "big") + data)


def avtp_frames(variant):
    m = Maker("avtp", variant)
    talker, listener, controller = m.station(1), m.station(2), m.station(3)
    entity = lambda station: station[:3] + b"\xff\xfe" + station[3:]  # noqa: E731
    talker_id, listener_id, controller_id = entity(talker), entity(listener), entity(controller)
    stream = lambda index: talker + u16(index)  # noqa: E731
    group = bytes([0x91, 0xE0, 0xF0, 0x00, 0x10 * variant, 0])
    tag = (3, 2 + variant)
    frames = []

    def send(destination, payload, tagged=True, source=talker):
        frames.append(ethernet(destination, source, AVTP, payload, tag if tagged else None))

    # AAF: PCM audio at several rates, depths and channel counts; one stream in each format.
    for index, (fmt, rate, channels, depth, samples) in enumerate(
        [(2, 5, 2, 32, 6), (3, 5, 8, 24, 6), (4, 7, 2, 16, 12), (1, 9, 1, 32, 24), (2, 4, 6, 32, 6), (4, 1, 1, 16, 80)]
    ):
        width = {1: 4, 2: 4, 3: 3, 4: 2}[fmt]
        for sequence in range(2):
            data = m.bytes(channels * samples * width)
            specific = bytes([fmt, rate << 4 | channels >> 8, channels & 0xFF, depth])
            flags = 0x81 if sequence else 0x89  # stream valid, timestamp valid; the first restarts the clock
            send(
                group[:5] + bytes([index]),
                stream_header(
                    0x02, flags, sequence + 40 * index, stream(index), m.rng.getrandbits(32), specific, data,
                    bytes([0x10 if index % 2 else 0, 0]),
                ),
            )
    # IEC 61883-6 audio and 61883-4 transport streams, with CIP headers.
    for index, (fmt, dbs, blocks) in enumerate([(0x10, 2, 6), (0x10, 8, 8), (0x20, 6, 1)]):
        for sequence in range(2):
            if fmt == 0x10:
                data = b"".join(b"\x40" + m.bytes(3) for _ in range(dbs * blocks))
            else:
                data = u32(m.rng.getrandbits(32)) + b"\x47" + m.bytes(187)
            fraction, stream_format, dependent = (0x00, 0x90, 0x02) if fmt == 0x10 else (0xC4, 0xA0, 0x00)
            cip = bytes([0x3F, dbs, fraction, sequence * blocks & 0xFF, stream_format, dependent]) + u16(
                0xFFFF if fmt == 0x10 else 0)
            send(
                group[:5] + bytes([0x10 + index]),
                stream_header(
                    0x00, 0x81, sequence, stream(0x10 + index), m.rng.getrandbits(32), u32(0), cip + data,
                    bytes([0x40 | 31, 0xA0]),
                ),
            )
    # CVF: H.264 NAL units with their own timestamp, and an RFC 2435 JPEG slice.
    for sequence, nal in enumerate([b"\x67\x42\xc0\x1f" + m.bytes(12), b"\x68\xce\x3c\x80", b"\x65\x88" + m.bytes(900),
                                    b"\x41\x9a" + m.bytes(300)]):
        marker = 0x10 if sequence == 3 else 0
        send(
            group[:5] + b"\x20",
            stream_header(
                0x03, 0x81, sequence, stream(0x20), m.rng.getrandbits(32), bytes([2, 1, 0, 0]),
                u32(m.rng.getrandbits(32)) + nal, bytes([0x20 | marker, 0]),
            ),
        )
    jpeg = bytes([0, 0, 0, 0, 1, 50, 80, 60]) + m.bytes(700)
    send(group[:5] + b"\x21", stream_header(0x03, 0x81, 7, stream(0x21), 1234, bytes([2, 0, 0, 0]), jpeg,
                                            b"\x10\x00"))
    # CRF: audio sample and video frame clocks, with one and with several timestamps.
    for sequence, (kind, pull, frequency, interval, stamps) in enumerate(
        [(1, 0, 48000, 160, 6), (1, 1, 44100, 147, 1), (2, 0, 30, 1, 2), (4, 2, 8000, 80, 4)]
    ):
        data = b"".join(u64(m.rng.getrandbits(63)) for _ in range(stamps))
        header = bytes([0x04, 0x80 | (0x02 if sequence == 1 else 0), sequence, kind]) + stream(0x30 + kind)
        header += u32(pull << 29 | frequency) + u16(len(data)) + u16(interval)
        send(group[:5] + b"\x30", header + data)
    # TSCF and NTSCF carrying CAN, CAN FD, LIN and general purpose control messages.
    for sequence in range(3):
        messages = acf_can(m, 0x123 + sequence, m.bytes(8)) + acf_can(m, 0x18FEF100, m.bytes(8), extended=True)
        if sequence == 2:
            messages += acf_lin(m, 0x21, m.bytes(4))
        send(group[:5] + b"\x40", stream_header(0x05, 0x81, sequence, stream(0x40), m.rng.getrandbits(32), u32(0),
                                                messages, b"\x00\x00"))
    for sequence, messages in enumerate(
        [
            acf_can(m, 0x7DF, bytes([2, 1, 0x0C, 0, 0, 0, 0, 0]), brief=True),
            acf_can(m, 0x1ABCDE, m.bytes(32), brief=True, extended=True, fd=True)
            + acf_can(m, 0x100, m.bytes(3), brief=True),
            acf_gpc(m, m.bytes(10)),
            acf_lin(m, 0x3C, m.bytes(8)) + acf_can(m, 0x444, m.bytes(6)),
        ]
    ):
        header = bytes([0x82, 0x80 | len(messages) >> 8, len(messages) & 0xFF, sequence]) + stream(0x41)
        send(group[:5] + b"\x41", header + messages)

    def control(subtype, message, status, identifier, data, destination, source=controller, tagged=False):
        header = bytes([subtype, message]) + u16(status << 11 | len(data)) + identifier
        send(destination, header + data, tagged, source)

    # MAAP: a probe, an announcement and a defence of a range.
    for message, counted in ((1, 8), (1, 4), (3, 8), (2, 4)):
        start = group[:4] + bytes([0x80 + 8 * (message == 2), 0])
        conflict = start if message == 2 else bytes(6)
        control(0xFE, message, 1, bytes(8), start + u16(counted) + conflict + u16(counted if message == 2 else 0),
                MAAP_MULTICAST, talker)
    # ADP: an entity comes, a controller asks who is there, and the entity goes.
    for message, valid, index in ((0, 10, 1), (0, 31, 2), (2, 0, 0), (1, 0, 3)):
        identifier = controller_id if message == 2 else talker_id
        body = bytes(56) if message == 2 else (
            talker_id[:6] + b"\x00\x01" + u32(0x0000C588) + u16(2) + u16(0x4001) + u16(0) + u16(0)
            + u32(0) + u32(index) + entity(m.station(9)) + bytes([variant, 0]) + u16(0) + u16(0) + u16(0)
            + bytes(8) + bytes(4)
        )
        control(0xFA, message, valid, identifier, body, AVDECC_MULTICAST, controller if message == 2 else talker)
    # AECP: enumeration and control between the controller and the talker.
    commands = [
        (0, 0x0000, u32(0) + bytes(8) + u16(0) + u16(0)),                       # ACQUIRE_ENTITY
        (0, 0x0004, u16(0) + u16(0) + u16(0) + u16(0)),                         # READ_DESCRIPTOR of the entity
        (1, 0x0004, u16(0) + u16(0) + u16(0) + u16(0) + entity_descriptor(m, talker_id)),  # its answer
        (0, 0x0024, b""),                                                       # REGISTER_UNSOLICITED_NOTIFICATION
        (0, 0x000F, u16(5) + u16(0)),                                           # GET_STREAM_INFO
        (1, 0x000F, u16(5) + u16(0) + u32(0x8E000000) + m.bytes(36)),
        (0, 0x0027, u16(0x0009) + u16(0)),                                      # GET_AVB_INFO
        (1, 0x8025, u16(0) + u16(0)),                                           # an unsolicited response
    ]
    for sequence, (message, command, data) in enumerate(commands):
        body = controller_id + u16(sequence + 100 * variant) + u16(command) + data
        responder = talker if message else controller
        control(0xFB, message, 0, talker_id, body, talker if not message else controller, responder)
    # ACMP: the controller connects the listener to the talker's stream, and later breaks it off.
    for sequence, (message, status) in enumerate(((6, 0), (0, 0), (1, 0), (7, 0), (10, 0), (11, 0), (8, 0), (9, 9))):
        body = (controller_id + talker_id + listener_id + u16(0) + u16(1) + group[:5] + b"\x01"
                + u16(1 if message in (1, 7, 11) else 0) + u16(sequence) + u16(0x0002 if sequence % 2 else 0)
                + u16(tag[1]) + u16(0))
        control(0xFC, message, status, stream(1), body, AVDECC_MULTICAST)
    return frames


def entity_descriptor(m, identifier):
    name = lambda text: text.encode().ljust(64, b"\0")  # noqa: E731
    return (identifier + identifier[:6] + b"\x00\x01" + u32(0x0000C588) + u16(2) + u16(0x4001) + u16(0) + u16(0)
            + u32(0) + u32(1) + bytes(8) + name("Lumbra talker") + u16(0) + u16(1) + name("1.0." + str(m.variant))
            + name("") + name(f"SN{m.rng.randrange(10**6):06d}") + u16(1) + u16(0))


# GeoNetworking, EN 302 636-4-1 and TS 102 636-4-1, with BTP and the security header

GEONETWORKING, GEONETWORKING_TS = 0x8947, 0x0707
BROADCAST = b"\xff" * 6
ITS_PORTS = {"cam": 2001, "denm": 2002, "mapem": 2003, "spatem": 2004, "ivim": 2006, "srem": 2007, "cpm": 2009}


def its_message(m, message, station):
    """An ITS PDU header and a body of plausible size; the body's bits are not meant to decode."""
    sizes = {1: 40, 2: 80, 4: 120, 5: 180, 6: 100, 9: 60, 14: 140}
    return bytes([2, message]) + u32(station) + m.bytes(sizes.get(message, 50))


class Geo:
    """The station's addresses and position, in both editions."""

    def __init__(self, m, index):
        self.m = m
        self.mid = m.station(index)
        self.kind = m.rng.choice([5, 5, 6, 8, 10, 15])
        self.lat = int((48.1 + m.rng.random()) * 1e7)
        self.lon = int((11.2 + m.rng.random()) * 1e7)
        self.time = m.rng.getrandbits(32)

    def address(self, manual=0):
        return u16(manual << 15 | self.kind << 10 | 262) + self.mid

    def long_position(self):
        speed = self.m.rng.randrange(0, 4000)
        return self.address() + u32(self.time) + struct.pack(">ii", self.lat, self.lon) + u16(0x8000 | speed) + u16(
            self.m.rng.randrange(3600))

    def short_position(self):
        return self.address() + u32(self.time) + struct.pack(">ii", self.lat, self.lon)

    def ts_address(self):
        return u16(2 << 11 | 1 << 10 | 262) + self.mid

    def ts_long_position(self):
        return (self.ts_address() + u32(self.time) + struct.pack(">ii", self.lat, self.lon)
                + u16(self.m.rng.randrange(4000)) + u16(self.m.rng.randrange(3600)) + u16(520) + u16(0x5A3C))

    def ts_short_position(self):
        return self.ts_address() + u32(self.time) + struct.pack(">ii", self.lat, self.lon)


def area(m, shape):
    a, b = m.rng.randrange(50, 2000), m.rng.randrange(50, 2000)
    return struct.pack(">iiHHHH", int(48.5e7), int(11.5e7), a, b if shape else 0, m.rng.randrange(360), 0)


def btp(next_header, port, payload, source=0):
    return u16(port) + u16(source if next_header == 1 else 0) + payload


def signed_ieee(m, inner, app):
    """IEEE 1609.2 signed data whose payload is the packet, and the trailer after it."""
    header = b"\x03\x81\x00\x40\x03\x80" + oer_length(len(inner))
    trailer = b"\x40\x01" + bytes([app]) + u64(m.rng.getrandbits(58)) + b"\x80" + m.bytes(8) + b"\x80\x82" + m.bytes(64)
    return header + inner, trailer


def signed_ts(m, inner, version):
    """TS 103 097 V1.1.1 or V1.2.1: header fields, the packet as payload, and a signature in the trailer."""
    fields = b"\x80\x01" + m.bytes(8) + b"\x00" + u64(m.rng.getrandbits(58))
    if version == 1:
        fields += b"\x05" + u16(2)
        start = b"\x01\x01" + count(len(fields)) + fields
        payload = b"\x01" + count(len(inner)) + inner
        return start + count(len(payload)) + payload, b"\x43\x01\x00\x00" + m.bytes(64)
    fields += b"\x05" + count(36)
    start = b"\x02" + count(len(fields)) + fields
    return start + b"\x01" + count(len(inner)) + inner, b"\x43\x01\x00\x00" + m.bytes(64)


def geonetworking_frames(variant):
    m = Maker("geonetworking", variant)
    stations = [Geo(m, index) for index in range(3)]
    frames = []
    tag = (5, 20 + variant) if variant else None

    def en(station, kind, subtype, extended, next_header=2, payload=b"", hop_limit=1, security=None,
           destination=BROADCAST, traffic=0x02, lifetime=0x1A):
        common = bytes([next_header << 4, kind << 4 | subtype, traffic, 0x80]) + u16(len(payload)) + bytes(
            [hop_limit, 0])
        inner = common + extended + payload
        basic_next, trailer = 1, b""
        if security == "ieee":
            inner, trailer = signed_ieee(m, inner, 36 if kind == 1 else 37)
            basic_next = 2
        elif security in (1, 2):
            inner, trailer = signed_ts(m, inner, security)
            basic_next = 2
        basic = bytes([0x10 | basic_next, 0, lifetime, hop_limit])
        frames.append(ethernet(destination, station.mid, GEONETWORKING, basic + inner + trailer, tag))

    a, b, c = stations
    sequence = iter(range(100 * variant, 100 * variant + 1000))
    multihop = lambda s: u16(next(sequence)) + u16(0) + s.long_position()  # noqa: E731
    # Beacons, and single-hop broadcasts of CAMs on BTP-B, some of them signed.
    for station in stations:
        en(station, 1, 0, station.long_position(), next_header=0)
    for station, security in ((a, None), (b, None), (c, "ieee"), (a, "ieee"), (b, 2), (c, 1)):
        shb = station.long_position() + u32(m.rng.getrandbits(32))
        en(station, 5, 0, shb, payload=btp(2, 2001, its_message(m, 2, m.rng.getrandbits(32))), security=security)
    # GeoBroadcasts of DENMs and IVIMs to circles, rectangles and ellipses, and GeoAnycasts.
    for shape, station in ((0, a), (1, b), (2, c), (0, b)):
        en(station, 4, shape, multihop(station) + area(m, shape), hop_limit=10,
           payload=btp(2, 2002, its_message(m, 1, 77)), traffic=0x01, lifetime=0x43)
    en(c, 3, 0, multihop(c) + area(m, 0), hop_limit=5, payload=btp(2, 2006, its_message(m, 6, 9)))
    en(a, 4, 1, multihop(a) + area(m, 1), hop_limit=10, payload=btp(2, 2002, its_message(m, 1, 78)), security="ieee")
    # Topologically scoped broadcasts of SPATEMs and MAPEMs from a roadside unit.
    for port, message in ((2004, 4), (2003, 5)):
        en(b, 5, 1, multihop(b), hop_limit=3, payload=btp(2, port, its_message(m, message, 1000 + variant)))
    # GeoUnicast on BTP-A, both ways, and a location service that finds the station first.
    en(a, 6, 0, multihop(a) + c.address(), hop_limit=10)
    en(c, 6, 1, multihop(c) + a.short_position(), hop_limit=10, destination=a.mid)
    for source, target, port in ((a, c, 3000 + variant), (c, a, 4000 + variant)):
        payload = btp(1, port, m.bytes(m.rng.randrange(20, 200)), source=port + 1)
        en(source, 2, 0, multihop(source) + target.short_position(), next_header=1, payload=payload, hop_limit=10,
           destination=target.mid)
    # A collective perception message, and IPv6 over GeoNetworking.
    en(c, 5, 0, c.long_position() + bytes(4), payload=btp(2, 2009, its_message(m, 14, 5)))
    ipv6 = (bytes([0x60, 0, 0, 0]) + u16(8 + 24) + bytes([17, 64]) + b"\xfe\x80" + bytes(6) + a.mid[:3] + b"\xff\xfe"
            + a.mid[3:] + b"\xff\x02" + bytes(13) + b"\x01")
    datagram = m.bytes(24)
    pseudo = ipv6[8:40] + u32(32) + u32(17) + u16(5000) + u16(5001) + u16(32) + datagram
    ipv6 += u16(5000) + u16(5001) + u16(32) + u16(internet_checksum(pseudo)) + datagram
    en(a, 5, 0, a.long_position() + bytes(4), next_header=3, payload=ipv6)
    # The older edition: single-hop broadcasts, GeoBroadcast and GeoUnicast with the forwarding header.
    for station in stations:
        payload = btp(2, 2001, its_message(m, 2, 42))
        common = bytes([0x02, 0x50, 0, 0x02]) + u16(len(payload)) + bytes([0x26, 1])
        frames.append(ethernet(BROADCAST, station.mid, GEONETWORKING_TS, common + station.ts_long_position() + payload,
                               tag))
    for kind, subtype, target, next_header in ((4, 0, area(m, 0), 2), (2, 0, c.ts_short_position(), 1),
                                               (5, 1, b"", 2), (3, 1, area(m, 1), 2)):
        payload = btp(next_header, 2002 if next_header == 2 else 5555, m.bytes(60), source=6666)
        forwarding = u16(next(sequence)) + bytes([0x43, 0]) + a.ts_long_position() + target
        common = bytes([next_header, kind << 4 | subtype, 0, 0x02]) + u16(len(payload)) + bytes([0x26, 8])
        frames.append(ethernet(BROADCAST, b.mid, GEONETWORKING_TS, common + b.ts_long_position() + forwarding + payload,
                               tag))
    return frames


# WSMP, IEEE 1609.3, in its second and third version; the data is IEEE 1609.2 with a message of SAE J2735

WSMP = 0x88DC


def wsmp_data(m, signed):
    message = b"\x00\x14" + oer_length(40) + m.bytes(40)  # a basic safety message
    if not signed:
        return b"\x03\x80" + oer_length(len(message)) + message
    body, trailer = signed_ieee(m, message, 0x20)
    return body + trailer


def extensions_v3(items):
    return count(len(items)) + b"".join(bytes([kind]) + count(len(value)) + value for kind, value in items)


def wsmp_payloads(m):
    """The WSMP messages, as the bytes after the Ethernet type."""
    payloads = []
    # Version 3: by PSID without and with extensions in either header, by ports, and on N-hop forwarding.
    services = ((0x20, False), (0x20, True), (0x8002, True), (0x7F, False), (0xC00305, True), (0x23, False))
    for service, signed in services:
        data = wsmp_data(m, signed)
        payloads.append(b"\x03\x00" + psid(service) + count(len(data)) + data)
    for items in ([(4, b"\x14")], [(15, b"\xac"), (16, b"\x0c")], [(15, b"\xb2"), (16, b"\x12"), (4, b"\x17")]):
        data = wsmp_data(m, True)
        payloads.append(b"\x0b" + extensions_v3(items) + b"\x00" + psid(0x20) + count(len(data)) + data)
    for items in ([(23, b"\x2a")], [(4, b"\x0a"), (23, b"\x05")]):
        data = wsmp_data(m, False)
        payloads.append(b"\x03\x01" + psid(0x8007) + extensions_v3(items) + count(len(data)) + data)
    for transport in (2, 3):
        data = m.bytes(m.rng.randrange(20, 300))
        ports = u16(m.rng.randrange(1024, 60000)) + u16(m.rng.randrange(1024, 60000))
        more = extensions_v3([(4, b"\x0f")]) if transport == 3 else b""
        payloads.append(b"\x03" + bytes([transport]) + ports + more + count(len(data)) + data)
    data = wsmp_data(m, False)
    payloads.append(b"\x23\x00" + psid(0x20) + count(len(data)) + data)  # N-hop forwarding
    big = m.bytes(700)
    payloads.append(b"\x03\x00" + psid(0x8003) + count(len(big)) + big)  # with a two-byte length
    # Version 2: with and without extension fields, and the safety supplement with its control bytes.
    for service, extensions, element in (
        (0x20, b"", 128),
        (0x8002, b"\x0f\x01\xac\x10\x01\x0c\x04\x01\x14", 128),
        (0x20, b"\x0f\x01\xb2", 129),
        (0xE0000101, b"\x10\x01\x06", 130),
    ):
        data = m.bytes(m.rng.randrange(10, 120))
        supplement = b"\x81\x02" if element == 129 else b""
        payloads.append(b"\x02" + psid(service) + extensions + bytes([element]) + u16(len(data + supplement))
                        + supplement + data)
    return payloads


def wsmp_frames(variant):
    m = Maker("wsmp", variant)
    source = m.station()
    frames = []
    for index, payload in enumerate(wsmp_payloads(m)):
        tag = (7, 172 + variant) if index % 5 == 4 else None
        frames.append(ethernet(BROADCAST if index % 3 else m.station(5), source, WSMP, payload, tag))
    return frames


KINDS = {"avtp": avtp_frames, "geonetworking": geonetworking_frames, "wsmp": wsmp_frames}


def send(interface, kind, variant):
    with socket.socket(socket.AF_PACKET, socket.SOCK_RAW) as sender:
        sender.bind((interface, 0))
        for frame in KINDS[kind](variant):
            sender.send(frame)
            time.sleep(0.002)


# IEEE 802.11

def element(number, body):
    return bytes([number, len(body)]) + body


class Radio:
    """802.11 frames between one access point, its stations and stations outside any network."""

    def __init__(self, variant):
        self.m = Maker("wlan", variant)
        self.variant = variant
        self.ap = bytes([0x02, 0x4C, 0x20 + variant, 0, 0, 1])
        self.stations = [bytes([0x02, 0x4C, 0x20 + variant, 0, 1, index]) for index in range(4)]
        self.sequence = self.m.rng.randrange(4096)
        self.ssid = ["lumbra-lab", "werkstatt", "Vehicle-7"][variant % 3].encode()
        self.channel = [6, 1, 11][variant % 3]

    def control_field(self, kind, subtype, flags=0):
        return bytes([subtype << 4 | kind << 2, flags])

    def sequence_control(self, fragment=0):
        self.sequence = (self.sequence + 1) % 4096
        return struct.pack("<H", self.sequence << 4 | fragment)

    def duration(self, value=None):
        return struct.pack("<H", self.m.rng.choice([0, 44, 60, 314]) if value is None else value)

    def management(self, subtype, destination, source, body, bssid=None, order=False):
        header = self.control_field(0, subtype, 0x80 if order else 0) + self.duration() + destination + source
        header += (bssid or self.ap) + self.sequence_control()
        if order:
            header += struct.pack("<I", 0x0000C000)
        return header + body

    def rates(self):
        return element(1, bytes([0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24])) + element(
            50, bytes([0x30, 0x48, 0x60, 0x6C]))

    def security_elements(self):
        rsn = element(48, b"\x01\x00\x00\x0f\xac\x04\x01\x00\x00\x0f\xac\x04\x01\x00\x00\x0f\xac\x02\x0c\x00")
        ht = element(45, b"\xef\x19\x1b\xff\xff\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00"
                     b"\x00\x00\x00\x00")
        extended = element(127, b"\x04\x00\x08\x84\x00\x00\x00\x40")
        wmm = element(221, b"\x00\x50\xf2\x02\x01\x01\x80\x00\x03\xa4\x00\x00\x27\xa4\x00\x00\x42\x43\x5e\x00\x62"
                      b"\x32\x2f\x00")
        return rsn + ht + extended + wmm

    def beacon_body(self, probe=False):
        m = self.m
        body = u64(m.rng.getrandbits(40))[::-1] + struct.pack("<HH", 100, 0x0431) + element(0, self.ssid)
        body += self.rates()[:10] + element(3, bytes([self.channel]))
        if not probe:
            body += element(5, bytes([m.rng.randrange(3), 3, 0, 0]))
        body += element(7, b"DE \x01\x0d\x14") + element(42, b"\x04") + self.rates()[10:] + self.security_elements()
        body += element(61, bytes([self.channel]) + bytes(21))
        return body

    def data(self, subtype, flags, addresses, body, qos=None, ht=None, fragment=0):
        header = self.control_field(2, subtype, flags) + self.duration() + b"".join(addresses[:3])
        header += self.sequence_control(fragment)
        if len(addresses) == 4:
            header += addresses[3]
        if qos is not None:
            header += struct.pack("<H", qos)
        if ht is not None:
            header += struct.pack("<I", ht)
        return header + body

    def management_frames(self):
        m, ap, sta = self.m, self.ap, self.stations
        wildcard = b"\xff" * 6
        frames = []
        for _ in range(2):
            frames.append(self.management(8, wildcard, ap, self.beacon_body()))
        probe = self.rates() + element(45, bytes(26)) + element(127, b"\x00\x00\x08\x80") + element(
            221, b"\x00\x50\xf2\x08\x00\x10\x00")
        frames.append(self.management(4, wildcard, sta[0], element(0, b"") + probe, bssid=wildcard))
        frames.append(self.management(4, ap, sta[1], element(0, self.ssid) + probe))
        frames.append(self.management(5, sta[1], ap, self.beacon_body(probe=True)))
        frames.append(self.management(11, ap, sta[1], struct.pack("<HHH", 0, 1, 0)))
        frames.append(self.management(11, sta[1], ap, struct.pack("<HHH", 0, 2, 0)))
        commit = struct.pack("<HHHH", 3, 1, 0, 19) + m.bytes(96)
        frames.append(self.management(11, ap, sta[2], commit))
        frames.append(self.management(11, sta[2], ap, struct.pack("<HHH", 3, 2, 0) + m.bytes(34)))
        request = struct.pack("<HH", 0x0431, 10) + element(0, self.ssid) + self.rates() + self.security_elements()
        frames.append(self.management(0, ap, sta[1], request))
        frames.append(self.management(1, sta[1], ap, struct.pack("<HHH", 0x0431, 0, 0xC001) + self.rates()
                                      + element(45, bytes(26)) + element(61, bytes([self.channel]) + bytes(21))))
        frames.append(self.management(2, ap, sta[3], struct.pack("<HH", 0x0431, 10) + ap + element(0, self.ssid)
                                      + self.rates()))
        frames.append(self.management(3, sta[3], ap, struct.pack("<HHH", 0x0431, 17, 0xC000) + self.rates()))
        frames.append(self.management(10, sta[1], ap, struct.pack("<H", 8)))
        frames.append(self.management(12, ap, sta[2], struct.pack("<H", 3)))
        frames.append(self.management(12, wildcard, ap, struct.pack("<H", 7)))
        # Actions: a block ack agreement, an SA query and a radio measurement request; one with HT control.
        frames.append(self.management(13, sta[1], ap, bytes([3, 0, 1]) + struct.pack("<HHH", 0x1002, 0, 0x0010)))
        frames.append(self.management(13, ap, sta[1], bytes([3, 1, 1]) + struct.pack("<HHH", 0, 0x1002, 0)))
        frames.append(self.management(13, sta[1], ap, bytes([8, 0]) + m.bytes(2), order=True))
        frames.append(self.management(13, sta[2], ap, bytes([5, 0, 7]) + struct.pack("<H", 1)
                                      + element(38, bytes([1, 0, 5]) + m.bytes(13))))
        frames.append(self.management(14, wildcard, sta[0], bytes([127]) + b"\x00\x50\xf2" + m.bytes(12),
                                      bssid=wildcard))
        # Outside a network: a timing advertisement, as roadside units send them.
        frames.append(self.management(6, wildcard, sta[3], u64(m.rng.getrandbits(40))[::-1] + struct.pack("<H", 0)
                                      + element(69, bytes([2]) + m.bytes(10)), bssid=wildcard))
        frames.append(self.management(9, sta[2], sta[1], b"", bssid=self.stations[0]))
        # Control frames.
        control = self.control_field
        frames.append(control(1, 11) + self.duration(300) + ap + sta[1])
        frames.append(control(1, 12) + self.duration(250) + sta[1])
        frames.append(control(1, 13) + self.duration(0) + ap)
        frames.append(control(1, 10, 0x10) + struct.pack("<H", 0xC001) + ap + sta[1])
        frames.append(control(1, 8) + self.duration(60) + ap + sta[1] + struct.pack("<HH", 0x0004, self.sequence << 4))
        frames.append(control(1, 9) + self.duration(0) + sta[1] + ap + struct.pack("<HH", 0x0005, self.sequence << 4)
                      + m.bytes(8))
        frames.append(control(1, 14) + self.duration(0) + wildcard + ap)
        frames.append(control(1, 15) + self.duration(0) + wildcard + ap)
        # Frames of the extension type.
        frames.append(self.control_field(3, 1) + self.duration(0) + wildcard + m.bytes(20))
        return frames

    def bridged(self, frame, index):
        """The Ethernet frame as an access point hands it on, or as a station sends it there."""
        destination, source = frame[:6], frame[6:12]
        if frame[12:14] == b"\x81\x00":
            frame = frame[:12] + frame[16:]
        body = b"\xaa\xaa\x03\x00\x00\x00" + frame[12:]
        qos = None if index % 3 == 0 else (index % 8) | (0x20 if index % 7 == 0 else 0)
        subtype = 0 if qos is None else 8
        ht = 0x0000C000 if qos is not None and index % 5 == 0 else None
        flags = 0x80 if ht is not None else 0
        flags |= 0x08 if index % 11 == 0 else 0
        if index % 4 == 0:
            return self.data(subtype, flags | 0x02, [destination, self.ap, source], body, qos, ht)
        if index % 9 == 0:
            return self.data(subtype, flags | 0x03, [self.stations[3], self.ap, destination, source], body, qos, ht)
        return self.data(subtype, flags | 0x01, [self.ap, source, destination], body, qos, ht)

    def other_data_frames(self, frames):
        """Protected data, null data, fragments and an aggregate."""
        m, ap, sta = self.m, self.ap, self.stations
        out = []
        for index, frame in enumerate(frames[:6]):
            body = frame[12:14] + m.bytes(min(len(frame), 200))
            ccmp = struct.pack("<HBBI", index + 1, 0, 0x20, 0) + m.bytes(len(body)) + m.bytes(8)
            out.append(self.data(8, 0x41, [ap, sta[1], frame[:6]], ccmp, qos=index % 8))
        out.append(self.data(4, 0x11, [ap, sta[1], ap], b""))
        out.append(self.data(12, 0x01, [ap, sta[2], ap], b"", qos=0x0007))
        if frames:
            body = b"\xaa\xaa\x03\x00\x00\x00" + frames[-1][12:]
            half = len(body) // 2
            out.append(self.data(0, 0x05, [ap, sta[1], frames[-1][:6]], body[:half]))
            out.append(self.data(0, 0x01, [ap, sta[1], frames[-1][:6]], body[half:], fragment=1))
        subframes = b""
        for frame in frames[:3]:
            inner = b"\xaa\xaa\x03\x00\x00\x00" + frame[12:]
            subframe = frame[:12] + u16(len(inner)) + inner
            subframes += subframe + bytes(-len(subframe) % 4)
        if subframes:
            out.append(self.data(8, 0x02, [sta[1], ap, ap], subframes, qos=0x0080))
        eapol = [b"\x02\x03\x00\x5f\x02\x00\x8a\x00\x10" + u64(1) + m.bytes(32) + bytes(16 + 8 + 8 + 16) + u16(0),
                 b"\x01\x03\x00\x75\x02\x01\x0a\x00\x00" + u64(1) + m.bytes(32) + bytes(16 + 8 + 8) + m.bytes(16)
                 + u16(22) + b"\x30\x14" + b"\x01\x00\x00\x0f\xac\x04\x01\x00\x00\x0f\xac\x04\x01\x00\x00\x0f\xac\x02"
                 + b"\x00\x00"]
        out.append(self.data(8, 0x02, [sta[1], ap, ap], b"\xaa\xaa\x03\x00\x00\x00\x88\x8e" + eapol[0], qos=0x0007))
        out.append(self.data(8, 0x01, [ap, sta[1], ap], b"\xaa\xaa\x03\x00\x00\x00\x88\x8e" + eapol[1], qos=0x0007))
        return out

    def outside_network(self):
        """WSMP and GeoNetworking between vehicles, in QoS data frames to the wildcard BSSID."""
        wildcard = b"\xff" * 6
        out = []
        m = Maker("wlan-ocb", self.variant)
        for index, payload in enumerate(wsmp_payloads(m)):
            body = b"\xaa\xaa\x03\x00\x00\x00" + u16(WSMP) + payload
            out.append(self.data(8, 0, [wildcard, self.stations[index % 4], wildcard], body, qos=(index % 4) * 2 + 1))
        for index, frame in enumerate(geonetworking_frames(self.variant + 10)):
            if frame[12:14] == b"\x81\x00":
                frame = frame[:12] + frame[16:]
            body = b"\xaa\xaa\x03\x00\x00\x00" + frame[12:]
            qos = index % 8 if index % 3 else None
            out.append(self.data(8 if qos is not None else 0, 0, [frame[:6], frame[6:12], wildcard], body, qos=qos))
        return out


def write_wlan(folder, variant, captures):
    radio = Radio(variant)
    carried = [frame for capture in captures for frame in pcap.read(capture)[1]]
    bridged = [radio.bridged(frame, index) for index, frame in enumerate(carried)]
    pcap.write(f"{folder}/wlan-management.pcap", pcap.IEEE802_11, radio.management_frames())
    pcap.write(f"{folder}/wlan-bridged.pcap", pcap.IEEE802_11, bridged + radio.other_data_frames(carried))
    pcap.write(f"{folder}/wlan-ocb.pcap", pcap.IEEE802_11, radio.outside_network())


def main(arguments):
    if len(arguments) == 4 and arguments[0] == "send":
        send(arguments[1], arguments[2], int(arguments[3]))
    elif len(arguments) >= 3 and arguments[0] == "wlan":
        write_wlan(arguments[1], int(arguments[2]), arguments[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
