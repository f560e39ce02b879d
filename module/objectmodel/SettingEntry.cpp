#include "objectmodel/SettingEntry.h"

#include "framework/com/Boundary.h"
#include "framework/com/Bstr.h"
#include "objectmodel/Configuration.h"

#include <cstdlib>

namespace {

constexpr char kIdName[] = "id";
constexpr char kKeyName[] = "key";
constexpr char kIndexName[] = "index";
constexpr char kValueName[] = "intVal";

/// Decimal, hexadecimal or octal as in C, signed or not; 0 when it is missing.
uint32_t ReadNumber(IConfigurationReader* reader, const char* name)
{
    return static_cast<uint32_t>(std::strtoll(ReadValue(reader, name).value_or("").c_str(), nullptr, 0));
}

} // namespace

HRESULT KSettingEntry::GetClassName(BSTR* name)
{
    return CopyOut(kProgramId, name);
}

HRESULT KSettingEntry::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        if (reader)
            mRecord = {ReadNumber(reader, kIdName), ReadNumber(reader, kKeyName), ReadNumber(reader, kIndexName),
                       static_cast<int32_t>(ReadNumber(reader, kValueName))};
    });
}

HRESULT KSettingEntry::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        WriteValue(writer, kIdName, std::to_string(mRecord.id));
        WriteValue(writer, kKeyName, std::to_string(mRecord.key));
        if (mRecord.index != 0)
            WriteValue(writer, kIndexName, std::to_string(mRecord.index));
        WriteValue(writer, kValueName, std::to_string(mRecord.intVal));
    });
}
