#pragma once

#include "packetbuilder/settings/PacketBuilderSettings.h"
#include "sdk/packet/PacketLibrary.h"

/// What layers need of their block, and through it of the host. They ask at every use, but never while they are
/// constructed or destroyed.
class KIProtocolContext : public IPacketBuilderSettings {
public:
    /// These two are null when the host has none.
    virtual NIPB::IPacketLibrary* GetPacketLibrary() = 0;
    virtual NIPB::IProtocolConstants* GetProtocolConstants() = 0;
    virtual bool IsSimulationHost() = 0;

protected:
    ~KIProtocolContext() = default;
};
