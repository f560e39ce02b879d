"""The programs on either end of the captured exchanges that no packaged program plays. Each ends by itself.

    peers.py vlan-bridge TAP IFACE VID PRIORITY SECONDS   tags what the tap sends, and untags what comes back
    peers.py echo-server SECONDS                           TCP and UDP echo on ports 7000 to 7003 and 7007
    peers.py ip-client ADDRESS4 ADDRESS6 VARIANT          TCP, UDP and ICMP of many sorts towards the echo server
    peers.py doip-entity IFACE SECONDS VARIANT             answers DoIP on UDP and TCP port 13400
    peers.py doip-tester IFACE ADDRESS VARIANT             finds the entity, activates routing and diagnoses
    peers.py dhcp-client IFACE SERVER VARIANT              the DHCP messages that the packaged clients don't send
    peers.py dns-client SERVER4 SERVER6 VARIANT            asks for records of many types, over UDP and TCP

The addresses are those of network namespaces that the capture script made.
"""

import fcntl
import os
import random
import select
import socket
import struct
import subprocess
import sys
import threading
import time

ECHO_PORTS = (7000, 7001, 7002, 7003)
UDP_ECHO_PORT = 7007
TCP_MD5SIG = 14
TCP_FASTOPEN = 23
MSG_FASTOPEN = 0x20000000
SO_NO_CHECK = 11
IPV6_HOPOPTS, IPV6_RTHDRDSTOPTS, IPV6_RTHDR, IPV6_DSTOPTS = 54, 55, 57, 59


def quietly(action, *arguments):
    """Runs one exchange; an exchange that the kernel refuses or that times out just isn't captured."""
    try:
        action(*arguments)
    except OSError as error:
        print(f"peers: {action.__name__}{arguments!r}: {error}", file=sys.stderr)


# A VLAN made in user space, since the kernel may have no 802.1Q module

SOL_PACKET = 263
PACKET_AUXDATA = 8
TP_STATUS_VLAN_VALID = 0x10
PACKET_OUTGOING = 4


def open_tap(name):
    tap = os.open("/dev/net/tun", os.O_RDWR)
    fcntl.ioctl(tap, 0x400454CA, struct.pack("16sH", name.encode(), 0x0002 | 0x1000))  # TUNSETIFF: tap, no info
    return tap


def vlan_bridge(tap_name, interface, vid, priority, seconds):
    vid, priority = int(vid), int(priority)
    tap = open_tap(tap_name)
    wire = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.htons(0x0003))
    wire.setsockopt(SOL_PACKET, PACKET_AUXDATA, 1)
    wire.bind((interface, 0))
    tag = struct.pack(">HH", 0x8100, priority << 13 | vid)
    end = time.monotonic() + float(seconds)
    while (left := end - time.monotonic()) > 0:
        ready, _, _ = select.select([tap, wire], [], [], left)
        if tap in ready:
            frame = os.read(tap, 65536)
            wire.send(frame[:12] + tag + frame[12:])
        if wire in ready:
            frame, ancillary, _, address = wire.recvmsg(65536, socket.CMSG_SPACE(20))
            if address[2] == PACKET_OUTGOING:
                continue
            tci = None
            for level, kind, data in ancillary:
                if level == SOL_PACKET and kind == PACKET_AUXDATA:
                    status, _, _, _, _, vlan_tci, _ = struct.unpack("IIIHHHH", data[:20])
                    if status & TP_STATUS_VLAN_VALID:
                        tci = vlan_tci
            if tci is None and frame[12:14] == b"\x81\x00":
                tci, frame = struct.unpack(">H", frame[14:16])[0], frame[:12] + frame[16:]
            if tci is not None and tci & 0x0FFF == vid:
                os.write(tap, frame)


# TCP, UDP and ICMP between two namespaces

