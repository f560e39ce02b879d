#pragma once

// What the persistent objects share in reading and writing the host's configuration. Windows only. A null reader has
// no values and no children; a null writer takes everything; the host's own failures to write are its business.

#include "framework/com/ComPtr.h"
#include "objectmodel/OMUserSettings.h"
#include "sdk/Persistence.h"

/// Nothing when the configuration lacks the name. A value that is there has storage, even when it is empty.
std::optional<KStringBuffer> ReadValue(IConfigurationReader* reader, const char* name);
void WriteValue(IConfigurationWriter* writer, const char* name, std::string_view text);

/// Decimal, hexadecimal or octal as in C, signed or not. Nothing when the value is missing or is no number.
std::optional<uint32_t> ReadNumber(IConfigurationReader* reader, const char* name);
void WriteNumber(IConfigurationWriter* writer, const char* name, uint32_t number);

/// Empty after the last child.
KComPtr<IPersistentObject> ReadNextChild(IConfigurationReader* reader);
/// The child is saved at once, so it may be refilled and added again.
void WriteChild(IConfigurationWriter* writer, IPersistentObject* child);

/// Adds one setting-entry child for each integer of the settings.
void WriteSettingEntries(IConfigurationWriter* writer, const KOMUserSettings& settings);
/// Stores a child that is a setting entry in the settings; false for any other child.
bool TakeSettingEntry(IPersistentObject* child, KOMUserSettings& settings);
