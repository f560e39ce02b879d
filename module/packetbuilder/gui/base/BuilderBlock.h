#pragma once

#include "packetbuilder/frames/FrameDataCollection.h"
#include "packetbuilder/protocols/ProtocolEngine.h"

/// A packet builder as its windows see it.
class KIBuilderBlock : public KIProtocolContext {
public:
    /// The bus that the block is connected to. The settings may name another for the frames' first layer.
    virtual BusProtocol GetBusProtocol() const = 0;
    /// Whether the user wants to see numbers in hexadecimal.
    virtual bool IsKind16Setting() const = 0;

    virtual KProtocolEngine& GetEngine() = 0;
    /// In the order in which they are shown and saved. Frames leave through RemoveFrame only.
    virtual KFrameDataCollection& GetFrames() = 0;
    /// Appends a new frame, which is not laid out yet. A kind without a template gives one of nothing but zeros.
    virtual KFrameData& CreateFrameFromTemplate(ProtocolId kind) = 0;
    virtual void AppendFrame(const KRef<KFrameData>& frame) = 0;
    /// The engine forgets the frame too.
    virtual void RemoveFrame(const KFrameData& frame) = 0;

    /// Whether a measurement runs.
    virtual bool HasSenders() const = 0;
    /// Whether a text such as "Eth 2" names a channel of the block's bus.
    virtual bool IsChannelValid(KStringBuffer channel) const = 0;
    /// False without a measurement, for a channel that doesn't exist, and when the host fails to send.
    virtual bool SendFrame(const KFrameData& frame) = 0;

    /// Asks the host for channel and adapters again, lays all frames out, and posts ViewCommand::ConfigurationChanged.
    virtual void UpdateConfiguration() = 0;
    /// Lays every frame out from scratch. The engine's current frame stays current.
    virtual void ReevaluateFrames() = 0;

protected:
    ~KIBuilderBlock() = default;
};