def echo_server(seconds):
    end = time.monotonic() + float(seconds)
    listeners = []
    for family, address in ((socket.AF_INET, "0.0.0.0"), (socket.AF_INET6, "::")):
        for port in ECHO_PORTS:
            listener = socket.socket(family, socket.SOCK_STREAM)
            listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            if family == socket.AF_INET6:
                listener.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
            if port == 7002:
                quietly(listener.setsockopt, socket.IPPROTO_TCP, TCP_FASTOPEN, 8)
            if port == 7003:
                quietly(set_md5, listener, family, None)
            listener.bind((address, port))
            listener.listen(16)
            listeners.append(listener)
        datagrams = socket.socket(family, socket.SOCK_DGRAM)
        if family == socket.AF_INET6:
            datagrams.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
        datagrams.bind((address, UDP_ECHO_PORT))
        listeners.append(datagrams)

    def serve(connection):
        with connection:
            connection.settimeout(3)
            try:
                while data := connection.recv(65536):
                    if data.startswith(b"RESET"):
                        connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                        return
                    connection.sendall(data[:4000])
            except OSError:
                pass

    while (left := end - time.monotonic()) > 0:
        ready, _, _ = select.select(listeners, [], [], left)
        for listener in ready:
            if listener.type == socket.SOCK_DGRAM:
                data, peer = listener.recvfrom(65536)
                listener.sendto(data, peer)
            else:
                connection, _ = listener.accept()
                threading.Thread(target=serve, args=(connection,), daemon=True).start()


def set_md5(sock, family, peer):
    """Signs the segments with a key; a listener takes any peer of its family."""
    address = peer or ("0.0.0.0" if family == socket.AF_INET else "::")
    if family == socket.AF_INET:
        storage = struct.pack("=H", family) + struct.pack(">H", 0) + socket.inet_pton(family, address)
    else:
        storage = struct.pack("=H", family) + struct.pack(">HI", 0, 0) + socket.inet_pton(family, address)
    key = b"lumbra-frames"
    flags, prefix = (0, 0) if peer else (1, 0)  # TCP_MD5SIG_FLAG_PREFIX for any address
    option = storage.ljust(128, b"\0") + struct.pack("=BBHI", flags, prefix, len(key), 0) + key.ljust(80, b"\0")
    sock.setsockopt(socket.IPPROTO_TCP, TCP_MD5SIG if peer else 15, option)  # TCP_MD5SIG_EXT for a prefix


def tcp_exchange(family, address, port, data=b"hello", segment=None, urgent=False, reset=False, md5=False,
                 bulk=0, linger=False):
    with socket.socket(family, socket.SOCK_STREAM) as sock:
        sock.settimeout(3)
        if segment:
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_MAXSEG, segment)
        if md5:
            set_md5(sock, family, address)
        sock.connect((address, port))
        if urgent:
            sock.send(b"!", socket.MSG_OOB)
        sock.sendall(data + bytes(bulk))
        if reset:
            sock.sendall(b"RESET")
        received = 0
        try:
            while received < min(len(data) + bulk, 4000) and (chunk := sock.recv(65536)):
                received += len(chunk)
        except OSError:
            pass
        if linger:
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        else:
            sock.shutdown(socket.SHUT_WR)
            time.sleep(0.05)


def fast_open(family, address):
    for _ in range(2):  # the first asks for a cookie, the second sends its data in the SYN
        with socket.socket(family, socket.SOCK_STREAM) as sock:
            sock.settimeout(3)
            sock.sendto(b"data in the SYN", MSG_FASTOPEN, (address, 7002))
            sock.recv(100)
        time.sleep(0.1)


def udp_send(family, address, port, data, options=(), zero_checksum=False):
    with socket.socket(family, socket.SOCK_DGRAM) as sock:
        sock.settimeout(0.5)
        for level, name, value in options:
            sock.setsockopt(level, name, value)
        if zero_checksum:
            sock.setsockopt(socket.SOL_SOCKET, SO_NO_CHECK, 1)
        sock.sendto(data, (address, port))
        try:
            sock.recv(65536)
        except OSError:
            pass


def checksum(data):
    data += bytes(len(data) % 2)
    total = sum(struct.unpack(f">{len(data) // 2}H", data))
    total = (total >> 16) + (total & 0xFFFF)
    return ~(total + (total >> 16)) & 0xFFFF


