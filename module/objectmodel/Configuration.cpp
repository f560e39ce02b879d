#include "objectmodel/Configuration.h"

#include "framework/com/Bstr.h"
#include "objectmodel/OMNumber.h"
#include "objectmodel/SettingEntry.h"

#include <cstdlib>

std::optional<KStringBuffer> ReadValue(IConfigurationReader* reader, const char* name)
{
    KBstr value;
    if (!reader || FAILED(reader->ReadValue(KBstr(name).Get(), value.Put())))
        return std::nullopt;
    return value.ToAnsi();
}

void WriteValue(IConfigurationWriter* writer, const char* name, std::string_view text)
{
    if (writer)
        writer->WriteValue(KBstr(name).Get(), KBstr(text).Get());
}

std::optional<uint32_t> ReadNumber(IConfigurationReader* reader, const char* name)
{
    constexpr int kRadixByPrefix = 0;
    const KStringBuffer text = ReadValue(reader, name).value_or("");
    char* end = nullptr;
    const auto number = static_cast<uint32_t>(std::strtoll(text.c_str(), &end, kRadixByPrefix));
    return end != text.c_str() ? std::optional(number) : std::nullopt;
}

void WriteNumber(IConfigurationWriter* writer, const char* name, uint32_t number)
{
    WriteValue(writer, name, std::to_string(number));
}

KComPtr<IPersistentObject> ReadNextChild(IConfigurationReader* reader)
{
    KComPtr<IPersistentObject> child;
    return reader && reader->ReadNextChild(child.Put()) == S_OK ? child : nullptr;
}

void WriteChild(IConfigurationWriter* writer, IPersistentObject* child)
{
    if (writer)
        writer->AddChild(child);
}

void WriteSettingEntries(IConfigurationWriter* writer, const KOMUserSettings& settings)
{
    const auto entry = MakeCom<KSettingEntry>();
    for (const auto& [id, key, index, value] : settings) {
        if (!RefCast<KOMNumber>(value))
            continue;
        entry->SetRecord({id, key, index, value->GetInt()});
        WriteChild(writer, entry.Get());
    }
}

bool TakeSettingEntry(IPersistentObject* child, KOMUserSettings& settings)
{
    const auto entry = Query<KSettingEntry>(child);
    if (!entry)
        return false;
    const auto& [id, key, index, value] = entry->GetRecord();
    settings.RestoreInt(id, key, value, index);
    return true;
}
