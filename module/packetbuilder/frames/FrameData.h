#pragma once

#include "objectmodel/OMMacId.h"
#include "objectmodel/OMNumber.h"
#include "objectmodel/OMString.h"
#include "objectmodel/OMUserSettings.h"
#include "packetbuilder/frames/FrameEdits.h"
#include "packetbuilder/frames/ProtDataMap.h"
#include "packetbuilder/settings/MacIdSelection.h"

/// What a layer can work out by itself. The numbers are saved.
enum class Calculation : uint32_t { Checksum = 0, Length = 1 };

/// What the field outlines keep with a frame.
class KIPDBData {
public:
    virtual KOMUserSettings& GetUserSettings() = 0;

protected:
    ~KIPDBData() = default;
};

/// One frame of a packet builder: its bytes, what the user keeps with them, and the results of its last layout.
class KFrameData : public KOMObject, public KFieldData::KIDataAccess, public KIPDBData {
public:
    class KIObserver {
    public:
        /// The frame's length or its payload's has changed.
        virtual void OnFrameResized() = 0;

    protected:
        ~KIObserver() = default;
    };

    static constexpr size_t kMinLength = 60;
    static constexpr size_t kMaxLength = 1600;

    KFrameData();
    /// The copy is unmodified, has an empty field store, no edits and no observer.
    KFrameData(const KFrameData& other);
    KFrameData& operator=(const KFrameData&) = delete;

    /// Tells this frame from every other that ever existed, as its address can't.
    uint64_t GetSerial() const { return mSerial; }
    void SetObserver(KIObserver* observer) { mObserver = observer; }

    // The bytes. Every length is kept within kMinLength and kMaxLength.

    size_t GetLength() const { return mLength; }
    /// Never below the minimum length. Bytes that were cut off come back when the frame grows again.
    void SetLength(size_t length);
    /// The end of the last header. Lengthens a shorter frame.
    void SetMinimumLength(size_t length);

    /// As many bytes as the length says; valid until that changes.
    std::span<const uint8_t> GetRawBytes() const { return mBytes.GetBytes().first(mLength); }
    /// Sets the length too, whatever the minimum length is, and pads with zeros. No bytes change nothing.
    void SetRawBytes(std::span<const uint8_t> bytes);
    void SetPayloadBytes(std::span<const uint8_t> bytes, size_t offset, bool setLength);
    /// Beyond the length a byte reads as 0 and is not written.
    uint8_t GetByte(size_t index) const { return index < mLength ? mBytes.GetByte(index) : 0; }
    void SetByte(size_t index, uint8_t byte) { SetBytes(index, {&byte, 1}); }

    bool InsertBytes(size_t offset, std::span<const uint8_t> bytes) override;
    bool RemoveBytes(size_t offset, size_t count) override;
    bool GetBytes(size_t offset, std::span<uint8_t> target) const override;
    bool SetBytes(size_t offset, std::span<const uint8_t> bytes) override;
    KProtDataMap& GetFieldStore() { return mFieldStore; }

    /// What an edit and its reverse give back.
    KFrameEdits& GetEdits() { return mEdits; }
    /// Into a state that may have held another frame, whose storage it reuses.
    void SaveState(KFrameState& state) const;
    bool HasState(const KFrameState& state) const;
    /// Tells states apart almost always, for far less than a state costs.
    size_t GetFingerprint() const;
    void RestoreState(const KFrameState& state);

    /// Whether the fields that are on show have to be read again.
    bool IsModified() const { return mModified; }
    void SetModified() { mModified = true; }
    void ClearModified() { mModified = false; }

    // What the user keeps with the bytes

    const KStringBuffer& GetDescription() const { return mNotes.description; }
    void SetDescription(const KStringBuffer& text) { mNotes.description = text; }

    /// "Eth 1" or "Ath 1".
    const KStringBuffer& GetChannelText() const { return mNotes.channel; }
    void SetChannelText(const KStringBuffer& text) { mNotes.channel = text; }
    KRef<KOMString> GetChannel() const { return MakeRef<KOMString>(mNotes.channel); }
    /// 0 when the text names none.
    uint32_t GetChannelNumber() const;

    const KStringBuffer& GetSelection(MacIdSelection which) const { return mNotes.selections[which]; }
    void SetSelection(MacIdSelection which, const KStringBuffer& text) { mNotes.selections[which] = text; }
    /// Selects what an address of that kind was taken from.
    void SetSelectionCode(MacIdSelection which, KOMMacId::Kind kind);

    KOMUserSettings& GetUserSettings() override { return mNotes.userSettings; }
    const KOMUserSettings& GetUserSettings() const { return mNotes.userSettings; }
    /// A layer's switch for an automatic calculation, as the user settings hold it.
    bool GetSwitch(ProtocolId layer, Calculation calculation, bool whenUnsaved) const;
    void SetSwitch(ProtocolId layer, Calculation calculation, bool on);

    // The results of the last layout

    /// Of the last layer.
    ProtocolId GetProtocolId() const { return mLayout.protocol; }
    void SetProtocolId(ProtocolId id) { mLayout.protocol = id; }
    bool IsValid() const { return mLayout.valid; }
    void SetValid(bool valid) { mLayout.valid = valid; }
    /// -1 until the frame is laid out.
    KRef<KOMNumber> GetPayloadLengthValue() const { return MakeRef<KOMNumber>(mLayout.payloadLength); }
    /// The observer hears of a change from one known length to another.
    void SetPayloadLengthValue(int32_t length);
    void ForgetPayloadLengthValue() { mLayout.payloadLength = kUnknownLength; }
    /// The payload lengths that the layers had fixed, from the first layer on. They tell a payload from the padding
    /// behind it, which the bytes alone don't.
    const std::vector<KFixedLength>& GetFixedPayloadLengths() const { return mLayout.payloadLengths; }
    /// Those of so many layers, each as `lengthOf` its index tells, in the storage that the last ones had.
    void SetFixedPayloadLengths(size_t count, const auto& lengthOf)
    {
        mLayout.payloadLengths.resize(count);
        for (size_t index = 0; index < count; ++index)
            mLayout.payloadLengths[index] = lengthOf(index);
    }

private:
    static constexpr int32_t kUnknownLength = -1;

    struct Notes {
        KStringBuffer description = "";
        KStringBuffer channel = "Eth 1";
        KMacIdSelections selections;
        KOMUserSettings userSettings;
    };

    struct Layout {
        ProtocolId protocol = ProtocolId::None;
        bool valid = true;
        size_t minimumLength = kMinLength;
        int32_t payloadLength = kUnknownLength;
        std::vector<KFixedLength> payloadLengths;
    };

    static uint64_t NextSerial();
    void Reserve(size_t length);
    void TellObserver() const;

    const uint64_t mSerial = NextSerial();
    KIObserver* mObserver = nullptr;
    /// Never fewer than mLength.
    KOMData mBytes{kMinLength};
    size_t mLength = kMinLength;
    bool mModified = false;
    KProtDataMap mFieldStore{*this};
    KFrameEdits mEdits;
    Notes mNotes;
    Layout mLayout;
};
