#include "objectmodel/Configuration.h"

#include "framework/com/Bstr.h"
#include "objectmodel/OMNumber.h"
#include "objectmodel/SettingEntry.h"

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
    settings.SetInt(id, key, value, index);
    return true;
}
