#pragma once

#include "objectmodel/PersistentRecord.h"

/// One integer of a KOMUserSettings in the host's configuration.
class KSettingEntry : public KPersistentRecord<KSettingEntry> {
public:
    static constexpr GUID kClassId = MakeGuid("E55B391B-5398-4BBB-AA26-AC92C631CC9E");
    static constexpr char kProgramId[] = "Lumbra.SE";
    static constexpr GUID kId = kClassId;

    struct Record {
        uint32_t id = 0;
        uint32_t key = 0;
        uint32_t index = 0;
        int32_t intVal = 0;
    };

    const Record& GetRecord() const { return mRecord; }
    void SetRecord(const Record& record) { mRecord = record; }

    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

private:
    Record mRecord;
};
