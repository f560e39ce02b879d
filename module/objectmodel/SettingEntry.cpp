#include "objectmodel/SettingEntry.h"

#include "framework/com/Boundary.h"
#include "objectmodel/Configuration.h"

namespace {

constexpr char kIdName[] = "id";
constexpr char kKeyName[] = "key";
constexpr char kIndexName[] = "index";
constexpr char kValueName[] = "intVal";

} // namespace

HRESULT KSettingEntry::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        const auto read = [&](const char* name) { return ReadNumber(reader, name).value_or(0); };
        if (reader)
            mRecord = {read(kIdName), read(kKeyName), read(kIndexName), static_cast<int32_t>(read(kValueName))};
    });
}

HRESULT KSettingEntry::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        WriteNumber(writer, kIdName, mRecord.id);
        WriteNumber(writer, kKeyName, mRecord.key);
        if (mRecord.index != 0)
            WriteNumber(writer, kIndexName, mRecord.index);
        WriteValue(writer, kValueName, std::to_string(mRecord.intVal));
    });
}
