#include "packetbuilder/protocols/layers/ProtocolEthernet.h"

#include "packetbuilder/protocols/fields/FieldNumber.h"

#include <algorithm>

using namespace NIPB::NToken;

namespace {

constexpr KLinkProtocol::AddressField kAddresses[] = {
    {kEthernetSource, MacIdSelection::Source},
    {kEthernetDestination, MacIdSelection::Destination},
};

constexpr size_t kDestinationByte = 0;
constexpr size_t kSourceByte = 6;
/// Where the tag is, or else the type.
constexpr size_t kTagByte = 12;
constexpr size_t kTagSize = 4;
constexpr uint32_t kTypeBits = 16;
constexpr uint64_t kTaggedType = 0x8100;

} // namespace

KProtocolEthernet::KProtocolEthernet(KIProtocolContext& context)
    : KLinkProtocol(context, ProtocolId::Ethernet, kAddresses)
{
}

bool KProtocolEthernet::WriteValue(FieldId token, KOMValue& value)
{
    if (!CopyFrameToHeldPacket())
        return false;
    const bool isTagged = GetFieldInfo(kVlanTagType).has_value();
    const uint64_t type = GetFieldNumber(value);
    if (token == (isTagged ? kVlanTagType : kEthernetType) && isTagged != (type == kTaggedType))
        return SetTagged(!isTagged, type);
    return KLinkProtocol::WriteValue(token, value);
}

bool KProtocolEthernet::SetTagged(bool tagged, uint64_t outerType)
{
    KProtDataMap& store = GetFrame()->GetFieldStore();
    const KProtDataMap::Key tag{GetId(), kVlanTag};
    if (!(tagged ? store.AddField(kTagByte, kTagSize, tag) : store.DropField(kTagByte, kTagSize, tag)))
        return false;
    WriteBits(kTagByte * 8, kTypeBits, std::min(outerType, MaxFieldNumber(kTypeBits)));
    if (!CopyFrameToHeldPacket())
        return false;
    // The tag has its bytes already.
    RememberFieldCount();
    return true;
}

KStringBuffer KProtocolEthernet::GetSourceMacText(KFrameData& frame)
{
    SetFrame(&frame);
    return GetMacText(kSourceByte);
}

KStringBuffer KProtocolEthernet::GetDestinationMacText(KFrameData& frame)
{
    SetFrame(&frame);
    return GetMacText(kDestinationByte);
}
