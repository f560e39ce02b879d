"""Builds configurations, as the dictionaries that HostTest.write turns into files."""

BUILDER = "Lumbra.PacketBuilder"
GENERATOR = "Lumbra.EthernetIG"

MESSAGE_TYPES = {"ethernet": 1, "udp": 2, "tcp": 3}
CYCLIC, STOPPED = 2, 3
SOURCE_MAC, DESTINATION_MAC, ETHERTYPE, UDP_DESTINATION, UDP_DESTINATION_PORT = 322, 323, 324, 325, 327
TCP_DESTINATION, TCP_SOURCE_PORT, TCP_DESTINATION_PORT = 328, 329, 330
GATEWAY, METHOD, DHCP = 320, 369, 1
HEARTBEAT_TYPE = 0x88B5


def record(class_name, *children, **values):
    return {"class": class_name, "values": {name: str(value) for name, value in values.items()},
            "children": list(children)}


def block(class_name, *children, bus="ethernet", channel=1, **values):
    return {"bus": bus, "channel": channel, **record(class_name, *children, **values)}


def configuration(*blocks, ethernet=2, wlan=1):
    return {"channels": {"ethernet": ethernet, "wlan": wlan}, "blocks": list(blocks)}


def frame(data, description="", channel="Eth 1", **values):
    """A packet builder's frame with these bytes."""
    return record("Lumbra.KPersistentFrameWrapper", FrameDescription=description, RawFrameLength=len(data),
                  RawFrameData="".join(f"{byte:2x}-" for byte in data), AssignedChannelId=channel, **values)


def properties(texts):
    """The property records of a generator or of a message, from their texts by id."""
    return [record("Lumbra.PROP", id=number, property=text) for number, text in texts.items()]


def message(kind, payload, cycle_ms, texts=None, name="Message", cyclic=True):
    """A generator's message of the kind "ethernet", "udp" or "tcp", with its properties' texts by id."""
    return record("Lumbra.MESSAGE", record("Lumbra.DATA", encoding=1, data=payload.hex()), *properties(texts or {}),
                  msgType=MESSAGE_TYPES[kind], name=name, dlc=len(payload), cycleTime=cycle_ms,
                  sendType=CYCLIC if cyclic else STOPPED)


def heartbeat(cycle_ms, channel=1, payload=b"beat".ljust(46, b".")):
    """A generator that broadcasts a raw Ethernet frame of the type HEARTBEAT_TYPE in every cycle."""
    header = {SOURCE_MAC: "02:00:00:00:00:01", DESTINATION_MAC: "FF:FF:FF:FF:FF:FF", ETHERTYPE: HEARTBEAT_TYPE}
    return block(GENERATOR, message("ethernet", payload, cycle_ms, header), channel=channel)


def udp_broadcast(cycle_ms):
    """A generator's message that needs the network stack, but no peer."""
    return message("udp", bytes(18), cycle_ms, {UDP_DESTINATION: "192.168.1.255", UDP_DESTINATION_PORT: 9})
