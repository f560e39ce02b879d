#pragma once

#include "tests/host/packetlib/support/TestPacket.h"

/// A default packet that the packet builder asks for.
struct DefaultCase {
    NIPB::Token protocol;
    int length;
    const char* dissectors; ///< What tshark finds after the link layer.
};

/// Every protocol but the two link layers.
std::span<const DefaultCase> DefaultCases();

/// One field of a sample.
struct Setting {
    const char* label;
    /// As the library shows it; a number may also be hexadecimal.
    const char* value;
    const char* tsharkField = nullptr;
    const char* tsharkValue = nullptr;          ///< Where that isn't the same as `value`.
    NIPB::Token protocol = NIPB::NToken::kNone; ///< Where that isn't the sample's.
};

/// A sound packet, which is made by setting fields of a default one.
struct Sample {
    const char* name;
    NIPB::Token protocol;
    int length;
    std::vector<Setting> settings;
    NIPB::Token carrier = NIPB::NToken::kNone;

    NIPB::Token Link() const { return protocol == NIPB::NToken::kWlan ? protocol : NIPB::NToken::kEthernet; }
    KTestPacket Build() const;
};

/// Between them, they have every protocol and most kinds of message.
const std::vector<Sample>& Samples();
