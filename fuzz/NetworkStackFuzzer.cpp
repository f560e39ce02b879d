// Feeds frames to a stack that has a connection, and to one that is waiting for a lease. The input is a list of steps:
// a kind, a 16-bit length, and that many bytes.

#include "tests/host/netstack/support/Station.h"

#include <algorithm>

using namespace NTest;

namespace {

/// Ports, sequence numbers, transaction ids and checksums can't be guessed, so most kinds start from a packet that the
/// stack would take, and flip its bits with the input's.
enum class Step : uint8_t { Raw, Ping, Segment, SegmentFields, DhcpReply, Send, Wait, Count };

constexpr size_t kStepHeader = 3;
constexpr uint32_t kWaitUnit = 50;

Bytes Flipped(Bytes bytes, ByteView flips)
{
    bytes.resize(std::max(bytes.size(), flips.size()));
    std::transform(flips.begin(), flips.end(), bytes.begin(), bytes.begin(), std::bit_xor<>());
    return bytes;
}

class KTarget {
public:
    KTarget() : mSocket(mConnected.Connect()), mDiscover(Parse(mLeasing.sent.at(0))) {}

    void Take(Step step, ByteView bytes)
    {
        switch (step) {
        case Step::Raw: Receive({bytes.begin(), bytes.end()}); break;
        case Step::Ping: Receive(FlippedFrame(Ping(), bytes)); break;
        case Step::Segment: Receive(FlippedFrame(mConnected.peer.Segment(kAck), bytes)); break;
        case Step::SegmentFields: Receive(FlippedSegment(bytes)); break;
        case Step::DhcpReply: Receive(FlippedDhcpReply(bytes)); break;
        case Step::Send: Send(mSocket, {bytes.begin(), bytes.end()}); break;
        default: Wait(bytes.empty() ? 0 : bytes[0] * kWaitUnit); break;
        }
    }

private:
    static Bytes Ping()
    {
        KPacket ping = KStation::FromPeer(Protocol::Icmp);
        ping.payload = {8, 0, 0, 0, 0, 0, 0, 0};
        return Build(ping);
    }

    static Bytes FlippedFrame(const Bytes& frame, ByteView flips)
    {
        Bytes flipped = Flipped(frame, flips);
        MendIpChecksum(flipped);
        return flipped;
    }

    Bytes FlippedSegment(ByteView flips)
    {
        constexpr size_t kFields = 5;
        const Bytes fields = Flipped(Bytes(kFields), flips);
        KPacket segment = Parse(mConnected.peer.Segment(kAck));
        segment.tcpFlags ^= fields[0];
        segment.sequence += static_cast<int16_t>(ReadNumber(fields, 1, 2));
        segment.acknowledged += static_cast<int16_t>(ReadNumber(fields, 3, 2));
        segment.payload.assign(fields.begin() + kFields, fields.end());
        return Build(segment);
    }

    Bytes FlippedDhcpReply(ByteView flips) const
    {
        KPacket reply = KPeer::DhcpReply(mDiscover);
        reply.payload = Flipped(reply.payload, flips);
        return Build(reply);
    }

    void Receive(const Bytes& frame)
    {
        mConnected.Receive(frame);
        mLeasing.Receive(frame);
    }

    void Wait(uint32_t milliseconds)
    {
        mConnected.Stack().Tick(milliseconds);
        mLeasing.Stack().Tick(milliseconds);
    }

    KStation mConnected;
    KStation mLeasing{KStation::Addressing::Dhcp};
    NINET::ISocket& mSocket;
    KPacket mDiscover;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KTarget target;
    for (ByteView input(data, size); input.size() >= kStepHeader;) {
        const auto step = static_cast<Step>(input[0] % static_cast<uint8_t>(Step::Count));
        const size_t length = std::min<size_t>(ReadNumber(input, 1, 2), input.size() - kStepHeader);
        target.Take(step, input.subspan(kStepHeader, length));
        input = input.subspan(kStepHeader + length);
    }
    return 0;
}
