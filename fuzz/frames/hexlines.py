"""Writes the frames of captures as lines of hex, keeping a few of each kind of message.

    hexlines.py OUT COMMENT PER_KIND [--except FOLDER] PCAP...

Frames longer than 1600 bytes and exact repeats are left out, and so are the frames of the files in FOLDER (its
ethernet/ and wlan/ text files), so that two sets share none. Of the frames of one kind, PER_KIND are kept, spread
over the capture. A kind is what tells messages apart: the protocols, the message type, the options, a size class.
"""

import glob
import os
import struct
import sys

import pcap

MAX_LENGTH = 1600


def ports_kind(source, destination, payload):
    known = {53: "dns", 67: "dhcp", 68: "dhcp", 69: "tftp", 319: "ptp", 320: "ptp", 547: "dhcpv6", 546: "dhcpv6",
             13400: "doip", 4789: "vxlan"}
    service = known.get(destination) or known.get(source)
    if service == "dhcp" and len(payload) > 240:
        options = payload[240:]
        index, kinds = 0, []
        while index + 1 < len(options) and options[index] != 255:
            if options[index] == 0:
                index += 1
                continue
            kinds.append(options[index])
            if options[index] == 53:
                kinds.insert(0, options[index + 2])
            index += 2 + options[index + 1]
        return service, payload[0], payload[10] & 0x80, tuple(kinds[:3])
    if service == "dns" and len(payload) >= 12:
        question = payload[12:]
        end = question.find(b"\x00")
        qtype = question[end + 1 : end + 3] if end >= 0 else b""
        return service, payload[2] & 0xF8, payload[3] & 0x0F, qtype, struct.unpack(">H", payload[10:12])[0] > 0
    if service == "doip" and len(payload) >= 4:
        return service, payload[0], payload[2:4]
    if service == "ptp" and payload:
        return service, payload[0] & 0x0F
    if service in ("tftp", "dhcpv6") and payload:
        return service, payload[0] if service == "dhcpv6" else payload[:2]
    return "udp" if service is None else service, min(source, destination) if min(source, destination) < 1024 else 0


def transport_kind(protocol, data):
    if protocol in (1, 58) and len(data) >= 2:
        kind = ("icmp", data[0], data[1])
        if protocol == 58 and 133 <= data[0] <= 137:
            options, index = data[8 if data[0] in (133,) else 24 if data[0] != 134 else 16 :], 0
            types = []
            while index + 1 < len(options) and options[index + 1]:
                types.append(options[index])
                index += options[index + 1] * 8
            kind += tuple(types)
        return kind
    if protocol == 6 and len(data) >= 20:
        offset = (data[12] >> 4) * 4
        options, index, kinds = data[20:offset], 0, []
        while index < len(options):
            kinds.append(options[index])
            index += 1 if options[index] in (0, 1) else max(2, options[index + 1] if index + 1 < len(options) else 2)
        ports = struct.unpack(">HH", data[:4])
        payload = data[offset:]
        service = ports_kind(*ports, payload)[:2] if 13400 in ports else ()
        return ("tcp", data[13], tuple(kinds), bool(payload)) + service
    if protocol == 17 and len(data) >= 8:
        source, destination = struct.unpack(">HH", data[:4])
        return ports_kind(source, destination, data[8:]) + (data[6:8] == b"\x00\x00",)
    return ("ip", protocol)


def ipv6_kind(packet):
    following, data, chain = packet[6], packet[40:], []
    while following in (0, 43, 44, 51, 60) and len(data) >= 8:
        if following == 44:
            later = struct.unpack(">H", data[2:4])[0] & 0xFFF8
            chain.append((44, later > 0))
            if later:
                return ("ipv6", tuple(chain))
            size = 8
        elif following == 51:
            size = (data[1] + 2) * 4
        else:
            size = (data[1] + 1) * 8
            chain.append((following, data[2] if following == 43 else data[2:3]))
        following, data = data[0], data[size:]
    return ("ipv6", tuple(chain)) + transport_kind(following, data)