def icmp_raw(address, kind, body):
    with socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_ICMP) as sock:
        sock.settimeout(0.5)
        message = struct.pack(">BBHHH", kind, 0, 0, os.getpid() & 0xFFFF, 1) + body
        message = message[:2] + struct.pack(">H", checksum(message)) + message[4:]
        sock.sendto(message, (address, 0))
        try:
            sock.recv(1000)
        except OSError:
            pass


def multicast(group4, group6, interface, version4, version6):
    index = socket.if_nametoindex(interface)
    subprocess.run(["sysctl", "-qw", f"net.ipv4.conf.{interface}.force_igmp_version={version4}",
                    f"net.ipv6.conf.{interface}.force_mld_version={version6}"], check=False)
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sock4, socket.socket(socket.AF_INET6,
                                                                                  socket.SOCK_DGRAM) as sock6:
        sock4.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, socket.inet_aton(group4) + bytes(4))
        sock6.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_JOIN_GROUP, socket.inet_pton(socket.AF_INET6, group6)
                         + struct.pack("=I", index))
        sock4.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 4)
        sock4.sendto(b"to the group", (group4, 5000))
        sock6.sendto(b"to the group", (group6, 5000, 0, index))
        time.sleep(0.3)
    time.sleep(0.3)  # leaving the groups on close


def ip_client(address4, address6, variant):
    variant = int(variant)
    rng = random.Random(f"ip/{variant}")
    v4, v6 = socket.AF_INET, socket.AF_INET6
    interface = next(name for _, name in socket.if_nameindex() if name != "lo")
    for family, address in ((v4, address4), (v6, address6)):
        quietly(tcp_exchange, family, address, 7000, rng.randbytes(rng.randrange(1, 300)))
        quietly(tcp_exchange, family, address, 7000, b"x", 536 + 100 * variant)
        quietly(tcp_exchange, family, address, 7001, b"urgent", None, True)
        quietly(tcp_exchange, family, address, 7001, b"then reset", None, False, True)
        quietly(tcp_exchange, family, address, 7000, b"abort", None, False, False, False, 0, True)
        quietly(tcp_exchange, family, address, 7000, b"bulk", None, False, False, False, 6000 + 3000 * variant)
        quietly(tcp_exchange, family, address, 7003, b"signed", None, False, False, True)
        quietly(tcp_exchange, family, address, 7999, b"closed port")
        quietly(fast_open, family, address)
        for size in (0, 18, 200 + variant, 1400, 3000 + 100 * variant):
            quietly(udp_send, family, address, UDP_ECHO_PORT, rng.randbytes(size))
        quietly(udp_send, family, address, 33434 + variant, b"to a closed port")
    quietly(udp_send, v4, address4, UDP_ECHO_PORT, b"no checksum", (), True)
    quietly(udp_send, v4, address4, UDP_ECHO_PORT, b"marked",
            [(socket.IPPROTO_IP, socket.IP_TOS, 0xB8 - 8 * variant), (socket.IPPROTO_IP, socket.IP_TTL, 3)])
    quietly(udp_send, v4, address4, UDP_ECHO_PORT, b"may fragment",
            [(socket.IPPROTO_IP, socket.IP_MTU_DISCOVER, 0)])
    broadcast = address4.rsplit(".", 1)[0] + ".255"
    quietly(udp_send, v4, broadcast, 9999, b"to all", [(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)])
    quietly(udp_send, v6, address6, UDP_ECHO_PORT, b"class",
            [(socket.IPPROTO_IPV6, socket.IPV6_TCLASS, 0x28 + variant), (socket.IPPROTO_IPV6,
                                                                          socket.IPV6_UNICAST_HOPS, 7)])
    # IPv6 extension headers, which the kernel adds on request.
    peer = socket.inet_pton(v6, address6)
    headers = [
        (IPV6_HOPOPTS, bytes([0, 0, 5, 2, 0, 0, 1, 0])),                     # router alert
        (IPV6_DSTOPTS, bytes([0, 0, 1, 4, 0, 0, 0, 0])),                     # padding only
        (IPV6_DSTOPTS, bytes([0, 1, 0x1E, 10]) + rng.randbytes(10)),         # an option to skip
        (IPV6_DSTOPTS, bytes([0, 0, 0x9E, 4, 1, 2, 3, 4])),                  # one to refuse with an error
        (IPV6_RTHDRDSTOPTS, bytes([0, 0, 1, 4, 0, 0, 0, 0])),
        (IPV6_RTHDR, bytes([0, 2, 2, 1, 0, 0, 0, 0]) + peer),                # type 2
        (IPV6_RTHDR, bytes([0, 4, 4, 1, 1, 0, 0, 0]) + peer + peer),         # segment routing
    ]
    for name, value in headers:
        quietly(udp_send, v6, address6, UDP_ECHO_PORT, b"with a header", [(socket.IPPROTO_IPV6, name, value)])
    quietly(udp_send, v6, address6, UDP_ECHO_PORT, rng.randbytes(2500),
            [(socket.IPPROTO_IPV6, IPV6_DSTOPTS, bytes([0, 0, 1, 4, 0, 0, 0, 0]))])
    # ICMP that ping doesn't send.
    quietly(icmp_raw, address4, 13, bytes(12))  # timestamp
    quietly(icmp_raw, address4, 17, bytes(4))  # address mask
    quietly(icmp_raw, address4, 8, rng.randbytes(rng.randrange(100)))
    quietly(multicast, f"239.{variant}.2.3", f"ff12::{variant}:1234", interface, 0 if variant % 2 else 2,
            0 if variant % 2 else 1)


