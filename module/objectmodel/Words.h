#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pieces of the text between the separators, empty ones included.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separators);

/// The pieces that are not empty.
std::vector<std::string> SplitIntoWords(std::string_view text, std::string_view separators);

/// The parts of a MAC or IPv4 address, which may be written with almost any separator. The text may be null.
std::vector<std::string> SplitAddress(const char* text);
