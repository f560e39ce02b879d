#pragma once

#include "objectmodel/OMData.h"
#include "objectmodel/PersistentRecord.h"

namespace NEthernetIG {

/// A message's payload in the host's configuration, as hex digits.
class KEIGPersistentData : public KPersistentRecord<KEIGPersistentData> {
public:
    static constexpr GUID kClassId = MakeGuid("04D09246-4C67-4FBA-B344-3725101D5A16");
    static constexpr GUID kId = kClassId;
    static constexpr char kProgramId[] = "Lumbra.DATA";

    /// Empty after loading a record that has no data.
    KRef<KOMData> GetPayload() const { return mPayload; }
    void SetPayload(KRef<KOMData> payload) { mPayload = std::move(payload); }

    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

private:
    KRef<KOMData> mPayload;
};

} // namespace NEthernetIG
