#pragma once

// The host's questions to the user. Each answers nothing when the user cancels.

#include "host/core/config/ChannelId.h"
#include "sdk/Win32.h"

namespace NHost {

/// Doesn't ask when the bus has only one channel.
std::optional<KChannelId> AskForChannel(HWND owner, BusType bus, const KChannelCounts& channels);
std::optional<std::string> AskForName(HWND owner, const std::string& name);

/// They start from the path of the current configuration, which may be empty.
std::optional<std::string> AskForFileToOpen(HWND owner, const std::string& path);
std::optional<std::string> AskForFileToSave(HWND owner, const std::string& path);

/// A message box with those MB_ flags; answers its button.
int ShowMessage(HWND owner, const std::string& text, UINT flags);

} // namespace NHost
