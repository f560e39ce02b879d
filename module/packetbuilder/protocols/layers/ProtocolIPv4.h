#pragma once

#include "packetbuilder/protocols/layers/TableProtocol.h"

class KProtocolIPv4 : public KTableProtocol {
public:
    enum Field : FieldId {
        kVersion = 0,
        kHeaderLength = 1,
        kDsField = 2,
        kDscp = 3,
        kEcn = 4,
        kTotalLength = 6,
        kIdentification = 7,
        kSource = 8,
        kDestination = 9,
        kControlFlags = 10,
        kReservedFlag = 11,
        kDontFragment = 12,
        kMoreFragments = 13,
        kFragmentOffset = 14,
        kTimeToLive = 15,
        kProtocol = 16,
        kChecksum = 17,
        kFirstOption = 18,
    };

    explicit KProtocolIPv4(KIProtocolContext& context);

    /// What the checksum of the layer inside covers of this header.
    KPseudoHeader GetPseudoHeader() const;

private:
    /// The total length may reach into what was padding.
    uint32_t GetAvailableLength() const override;
};
