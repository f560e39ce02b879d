#include "packetbuilder/persistence/PersistentFrameWrapper.h"

#include "framework/com/Boundary.h"
#include "objectmodel/Configuration.h"

#include <cstdlib>

namespace {

/// Visits the record's texts and numbers with their names, in the order in which they are saved.
template <class Visit>
void ForEachValue(KFrameRecord& record, Visit visit)
{
    const auto code = [&](MacIdSelection which) -> int32_t& {
        return record.selectionCodes[static_cast<size_t>(which)];
    };
    visit("FrameDescription", record.description);
    visit("RawFrameLength", record.rawLength);
    visit("RawFrameData", record.rawData);
    visit("InitialPacketType", record.packetType);
    visit("FrameIsValid", record.valid);
    visit("SrcMacIdConfStateSel", code(MacIdSelection::Source));
    visit("DestMacIdConfStateSel", code(MacIdSelection::Destination));
    visit("WlanAddr1MacIdConfStateSel", code(MacIdSelection::WlanAddress1));
    visit("WlanAddr2MacIdConfStateSel", code(MacIdSelection::WlanAddress2));
    visit("WlanAddr3MacIdConfStateSel", code(MacIdSelection::WlanAddress3));
    visit("WlanAddr4MacIdConfStateSel", code(MacIdSelection::WlanAddress4));
    visit("AssignedChannelId", record.channel);
    visit("PDBData", record.settingsData);
}

void FromText(const KStringBuffer& text, KStringBuffer& value)
{
    value = text;
}

void FromText(const KStringBuffer& text, int32_t& value)
{
    value = std::strtol(text.c_str(), nullptr, 10);
}

std::string_view ToText(const KStringBuffer& value)
{
    return value;
}

std::string ToText(int32_t value)
{
    return std::to_string(value);
}

} // namespace

HRESULT KPersistentFrameWrapper::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        mRecord.rawLength.SetInt(KFrameData::kMinLength);
        ForEachValue(mRecord, [&](const char* name, auto& value) {
            if (const auto text = ReadValue(reader, name))
                FromText(*text, value);
        });
    });
}

HRESULT KPersistentFrameWrapper::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        ForEachValue(mRecord, [&](const char* name, const auto& value) { WriteValue(writer, name, ToText(value)); });
    });
}
