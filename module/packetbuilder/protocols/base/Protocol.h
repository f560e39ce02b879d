#pragma once

#include "packetbuilder/frames/FrameData.h"
#include "packetbuilder/protocols/base/ProtocolContext.h"
#include "packetbuilder/protocols/base/ProtocolTable.h"
#include "packetbuilder/protocols/fields/EntryDescData.h"

#include <vector>

enum class ChecksumKind { Tcp, Udp, IPv4 };

/// What the checksums of TCP and UDP cover of the enclosing IPv4 header.
struct KPseudoHeader {
    KOMIPAddressField::Bytes source;
    KOMIPAddressField::Bytes destination;
    uint8_t protocol;
    uint16_t length;
};

/// One layer of a frame. Bound to a frame at a bit offset, it describes the fields of its header, writes edited values
/// into the frame, names the next layer, and keeps its length and checksum right while the user lets it.
///
/// A layer owns neither its frame nor its neighbours. Without a frame it reads as 0 and writes nothing.
class KProtocol : public KOMObject {
public:
    /// Answers of SetPayloadLength.
    static constexpr int32_t kRefused = -1;
    static constexpr int32_t kNoRoom = -2;

    KProtocol(const KProtocol&) = delete;
    KProtocol& operator=(const KProtocol&) = delete;

    const char* GetName() const { return mTraits.name; }
    ProtocolId GetId() const { return mTraits.id; }
    uint32_t GetLayerCode() const { return mTraits.layerCode; }
    uint32_t GetLayerFlags() const { return mTraits.layerFlags; }

    // The layer's place

    KFrameData* GetFrame() const { return mFrame; }
    /// Another frame than the bound one resets the layer.
    void SetFrame(KFrameData* frame);
    uint32_t GetBitOffset() const { return mBitOffset; }
    void SetBitOffset(uint32_t offset) { mBitOffset = offset; }
    void SetLowerLayer(KProtocol* layer) { mLower = layer; }
    void SetUpperLayer(KProtocol* layer) { mUpper = layer; }

    /// Reads the layer from the frame, and writes back the length and the checksum that are automatic.
    virtual void UpdateFromFrame() = 0;
    /// Whether the header is consistent.
    virtual bool Validate() = 0;
    /// In bytes.
    virtual uint32_t GetHeaderLength() const = 0;
    /// Where in the frame the next layer begins.
    virtual uint32_t GetHeaderEndBitOffset() const { return mBitOffset + GetHeaderLength() * 8; }
    /// The protocol that the header names, even when the frame is too short for it.
    virtual ProtocolId GetNextProtocolId();

    // Fields

    /// Of the top-level fields.
    virtual size_t GetFieldCount() = 0;
    /// kNoField out of range.
    virtual FieldId GetFieldId(size_t ordinal) = 0;
    /// With its children and its current value; null for a field that the layer doesn't have.
    virtual KRef<KEntryDescData> CreateEntryDescriptor(FieldId id) = 0;
    /// Whether a descriptor that was made earlier, perhaps for another frame, has the form that its field has now.
    virtual bool CanReuse(const KEntryDescData&) { return true; }
    /// Puts the field's value into the descriptor.
    virtual bool ReadField(FieldId id, KEntryDescData& descriptor) = 0;
    /// Refreshes all but the values of a descriptor and its children; false when nothing of that can change.
    virtual bool UpdateEntryDescriptor(FieldId, KEntryDescData&) { return false; }
    /// Writes into the frame as an edit that the frame keeps, so that writing the field's old value back gives the
    /// frame back as it was (KFrameEdits). Other layers are out of date until the engine has recalculated.
    bool WriteField(FieldId id, KOMValue& value);
    /// Writes the addresses of the adapters that the frame has selected.
    virtual void ApplyMacIdSelections() {}

    /// Takes the header's fields as they are now for those that AdjustFieldCount compares with.
    void RememberFieldCount() { RememberFieldCount(GetEnclosingLength()); }
    /// The same, with the enclosing length worked out already.
    void RememberFieldCount(uint32_t enclosingLength);
    /// Forgets the header, until it is remembered again, and the explicit payload length.
    void ResetFieldCount();
    /// No explicit payload length.
    void ResetExplicitLength() { mExplicitLength.reset(); }
    std::optional<uint32_t> GetExplicitLength() const { return mExplicitLength; }
    void SetExplicitLength(std::optional<uint32_t> length) { mExplicitLength = length; }
    /// Gives the top-level fields that the header has gained since it was remembered bytes of their own, and cuts out
    /// those that it has lost, for the frame's field store to keep until they come back; a field that only moved behind
    /// those gained keeps its bytes. The payload keeps its length.
    /// False when the header has the same fields. The header is to be remembered again before the next call.
    bool AdjustFieldCount();

