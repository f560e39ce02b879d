#pragma once

// Conversions between UTF-16 and an 8-bit code page such as CP_THREAD_ACP or CP_UTF8.

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text, unsigned codePage);
std::string Narrow(std::wstring_view text, unsigned codePage);
