#pragma once

#include "packetbuilder/protocols/layers/TableProtocol.h"

/// What TCP and UDP share beyond their tables.
class KTransportProtocol : public KTableProtocol {
public:
    std::optional<KPseudoHeader> BuildPseudoHeader() const override;

protected:
    using KTableProtocol::KTableProtocol;
};

class KProtocolTCP : public KTransportProtocol {
public:
    enum Field : FieldId {
        kSourcePort = 0,
        kDestinationPort = 1,
        kSequenceNumber = 2,
        kAcknowledgementNumber = 3,
        kDataOffset = 4,
        kReserved = 5,
        kFlags = 6,
        kUrg = 7,
        kAck = 8,
        kPsh = 9,
        kRst = 10,
        kSyn = 11,
        kFin = 12,
        kWindow = 13,
        kChecksum = 14,
        kUrgentPointer = 15,
        kFirstOption = 16,
        kCwr = 26,
        kEce = 27,
    };

    explicit KProtocolTCP(KIProtocolContext& context);
};

class KProtocolUDP : public KTransportProtocol {
public:
    enum Field : FieldId { kSourcePort = 0, kDestinationPort = 1, kLength = 2, kChecksum = 3 };

    explicit KProtocolUDP(KIProtocolContext& context);
};
