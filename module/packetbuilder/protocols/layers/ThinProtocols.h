#pragma once

// The layers that add little or nothing to what the packet library knows.

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

/// A layer that is told apart by its row in the protocol table alone.
template <ProtocolId Id>
class KPlainProtocol : public KGenericProtocolManager {
public:
    explicit KPlainProtocol(KIProtocolContext& context) : KGenericProtocolManager(context, Id) {}
};

using KProtocolCNH = KPlainProtocol<ProtocolId::GeoCnh>;
using KProtocolGeoNetworking = KPlainProtocol<ProtocolId::GeoExt>;
using KProtocolBH = KPlainProtocol<ProtocolId::GeoBh>;
using KProtocolCH = KPlainProtocol<ProtocolId::GeoCh>;
using KProtocolEH = KPlainProtocol<ProtocolId::GeoEh>;
using KProtocolBTP = KPlainProtocol<ProtocolId::Btp>;
using KProtocolSec = KPlainProtocol<ProtocolId::Security>;
using KProtocolPTP = KPlainProtocol<ProtocolId::Ptp>;
using KProtocolWSMPN = KPlainProtocol<ProtocolId::WsmpN>;

/// What follows the header is only padding, so it can't be resized as a payload.
template <ProtocolId Id>
class KAddressResolutionProtocol : public KPlainProtocol<Id> {
public:
    explicit KAddressResolutionProtocol(KIProtocolContext& context) : KPlainProtocol<Id>(context)
    {
        this->SetAutomaticLength(false, false);
    }
};

using KProtocolARP = KAddressResolutionProtocol<ProtocolId::Arp>;
using KProtocolRARP = KAddressResolutionProtocol<ProtocolId::Rarp>;

template <ProtocolId Id, NIPB::Token ChecksumField>
class KIcmpProtocol : public KPlainProtocol<Id> {
public:
    using KPlainProtocol<Id>::KPlainProtocol;

    void UpdateFromFrame() override
    {
        KGenericProtocolManager::UpdateFromFrame();
        if (this->WritesChecksum())
            this->WriteNumber(ChecksumField, this->QueryChecksumField(ChecksumField));
    }
};

using KProtocolICMPv4 = KIcmpProtocol<ProtocolId::IcmpV4, NIPB::NToken::kIcmpV4Checksum>;
using KProtocolICMPv6 = KIcmpProtocol<ProtocolId::IcmpV6, NIPB::NToken::kIcmpV6Checksum>;

class KProtocolIPv6 : public KPlainProtocol<ProtocolId::IPv6> {
public:
    using KPlainProtocol::KPlainProtocol;

private:
    LengthField GetLengthField() const override;
};

/// Each format of AVTP has a length field of its own.
class KProtocolAVTP : public KPlainProtocol<ProtocolId::Avtp> {
public:
    using KPlainProtocol::KPlainProtocol;

private:
    LengthField GetLengthField() const override;
    std::optional<uint32_t> ReadLengthField() const override;
};

class KProtocolDHCP : public KPlainProtocol<ProtocolId::Dhcp> {
public:
    using KPlainProtocol::KPlainProtocol;

    uint32_t GetHeaderLength() const override;
    NIPB::Result CreateDefaultPacket(KFrameData& frame) override;
};
