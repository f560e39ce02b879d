#pragma once

#include "objectmodel/OMValue.h"

#include <vector>

/// Where windows keep their view state: integers and texts by a window's control id, a four-character key and an index.
class KOMUserSettings : public KOMObject {
public:
    struct Record {
        uint32_t id;
        uint32_t key;
        uint32_t index;
        /// A KOMNumber or a KOMString, as the record was first set.
        KRef<KOMValue> value;
    };

    KOMUserSettings() = default;
    /// A copy shares no value with its source.
    KOMUserSettings(const KOMUserSettings& other);
    KOMUserSettings& operator=(const KOMUserSettings& other);

    const char* GetClassName() const override { return "OMUserSettings"; }
    void WriteTo(KOMWriter& writer) const override;

    void Clear() { mRecords.clear(); }
    /// A setting that holds a text keeps it.
    void SetInt(uint32_t id, uint32_t key, int32_t value, uint32_t index = 0);
    /// SetInt for loading: a new record goes to the end, so that records are saved again in the order that they had.
    void RestoreInt(uint32_t id, uint32_t key, int32_t value, uint32_t index);
    int32_t GetInt(uint32_t id, uint32_t key, int32_t whenMissing, uint32_t index = 0) const;
    void SetString(uint32_t id, uint32_t key, const char* text, uint32_t index = 0);
    KStringBuffer GetString(uint32_t id, uint32_t key, const char* whenMissing, uint32_t index = 0) const;

    size_t GetCount() const { return mRecords.size(); }
    /// The position must be below the count.
    const Record& GetRecordAt(size_t position) const { return mRecords[position]; }
    auto begin() const { return mRecords.begin(); }
    auto end() const { return mRecords.end(); }

private:
    KOMValue* Find(uint32_t id, uint32_t key, uint32_t index) const;
    /// False when there is no such record.
    bool SetPresentInt(uint32_t id, uint32_t key, int32_t value, uint32_t index);
    void Insert(Record record);

    std::vector<Record> mRecords;
};
