#pragma once

#include "host/core/network/Frame.h"

namespace NHost {

/// The text in which a frame travels from the trace to a packet builder.
std::string TraceText(const KFrame& frame);

/// Lets the user drag the texts until the mouse button is released. Raises a KHostError when the data-exchange library
/// is missing.
void DragTraceTexts(const std::vector<std::string>& texts);

} // namespace NHost
