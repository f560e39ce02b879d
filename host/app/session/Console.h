#pragma once

// Standard output and standard error. Texts go out as they are: UTF-8, with line feeds alone.

#include <string_view>

namespace NHost {

/// False when nobody reads the output any more. Any other failure, such as a full disk, raises a KHostError.
bool Print(std::string_view text);

/// One line on standard error, after the program's name.
void PrintProblem(std::string_view problem);

} // namespace NHost
