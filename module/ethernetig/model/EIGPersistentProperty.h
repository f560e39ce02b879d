#pragma once

#include "ethernetig/model/EIGPropertyCollection.h"
#include "objectmodel/PersistentRecord.h"

namespace NEthernetIG {

/// One property in the host's configuration: its id and the text of its value.
class KEIGPersistentProperty : public KPersistentRecord<KEIGPersistentProperty> {
public:
    static constexpr GUID kClassId = MakeGuid("6A6028A2-7127-485C-A016-EB6893ECDBFB");
    static constexpr GUID kId = kClassId;
    static constexpr char kProgramId[] = "Lumbra.PROP";

    KEIGPersistentProperty() = default;
    KEIGPersistentProperty(PropertyId id, KStringBuffer text) : mId(id), mText(std::move(text)) {}

    /// Sets the property with the record's id, if there is one, even while it is locked.
    void ApplyTo(KEIGPropertyCollection& properties) const;

    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

private:
    PropertyId mId{};
    KStringBuffer mText;
};

} // namespace NEthernetIG
