#include "ethernetig/model/EIGEthMessage.h"

#include "ethernetig/net/IpStack.h"
#include "plugin/host/HostBinding.h"

namespace NEthernetIG {

using namespace NIPB;

constexpr uint32_t kHeaderLength = 14;
constexpr uint32_t kMaxPayloadLength = 1500;
constexpr uint32_t kPacketCapacity = 1518;
constexpr FormatRequest kHexadecimal{.radix = 16};

KEIGEthMessage::KEIGEthMessage()
    : KEIGMessage({MessageType::Ethernet, "Ethernet", kMaxPayloadLength, IDS_EIG_ETHERNET_MESSAGE}),
      mLibrary(KHostBinding::GetPacketLibrary())
{
    ObserveProperty(GetProperties().AddMacProperty(PropertyId::SourceMac));
    ObserveProperty(GetProperties().AddMacProperty(PropertyId::DestinationMac));
    ObserveProperty(GetProperties().AddNumberProperty(PropertyId::Ethertype));
}

KEIGEthMessage::~KEIGEthMessage()
{
    if (mPacket)
        mLibrary.ReleasePacket(mPacket);
}

void KEIGEthMessage::Notify(Event event)
{
    mFrame = {};
    KEIGMessage::Notify(event);
}

void KEIGEthMessage::Transmit(KIpStack& ipStack)
{
    if (mFrame.empty())
        mFrame = BuildFrame();
    if (!mFrame.empty())
        ipStack.SendFrame(static_cast<uint32_t>(mFrame.size()), mFrame.data());
}

std::span<const uint8_t> KEIGEthMessage::BuildFrame()
{
    if (!mPacket && mLibrary.CreatePacket(NToken::kEthernet, 0, kPacketCapacity, &mPacket) != Result::Ok)
        return {};

    const auto source = GetProperties().GetMac(PropertyId::SourceMac);
    const auto destination = GetProperties().GetMac(PropertyId::DestinationMac);
    const auto type = static_cast<uint16_t>(GetProperties().GetInt(PropertyId::Ethertype));
    const auto payload = std::as_bytes(GetPayload()->GetBytes());
    const uint32_t length = kHeaderLength + GetPayloadLength();

    // From zeros, and the type last: once that announces a VLAN tag, the library sees the other fields elsewhere.
    uint8_t* bytes = nullptr;
    const bool built =
        mPacket->SetLength(0) == Result::Ok && mPacket->SetLength(length) == Result::Ok &&
        WriteField(NToken::kEthernetSource, CoderMode::Raw, std::as_bytes(std::span(source))) &&
        WriteField(NToken::kEthernetDestination, CoderMode::Raw, std::as_bytes(std::span(destination))) &&
        (payload.empty() || WriteField(NToken::kEthernetData, CoderMode::Raw, payload)) &&
        WriteField(NToken::kEthernetType, CoderMode::Integer, std::as_bytes(std::span(&type, 1))) &&
        mPacket->GetBuffer(&bytes) == Result::Ok;
    return {bytes, built ? length : 0};
}

bool KEIGEthMessage::WriteField(Token token, CoderMode mode, std::span<const std::byte> value)
{
    FieldInfo field;
    ICoder* coder = nullptr;
    return mLibrary.GetField(mPacket, NToken::kEthernet, token, &field) == Result::Ok &&
           field.protocol->GetCoder(token, &coder) == Result::Ok &&
           coder->Write(&field, &kHexadecimal, mode, static_cast<uint32_t>(value.size()), value.data()) == Result::Ok;
}

} // namespace NEthernetIG
