"""Reads and writes capture files in the classic pcap format, as tcpdump writes them."""

import struct

ETHERNET = 1
IEEE802_11 = 105
RADIOTAP = 127


def read(path):
    """The link type and the frames of a capture, without radiotap headers."""
    with open(path, "rb") as file:
        data = file.read()
    if len(data) < 24:
        return ETHERNET, []
    magic = data[:4]
    if magic in (b"\xd4\xc3\xb2\xa1", b"\x4d\x3c\xb2\xa1"):
        order = "<"
    elif magic in (b"\xa1\xb2\xc3\xd4", b"\xa1\xb2\x3c\x4d"):
        order = ">"
    else:
        raise ValueError(f"{path}: not a pcap file")
    link = struct.unpack(order + "I", data[20:24])[0]
    frames = []
    offset = 24
    while offset + 16 <= len(data):
        captured, _ = struct.unpack(order + "II", data[offset + 8 : offset + 16])
        frame = data[offset + 16 : offset + 16 + captured]
        offset += 16 + captured
        if link == RADIOTAP:
            frame = frame[struct.unpack("<H", frame[2:4])[0] :]
        frames.append(frame)
    return (IEEE802_11 if link == RADIOTAP else link), frames


def write(path, link, frames):
    with open(path, "wb") as file:
        file.write(struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 65535, link))
        for index, frame in enumerate(frames):
            file.write(struct.pack("<IIII", index, 0, len(frame), len(frame)) + frame)