# DoIP, ISO 13400-2

DOIP_PORT = 13400
VERSIONS = {1: 0x01, 2: 0x02, 3: 0x03}


def doip(version, kind, payload=b""):
    return struct.pack(">BBHI", version, version ^ 0xFF, kind, len(payload)) + payload


class Entity:
    def __init__(self, variant):
        self.variant = variant
        self.vin = ["WLU0LAB7E5T000001", "WLU0LAB7E5T123456", "WLU0LABCD7F998877"][variant % 3].encode()
        self.address = 0x1000 + variant
        self.eid = bytes([0x02, 0x4C, 0x40 + variant, 0, 0, 1])
        self.version = 2 if variant % 2 == 0 else 3

    def announcement(self, version, sync=True):
        payload = self.vin + struct.pack(">H", self.address) + self.eid + self.eid[:5] + b"\x09" + b"\x00"
        return doip(version, 0x0004, payload + (b"\x00" if sync else b""))

    def answer_udp(self, message):
        if len(message) < 8 or message[0] ^ message[1] != 0xFF:
            return doip(self.version, 0x0000, b"\x00")
        version, kind = message[0], struct.unpack(">H", message[2:4])[0]
        version = self.version if version == 0xFF else version
        if kind in (0x0001, 0x0002, 0x0003):
            return self.announcement(version, version >= 2)
        if kind == 0x4001:
            return doip(version, 0x4002, b"\x00\x10\x01" + struct.pack(">I", 4096 + self.variant))
        if kind == 0x4003:
            return doip(version, 0x4004, b"\x01")
        return doip(version, 0x0000, b"\x01")

    def uds(self, request):
        service = request[0]
        answers = {
            0x10: bytes([0x50, request[1], 0x00, 0x32, 0x01, 0xF4]),
            0x22: b"\x62" + request[1:3] + (self.vin if request[1:3] == b"\xf1\x90" else b"\x01\x02\x03\x04"),
            0x3E: b"\x7e\x00",
            0x19: b"\x59\x02\xff" + b"".join(struct.pack(">I", 0x01020300 + index) for index in range(4)),
            0x27: b"\x67\x01" + bytes(range(16)),
            0x31: b"\x71\x01\xff\x00\x00",
            0x11: b"\x51\x01",
            0x14: b"\x54",
            0x34: b"\x74\x20\x0f\xfa",
            0x36: b"\x76" + request[1:2],
            0x2E: b"\x6e" + request[1:3],
        }
        return answers.get(service, bytes([0x7F, service, 0x11]))

    def answer_tcp(self, message):
        version, kind = message[0], struct.unpack(">H", message[2:4])[0]
        payload = message[8:]
        if kind == 0x0005:
            # The first edition has two bytes for the activation type.
            tester, wide = payload[:2], version == 1
            activation = struct.unpack(">H", payload[2:4])[0] if wide else payload[2]
            code = 0x10 if activation in (0, 1, 0xE0) else 0x06
            extra = payload[7 + wide : 11 + wide]
            return [doip(version, 0x0006, tester + struct.pack(">H", self.address) + bytes([code]) + bytes(4) + extra)]
        if kind == 0x8001:
            source, target, data = payload[:2], payload[2:4], payload[4:]
            if struct.unpack(">H", target)[0] not in (self.address, 0xE400):
                return [doip(version, 0x8003, target + source + b"\x03" + data[:2])]
            return [doip(version, 0x8002, target + source + b"\x00" + data[:4]),
                    doip(version, 0x8001, target + source + self.uds(data))]
        if kind == 0x0008:
            return []
        return [doip(version, 0x0000, b"\x02")]


