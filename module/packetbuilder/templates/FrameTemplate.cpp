#include "packetbuilder/templates/FrameTemplate.h"

#include "packetbuilder/protocols/layers/ProtocolFactory.h"
#include "packetbuilder/protocols/layers/ProtocolWLAN.h"

#include <algorithm>

using namespace NIPB::NToken;

KFrameTemplate::KFrameTemplate(KIProtocolContext& context, BusProtocol bus, KFrameData& frame)
    : mContext(context), mSettings(context.GetSettings()), mBus(bus), mFrame(frame)
{
}

const KFrameTemplate::Recipe* KFrameTemplate::FindRecipe(ProtocolId kind)
{
    using enum ProtocolId;
    using T = KFrameTemplate;
    // clang-format off
    static constexpr Recipe kRecipes[] = {
        {Ethernet, {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::SetDefaultSelections}},
        {IPv4,     {&T::BuildLinkTemplate,  &T::BuildIPv4Template}},
        {Tcp,      {&T::BuildLinkTemplate,  &T::BuildIPv4Template, &T::BuildTCPTemplate}},
        {Udp,      {&T::BuildLinkTemplate,  &T::BuildIPv4Template, &T::BuildUDPTemplate}},
        {Arp,      {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::SetDefaultArpAddresses}},
        {Rarp,     {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::SetDefaultRarpAddresses}},
        {IcmpV4,   {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::WriteDefaultIPv4Addresses}},
        {DoIp,     {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::WriteDefaultIPv4Addresses}},
        {Dhcp,     {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::WriteDefaultIPv4Addresses}},
        {IPv6,     {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::SetDefaultIPv6Addresses}},
        {IcmpV6,   {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::SetDefaultIPv6Addresses}},
        {Wlan,     {&T::BuildDefaultPacket, &T::SetDefaultMacIds}},
        {GeoCnh,   {&T::BuildDefaultPacket, &T::SetDefaultMacIds}},
        {GeoExt,   {&T::BuildDefaultPacket, &T::SetDefaultMacIds}},
        {GeoBh,    {&T::BuildDefaultPacket, &T::AnnounceCommonHeader}},
        {GeoCh,    {&T::BuildDefaultPacket, &T::MakeBeacon}},
        {GeoEh,    {&T::BuildDefaultPacket, &T::SetDefaultMacIds}},
        {Btp,      {&T::BuildDefaultPacket, &T::SetDefaultMacIds,  &T::SetDefaultBTPPorts}},
        {Wsmp,     {&T::BuildDefaultPacket, &T::SetDefaultMacIds}},
        {WsmpN,    {&T::BuildDefaultPacket, &T::SetDefaultMacIds}},
        {WsmpT,    {&T::BuildDefaultPacket, &T::SetDefaultMacIds}},
    };
    // clang-format on
    const Recipe* found = std::ranges::find(kRecipes, kind, &Recipe::kind);
    return found == std::end(kRecipes) ? nullptr : found;
}

void KFrameTemplate::Build(ProtocolId kind)
{
    mFrame.SetChannelText(mBus == BusProtocol::Wlan ? "Ath 1" : "Eth 1");
    mFrame.SetProtocolId(ProtocolId::Ethernet);
    if (const Recipe* recipe = FindRecipe(kind)) {
        Follow(*recipe);
        UpdateChecksums();
    }
}

void KFrameTemplate::Follow(const Recipe& recipe)
{
    for (const Step step : recipe.steps) {
        // Before each step, because one may follow another recipe.
        mFrame.SetProtocolId(recipe.kind);
        if (step)
            (this->*step)();
    }
}

void KFrameTemplate::BuildDefaultPacket()
{
    RefCast<KGenericProtocolManager>(CreateProtocol(mContext, mFrame.GetProtocolId()))->CreateDefaultPacket(mFrame);
}

void KFrameTemplate::BuildLinkTemplate()
{
    if (mBus != BusProtocol::None)
        Follow(*FindRecipe(mBus == BusProtocol::Wlan ? ProtocolId::Wlan : ProtocolId::Ethernet));
}

void KFrameTemplate::SetDefaultMacIds()
{
    if (mBus == BusProtocol::Wlan)
        SetDefaultWlanMacIds();
    SetDefaultEthernetMacIds();
}

void KFrameTemplate::SetDefaultEthernetMacIds()
{
    SetDefaultSourceMacIdField(ProtocolId::Ethernet, kEthernetSource);
    SetDefaultDestinationMacIdField(ProtocolId::Ethernet, kEthernetDestination);
}

