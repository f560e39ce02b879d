/*
 * Drives whole network stacks through stations, each with its own wire to a simulated peer, and
 * checks the frames, events and addresses that come out. Frames wait in sent until Exchange
 * carries them to the peer, and the stack's clock moves only in Run, so a test can look at the
 * state in between or change it. Connect already contains an exchange, while Open does not. The
 * last tests run several stacks in turn to show that they keep ports, connections and time apart.
 */
#include "tests/host/netstack/support/Station.h"

#include <gtest/gtest.h>

#include <set>

using namespace NINET;
using namespace NTest;

namespace {

using Events = std::vector<SocketEvent>;
using enum SocketEvent;
using enum SocketType;

KPacket Ping()
{
    KPacket ping = KStation::FromPeer(Protocol::Icmp);
    // Type 8 asks for an echo. Build fills in the checksum at offset 2, so it is zero here.
    ping.payload = {8, 0, 0, 0, 0, 1, 0, 2, 'h', 'i'};
    return ping;
}

size_t Count(const KStation& station, Protocol protocol)
{
    return std::count_if(station.peer.seen.begin(), station.peer.seen.end(),
                         [&](const KPacket& packet) { return packet.protocol == protocol; });
}

TEST(Stack, AnswersArpAndPingOnlyForItself)
{
    KStation station;
    KPacket request = KStation::FromPeer(Protocol::None);
    request.arp = ArpOperation::Request;
    request.toMac = kBroadcastMac;
    station.sent.clear();
    station.Receive(Build(request));
    station.Receive(Build(Ping()));
    ASSERT_EQ(station.sent.size(), 2);
    EXPECT_EQ(Parse(station.sent[0]).arp, ArpOperation::Reply);
    EXPECT_EQ(Parse(station.sent[0]).fromMac, KStation::kMac);
    // The words 0x0001, 0x0002 and 0x6869 add up to 0x686C, whose complement is the checksum
    // 0x9793.
    EXPECT_EQ(Parse(station.sent[1]).payload, (Bytes{0, 0, 0x97, 0x93, 0, 1, 0, 2, 'h', 'i'}));

    KPacket otherCard = Ping();
    otherCard.toMac[5] = 9;
    Bytes damaged = Build(Ping());
    damaged.back() ^= 1;
    Bytes truncated = Build(request);
    truncated.pop_back();
    request.to = Ip(192, 168, 1, 9);
    station.sent.clear();
    for (const Bytes& frame : {Build(otherCard), damaged, truncated, Build(request), Bytes(70000, 0xFF)})
        station.Receive(frame);
    EXPECT_TRUE(station.sent.empty());
}

TEST(Udp, DeliversEveryLengthWhileTheAddressIsStillBeingResolved)
{
    // An IP packet of 1500 bytes has room for 1480 behind its header: 1472 bytes and the UDP
    // header fill it, and 1473 need a second one. 65507 is the most that 65535 bytes hold behind
    // both headers.
    for (const size_t length : {0, 1, 1472, 1473, 65507}) {
        KStation station;
        ISocket& socket = station.Open(Datagram, KPeer::kAddress, 7, 5000);
        // No ARP answer can arrive before Exchange, so the datagram has to wait in the stack.
        EXPECT_TRUE(Send(socket, Pattern(length)));
        EXPECT_FALSE(Send(socket, Pattern(65508)));
        station.Exchange();
        ASSERT_EQ(station.peer.datagrams.size(), 1) << length;
        const KPacket& datagram = station.peer.datagrams[0];
        EXPECT_TRUE(datagram.payload == Pattern(length)) << length;
        EXPECT_EQ(std::pair(datagram.fromPort, datagram.toPort), (std::pair<uint16_t, uint16_t>(5000, 7)));
        // Rounds up to whole fragments: 1473 gives 2960 / 1480 = 2, and 65507 gives 45.
        EXPECT_EQ(Count(station, Protocol::Udp), (length + 8 + 1479) / 1480);
    }
}

TEST(Udp, FindsTheNextHop)
{
    // The second field is the address that ARP has to ask for, or 0 where the MAC follows from the
    // destination. A multicast MAC takes only the low 23 bits of the address, so 129 becomes 0x01.
    const struct {
        IPv4Address destination;
        IPv4Address resolved;
        MacAddress mac;
    } cases[] = {
        {Ip(192, 168, 1, 5), Ip(192, 168, 1, 5), KPeer::kMac},
        {Ip(10, 0, 0, 5), KPeer::kAddress, KPeer::kMac},
        {Ip(192, 168, 1, 255), 0, kBroadcastMac},
        {Ip(255, 255, 255, 255), 0, kBroadcastMac},
        {Ip(239, 129, 2, 3), 0, {0x01, 0x00, 0x5E, 0x01, 0x02, 0x03}},
    };
    for (const auto& [destination, resolved, mac] : cases) {
        KStation station(KStation::Addressing::Manual, KPeer::kAddress);
        station.sent.clear();
        Send(station.Open(Datagram, destination, 7), {1});
        station.Exchange();
        const KPacket& first = station.peer.seen.at(0);
        EXPECT_EQ(first.arp == ArpOperation::Request ? first.to : 0, resolved);
        EXPECT_EQ(station.peer.datagrams.at(0).to, destination);
        EXPECT_EQ(station.peer.datagrams.at(0).toMac, mac);
    }

    KStation withoutGateway;
    EXPECT_FALSE(Send(withoutGateway.Open(Datagram, Ip(10, 0, 0, 5), 7), {1}));
}

TEST(Tcp, TakesAPayloadWholeOrNotAtAll)
{
    KStation station;
    ISocket& socket = station.Connect();
    const uint32_t bufferSize = 0xFFFFF;
    socket.SetOption(SocketOption::SendBufferSize, &bufferSize, sizeof bufferSize);

    EXPECT_FALSE(Send(socket, Pattern(bufferSize + 1)));
    EXPECT_TRUE(Send(socket, Pattern(bufferSize - 10)));
    // Ten bytes are free, as no acknowledgement comes in before Exchange. Eleven are refused
    // without using up any of them.
    EXPECT_FALSE(Send(socket, Pattern(11)));
    EXPECT_TRUE(Send(socket, Bytes(10, 7)));
    station.Exchange();

    Bytes expected = Pattern(bufferSize - 10);
    expected.resize(bufferSize, 7);
    EXPECT_TRUE(station.peer.stream == expected);
    EXPECT_TRUE(Send(socket, Pattern(bufferSize)));
}

TEST(Tcp, NeverLetsThePeerStall)
{
    KStation station;
    station.Connect();
    for (int segment = 0; segment < 300; ++segment)
        station.Receive(station.peer.Segment(kAck, Pattern(1000)));
    station.Run(500);
    // The peer's SYN took sequence number 0, so the data are 1 to 300,000 and the next byte
    // expected is 300,001.
    EXPECT_EQ(station.peer.seen.back().acknowledged, 1 + 300'000);
    EXPECT_EQ(station.events, Events{Established});
}

TEST(Tcp, ReportsHowAConnectionEnds)
{
    for (const uint8_t flag : {kFin, kRst}) {
        KStation station;
        ISocket& socket = station.Connect();
        station.Receive(station.peer.Segment(kAck | flag));
        EXPECT_EQ(station.events, (Events{Established, Closed}));
        EXPECT_FALSE(Send(socket, {1}));
    }

    KStation station;
    station.peer.server = KPeer::Server::Refuses;
    station.Connect();
    EXPECT_EQ(station.events, Events{Refused});
}

TEST(Tcp, ReportsOnlyInsideATickOrAReceptionAndNotAfterTheRelease)
{
    KStation station;
    station.Connect().Close();
    // Closed is not reported from within Close; it comes with the next tick.
    EXPECT_EQ(station.events, Events{Established});
    station.Run(10);
    EXPECT_EQ(station.events, (Events{Established, Closed}));

    // The second socket's event is waiting when the first one's receiver releases both.
    ISocket* sockets[] = {&station.Connect(), &station.Connect()};
    station.events.clear();
    station.onEvent = [&](ISocket&) {
        for (ISocket* socket : sockets)
            station.Stack().ReleaseSocket(socket);
    };
    // Both are closed before any tick, so both events are due when the first is delivered. The
    // second must not be reported for a released socket.
    for (ISocket* socket : sockets)
        socket->Close();
    station.Run(100);
    EXPECT_EQ(station.events, Events{Closed});
}

TEST(Tcp, ReusesAFixedPortAtOnce)
{
    // The port has to be free whether or not the peer has sent its own FIN. After both, TCP
    // usually holds the pair of addresses and ports back for a while.
    for (const bool peerClosesToo : {false, true}) {
        KStation station;
        station.Stack().ReleaseSocket(&station.Connect(5000));
        station.Exchange();
        if (peerClosesToo)
            station.Receive(station.peer.Segment(kAck | kFin));
        station.Connect(5000);
        EXPECT_EQ(station.events, (Events{Established, Established}));
    }
}

TEST(Dhcp, SendsNothingUntilItHasALeaseAndThenRenewsIt)
{
    KStation station(KStation::Addressing::Dhcp);
    ISocket& socket = station.Open(Datagram, Ip(10, 0, 0, 5), 7);
    // A broadcast needs neither a gateway nor ARP, so only the missing address of its own can stop
    // it.
    EXPECT_FALSE(Send(station.Open(Datagram, Ip(255, 255, 255, 255), 7), {1}));
    station.Run(2000);
    EXPECT_EQ(station.Address(), KPeer::kLeasedAddress);
    // This socket was opened before the lease, and still has to send from the leased address.
    Send(socket, {1});
    station.Exchange();
    EXPECT_EQ(station.peer.datagrams.at(0).from, KPeer::kLeasedAddress);

    // The peer leases for 256 seconds, so an address survives 600 seconds only by being renewed.
    // The same time without a server outlasts the lease.
    station.Run(600'000);
    EXPECT_EQ(station.Address(), KPeer::kLeasedAddress);
    station.peer.servesDhcp = false;
    station.Run(600'000);
    EXPECT_EQ(station.Address(), 0);
}

TEST(Dhcp, GivesTheLeaseBackWhenTheInterfaceShutsDownAlsoToAServerThatItHasNotResolved)
{
    for (const bool resolved : {false, true}) {
        KStation station(KStation::Addressing::Dhcp);
        station.Run(2000);
        if (resolved) {
            Send(station.Open(Datagram, KPeer::kAddress, 7), {1});
            station.Exchange();
        }
        // No exchange follows, so an ARP request would stay unanswered: the release itself must
        // already be in sent, with the server's MAC.
        station.Interface().Shutdown();

        std::vector<KPacket> releases;
        for (const Bytes& frame : station.sent) {
            if (const KPacket packet = Parse(frame); KPeer::IsDhcpRelease(packet))
                releases.push_back(packet);
        }
        ASSERT_EQ(releases.size(), 1) << resolved;
        EXPECT_EQ(releases[0].toMac, KPeer::kMac);
        EXPECT_EQ(releases[0].to, KPeer::kAddress);
        EXPECT_EQ(releases[0].from, KPeer::kLeasedAddress);
    }
}

TEST(Stack, DrawsPortsSequenceNumbersAndDhcpIds)
{
    // Counting, with whatever step, would give one difference between neighbours.
    std::set<uint32_t> steps[3];
    uint32_t previous[3] = {};
    for (int round = 0; round < 10; ++round) {
        KStation station;
        station.Connect();
        const KPacket syn = station.peer.seen.at(2);
        ASSERT_EQ(syn.tcpFlags, kSyn);
        const KStation client(KStation::Addressing::Dhcp);
        // A DHCP message has its transaction id in the four bytes at offset 4.
        const uint32_t drawn[] = {syn.fromPort, syn.sequence, ReadNumber(Parse(client.sent.at(0)).payload, 4, 4)};
        for (size_t kind = 0; kind < std::size(drawn); ++kind)
            steps[kind].insert(drawn[kind] - std::exchange(previous[kind], drawn[kind]));
    }
    // Ten rounds give ten differences, the first of them from 0. A counter would repeat its step
    // over and over; asking for 8 leaves room for chance repeats.
    for (const auto& different : steps)
        EXPECT_GE(different.size(), 8);
}

TEST(Stacks, WithEqualAddressesAndPortsStayApart)
{
    KStation first;
    ISocket& connection = first.Connect(5000);
    {
        KStation second;
        Send(second.Connect(5000), {2});
        Send(connection, {1});
        first.Exchange();
        second.Exchange();
        EXPECT_EQ(second.peer.stream, Bytes{2});

        // Only the first has this port, so the second refuses it, on its own wire.
        first.Open(Datagram, KPeer::kAddress, 7, 6000);
        KPacket datagram = KStation::FromPeer(Protocol::Udp);
        datagram.toPort = 6000;
        for (KStation* station : {&first, &second})
            station->Receive(Build(datagram));
        EXPECT_EQ(first.sent.size(), 0);
        EXPECT_EQ(second.sent.size(), 1);
    }
    // The second station is gone by now, and its end must not have touched the first one's
    // connection.
    Send(connection, {3});
    first.Run(10);
    EXPECT_EQ(first.peer.stream, (Bytes{1, 3}));
    EXPECT_EQ(first.events, Events{Established});
}

TEST(Stacks, TakeLeasesSideBySide)
{
    constexpr uint16_t kDhcpClientPort = 68;
    KStation manual;
    manual.Open(Datagram, KPeer::kAddress, 7, kDhcpClientPort);
    KStation first(KStation::Addressing::Dhcp);
    KStation second(KStation::Addressing::Dhcp);
    second.Run(2000);
    // Only the second has been ticked, so its lease must not show up in the first.
    EXPECT_EQ(first.Address(), 0);
    first.Run(2000);
    EXPECT_EQ(first.Address(), KPeer::kLeasedAddress);
    EXPECT_EQ(second.Address(), KPeer::kLeasedAddress);

    Send(manual.Open(Datagram, KPeer::kAddress, 7, kDhcpClientPort), {1});
    manual.Exchange();
    EXPECT_EQ(manual.peer.datagrams.at(0).fromPort, kDhcpClientPort);
}

TEST(Stacks, KeepTrueTimeHoweverManyThereAre)
{
    KStation stations[3];
    KStation& watched = stations[1];
    watched.peer.server = KPeer::Server::Silent;
    watched.Connect();
    // The peer doesn't answer for this address, so the stack asks again every second.
    Send(watched.Open(Datagram, KPeer::kLeasedAddress, 7), {1});
    watched.Exchange();
    watched.peer.seen.clear();

    const auto run = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            for (KStation& station : stations)
                station.Run(10);
        }
    };
    // 200 ticks of 10 ms are 2 seconds for each station: two ARP requests and no repeated SYN yet.
    // If every tick moved all three stacks, 6 seconds would have passed. The SYN is due within the
    // third second.
    run(200);
    EXPECT_EQ(Count(watched, Protocol::None), 2);
    EXPECT_EQ(watched.peer.CountSegments(kSyn), 0);
    run(100);
    EXPECT_EQ(watched.peer.CountSegments(kSyn), 1);
}

} // namespace
