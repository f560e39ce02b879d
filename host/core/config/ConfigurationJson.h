#pragma once

#include "host/core/config/Configuration.h"

namespace NHost {

/// Raises a KHostError that starts with the place of the fault: "line 3, column 7" or "blocks[0].channel".
KConfiguration ReadConfiguration(std::string_view json);

/// Indented, one value a line, so that saved files diff well.
std::string WriteConfiguration(const KConfiguration& configuration);

/// The text as a JSON string, which is also how a message shows it on one line.
std::string Quoted(std::string_view text);

/// The place of an array's element, as faults name it.
std::string ElementPlace(const std::string& array, size_t index);

} // namespace NHost
