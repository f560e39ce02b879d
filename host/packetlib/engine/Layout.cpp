#include "host/packetlib/engine/Layout.h"

#include "host/packetlib/engine/Dissector.h"

namespace NPacketLib {

void KLayout::Parse(ByteView packet, const Protocol& link)
{
    mPacket = packet;
    mCount = 0;
    Handover next{.protocol = &link, .limit = packet.size()};
    while (next.protocol && mCount < mLayers.size() && !Find(next.protocol->token)) {
        Layer& layer = mLayers[mCount];
        layer = {next};
        next = KDissector(packet, layer, nullptr).Run();
        if (layer.headerEnd > packet.size())
            break;
        ++mCount;
        if (layer.headerEnd > layer.end)
            CheckLengthsCover(layer.headerEnd);
    }
}

/// Each layer ends within the one before, so the first that ends too soon is the one at fault.
void KLayout::CheckLengthsCover(size_t headerEnd)
{
    Layer& culprit = *std::ranges::find_if(mLayers, [&](const Layer& layer) { return layer.end < headerEnd; });
    culprit.Warn(culprit.length.bits, "Too short for the headers");
}

std::optional<size_t> KLayout::Find(Token protocol) const
{
    for (size_t i = 0; i < mCount; ++i) {
        if (mLayers[i].token == protocol || mLayers[i].GetProtocol().token == protocol)
            return i;
    }
    return std::nullopt;
}

void KLayout::Describe(size_t index, std::vector<PlacedField>& fields) const
{
    fields.clear();
    Layer layer{mLayers[index].start};
    KDissector(mPacket, layer, &fields).Run();
}

} // namespace NPacketLib
