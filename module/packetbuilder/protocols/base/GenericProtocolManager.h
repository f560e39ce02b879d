#pragma once

#include "packetbuilder/protocols/base/FieldCoder.h"
#include "packetbuilder/protocols/base/HostPacket.h"
#include "packetbuilder/protocols/base/Protocol.h"
#include "packetbuilder/protocols/base/TokenEntry.h"

/// A layer that knows its protocol only through the host's packet library. It holds a copy of the frame as a packet of
/// the library, has the fields described, read and written there, and copies changes back. Its field ids are tokens.
class KGenericProtocolManager : public KProtocol {
public:
    /// The id must be one of a protocol.
    KGenericProtocolManager(KIProtocolContext& context, ProtocolId id);

    /// Also lengthens a frame that cuts the header short.
    void UpdateFromFrame() override;
    /// False for any warning of the library on this layer, and when it finds any layer malformed.
    bool Validate() override;
    uint32_t GetHeaderLength() const override { return mHeader ? mHeader->bitLength / 8 : 0; }
    uint32_t GetHeaderEndBitOffset() const override { return mHeader ? mHeader->bitOffset + GetHeaderLength() * 8 : 0; }
    ProtocolId GetNextProtocolId() override;
    int32_t SetPayloadLength(uint32_t length) override;

    size_t GetFieldCount() override { return GetTokens().children.size(); }
    FieldId GetFieldId(size_t ordinal) override;
    KRef<KEntryDescData> CreateEntryDescriptor(FieldId token) override;
    bool CanReuse(const KEntryDescData& descriptor) override;
    bool ReadField(FieldId token, KEntryDescData& descriptor) override;
    bool UpdateEntryDescriptor(FieldId token, KEntryDescData& descriptor) override;
    /// Of the top-level fields.
    uint32_t GetTotalFieldBits();

    // For building frames. Each of these binds the layer to the frame, which a failure leaves as it was.

    /// Replaces the frame's bytes by the protocol's default packet, with the layers beneath it.
    virtual NIPB::Result CreateDefaultPacket(KFrameData& frame);
    NIPB::Result CreateDefaultFrame(KFrameData& frame, NIPB::Token protocol, NIPB::Token carrier, size_t length);
    /// These two leave lengths and checksums as they are.
    NIPB::Result SetFieldByToken(KFrameData& frame, NIPB::Token token, NIPB::CoderMode mode,
                                 std::span<const uint8_t> bytes);
    NIPB::Result SetFieldByToken(KFrameData& frame, NIPB::Token token, uint64_t number);
    /// False when the frame has no layer of this protocol.
    bool PrepareHeldPacket(KFrameData& frame);

    /// Where the field is in the held packet, counted from the frame's first bit.
    std::optional<NIPB::FieldInfo> GetFieldInfo(NIPB::Token token) const;
    /// The right value of a checksum field for the frame's bytes; 0 on failure.
    uint16_t QueryChecksumField(NIPB::Token token) const;

protected:
    /// How a field of the header tells the payload's length.
    struct LengthField {
        NIPB::Token token = NIPB::NToken::kNone;
        /// The bytes that one count stands for.
        uint32_t unit = 1;
        /// The bytes of the header that it counts too.
        uint32_t headerBytes = 0;
    };

    KGenericProtocolManager(KIProtocolContext& context, const KProtocolTraits& traits, NIPB::Token protocol);

    void SetProtocolToken(NIPB::Token protocol) { mProtocolToken = protocol; }
    /// The token that the held packet lists the layer under, which may be that of a variant of the protocol.
    NIPB::Token GetListedToken() const { return mListedToken; }
    void ResetDefaults() override;

    virtual LengthField GetLengthField() const { return {}; }
    std::vector<KFieldPlace> ListFields() override;
    bool ReadValue(FieldId token, KOMValue& value) override;
    /// A number that the field is too narrow for is clamped, in the value too.
    bool WriteValue(FieldId token, KOMValue& value) override;
    std::optional<uint32_t> ReadLengthField() const override;
    void WriteLengthField(uint32_t payloadLength) override;

    /// False when the frame has no layer of this protocol.
    bool CopyFrameToHeldPacket();
    void CopyHeldPacketToFrame();
    KHostPacket& GetHeldPacket() { return mHeld; }
    std::optional<KFieldCoder> GetFieldCoder(NIPB::Token token) const;
    /// As the held packet has it.
    std::optional<uint64_t> ReadNumber(NIPB::Token token) const;
    /// Into the frame, without what WriteValue does beyond that.
    bool WriteNumber(NIPB::Token token, uint64_t number);

private:
    /// With the bytes of the frame, if there is one.
    KHostPacket CreatePacket() const;
    /// Filled up with zeros, so that the library also lists the headers that the frame cuts short.
    KHostPacket CreateLongestPacket() const;
    bool WriteFrameToPacket(KHostPacket& packet) const;
    static void ReadPacketToFrame(KFrameData& frame, const KHostPacket& packet);
    /// The packet's layers from this one on.
    std::span<const NIPB::LayerListEntry> FindLayers(const NIPB::LayerList* layers) const;
    bool LocateHeader();
    void GrowFrameToHeaderEnd();
    template <class Write>
    bool EditField(NIPB::Token token, Write write);

    /// Answers whether the layer is valid, and lists its fields under the root, if there is one: all of them with their
    /// texts, or only the top-level ones and their places.
    bool InspectPacket(KTokenEntry* root, bool topLevelOnly = false);
    void ClearTokens() { mTokens.reset(); }
    const KTokenEntry& GetTokens();
    KRef<KEntryDescData> MakeDescriptorFor(const KTokenEntry& entry) const;
    KFieldPlace GetPlace(const KTokenEntry& entry) const;

    NIPB::Token mProtocolToken;
    KHostPacket mHeld;
    NIPB::Token mListedToken = NIPB::NToken::kNone;
    std::optional<NIPB::FieldInfo> mHeader;
    /// The held packet's fields. An inspection costs more than all else in a layout, so it waits until they are needed.
    std::optional<KTokenEntry> mTokens;
};
