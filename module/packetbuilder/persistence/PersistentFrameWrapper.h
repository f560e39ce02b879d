#pragma once

#include "framework/com/ComObject.h"
#include "packetbuilder/persistence/FrameRecord.h"
#include "sdk/Persistence.h"

/// One frame of a packet builder in the host's configuration.
class KPersistentFrameWrapper : public KComObject<IPersistentObject> {
public:
    static constexpr GUID kClassId = MakeGuid("3848E36C-7DD1-4538-984A-F021B9834199");
    static constexpr char kProgramId[] = "Lumbra.KPersistentFrameWrapper";
    /// The block recognises the record among its children by querying for the class itself.
    static constexpr GUID kId = kClassId;

    explicit KPersistentFrameWrapper(KFrameRecord record = {}) : mRecord(std::move(record)) {}

    const KFrameRecord& GetRecord() const { return mRecord; }

    HRESULT GetClassName(BSTR* name) override;
    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

private:
    void* FindInterface(REFIID id) override { return id == kId ? this : KComObject::FindInterface(id); }

    KFrameRecord mRecord;
};
