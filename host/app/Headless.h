#pragma once

#include "host/app/session/Session.h"

namespace NHost {

/// Runs one measurement without windows, and prints its frames, until the session is over.
void RunHeadless(KSession& session);

} // namespace NHost
