#pragma once

#include "objectmodel/OMString.h"
#include "packetbuilder/protocols/fields/ComboEntry.h"
#include "packetbuilder/protocols/fields/InterpretationEntry.h"
#include "sdk/packet/Types.h"

/// A token of the packet library, or a number of its own in a layer that the module decodes itself.
using FieldId = uint32_t;
constexpr FieldId kNoField = 0xFFFFFFFF;

/// Which field of a layer, and where. The position counts from the layer's first bit.
struct KFieldPlace {
    FieldId id = kNoField;
    uint32_t bitPosition = 0;
    uint32_t bitLength = 0;

    friend bool operator==(const KFieldPlace&, const KFieldPlace&) = default;
};

/// Judges a value, and may append to the message what is wrong with it.
using KEntryValidationCommand = std::function<bool(uint32_t value, KStringBuffer& message)>;

/// Describes one field of a layer for the field outline. The layer makes and refreshes it; an edit goes into it through
/// SetValueFrom, and from there into the frame through the layer's WriteField.
class KEntryDescData : public KOMObject {
public:
    struct Flags {
        bool hexadecimal = false;
        /// The layer works the value out.
        bool automatic = false;
        bool editable = true;
        /// The outline commits the value as it is instead of opening an editor.
        bool commitAtOnce = false;
        /// The outline shows the children.
        bool expanded = false;
    };

    KEntryDescData() = default;
    KEntryDescData(const KEntryDescData&) = delete;
    KEntryDescData& operator=(const KEntryDescData&) = delete;

    virtual NIPB::FieldKind GetKind() const = 0;
    /// A KRef to the value may outlive the descriptor.
    virtual KOMValue& GetValue() const = 0;
    /// A value of a class that the field can't take changes nothing.
    virtual void SetValueFrom(const KOMValue& value) = 0;

    const KStringBuffer& GetName() const { return mName; }
    void SetName(const KStringBuffer& name) { mName = name; }
    Flags& GetFlags() { return mFlags; }
    const Flags& GetFlags() const { return mFlags; }

    FieldId GetFieldId() const { return mPlace.id; }
    uint32_t GetBitPosition() const { return mPlace.bitPosition; }
    uint32_t GetBitLength() const { return mPlace.bitLength; }
    uint32_t GetByteCount() const { return (mPlace.bitLength + 7) / 8; }
    void SetPlace(const KFieldPlace& place) { mPlace = place; }
    /// "[first byte in the frame/byte count]".
    KStringBuffer GetPositionText(uint32_t layerBitOffset) const;

    KComboEntryStringList& GetDropList() { return mDropList; }
    const KComboEntryStringList& GetDropList() const { return mDropList; }
    KOMMutableArray<KEntryDescData>& GetChildren() { return mChildren; }
    const KOMMutableArray<KEntryDescData>& GetChildren() const { return mChildren; }

    void SetValidationCommand(KEntryValidationCommand command) { mValidation = std::move(command); }
    /// Counts while there is no command.
    void SetValid(bool valid) { mValid = valid; }
    bool IsValid() const { return mValidation ? CheckValue(GetValue()) : mValid; }
    bool CheckValue(const KOMValue& value) const;

    /// What the current value means, followed by what the validation command finds wrong with it.
    KStringBuffer GetInterpretationText() const;
    /// The interpretation of the values that have no other.
    void SetDescription(const KStringBuffer& text) { mInterpretation.SetDefaultText(text); }
    void AddInterpretation(uint32_t value, const KStringBuffer& text) { mInterpretation.Set(value, text); }
    void ClearInterpretations() { mInterpretation.ClearTable(); }
    void SetInterpretationCommand(KInterpreteCommand command) { mInterpretation.SetCommand(std::move(command)); }

private:
    KStringBuffer mName;
    Flags mFlags;
    KFieldPlace mPlace;
    KComboEntryStringList mDropList;
    KOMMutableArray<KEntryDescData> mChildren;
    KEntryValidationCommand mValidation;
    bool mValid = true;
    KInterpretationEntry mInterpretation;
};
