#pragma once

#include "ethernetig/model/EIGPropertyChecks.h"
#include "ethernetig/model/EIGPublisher.h"
#include "ethernetig/model/PropertyId.h"
#include "objectmodel/OMString.h"

#include <vector>

struct IConfigurationWriter;

namespace NEthernetIG {

/// The in-place editor that suits a property. Either one edits only while the property is not locked, and commits
/// through KOMValue::FromText.
enum class EditorKind { Text, DropList };

/// Something that the user configures: a value with a name, a description, checks and a lock.
///
/// While it is locked, its setters refuse. Otherwise each has the value corrected and notifies Event::Property, even
/// when the value wouldn't take the input.
class KEIGProperty : public KOMValue, public KEIGPublisher {
public:
    KEIGProperty(PropertyId id, KRef<KOMValue> value);

    PropertyId GetId() const { return mId; }
    const KStringBuffer& GetNameText() const { return mName; }
    KRef<KOMString> GetName() const { return MakeRef<KOMString>(mName); }
    const KStringBuffer& GetDescription() const { return mDescription; }
    void SetDescription(unsigned stringId) { mDescription = LoadResourceString(stringId); }
    const KOMValue& GetValue() const { return *mValue; }

    /// Null changes nothing.
    void SetValidator(KRef<IEIGPropertyValidator> validator);
    void SetCorrector(KRef<IEIGPropertyCorrector> corrector);
    /// Why IsSet answered false. Ask at once: properties share their validators.
    KStringBuffer GetValidationMessage() const { return mValidator ? mValidator->GetMessage() : KStringBuffer(); }

    void Lock() { mLocked = true; }
    void Unlock() { mLocked = false; }
    bool IsLocked() const { return mLocked; }

    /// Only the id and the value.
    KRef<KOMValue> Clone() const override { return MakeRef<KEIGProperty>(mId, mValue->Clone()); }
    int32_t GetInt() const override { return mValue->GetInt(); }
    bool SetInt(int32_t value) override { return !mLocked && Commit(mValue->SetInt(value)); }
    int64_t GetInt64() const override { return mValue->GetInt64(); }
    bool SetInt64(int64_t value) override { return !mLocked && Commit(mValue->SetInt64(value)); }
    float GetFloat() const override { return mValue->GetFloat(); }
    bool SetFloat(float value) override { return !mLocked && Commit(mValue->SetFloat(value)); }
    KStringBuffer ToText() const override { return mValue->ToText(); }
    bool FromText(const char* text) override { return !mLocked && Restore(text); }
    /// Whether the value is valid.
    bool IsSet() const override { return !mValidator || mValidator->Validate(mValue.Get()); }

    /// Takes the other's value.
    bool Assign(const KEIGProperty& other) { return FromText(other.ToText().c_str()); }

    /// Adds a property record to the writer.
    void SaveTo(IConfigurationWriter* writer) const;
    /// Takes a saved text. The lock holds back only the user, so this ignores it.
    bool Restore(const char* text) { return Commit(mValue->FromText(text)); }

    virtual EditorKind GetEditor() const { return EditorKind::Text; }
    /// What a drop list offers. The value's integer is the index of the current entry.
    virtual std::vector<KStringBuffer> GetChoices() const { return {}; }

protected:
    virtual KStringBuffer GetSavedText() const;

private:
    /// Finishes a change of the value, and passes on whether the value took it.
    bool Commit(bool taken);

    const PropertyId mId;
    const KStringBuffer mName;
    KStringBuffer mDescription;
    const KRef<KOMValue> mValue;
    KRef<IEIGPropertyValidator> mValidator;
    KRef<IEIGPropertyCorrector> mCorrector;
    bool mLocked = false;
};

/// The configuration method: picked from a list, and saved as a number, which every language can read.
class KEIGEnumProperty : public KEIGProperty {
public:
    KEIGEnumProperty();

    EditorKind GetEditor() const override { return EditorKind::DropList; }
    std::vector<KStringBuffer> GetChoices() const override;

private:
    KStringBuffer GetSavedText() const override { return FormatText("%d", GetInt()); }
};

} // namespace NEthernetIG