    /// Lower-case; the index counts from the frame's start.
    KStringBuffer GetMacText(size_t byteIndex) const;

    // Automatic calculation

    /// A switch of the bound frame: as saved with it, else the block's default.
    bool IsSwitchedOn(Calculation calculation) const;
    /// The user's switching: it is saved with the frame, ends what the frame keeps of its edits, and takes effect when
    /// the engine next recalculates.
    void Switch(Calculation calculation, bool on);
    /// Follows the bound frame's switches.
    void LoadSwitches();

    /// Calculated values are written into the frame only while `apply` is set.
    void SetAutomaticChecksum(bool automatic, bool apply);
    void SetAutomaticLength(bool automatic, bool apply);
    /// Switching on also lets the payload reach as far as the enclosing layer does.
    void EnableAutomaticLength(bool automatic);
    bool GetAutomaticChecksum() const { return mAutomaticChecksum; }
    /// False until there is an explicit payload length, so that a frame's first layout takes its lengths as they are.
    bool GetAutomaticLength() const { return mAutomaticLength && mExplicitLength; }
    bool GetApply() const { return mApply; }

    /// The right checksum for the frame's bytes; 0 when the frame has no such layer.
    uint16_t GetCalculatedChecksum(ChecksumKind kind) const;
    /// Only TCP and UDP have one, and only over IPv4.
    virtual std::optional<KPseudoHeader> BuildPseudoHeader() const { return std::nullopt; }

    // The payload's length, in bytes. The explicit length is what tells a payload from the padding behind it.

    uint32_t GetPayloadLength() const;
    /// The same within an enclosing layer that has so many bytes for this one. The payload of each layer is what
    /// encloses the next, so the lengths of all are worked out in one go from the outside in.
    uint32_t GetPayloadLength(uint32_t enclosingLength) const;
    /// The bytes that the enclosing layer, or else the frame, has for this layer's header and payload.
    uint32_t GetEnclosingLength() const;
    /// Resizes the enclosing layers and the frame with it. Answers the length, kRefused or kNoRoom.
    virtual int32_t SetPayloadLength(uint32_t length);
    /// Lets an explicit length reach as far as the enclosing layer does.
    void RefreshPayloadLength();
    /// Sets the explicit length, and fixes the enclosing layers at their present sizes. Without `force` an explicit
    /// length that is already set stays.
    void FixPayloadLength(uint32_t length, bool force);
    /// Sets the explicit length, and the matching ones in the enclosing layers.
    void PropagatePayloadLength(uint32_t length);
    /// Raises an explicit length that is shorter, and answers whether it did.
    bool ExtendPayloadLength(uint32_t length);
    /// The payload length that the header's length field tells, for the layers that have one.
    std::optional<uint32_t> GetLengthFieldValue() const { return ReadLengthField(); }
    /// After bytes were typed over the frame: a length field that is switched off and now tells another length than
    /// before bounds the payload with it, as when it is written as a field.
    void FollowTypedLength(std::optional<uint32_t> before);

protected:
    KProtocol(const KProtocolTraits& traits, KIProtocolContext& context) : mTraits(traits), mContext(context) {}

    const KProtocolTraits& GetTraits() const { return mTraits; }
    KIProtocolContext& GetContext() const { return mContext; }
    KProtocol* GetLowerLayer() const { return mLower; }

    /// Forgets what the layer knows of its former frame.
    virtual void ResetDefaults() {}
    /// The top-level fields, in their order, where the header has them now.
    virtual std::vector<KFieldPlace> ListFields() = 0;
    /// These two take a value of the class that the field's descriptor holds. Writing leaves the edit's record alone.
    virtual bool ReadValue(FieldId id, KOMValue& value) = 0;
    virtual bool WriteValue(FieldId id, KOMValue& value) = 0;
    /// Whether what the header holds may tell the layer above which form it has, beyond naming its protocol.
    virtual bool TellsTheFormAbove() const { return true; }
    /// The bytes that tell which fields the header has: from the first byte of the layers below that tell the header's
    /// form to the header's end.
    virtual std::span<const uint8_t> GetFormBytes() const;

