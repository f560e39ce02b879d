#pragma once

#include "host/app/session/Session.h"

namespace NHost {

/// Shows the main window until the user closes it or the session is over. Answers false after a failure that the user
/// has already been told about.
bool RunWindowed(KSession& session);

} // namespace NHost
