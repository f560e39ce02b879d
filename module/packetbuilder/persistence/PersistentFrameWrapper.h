#pragma once

#include "objectmodel/PersistentRecord.h"
#include "packetbuilder/persistence/FrameRecord.h"

/// One frame of a packet builder in the host's configuration.
class KPersistentFrameWrapper : public KPersistentRecord<KPersistentFrameWrapper> {
public:
    static constexpr GUID kClassId = MakeGuid("3848E36C-7DD1-4538-984A-F021B9834199");
    static constexpr char kProgramId[] = "Lumbra.KPersistentFrameWrapper";
    static constexpr GUID kId = kClassId;

    explicit KPersistentFrameWrapper(KFrameRecord record = {}) : mRecord(std::move(record)) {}

    const KFrameRecord& GetRecord() const { return mRecord; }

    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

private:
    KFrameRecord mRecord;
};
