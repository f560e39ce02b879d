#pragma once

#include <stdexcept>
#include <string>

namespace NHost {

/// A failure for the user to read: one line of UTF-8 that names what failed, and why.
class KHostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    KHostError(const std::string& subject, const std::string& cause) : std::runtime_error(subject + ": " + cause) {}
};

} // namespace NHost
