#pragma once

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

#include <array>

/// Writes a new frame: a protocol's default packet, with the addresses and ports of the block's settings in it.
class KFrameTemplate {
public:
    /// The bus is the block's own.
    KFrameTemplate(KIProtocolContext& context, BusProtocol bus, KFrameData& frame);

    /// A kind without a template leaves the bytes as they are.
    void Build(ProtocolId kind);

private:
    using Step = void (KFrameTemplate::*)();

    struct Recipe {
        ProtocolId kind;
        /// Null where there are fewer.
        std::array<Step, 3> steps;
    };

    static const Recipe* FindRecipe(ProtocolId kind);
    void Follow(const Recipe& recipe);

    // Through the packet library. A field that the frame doesn't have is passed over.

    void BuildDefaultPacket();
    void SetDefaultMacIds();
    void SetDefaultEthernetMacIds();
    void SetDefaultWlanMacIds();
    void SetDefaultSelections();
    void SetDefaultArpAddresses();
    void SetDefaultRarpAddresses();
    void SetDefaultIPv6Addresses();
    void SetDefaultBTPPorts();
    void AnnounceCommonHeader();
    void MakeBeacon();
    void UpdateChecksums();

    void SetDefaultSourceMacIdField(ProtocolId protocol, NIPB::Token field);
    void SetDefaultDestinationMacIdField(ProtocolId protocol, NIPB::Token field);
    void SetDefaultSourceIPv4Field(ProtocolId protocol, NIPB::Token field);
    void SetDefaultDestinationIPv4Field(ProtocolId protocol, NIPB::Token field);
    void SetAddressField(ProtocolId protocol, NIPB::Token field, std::span<const uint8_t> address);
    void SetNumberField(ProtocolId protocol, NIPB::Token field, uint16_t number);

    // Byte by byte

    void BuildLinkTemplate();
    void BuildIPv4Template();
    void BuildTCPTemplate();
    void BuildUDPTemplate();
    void WriteDefaultIPv4Addresses();

    /// By how many bytes the frame's link header is longer than that of Ethernet.
    size_t GetLinkHeaderOffset() const;
    uint16_t GetIPv4EtherType() const;

    KIProtocolContext& mContext;
    const KPacketBuilderSettings& mSettings;
    BusProtocol mBus;
    KFrameData& mFrame;
};