def read_message(connection):
    header = b""
    while len(header) < 8:
        chunk = connection.recv(8 - len(header))
        if not chunk:
            return None
        header += chunk
    size = struct.unpack(">I", header[4:8])[0]
    payload = b""
    while len(payload) < size:
        chunk = connection.recv(size - len(payload))
        if not chunk:
            return None
        payload += chunk
    return header + payload


def doip_entity(interface, seconds, variant):
    entity = Entity(int(variant))
    end = time.monotonic() + float(seconds)
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.setsockopt(socket.SOL_SOCKET, socket.SO_BINDTODEVICE, interface.encode())
    udp.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    udp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    udp.bind(("0.0.0.0", DOIP_PORT))
    udp6 = socket.socket(socket.AF_INET6, socket.SOCK_DGRAM)
    udp6.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
    udp6.bind(("::", DOIP_PORT))
    tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    tcp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    tcp.bind(("0.0.0.0", DOIP_PORT))
    tcp.listen(4)
    for _ in range(2):  # the announcements after start-up
        udp.sendto(entity.announcement(entity.version), ("255.255.255.255", DOIP_PORT))
        time.sleep(0.05)

    def serve(connection):
        with connection:
            connection.settimeout(2)
            alive_asked = False
            try:
                while message := read_message(connection):
                    for answer in entity.answer_tcp(message):
                        connection.sendall(answer)
                    if not alive_asked:
                        connection.sendall(doip(message[0], 0x0007))
                        alive_asked = True
            except OSError:
                pass

    while (left := end - time.monotonic()) > 0:
        ready, _, _ = select.select([udp, udp6, tcp], [], [], left)
        for sock in ready:
            if sock is tcp:
                connection, _ = tcp.accept()
                threading.Thread(target=serve, args=(connection,), daemon=True).start()
            else:
                message, peer = sock.recvfrom(4096)
                sock.sendto(entity.answer_udp(message), peer)


def doip_tester(interface, address, variant):
    variant = int(variant)
    entity = Entity(variant)
    rng = random.Random(f"doip/{variant}")
    tester = 0x0E80 + variant
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as udp:
        udp.setsockopt(socket.SOL_SOCKET, socket.SO_BINDTODEVICE, interface.encode())
        udp.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
        udp.settimeout(0.5)
        requests = [
            ("255.255.255.255", doip(0xFF, 0x0001)),
            (address, doip(entity.version, 0x0001)),
            (address, doip(entity.version, 0x0002, entity.eid)),
            (address, doip(entity.version, 0x0003, entity.vin)),
            (address, doip(entity.version, 0x0003, b"WLU0LAB0000000000")),
            (address, doip(entity.version, 0x4001)),
            (address, doip(entity.version, 0x4003)),
            (address, doip(1, 0x0001)),
            (address, b"\x02\x02\x00\x01\x00\x00\x00\x00"),  # a header that is not one
            (address, doip(entity.version, 0x9999)),
        ]
        for target, request in requests:
            udp.sendto(request, (target, DOIP_PORT))
            try:
                udp.recv(4096)
            except OSError:
                pass
    quietly(udp_send, socket.AF_INET6, f"ff02::1%{interface}", DOIP_PORT, doip(0xFF, 0x0001))
    sessions = [
        (entity.version, 0x00, [b"\x10\x03", b"\x22\xf1\x90", b"\x3e\x00", b"\x19\x02\xff", b"\x14\xff\xff\xff"]),
        (entity.version, 0xE0, [b"\x27\x01", b"\x27\x02" + rng.randbytes(16), b"\x31\x01\xff\x00",
                                b"\x34\x00\x44" + rng.randbytes(8), b"\x36\x01" + rng.randbytes(1200), b"\x11\x01"]),
        (1, 0x01, [b"\x22\xf1\x87", b"\x2e\xf1\x98" + b"LUMBRA", b"\x85\x02"]),
    ]
    for version, activation, requests in sessions:
        quietly(doip_session, address, version, tester, activation, entity.address, requests)


