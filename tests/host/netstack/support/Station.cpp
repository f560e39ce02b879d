/*
 * Wraps one network stack, with its interface and sockets, so that a test decides when frames move
 * and time passes. Frames that the stack sends pile up until Exchange hands them to the peer,
 * whose answers go back in through the interface; Run does this after each tick. Socket events are
 * recorded in the order in which they come.
 */
#include "tests/host/netstack/support/Station.h"

#include <utility>

namespace NTest {

using namespace NINET;

KStation::KStation(Addressing addressing, IPv4Address gateway)
{
    DllCreateApi(&mApi);
    mApi->Initialize();
    mApi->Start();
    mApi->CreateStack(&mStack);
    mStack->CreateInterface(this, 1, &mInterface);

    const auto mac = KAddressEntry::OfMac(kMac);
    mInterface->SetLinkAddress(&mac);
    KOption enable(OptionId::SetEnabled, true);
    mInterface->Option(&enable);
    if (addressing == Addressing::Dhcp)
        StartDhcp();
    else
        SetAddresses(gateway);
}

KStation::~KStation()
{
    DllReleaseApi(mApi);
}

void KStation::SetAddresses(IPv4Address gateway)
{
    auto entry = KAddressEntry::OfIPv4(kAddress, KPeer::kMask);
    KAddressDescriptor descriptor({&entry, 1});
    KOption option(OptionId::SetAddresses, descriptor);
    mInterface->Option(&option);

    // The descriptor still covers this entry, so the same option now carries the gateway.
    entry = KAddressEntry::OfIPv4(gateway);
    option.id = OptionId::SetDefaultGateway;
    mStack->Option(&option);
}

void KStation::StartDhcp()
{
    IDhcpClient* client = nullptr;
    mApi->CreateDhcpClient(mStack, &client);
    KOption option(OptionId::SetDynamicAddress, true);
    mInterface->Option(&option);
    client->AddInterface(mInterface);
    option.id = OptionId::SetRequestLease;
    client->Option(mInterface, &option);
    client->Start();
}

IPv4Address KStation::Address()
{
    KAddressEntry entries[2];
    KAddressDescriptor descriptor(entries);
    KOption option(OptionId::GetAddresses, descriptor);
    mInterface->Option(&option);
    // The last entry reported counts, and gives 0 if it isn't IPv4.
    const KAddressEntry& last = entries[descriptor.count - 1];
    return last.family == Family::IPv4 ? last.ipv4 : 0;
}

ISocket& KStation::Open(SocketType type, IPv4Address to, uint16_t toPort, uint16_t fromPort)
{
    ISocket* socket = nullptr;
    mStack->CreateSocket(this, Family::IPv4, type, &socket);
    const uint32_t on = 1;
    for (const SocketOption option : {SocketOption::Broadcast, SocketOption::NoDelay, SocketOption::ReusePort})
        socket->SetOption(option, &on, sizeof on);

    const auto set = [&](SocketAddress id, uint32_t value) { socket->SetAddress(id, sizeof value, &value); };
    set(SocketAddress::Destination, to);
    set(SocketAddress::DestinationPort, ToNetworkPort(toPort));
    // Without a port given here the socket stays unbound, and the choice is left to the stack.
    if (fromPort != 0) {
        set(SocketAddress::SourcePort, ToNetworkPort(fromPort));
        socket->Bind();
    }
    return *socket;
}

ISocket& KStation::Connect(uint16_t fromPort)
{
    constexpr uint16_t kServerPort = 80;
    ISocket& socket = Open(SocketType::Stream, KPeer::kAddress, kServerPort, fromPort);
    socket.Connect();
    // Carries the handshake, so the connection is accepted or refused when this returns, unless
    // the peer is silent.
    Exchange();
    return socket;
}

void KStation::Receive(ByteView frame)
{
    mInterface->ReceiveFrame(static_cast<uint32_t>(frame.size()), frame.data());
}

void KStation::Exchange()
{
    while (!sent.empty()) {
        // Takes the frames out first, because Receive can make the stack add new ones to sent
        // during the loop. Those go in the next round, until nothing is left.
        for (const Bytes& frame : std::exchange(sent, {})) {
            if (const auto answer = peer.Answer(frame))
                Receive(*answer);
        }
    }
}

void KStation::Run(uint32_t milliseconds)
{
    constexpr uint32_t kTick = 10;
    // Rounds up to whole ticks: 15 milliseconds take two.
    for (uint32_t elapsed = 0; elapsed < milliseconds; elapsed += kTick) {
        mStack->Tick(kTick);
        Exchange();
    }
}

KPacket KStation::FromPeer(Protocol protocol)
{
    return {.toMac = kMac, .fromMac = KPeer::kMac, .protocol = protocol, .from = KPeer::kAddress, .to = kAddress};
}

Result KStation::SendFrame(uint32_t length, const uint8_t* bytes)
{
    sent.emplace_back(bytes, bytes + length);
    return Result::Ok;
}

Result KStation::OnSocketEvent(ISocket* socket, SocketEvent event)
{
    events.push_back(event);
    // Comes after the recording and is the last use of the socket, since the receiver may release
    // it.
    if (onEvent)
        onEvent(*socket);
    return Result::Ok;
}

} // namespace NTest
