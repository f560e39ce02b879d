#pragma once

#include "ethernetig/model/EIGMessage.h"
#include "sdk/packet/PacketLibrary.h"

namespace NEthernetIG {

/// A raw frame. The host's packet library builds it for the first send after each change.
class KEIGEthMessage : public KEIGMessage {
public:
    KEIGEthMessage();
    ~KEIGEthMessage() override;

    void Notify(Event event) override;

private:
    void Transmit(KIpStack& ipStack) override;

    /// Empty when that fails.
    std::span<const uint8_t> BuildFrame();
    bool WriteField(NIPB::Token token, NIPB::CoderMode mode, std::span<const std::byte> value);

    NIPB::IPacketLibrary& mLibrary;
    NIPB::IPacket* mPacket = nullptr;
    /// The packet's bytes while they are up to date.
    std::span<const uint8_t> mFrame;
};

} // namespace NEthernetIG
