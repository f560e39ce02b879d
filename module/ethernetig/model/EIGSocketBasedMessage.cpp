#include "ethernetig/model/EIGSocketBasedMessage.h"

#include "ethernetig/net/IpStack.h"

namespace NEthernetIG {

using enum PropertyId;

constexpr uint32_t kMaxUdpPayloadLength = 65507;
constexpr uint32_t kMaxTcpPayloadLength = 65535;

KEIGUdpMessage::KEIGUdpMessage()
    : KEIGSocketBasedMessage({MessageType::Udp, "UDP", kMaxUdpPayloadLength, IDS_EIG_UDP_MESSAGE},
                             {UdpDestination, UdpSourcePort, UdpDestinationPort})
{
}

KEIGTcpMessage::KEIGTcpMessage()
    : KEIGSocketBasedMessage({MessageType::Tcp, "TCP", kMaxTcpPayloadLength, IDS_EIG_TCP_MESSAGE},
                             {TcpDestination, TcpSourcePort, TcpDestinationPort})
{
}

KEIGSocketBasedMessage::KEIGSocketBasedMessage(const Kind& kind, const AddressProperties& ids)
    : KEIGMessage(kind), mIds(ids)
{
    ObserveProperty(GetProperties().AddIPv4Property(ids.destination));
    ObserveProperty(GetProperties().AddNumberProperty(ids.sourcePort));
    ObserveProperty(GetProperties().AddNumberProperty(ids.destinationPort));
}

void KEIGSocketBasedMessage::SetIpStack(KIpStack* ipStack)
{
    ReleaseSocket();
    KEIGMessage::SetIpStack(ipStack);
    UpdateSocket();
}

void KEIGSocketBasedMessage::OnNotify(IPublisher& publisher)
{
    KEIGMessage::OnNotify(publisher);
    UpdateSocket();
}

void KEIGSocketBasedMessage::Transmit(KIpStack&)
{
    if (mSocket)
        mSocket->Send(*GetPayload());
}

KSocketKey KEIGSocketBasedMessage::TransferAddresses()
{
    const KEIGPropertyCollection& properties = GetProperties();
    const auto port = [&](PropertyId id) { return NINET::ToNetworkPort(static_cast<uint16_t>(properties.GetInt(id))); };
    return {.destination = static_cast<NINET::IPv4Address>(properties.GetInt(mIds.destination)),
            .sourcePort = port(mIds.sourcePort),
            .destinationPort = port(mIds.destinationPort),
            .protocol = GetMessageType()};
}

void KEIGSocketBasedMessage::UpdateSocket()
{
    const KSocketKey key = TransferAddresses();
    if (!GetIpStack() || (mSocket && mSocket->Matches(key)))
        return;
    ReleaseSocket();
    mSocket = GetIpStack()->FindOrCreateSocket(key);
    if (mSocket)
        mSocket->AddUse();
}

void KEIGSocketBasedMessage::ReleaseSocket()
{
    if (KSocket* socket = std::exchange(mSocket, nullptr)) {
        socket->Withdraw(*GetPayload());
        socket->ReleaseUse();
    }
}

} // namespace NEthernetIG