def doip_session(address, version, tester, activation, target, requests):
    with socket.create_connection((address, DOIP_PORT), timeout=2) as connection:
        oem = struct.pack(">I", 0x11223344) if activation == 0xE0 else b""
        start = struct.pack(">HH" if version == 1 else ">HB", tester, activation)
        connection.sendall(doip(version, 0x0005, start + bytes(4) + oem))
        messages = [doip(version, 0x8001, struct.pack(">HH", tester, target) + request) for request in requests]
        messages.append(doip(version, 0x8001, struct.pack(">HH", tester, 0x1FFF) + b"\x3e\x00"))  # nobody there
        messages.append(doip(version, 0x8001, struct.pack(">HH", tester, 0xE400) + b"\x3e\x80"))  # functional
        pending = list(messages)
        while message := read_message(connection):
            kind = struct.unpack(">H", message[2:4])[0]
            if kind == 0x0007:
                connection.sendall(doip(version, 0x0008, struct.pack(">H", tester)))
            elif kind in (0x0006, 0x8001, 0x8003) and pending:
                connection.sendall(pending.pop(0))
            elif kind in (0x8001, 0x8003) and not pending:
                break


# DHCP, the messages around the packaged clients' own

def dhcp_message(kind, identifier, client, options, address=b"\0" * 4, relay=b"\0" * 4, hops=0,
                 broadcast=True, names=b""):
    message = struct.pack(">BBBBIHH", 1, 1, 6, hops, identifier, 0, 0x8000 if broadcast else 0)
    message += address + b"\0" * 8 + relay + client + b"\0" * 10
    message += names.ljust(192, b"\0") + b"\x63\x82\x53\x63"
    if kind is not None:
        message += bytes([53, 1, kind])
    for code, value in options:
        message += bytes([code, len(value)]) + value
    return message + b"\xff"


def read_options(message):
    options, index = {}, 240
    while index + 1 < len(message) and message[index] != 255:
        if message[index] == 0:
            index += 1
            continue
        options[message[index]] = message[index + 2 : index + 2 + message[index + 1]]
        index += 2 + message[index + 1]
    return options


