#include "host/packetlib/engine/Checksum.h"

namespace NPacketLib {
namespace {

constexpr uint16_t kAllOnes = 0xFFFF;

uint64_t SumOfWords(ByteView bytes)
{
    uint64_t sum = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        sum += i % 2 == 0 ? bytes[i] << 8 : bytes[i];
    return sum;
}

/// The pseudo-headers of IPv4 and IPv6 differ only in zeros and in order, which a sum doesn't see.
uint64_t SumOfPseudoHeader(ByteView packet, const Endpoints& ends, uint8_t protocol, size_t length)
{
    return SumOfWords(packet.subspan(ends.source, ends.size)) +
           SumOfWords(packet.subspan(ends.destination, ends.size)) + protocol + length;
}

} // namespace

Bits ChecksumField(const Layer& layer)
{
    return layer.GetProtocol().checksum.field.At(layer.start.offset);
}

uint16_t CorrectChecksum(const KLayout& layout, size_t index)
{
    const ByteView packet = layout.Packet();
    const Layer& layer = layout.Layers()[index];
    const ChecksumRule& rule = layer.GetProtocol().checksum;
    const size_t size = (rule.coverage == Coverage::Header ? layer.headerEnd : layer.DataEnd()) - layer.start.offset;

    uint64_t sum = SumOfWords(packet.subspan(layer.start.offset, size)) - ReadBits(packet, ChecksumField(layer));
    if (rule.coverage == Coverage::Segment || rule.coverage == Coverage::Datagram)
        sum += SumOfPseudoHeader(packet, layout.Layers()[index - 1].endpoints, rule.ipProtocol, size);
    while (sum > kAllOnes)
        sum = (sum & kAllOnes) + (sum >> 16);

    const auto checksum = static_cast<uint16_t>(~sum);
    return checksum == 0 && rule.coverage == Coverage::Datagram ? kAllOnes : checksum;
}

bool IsChecksumWrong(const KLayout& layout, size_t index)
{
    const Layer& layer = layout.Layers()[index];
    const Coverage coverage = layer.GetProtocol().checksum.coverage;
    if (coverage == Coverage::None || (layer.start.fragment && coverage != Coverage::Header))
        return false;

    const uint64_t stored = ReadBits(layout.Packet(), ChecksumField(layer));
    if (coverage == Coverage::Datagram && stored == 0)
        return layout.Layers()[index - 1].token != NToken::kIPv4;
    // In ones' complement, all ones is zero too.
    return stored % kAllOnes != CorrectChecksum(layout, index) % kAllOnes;
}

} // namespace NPacketLib
