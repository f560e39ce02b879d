// The headers of IPv4, TCP and UDP, which are written byte by byte over the zeros of a link template.

#include "packetbuilder/templates/FrameTemplate.h"

namespace {

/// Where the fields are in an Ethernet frame.
enum Position : size_t {
    kEtherType = 12,
    kVersionAndHeaderLength = 14,
    kTotalLength = 16,
    kFlags = 20,
    kTimeToLive = 22,
    kProtocol = 23,
    kSourceAddress = 26,
    kDestinationAddress = 30,
    kSourcePort = 34,
    kDestinationPort = 36,
    kUdpLength = 38,
    kTcpDataOffset = 46,
};

constexpr size_t kEthernetHeaderLength = 14;
constexpr uint16_t kIPv4HeaderLength = 20;
/// Fills the shortest Ethernet frame, and is the same on WLAN.
constexpr uint16_t kDatagramLength = KFrameData::kMinLength - kEthernetHeaderLength;

constexpr uint16_t kStandardIPv4EtherType = 0x0800;
constexpr uint8_t kVersion4WithoutOptions = 0x45;
constexpr uint8_t kDontFragment = 0x40;
constexpr uint8_t kHops = 64;
constexpr uint8_t kTcpProtocol = 6;
constexpr uint8_t kUdpProtocol = 17;
constexpr uint8_t kTcpWithoutOptions = 0x50;

/// Writes into a frame whose link header may be longer than that of Ethernet.
class KHeaderWriter {
public:
    KHeaderWriter(KFrameData& frame, size_t linkOffset) : mFrame(frame), mLinkOffset(linkOffset) {}

    void Bytes(Position position, std::span<const uint8_t> bytes) { mFrame.SetBytes(mLinkOffset + position, bytes); }
    void Byte(Position position, uint8_t value) { Bytes(position, {&value, 1}); }
    void Word(Position position, uint16_t value)
    {
        Bytes(position, std::array{static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
    }

    void Transport(uint8_t protocol, const KPacketBuilderSettings& settings)
    {
        Byte(kProtocol, protocol);
        Word(kSourcePort, settings.sourcePort.GetInt());
        Word(kDestinationPort, settings.destinationPort.GetInt());
    }

private:
    KFrameData& mFrame;
    size_t mLinkOffset;
};

} // namespace

void KFrameTemplate::BuildIPv4Template()
{
    const size_t linkOffset = GetLinkHeaderOffset();
    mFrame.SetLength(KFrameData::kMinLength + linkOffset);
    KHeaderWriter write(mFrame, linkOffset);
    write.Word(kEtherType, GetIPv4EtherType());
    write.Byte(kVersionAndHeaderLength, kVersion4WithoutOptions);
    write.Word(kTotalLength, kDatagramLength);
    write.Byte(kTimeToLive, kHops);
    WriteDefaultIPv4Addresses();
}

void KFrameTemplate::BuildTCPTemplate()
{
    KHeaderWriter write(mFrame, GetLinkHeaderOffset());
    write.Transport(kTcpProtocol, mSettings);
    write.Byte(kTcpDataOffset, kTcpWithoutOptions);
}

void KFrameTemplate::BuildUDPTemplate()
{
    KHeaderWriter write(mFrame, GetLinkHeaderOffset());
    write.Byte(kFlags, kDontFragment);
    write.Transport(kUdpProtocol, mSettings);
    write.Word(kUdpLength, kDatagramLength - kIPv4HeaderLength);
}

void KFrameTemplate::WriteDefaultIPv4Addresses()
{
    KHeaderWriter write(mFrame, GetLinkHeaderOffset());
    write.Bytes(kSourceAddress, mSettings.sourceIPAddress.GetBytes());
    write.Bytes(kDestinationAddress, mSettings.destinationIPAddress.GetBytes());
}

size_t KFrameTemplate::GetLinkHeaderOffset() const
{
    KGenericProtocolManager wlan(mContext, ProtocolId::Wlan);
    const size_t length = wlan.PrepareHeldPacket(mFrame) ? wlan.GetHeaderLength() : 0;
    return length > kEthernetHeaderLength ? length - kEthernetHeaderLength : 0;
}

uint16_t KFrameTemplate::GetIPv4EtherType() const
{
    uint16_t type = kStandardIPv4EtherType;
    if (NIPB::IProtocolConstants* constants = mContext.GetProtocolConstants())
        constants->GetEtherType(NIPB::NToken::kIPv4, &type);
    return type;
}