def payload_kind(ether_type, p):
    if ether_type == 0x0806 and len(p) >= 28:
        return "arp", p[7], p[14:18] == p[24:28], p[14:18] == b"\x00" * 4
    if ether_type == 0x0800 and len(p) >= 20:
        length = (p[0] & 0x0F) * 4
        flags = struct.unpack(">H", p[6:8])[0]
        option = p[20] if length > 20 else None
        head = ("ipv4", option, p[1] & 0x03, bool(flags & 0x2000))
        if flags & 0x1FFF:
            return head + ("later fragment", p[9])
        return head + transport_kind(p[9], p[length:])
    if ether_type == 0x86DD and len(p) >= 40:
        return ipv6_kind(p)
    if ether_type == 0x88F7 and len(p) >= 34:
        if p[0] & 0x0F == 13 and len(p) >= 50:
            return "ptp", p[0], p[46] & 0x0F, p[48:50]  # the action and the TLV's type
        return "ptp", p[0], p[44:46] if p[0] & 0x0F in (11, 12) else b""
    if ether_type == 0x22F0 and len(p) >= 4:
        subtype = p[0]
        if subtype == 0xFB:
            return "avtp", subtype, p[1] & 0x0F, p[22:24]
        if subtype >= 0x80:
            return "avtp", subtype, p[1] & 0x0F, p[12] >> 1 if subtype == 0x82 and len(p) > 12 else None
        return "avtp", subtype, p[16:18], p[24] >> 1 if subtype == 0x05 and len(p) > 24 else None
    if ether_type == 0x8947 and len(p) >= 8:
        if p[0] & 0x0F == 2:
            return "geonetworking", "secured", p[4], p[5] if p[4] == 3 else None
        return "geonetworking", p[4] >> 4, p[5], p[4] & 0x0F
    if ether_type == 0x0707 and len(p) >= 4:
        return "geonetworking ts", p[0] & 0x0F, p[1]
    if ether_type == 0x88DC and len(p) >= 2:
        return "wsmp", p[0], p[1] if p[0] & 0x07 == 3 else None
    if ether_type == 0x888E and len(p) >= 4:
        return "eapol", p[1], p[5:7]
    return ("ether type", ether_type)


def ethernet_kind(frame):
    ether_type, offset, tagged = struct.unpack(">H", frame[12:14])[0], 14, False
    if ether_type == 0x8100 and len(frame) >= 18:
        ether_type, offset, tagged = struct.unpack(">H", frame[16:18])[0], 18, True
    return (tagged, frame[0] & 1) + payload_kind(ether_type, frame[offset:])


def wlan_kind(frame):
    control, flags = frame[0], frame[1]
    kind, subtype = control >> 2 & 3, control >> 4
    head = ("wlan", kind, subtype, flags & 0xC7)
    if kind != 2 or subtype & 4 or flags & 0x40 or len(frame) < 24:
        return head + (frame[24] if kind == 0 and subtype == 13 and len(frame) > 24 else None,)
    offset = 30 if flags & 3 == 3 else 24
    if subtype & 8:
        aggregate = frame[offset] & 0x80 if len(frame) > offset else 0
        offset += 2 + (4 if flags & 0x80 else 0)
        if aggregate:
            return head + ("aggregate",)
    body = frame[offset:]
    if body[:6] == b"\xaa\xaa\x03\x00\x00\x00" and len(body) >= 8:
        carried = payload_kind(struct.unpack(">H", body[6:8])[0], body[8:])
        if carried[0] in ("ipv4", "ipv6", "arp", "ptp"):
            # Coarser than on Ethernet, since the same traffic comes in many frame types.
            carried = tuple(part for part in carried if isinstance(part, str))[:2]
        return ("wlan", kind, flags & 3 == 3) + carried
    return head + ("other",)


def spread(frames, count):
    if len(frames) <= count:
        return frames
    step = (len(frames) - 1) / max(1, count - 1)
    return [frames[round(index * step)] for index in range(count)]


def known_frames(folder):
    known = set()
    for path in glob.glob(os.path.join(folder, "*", "*.txt")):
        with open(path) as file:
            known.update(line.strip() for line in file if line.strip() and not line.startswith("#"))
    return known


def main(arguments):
    if len(arguments) < 4:
        sys.exit(__doc__)
    out, comment, per_kind, rest = arguments[0], arguments[1], int(arguments[2]), arguments[3:]
    known = set()
    if rest[0] == "--except":
        known, rest = known_frames(rest[1]), rest[2:]
    kinds, seen, order = {}, set(), []
    for path in rest:
        link, frames = pcap.read(path)
        for frame in frames:
            text = frame.hex()
            if len(frame) > MAX_LENGTH or text in seen or text in known:
                continue
            seen.add(text)
            order.append(text)
            kind = (wlan_kind(frame) if link == pcap.IEEE802_11 else ethernet_kind(frame)) + (len(frame) // 400,)
            kinds.setdefault(kind, []).append(text)
    chosen = {text for texts in kinds.values() for text in spread(texts, per_kind)}
    kept = [text for text in order if text in chosen]
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with open(out, "w") as file:
        file.write(f"# {comment}\n")
        file.writelines(text + "\n" for text in kept)
    print(f"{out}: {len(kept)} frames of {len(kinds)} kinds, from {len(seen)} distinct", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1:])
