#pragma once

#include "packetbuilder/protocols/EngineInterfaces.h"

#include <optional>
#include <span>
#include <vector>

/// Lays a frame out as a chain of layers, each beginning where the header before it ends. It owns one layer object of
/// every protocol and binds them to one frame at a time, so the chain ends where a protocol would come a second time.
///
/// Parse makes a frame the current one; after every edit of that frame, Recalculate.
class KProtocolEngine final : public KIProtocolEngine, public KIProtocolSource, public KIPayloadControl {
public:
    explicit KProtocolEngine(KIProtocolContext& context);
    KProtocolEngine(const KProtocolEngine&) = delete;
    KProtocolEngine& operator=(const KProtocolEngine&) = delete;

    /// Lays the frame out from scratch, with the switches that are saved with it; where its layers are those of its
    /// last layout, their payloads end where they ended then, so that showing a frame again changes nothing that the
    /// next recalculation writes. Anything but a KFrameData leaves the engine without a frame. The frame must live
    /// until another is parsed or it is forgotten.
    void Parse(KOMObject* object);
    /// Lays the current frame out again: options come and go with the header lengths that were edited, and automatic
    /// lengths and checksums follow.
    void Recalculate();
    /// For a frame that is about to be removed, be it the current one or not.
    void ForgetFrame(const KFrameData& frame);
    KFrameData* GetFrame() const { return mFrame; }

    /// The payload takes up the difference.
    void SetFrameLength(int32_t length);
    /// Replaces the current frame's bytes. Bytes of another length are laid out as they are: a header that tells of
    /// options is taken to have them already. Bytes that were only overwritten are an edit like that of a field: the
    /// next recalculation gives a field that appears bytes of its own, unless it holds bytes that were overwritten, and
    /// writing the bytes that it replaced back gives the frame back (KFrameEdits); a length that is switched off takes
    /// what was typed over it, as when it is written.
    void SetFrameBytes(std::span<const uint8_t> bytes);

    /// These two take any frame and leave the current one alone. They are null on an unknown bus.
    KRef<KOMString> GetSourceMacText(KFrameData& frame) const;
    KRef<KOMString> GetDestinationMacText(KFrameData& frame) const;
    /// "undefined" for an id without a protocol.
    static KRef<KOMString> GetProtocolNameText(ProtocolId id);

    /// Null when the current frame has no such layer.
    KProtocol* FindLayer(ProtocolId id) const;

    KIProtocolSource& GetProtocolSource() override { return *this; }
    KIPayloadControl& GetPayloadControl() override { return *this; }
    std::optional<uint32_t> GetHeaderEnd() const override;

    size_t GetProtocolCount() const override { return mProtocols.size(); }
    KProtocol* GetProtocol(size_t index) const override;
    size_t GetLayerCount() const override { return mChain.size(); }
    KProtocol* GetLayerAt(uint32_t bit) const override;
    KProtocol* GetLayer(size_t index) const override { return index < mChain.size() ? mChain[index] : nullptr; }

    KRef<KOMData> GetPayload() const override;
    int32_t SetPayload(std::span<const uint8_t> bytes) override;
    uint32_t GetPayloadLength() const override { return mFrame ? mChain.back()->GetPayloadLength() : 0; }
    uint32_t GetPayloadLimit() const override;
    int32_t SetPayloadLength(uint32_t length) override;
    uint32_t GetPayloadOffset() const override { return GetHeaderEnd().value_or(0) / 8; }
    bool IsPayloadLengthAutomatic() const override;

private:
    enum class Pass { Parse, Recalculation };

    /// With the layers as a newly bound frame has them, and the payload lengths that its last layout fixed.
    void ReadAfresh();
    /// From the bytes as the layers bound to the frame read them, with their payloads ending where the lengths have
    /// them end, where those are of the same layers.
    void LayOutFromScratch(std::span<const KFixedLength> lengths);
    void LayOut(Pass pass);
    /// These two answer whether a header's fields were adjusted, which moves the bytes above it.
    bool BuildChain(Pass pass);
    bool PlaceLayer(KProtocol& layer, size_t index, Pass pass);
    /// For the field-count adjustment of the next pass or the next recalculation.
    void RememberFieldCounts();
    /// In the frame, for a state of it that an edit keeps: after each layout, and each change of a payload's length.
    void KeepPayloadLengths();
    /// The frame's valid flag, of all layers.
    void Validate();
    /// The lengths that the layers had fixed, where they are the same layers: whether that changed any.
    bool TakeUpPayloadLengths(std::span<const KFixedLength> lengths);
    void CutChain(size_t count);
    void UpdateLayers(size_t count);
    /// Whether the overwrite of the current frame's bytes by these takes its newest edit of those bytes back, as
    /// KFrameEdits has it; else it begins an edit.
    bool TakesBackAnOverwrite(std::span<const uint8_t> bytes);
    KProtocol* FindProtocol(ProtocolId id) const;

    KIProtocolContext& mContext;
    /// In the order of GetProtocol.
    std::vector<KRef<KProtocol>> mProtocols;
    KFrameData* mFrame = nullptr;
    /// Empty exactly when there is no frame.
    std::vector<KProtocol*> mChain;
};
