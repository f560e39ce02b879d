#include "host/packetlib/Packet.h"

#include "host/packetlib/Coder.h"
#include "host/packetlib/Inspection.h"

#include <cstring>

namespace NPacketLib {

using NIPB::Result;

Result KLayerEntry::Inspect(NIPB::InspectionDepth, NIPB::IPacketInspector* inspector)
{
    return inspector ? InspectLayer(*mPacket, GetToken(), *inspector) : Result::NullArgument;
}

KPacket::KPacket(const Protocol& link, size_t capacity) : mLink(&link), mStorage(capacity)
{
    for (size_t i = 0; i < mEntries.size(); ++i) {
        mEntries[i].Bind(*this, mList.entries[i]);
        mList.entries[i].layer = &mEntries[i];
    }
}

const KLayout& KPacket::Layout()
{
    mLayout.Parse(Bytes(), *mLink);
    return mLayout;
}

void KPacket::Parse(const Protocol& link)
{
    mLink = &link;
    uint8_t count = 0;
    bool malformed = false;
    for (const Layer& layer : Layout().Layers()) {
        NIPB::LayerListEntry& entry = mList.entries[count++];
        entry.token = layer.token;
        entry.bitOffset = static_cast<uint32_t>(layer.Header().offset);
        entry.bitLength = static_cast<uint32_t>(layer.Header().length);
        malformed = malformed || layer.fault.text;
    }
    mList.count = count;
    mList.flags = malformed ? NIPB::kLayerMalformed : 0;
}

Result KPacket::FindField(Token protocol, Token field, NIPB::FieldInfo& info)
{
    const KLayout& layout = Layout();
    const auto index = layout.Find(protocol);
    if (!index)
        return Result::LayerNotFound;

    const Layer& layer = layout.Layers()[*index];
    const Token header = layer.GetProtocol().headerToken;
    const Token data = layer.GetProtocol().DataToken();
    if (field == NToken::kHeader || field == header)
        return HandOut(MakeFieldInfo(*index, header, layer.Header()), &info);
    if (field == NToken::kData || field == data)
        return HandOut(MakeFieldInfo(*index, data, layer.Data()), &info);

    const std::span fields = FieldsOf(*index);
    const auto placed = std::ranges::find(fields, field, &PlacedField::token);
    return placed == fields.end() ? Result::FieldNotFound : HandOut(MakeFieldInfo(*index, field, placed->bits), &info);
}

std::span<const PlacedField> KPacket::FieldsOf(size_t layerIndex)
{
    // Callers write into the buffer unnoticed, so only the bytes can tell whether the list still holds.
    const ByteView bytes = Bytes();
    if (mListed.link != mLink || mListed.layerIndex != layerIndex ||
        !std::equal(bytes.begin(), bytes.end(), mListed.bytes.begin(), mListed.bytes.end())) {
        mListed = {mLink, layerIndex, {bytes.begin(), bytes.end()}};
        mLayout.Describe(layerIndex, mListed.fields);
    }
    return mListed.fields;
}

NIPB::FieldInfo KPacket::MakeFieldInfo(size_t layerIndex, Token token, Bits bits)
{
    return {.token = token,
            .layerIndex = static_cast<uint32_t>(layerIndex),
            .protocol = &ProtocolEntry(),
            .packet = this,
            .bitOffset = static_cast<uint32_t>(bits.offset),
            .bitLength = static_cast<uint32_t>(bits.length)};
}

bool KPacket::Resize(size_t offset, size_t oldSize, size_t newSize)
{
    const size_t length = mLength - oldSize + newSize;
    if (length > mStorage.size())
        return false;
    uint8_t* const start = mStorage.data() + offset;
    if (const size_t following = mLength - offset - oldSize; following != 0)
        std::memmove(start + newSize, start + oldSize, following);
    if (newSize > oldSize)
        std::fill(start + oldSize, start + newSize, 0);
    mLength = length;
    return true;
}

bool KPacket::Assign(ByteView bytes)
{
    if (bytes.size() > mStorage.size())
        return false;
    std::ranges::copy(bytes, mStorage.begin());
    mLength = bytes.size();
    return true;
}

Result KPacket::GetLength(uint32_t* length)
{
    return HandOut(static_cast<uint32_t>(mLength), length);
}

Result KPacket::GetBuffer(uint8_t** buffer)
{
    return HandOut(mStorage.data(), buffer);
}

Result KPacket::GetLayerList(const NIPB::LayerList** list)
{
    return HandOut(&mList, list);
}

Result KPacket::SetLength(uint32_t length)
{
    return Resize(0, mLength, length) ? Result::Ok : Result::Failure;
}

Result KPacket::GetOptions(NIPB::PacketOptions** options)
{
    return HandOut(&mOptions, options);
}

std::optional<BoundField> BoundField::From(const NIPB::FieldInfo& info)
{
    auto* packet = static_cast<KPacket*>(info.packet);
    const KFieldDefinition* definition = KFieldDefinition::Find(info.token);
    if (!packet || !definition)
        return std::nullopt;

    const BoundField bound{*packet, definition->GetField(), {info.bitOffset, info.bitLength}};
    if (bound.bits.EndByte() > packet->Bytes().size() || (bound.bits.length == 0 && !bound.IsHeaderOrData()))
        return std::nullopt;
    return bound;
}

} // namespace NPacketLib
