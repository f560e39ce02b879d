#pragma once

#include "ethernetig/model/EIGMessage.h"
#include "objectmodel/PersistentRecord.h"

namespace NEthernetIG {

/// A message in the host's configuration. Its children are a data record and a record for each property.
class KEIGPersistentMessage : public KPersistentRecord<KEIGPersistentMessage> {
public:
    static constexpr GUID kClassId = MakeGuid("E497E76B-C64C-4A64-8F06-9885C55B5185");
    static constexpr GUID kId = kClassId;
    static constexpr char kProgramId[] = "Lumbra.MESSAGE";

    /// Empty after loading a record of an unknown type.
    KRef<KEIGMessage> GetMessage() const { return mMessage; }
    void SetMessage(KRef<KEIGMessage> message) { mMessage = std::move(message); }

    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

private:
    KRef<KEIGMessage> mMessage;
};

} // namespace NEthernetIG
