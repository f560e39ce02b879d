/*
 * Plays the other end of the wire: each frame from the stack is parsed, recorded and answered with
 * at most one frame, chosen by protocol. TCP state lives in one template packet that a SYN
 * replaces. Each segment built from it moves its sequence number on, so segments have to be
 * delivered in the order in which they are built.
 */
#include "tests/host/netstack/support/Peer.h"

#include <algorithm>

namespace NTest {
namespace {

constexpr size_t kDhcpOptions = 240;
/// The message type is the first option.
constexpr size_t kDhcpType = kDhcpOptions + 2;

} // namespace

std::optional<Bytes> KPeer::Answer(ByteView frame)
{
    // The reference into seen holds only while nothing else is added there, so the answering
    // methods must leave it alone.
    const KPacket& packet = seen.emplace_back(Parse(frame));
    // A request for the sender's own address gets no answer, which would look like a conflict. The
    // leased address gets none either, so it looks free.
    if (packet.arp == ArpOperation::Request && packet.to != packet.from && packet.to != kLeasedAddress) {
        KPacket reply = packet.Reversed();
        reply.arp = ArpOperation::Reply;
        reply.fromMac = kMac;
        return Build(reply);
    }
    if (packet.protocol == Protocol::Udp)
        return AnswerUdp(packet);
    return packet.protocol == Protocol::Tcp ? AnswerTcp(packet) : std::nullopt;
}

std::optional<Bytes> KPeer::AnswerUdp(const KPacket& packet)
{
    if (packet.toPort == kDhcpServerPort)
        return servesDhcp ? std::optional(Build(DhcpReply(packet))) : std::nullopt;
    // Later fragments join the latest datagram, so they must come in order and not mixed with
    // another's.
    if (packet.fragmentOffset == 0)
        datagrams.push_back(packet);
    else
        datagrams.back().payload.insert(datagrams.back().payload.end(), packet.payload.begin(), packet.payload.end());
    return std::nullopt;
}

KPacket KPeer::DhcpReply(const KPacket& request)
{
    enum : uint8_t { kDiscover = 1, kOffer = 2, kAcknowledge = 5 };
    enum : uint8_t { kMaskOption = 1, kRouterOption = 3, kLeaseOption = 51, kTypeOption = 53, kServerOption = 54 };
    constexpr uint8_t kBootReply = 2;
    constexpr uint8_t kEnd = 255;
    constexpr size_t kYourAddress = 16;

    KPacket reply = request.Reversed();
    reply.fromMac = kMac;
    reply.from = kAddress;
    reply.to = Ip(255, 255, 255, 255);

    Bytes& message = reply.payload;
    // Keeps the transaction id, by which the client knows its answer. The leased address then
    // fills offsets 16 to 19, and the rest is copied from 20 on.
    message.assign(request.payload.begin(), request.payload.begin() + kYourAddress);
    message[0] = kBootReply;
    AppendAddress(message, kLeasedAddress);
    message.insert(message.end(), request.payload.begin() + message.size(), request.payload.begin() + kDhcpOptions);

    message.insert(message.end(), {kTypeOption, 1, request.payload[kDhcpType] == kDiscover ? kOffer : kAcknowledge});
    // The lease time is written as 0, 0, 1, 0, which is 256 seconds.
    const std::pair<uint8_t, IPv4Address> options[] = {
        {kServerOption, kAddress}, {kMaskOption, kMask}, {kRouterOption, kAddress}, {kLeaseOption, Ip(0, 0, 1, 0)}};
    for (const auto& [option, value] : options) {
        message.insert(message.end(), {option, sizeof value});
        AppendAddress(message, value);
    }
    message.push_back(kEnd);
    return reply;
}

bool KPeer::IsDhcpRelease(const KPacket& packet)
{
    constexpr uint8_t kRelease = 7;
    return packet.toPort == kDhcpServerPort && packet.payload.size() > kDhcpType &&
           packet.payload[kDhcpType] == kRelease;
}

std::optional<Bytes> KPeer::AnswerTcp(const KPacket& packet)
{
    if (server == Server::Silent)
        return std::nullopt;
    if (packet.tcpFlags & kSyn) {
        mConnection = packet.Reversed();
        mConnection.acknowledged = packet.sequence + 1;
        return Segment(kAck | (server == Server::Accepts ? kSyn : kRst));
    }

    const bool ends = packet.tcpFlags & kFin;
    // Pure acknowledgements and segments out of order get no answer. A FIN without data does, as
    // it takes up a sequence number.
    if (packet.sequence != mConnection.acknowledged || (packet.payload.empty() && !ends))
        return std::nullopt;
    stream.insert(stream.end(), packet.payload.begin(), packet.payload.end());
    mConnection.acknowledged += static_cast<uint32_t>(packet.payload.size()) + ends;
    return Segment(kAck);
}

Bytes KPeer::Segment(uint8_t flags, const Bytes& payload)
{
    KPacket segment = mConnection;
    segment.tcpFlags = flags;
    segment.payload = payload;
    // The segment was copied before this, so it carries the old number: 1000 bytes at sequence 1
    // leave 1001 for the next.
    mConnection.sequence += static_cast<uint32_t>(payload.size()) + ((flags & (kSyn | kFin)) != 0);
    return Build(segment);
}

size_t KPeer::CountSegments(TcpFlag flag) const
{
    return std::count_if(seen.begin(), seen.end(), [&](const KPacket& packet) { return packet.tcpFlags & flag; });
}

} // namespace NTest
