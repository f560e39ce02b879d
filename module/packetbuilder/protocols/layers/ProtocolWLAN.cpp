#include "packetbuilder/protocols/layers/ProtocolWLAN.h"

#include "packetbuilder/settings/AdapterTexts.h"

using namespace NIPB::NToken;

namespace {

constexpr KLinkProtocol::AddressField kAddresses[] = {
    {kWlanAddress1, MacIdSelection::WlanAddress1},
    {kWlanAddress2, MacIdSelection::WlanAddress2},
    {kWlanAddress3, MacIdSelection::WlanAddress3},
    {kWlanAddress4, MacIdSelection::WlanAddress4},
};

} // namespace

KProtocolWLAN::KProtocolWLAN(KIProtocolContext& context) : KLinkProtocol(context, ProtocolId::Wlan, kAddresses) {}

NIPB::Token KProtocolWLAN::GetSourceField(KFrameData& frame)
{
    PrepareHeldPacket(frame);
    return GetHeldSourceField();
}

KStringBuffer KProtocolWLAN::GetSourceMacText(KFrameData& frame)
{
    return GetAddressText(GetSourceField(frame));
}

KStringBuffer KProtocolWLAN::GetDestinationMacText(KFrameData& frame)
{
    PrepareHeldPacket(frame);
    return GetAddressText(kDestinationField);
}

std::optional<KStringBuffer> KProtocolWLAN::GetLabelPrefix(NIPB::Token token) const
{
    if (token == kDestinationField)
        return AdapterTexts().receiverPrefix;
    if (token == GetHeldSourceField())
        return AdapterTexts().senderPrefix;
    return std::nullopt;
}

NIPB::Token KProtocolWLAN::GetHeldSourceField() const
{
    const uint64_t flags = ReadNumber(kWlanFlags).value_or(0);
    if (!(flags & NIPB::kWlanFromDs))
        return kWlanAddress2;
    return flags & NIPB::kWlanToDs ? kWlanAddress4 : kWlanAddress3;
}

KStringBuffer KProtocolWLAN::GetAddressText(NIPB::Token token) const
{
    const auto coder = GetFieldCoder(token);
    return coder ? coder->ReadText(false).value_or("") : "";
}