    /// Up to 32 bits, big-endian, at a position that counts from the layer's first bit.
    uint32_t ReadBits(uint32_t position, uint32_t count) const;
    void WriteBits(uint32_t position, uint32_t count, uint32_t value);
    void WriteMac(const KOMMacId& macId, size_t byteIndex);

    bool WritesChecksum() const { return mAutomaticChecksum && mApply; }
    bool WritesLength() const { return GetAutomaticLength() && mApply && mLower; }
    bool IsLengthSwitchedOn() const { return mAutomaticLength; }

    /// The payload length that the header's length field tells, for the layers that have one.
    virtual std::optional<uint32_t> ReadLengthField() const { return std::nullopt; }
    virtual void WriteLengthField(uint32_t /*payloadLength*/) {}
    /// Makes an automatic length field follow the enclosing layer.
    void UpdateLengthField();
    /// The user has written the length field: if that is automatic, the frame follows as far as it can.
    void FollowLengthField();

    static constexpr uint32_t LengthAfter(uint32_t length, uint32_t taken)
    {
        return length > taken ? length - taken : 0;
    }

private:
    /// Where a field's bytes are in the frame.
    struct FieldBytes {
        size_t offset;
        size_t count;
    };
    /// The header as it was laid out last, of which the library may no longer be able to tell after an edit.
    struct Layout {
        std::vector<KFieldPlace> fields;
        uint32_t headerLength;
        /// What the layer had for its header and payload.
        uint32_t enclosingLength;
        /// The bytes that the header's form is read from: its own, and those of the layers below that tell it.
        std::vector<uint8_t> form;
        /// From the layer's first byte on.
        std::vector<uint8_t> bytes;
    };
    uint32_t GetAvailablePayloadLength() const { return LengthAfter(GetEnclosingLength(), GetHeaderLength()); }
    uint32_t GetMaxPayloadLength() const;

    /// Without letting the calculations write into bytes that may belong to another layer now.
    std::vector<KFieldPlace> ReadFields();
    /// Fields that lie in the data, such as the body of a message, belong to the payload.
    std::vector<KFieldPlace> ListHeaderFields();
    /// From the layer's first byte on.
    std::span<const uint8_t> GetLayerBytes() const;
    /// Whether those bytes and the room around the header are as laid out then: then the header has the same fields.
    bool KeepsItsHeader(const Layout& layout, uint32_t enclosingLength) const;
    /// The header as it is now, with these fields.
    void Remember(std::vector<KFieldPlace> fields, uint32_t enclosingLength);
    FieldBytes LocateBytes(const KFieldPlace& field) const;
    /// Whether the frame has there what it had when the layer was laid out last, with its first byte `before`'s first.
    /// Such bytes were read as the field rather than written for it.
    bool HasBytesOf(const FieldBytes& field, std::span<const uint8_t> before) const;
    /// These three move the bytes of the fields that the header has lost and gained since `before`, and answer how
    /// many. `fields` is the header as it reads afterwards.
    ///
    /// A field that the header has lost may only have moved behind fields that it has gained: where their bytes bring
    /// every field back, they are inserted, and nothing is cut. Else the frame stays as it was, and this answers 0.
    size_t InsertMovedFields(const Layout& before, std::vector<KFieldPlace>& fields);
    size_t CutVanishedFields(Layout& before, std::vector<KFieldPlace>& fields);
    size_t InsertAppearedFields(const Layout& before, std::vector<KFieldPlace>& fields);
    /// The layer's place in the chain: the number of layers below.
    size_t GetPlace() const;

    const KProtocolTraits& mTraits;
    KIProtocolContext& mContext;
    KFrameData* mFrame = nullptr;
    uint32_t mBitOffset = 0;
    KProtocol* mLower = nullptr;
    KProtocol* mUpper = nullptr;
    bool mAutomaticChecksum = true;
    bool mAutomaticLength = true;
    bool mApply = false;
    std::optional<uint32_t> mExplicitLength;
    /// Nothing for a layer that hasn't been laid out since it was bound.
    std::optional<Layout> mLayout;
    /// The fields that the zeros given to others name, which read what follows them rather than bytes of their own.
    std::vector<FieldId> mUnbacked;
};
