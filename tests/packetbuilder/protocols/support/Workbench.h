#pragma once

#include "host/packetlib/PacketLibrary.h"
#include "packetbuilder/protocols/ProtocolEngine.h"

#include <vector>

using Bytes = std::vector<uint8_t>;

/// An engine with the real packet library and one frame, as a block without a window has them.
struct KWorkbench : KIProtocolContext, KFrameData::KIObserver {
    KPacketBuilderSettings& GetSettings() override { return settings; }
    NIPB::IPacketLibrary* GetPacketLibrary() override { return &NPacketLib::PacketLibrary(); }
    NIPB::IProtocolConstants* GetProtocolConstants() override { return &NPacketLib::ProtocolConstants(); }
    bool IsSimulationHost() override { return isSimulation; }
    void OnFrameResized() override { ++resizes; }

    /// Makes a new frame of the bytes the current one.
    void Load(std::span<const uint8_t> bytes);
    /// Of a protocol of the packet library's.
    Bytes DefaultPacket(ProtocolId id);
    Bytes FrameBytes() const { return {frame->GetRawBytes().begin(), frame->GetRawBytes().end()}; }
    std::vector<ProtocolId> Chain() const;

    KPacketBuilderSettings settings;
    bool isSimulation = false;
    int resizes = 0;
    KRef<KFrameData> frame;
    KProtocolEngine engine{*this};
};