def dhcp_client(interface, server, variant):
    variant = int(variant)
    rng = random.Random(f"dhcp/{variant}")
    client = bytes([0x02, 0x4C, 0x50 + variant, 0, 0, rng.randrange(256)])
    client_id = (61, b"\x01" + client)
    requested = (55, bytes([1, 3, 6, 15, 26, 28, 42, 51, 54, 58, 59, 119, 121, 252]))
    own = [client_id, (12, f"ecu-{variant}".encode()), (60, b"lumbra-frames"), (57, struct.pack(">H", 1500)),
           (77, b"\x06diagnose"), requested]
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_BINDTODEVICE, interface.encode())
    sock.bind(("0.0.0.0", 68))
    sock.settimeout(4)  # the server first makes sure that nobody answers at the address

    def ask(message, target="255.255.255.255", port=67):
        sock.sendto(message, (target, port))
        try:
            while True:
                answer = sock.recv(4096)
                if answer[4:8] == message[4:8]:
                    return answer
        except OSError:
            return None

    identifier = rng.getrandbits(32)
    offer = ask(dhcp_message(1, identifier, client, own))
    if not offer:
        return
    offered, server_id = offer[16:20], read_options(offer).get(54, socket.inet_aton(server))
    acknowledged = ask(dhcp_message(3, identifier, client, [(50, offered), (54, server_id)] + own))
    address = socket.inet_ntoa(offered)
    subprocess.run(["ip", "addr", "add", f"{address}/24", "dev", interface], check=False)
    time.sleep(0.2)
    if acknowledged:
        ask(dhcp_message(8, identifier + 1, client, [client_id, requested], offered, broadcast=False), server)
        ask(dhcp_message(3, identifier + 2, client, [client_id], offered, broadcast=False), server)  # renewing
    # A request in another subnet, which the server refuses, and a declined address.
    wrong = socket.inet_aton(f"192.0.2.{10 + variant}")
    ask(dhcp_message(3, identifier + 3, client, [(50, wrong), client_id]))
    sock.sendto(dhcp_message(4, identifier + 4, client, [(50, offered), (54, server_id), client_id]),
                ("255.255.255.255", 67))
    # Options that overflow into the file name, as a client short of room puts them.
    ask(dhcp_message(1, identifier + 5, client, [(52, b"\x01"), client_id], names=bytes(64)
                     + bytes([12, 7]) + b"overlap" + bytes([60, 4]) + b"test" + b"\xff"))
    # Plain BOOTP, without a message type.
    ask(dhcp_message(None, identifier + 6, client, []))
    # A relay agent's discover, with its agent information.
    relay_address = socket.inet_aton(address)
    agent = (82, b"\x01\x04port\x02\x06" + client)
    relayed = dhcp_message(1, identifier + 7, client[:5] + b"\xee", [agent, requested], relay=relay_address, hops=1)
    sock.sendto(relayed, (server, 67))
    time.sleep(0.3)
    sock.sendto(dhcp_message(7, identifier + 8, client, [(54, server_id), client_id], offered, broadcast=False),
                (server, 67))
    time.sleep(0.2)
    subprocess.run(["ip", "addr", "del", f"{address}/24", "dev", interface], check=False)
    sock.close()


# DNS

def dns_query(name, kind, identifier, edns=False, recursion=True):
    question = b"".join(bytes([len(part)]) + part.encode() for part in name.split(".") if part) + b"\0"
    question += struct.pack(">HH", kind, 1)
    header = struct.pack(">HHHHHH", identifier, 0x0100 if recursion else 0, 1, 0, 0, 1 if edns else 0)
    extra = b"\0" + struct.pack(">HHIH", 41, 1232, 0, 0) if edns else b""
    return header + question + extra


def dns_client(server4, server6, variant):
    variant = int(variant)
    rng = random.Random(f"dns/{variant}")
    queries = [("ecu1.lab", 1), ("ecu1.lab", 28), ("lab", 15), ("ecu1.lab", 16), ("_doip._tcp.lab", 33),
               ("gateway.lab", 5), ("gateway.lab", 1), ("missing.lab", 1), ("anything.fleet.lab", 1),
               (".".join(reversed(server4.split("."))) + ".in-addr.arpa", 12), ("ecu1.lab", 255), ("nowhere", 1),
               ("ecu2.lab", 28)]
    for index, (name, kind) in enumerate(queries):
        for server, family in ((server4, socket.AF_INET), (server6, socket.AF_INET6)):
            if family == socket.AF_INET6 and index % 3:
                continue
            with socket.socket(family, socket.SOCK_DGRAM) as sock:
                sock.settimeout(0.5)
                sock.sendto(dns_query(name, kind, rng.getrandbits(16), index % 2 == 0, index != 4), (server, 53))
                try:
                    sock.recv(4096)
                except OSError:
                    pass

    def over_tcp():
        with socket.create_connection((server4, 53), timeout=1) as sock:
            query = dns_query("ecu1.lab", 16, rng.getrandbits(16), True)
            sock.sendall(struct.pack(">H", len(query)) + query)
            sock.recv(4096)
    quietly(over_tcp)


COMMANDS = {
    "vlan-bridge": vlan_bridge,
    "echo-server": echo_server,
    "ip-client": ip_client,
    "doip-entity": doip_entity,
    "doip-tester": doip_tester,
    "dhcp-client": dhcp_client,
    "dns-client": dns_client,
}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        sys.exit(__doc__)
    COMMANDS[sys.argv[1]](*sys.argv[2:])
