#include "tests/ethernetig/support/Fixture.h"

namespace {

using enum PropertyId;
using enum MessageType;

std::vector<int> MillisecondsOf(const std::vector<KRecordedFrame>& frames)
{
    std::vector<int> times;
    for (const KRecordedFrame& frame : frames)
        times.push_back(static_cast<int>(frame.time / 1ms));
    return times;
}

TEST_F(Generator, BuildsAnEthernetFrameAnewAfterEachChange)
{
    IEIGMessage& message = Add(Ethernet);
    Property(message, DestinationMac).FromText("01:02:03:04:05:06");
    host.Start();
    host.TakeFrames();

    const std::pair<int, size_t> cases[] = {{0, 0}, {0x8100, 50}, {0x8100, 2}, {0x0800, 1500}, {5, 46}, {0xFFFF, 3}};
    for (const auto& [type, length] : cases) {
        Property(message, Ethertype).SetInt(type);
        KOMData payload(Pattern(length, 1));
        message.SetPayload(&payload);
        message.SetSendType(SendType::Now);

        Bytes expected{1, 2, 3, 4, 5, 6, 2, 0, 0, 0, 0, 1};
        AppendNumber(expected, type, 2);
        expected.insert(expected.end(), payload.GetBytes().begin(), payload.GetBytes().end());
        EXPECT_EQ(host.TakeFrames().at(0).bytes, expected) << type;
    }
}

TEST_F(Generator, CutsAPayloadToTheMaximumOfItsType)
{
    for (const auto& [type, maximum] : {std::pair(Ethernet, 1500), std::pair(Udp, 65507), std::pair(Tcp, 65535)}) {
        IEIGMessage& message = Add(type);
        KOMData source(70000);
        message.SetPayload(&source);
        EXPECT_EQ(message.GetPayloadLength(), maximum);
        EXPECT_EQ(source.GetLength(), maximum);
    }
}

TEST_F(Generator, KeepsTheCycle)
{
    IEIGMessage& message = Add(Ethernet);
    message.SetCycleTime(100);
    message.SetSendType(SendType::Cyclic);
    message.SetSendType(SendType::Now);
    EXPECT_TRUE(host.TakeFrames().empty());

    host.Start();
    host.TakeFrames();
    host.Advance(250ms);
    message.SetCycleTime(0);
    host.Advance(2ms);
    message.SetCycleTime(30);
    message.SetSendType(SendType::Stopped);
    host.Advance(48ms);
    message.SetSendType(SendType::Cyclic);
    host.Advance(10ms);
    // Again while it runs: it goes out at once, and the cycle counts from then.
    message.SetSendType(SendType::Cyclic);
    host.Advance(30ms);
    EXPECT_EQ(MillisecondsOf(host.TakeFrames()), (std::vector{100, 200, 251, 252, 300, 310, 340}));

    // An outline may hold on to a deleted message.
    const KRef<IEIGMessage> held = &message;
    Block().DeleteMessage(&message);
    host.Advance(100ms);
    EXPECT_TRUE(host.TakeFrames().empty());
}

TEST_F(Generator, SharesASocketWithMessagesThatTakeAnySourcePort)
{
    IEIGMessage& anyFirst = Add(Udp);
    Setting(UdpSourcePort).SetInt(5000);
    IEIGMessage& fixed = Add(Udp);
    host.Start();
    const auto sentPorts = [&](IEIGMessage& message) {
        SendNow(message);
        return std::pair<int, int>(peer.datagrams.back().fromPort, peer.datagrams.back().toPort);
    };
    EXPECT_NE(sentPorts(anyFirst).first, 5000);
    EXPECT_EQ(sentPorts(fixed), std::pair(5000, 1));

    Property(fixed, UdpDestinationPort).SetInt(1234);
    Property(anyFirst, UdpDestinationPort).SetInt(1234);
    EXPECT_EQ(sentPorts(anyFirst), std::pair(5000, 1234));
    Block().DeleteMessage(&fixed);
    EXPECT_EQ(sentPorts(anyFirst), std::pair(5000, 1234));
    EXPECT_EQ(peer.datagrams.size(), 4);
}

TEST_F(Generator, QueuesTcpPayloadsUntilAConnectionStands)
{
    IEIGMessage& first = Add(Tcp, {1});
    IEIGMessage& deleted = Add(Tcp, {2});
    IEIGMessage& last = Add(Tcp, {3});
    host.Start();
    peer.server = KPeer::Server::Refuses;
    SendNow(last);
    host.Stop();

    host.Start();
    SendNow(first);
    peer.server = KPeer::Server::Silent;
    SendNow(deleted);
    SendNow(first);
    Block().DeleteMessage(&deleted);
    peer.server = KPeer::Server::Accepts;
    SendNow(last);
    SendNow(first);
    EXPECT_EQ(peer.stream, (Bytes{1, 1, 3, 1}));
    EXPECT_EQ(peer.CountSegments(kSyn), 5);
}

TEST_F(Generator, ClosesAConnectionTenSecondsAfterTheLastSend)
{
    IEIGMessage& message = Add(Tcp);
    host.Start();
    SendNow(message);
    Run(5003ms);
    SendNow(message);
    Run(9999ms);
    EXPECT_EQ(peer.CountSegments(kFin), 0);
    host.Advance(1ms);

    // Before the stack has had a chance to report the closing.
    SendNow(message);
    EXPECT_EQ(peer.CountSegments(kFin), 1);
    EXPECT_EQ(peer.stream, (Bytes{1, 1, 1}));
}

TEST_F(Generator, GivesUpAConnectionThatNeverComesUp)
{
    peer.server = KPeer::Server::Silent;
    host.Start();
    SendNow(Add(Tcp));
    Run(10s);
    const size_t attempts = peer.CountSegments(kSyn);
    EXPECT_GT(attempts, 1);
    Run(10s);
    EXPECT_EQ(peer.CountSegments(kSyn), attempts);
}

TEST_F(Generator, EndsItsConnectionAndGivesItsLeaseBackWhenTheMeasurementStops)
{
    IEIGMessage& message = Add(Tcp);
    // Each method twice, so that a start after such a stop is tried too.
    for (const int method : {kDhcpMethod, kDhcpMethod, kManualMethod, kManualMethod}) {
        Setting(PropertyId::Method).SetInt(method);
        const size_t carried = peer.stream.size();
        host.Start();
        Run(2s);
        SendNow(message);
        EXPECT_EQ(peer.stream.size(), carried + 1);
        EXPECT_EQ(peer.seen.back().from, method == kDhcpMethod ? KPeer::kLeasedAddress : Ip(192, 168, 1, 254));

        // All within the stop, which lets no time pass.
        host.Stop();
        uint8_t tcpFlags = 0;
        size_t releases = 0;
        for (const KRecordedFrame& frame : host.TakeFrames()) {
            const KPacket packet = Parse(frame.bytes);
            if (packet.protocol == Protocol::Tcp)
                tcpFlags |= packet.tcpFlags;
            releases += KPeer::IsDhcpRelease(packet);
        }
        EXPECT_NE(tcpFlags & (kFin | kRst), 0) << method;
        EXPECT_EQ(releases, method == kDhcpMethod) << method;
    }
}

} // namespace