void KFrameTemplate::SetDefaultWlanMacIds()
{
    SetDefaultSourceMacIdField(ProtocolId::Wlan, KProtocolWLAN(mContext).GetSourceField(mFrame));
    SetDefaultDestinationMacIdField(ProtocolId::Wlan, KProtocolWLAN::kDestinationField);
}

void KFrameTemplate::SetDefaultSelections()
{
    for (const MacIdSelection which : {MacIdSelection::Destination, MacIdSelection::Source})
        mFrame.SetSelection(which, mSettings.selections[which]);
}

void KFrameTemplate::SetDefaultArpAddresses()
{
    SetDefaultSourceMacIdField(ProtocolId::Arp, kArpSenderMac);
    SetDefaultSourceIPv4Field(ProtocolId::Arp, kArpSenderIp);
    SetDefaultDestinationIPv4Field(ProtocolId::Arp, kArpTargetIp);
}

void KFrameTemplate::SetDefaultRarpAddresses()
{
    SetDefaultSourceMacIdField(ProtocolId::Rarp, kRarpSenderMac);
    SetDefaultDestinationMacIdField(ProtocolId::Rarp, kRarpTargetMac);
    SetDefaultSourceIPv4Field(ProtocolId::Rarp, kRarpSenderIp);
}

void KFrameTemplate::SetDefaultIPv6Addresses()
{
    SetAddressField(ProtocolId::IPv6, kIPv6Source, mSettings.sourceIPv6Address.GetBytes());
    SetAddressField(ProtocolId::IPv6, kIPv6Destination, mSettings.destinationIPv6Address.GetBytes());
}

void KFrameTemplate::SetDefaultBTPPorts()
{
    SetNumberField(ProtocolId::Btp, kBtpSourcePort, mSettings.sourcePort.GetInt());
    SetNumberField(ProtocolId::Btp, kBtpDestinationPort, mSettings.destinationPort.GetInt());
}

void KFrameTemplate::AnnounceCommonHeader()
{
    constexpr uint16_t kCommonHeader = 1;
    SetNumberField(ProtocolId::GeoBh, kGeoBhNextHeader, kCommonHeader);
}

void KFrameTemplate::MakeBeacon()
{
    constexpr uint16_t kBeacon = 1;
    SetNumberField(ProtocolId::GeoCh, kGeoChHeaderType, kBeacon);
}

void KFrameTemplate::UpdateChecksums()
{
    // The engine can't be left to do this: the block's automatic checksums may be off.
    constexpr std::pair<ProtocolId, NIPB::Token> kChecksums[] = {{ProtocolId::IPv4, kIPv4Checksum},
                                                                 {ProtocolId::Tcp, kTcpChecksum},
                                                                 {ProtocolId::Udp, kUdpChecksum},
                                                                 {ProtocolId::IcmpV6, kIcmpV6Checksum}};
    for (const auto& [protocol, field] : kChecksums) {
        KGenericProtocolManager layer(mContext, protocol);
        if (layer.PrepareHeldPacket(mFrame))
            layer.SetFieldByToken(mFrame, field, layer.QueryChecksumField(field));
    }
}

void KFrameTemplate::SetDefaultSourceMacIdField(ProtocolId protocol, NIPB::Token field)
{
    SetAddressField(protocol, field, mSettings.sourceMacId.GetBytes());
}

void KFrameTemplate::SetDefaultDestinationMacIdField(ProtocolId protocol, NIPB::Token field)
{
    SetAddressField(protocol, field, mSettings.destinationMacId.GetBytes());
}

void KFrameTemplate::SetDefaultSourceIPv4Field(ProtocolId protocol, NIPB::Token field)
{
    SetAddressField(protocol, field, mSettings.sourceIPAddress.GetBytes());
}

void KFrameTemplate::SetDefaultDestinationIPv4Field(ProtocolId protocol, NIPB::Token field)
{
    SetAddressField(protocol, field, mSettings.destinationIPAddress.GetBytes());
}

void KFrameTemplate::SetAddressField(ProtocolId protocol, NIPB::Token field, std::span<const uint8_t> address)
{
    KGenericProtocolManager(mContext, protocol).SetFieldByToken(mFrame, field, NIPB::CoderMode::Raw, address);
}

void KFrameTemplate::SetNumberField(ProtocolId protocol, NIPB::Token field, uint16_t number)
{
    KGenericProtocolManager(mContext, protocol).SetFieldByToken(mFrame, field, number);
}
