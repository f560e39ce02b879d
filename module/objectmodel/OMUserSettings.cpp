#include "objectmodel/OMUserSettings.h"

#include "objectmodel/OMNumber.h"
#include "objectmodel/OMString.h"

#include <algorithm>

KOMUserSettings::KOMUserSettings(const KOMUserSettings& other) : KOMObject(other), mRecords(other.mRecords)
{
    for (Record& record : mRecords)
        record.value = record.value->Clone();
}

KOMUserSettings& KOMUserSettings::operator=(const KOMUserSettings& other)
{
    mRecords = KOMUserSettings(other).mRecords;
    return *this;
}

void KOMUserSettings::WriteTo(KOMWriter& writer) const
{
    if (!mRecords.empty())
        writer.WriteInt("size", mRecords.size());
    for (const Record& record : mRecords)
        writer.WriteObject(*record.value);
}

void KOMUserSettings::SetInt(uint32_t id, uint32_t key, int32_t value, uint32_t index)
{
    if (!SetPresentInt(id, key, value, index))
        Insert({id, key, index, MakeRef<KOMNumber>(value)});
}

void KOMUserSettings::RestoreInt(uint32_t id, uint32_t key, int32_t value, uint32_t index)
{
    if (!SetPresentInt(id, key, value, index))
        mRecords.push_back({id, key, index, MakeRef<KOMNumber>(value)});
}

int32_t KOMUserSettings::GetInt(uint32_t id, uint32_t key, int32_t whenMissing, uint32_t index) const
{
    const KOMValue* value = Find(id, key, index);
    return value ? value->GetInt() : whenMissing;
}

void KOMUserSettings::SetString(uint32_t id, uint32_t key, const char* text, uint32_t index)
{
    if (KOMValue* present = Find(id, key, index))
        present->FromText(text);
    else
        Insert({id, key, index, MakeRef<KOMString>(text)});
}

KStringBuffer KOMUserSettings::GetString(uint32_t id, uint32_t key, const char* whenMissing, uint32_t index) const
{
    const KOMValue* value = Find(id, key, index);
    return value ? value->ToText() : whenMissing;
}

bool KOMUserSettings::SetPresentInt(uint32_t id, uint32_t key, int32_t value, uint32_t index)
{
    KOMValue* present = Find(id, key, index);
    if (auto* number = dynamic_cast<KOMNumber*>(present))
        number->SetInt(value);
    return present != nullptr;
}

KOMValue* KOMUserSettings::Find(uint32_t id, uint32_t key, uint32_t index) const
{
    const auto found = std::ranges::find_if(
        mRecords, [&](const Record& record) { return record.id == id && record.key == key && record.index == index; });
    return found == mRecords.end() ? nullptr : found->value.Get();
}

void KOMUserSettings::Insert(Record record)
{
    // A record's index is also its place, as far as there are that many; saved configurations show this order.
    const size_t position = std::min<size_t>(record.index, mRecords.size());
    mRecords.insert(mRecords.begin() + position, std::move(record));
}
