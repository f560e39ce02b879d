#pragma once

#include "host/app/session/Options.h"
#include "host/core/config/HostError.h"

namespace NHost {

class KUsageError : public KHostError {
public:
    using KHostError::KHostError;
};

/// Reads the arguments that follow the program's name. Answers nothing after --help and --version, which it prints.
/// Raises a KUsageError.
std::optional<KOptions> ReadCommandLine(const std::vector<std::string>& arguments);

} // namespace NHost
