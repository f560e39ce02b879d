#include "framework/com/CodePage.h"

#include "sdk/Win32.h"

std::wstring Widen(std::string_view text, unsigned codePage)
{
    const auto convert = [&](wchar_t* buffer, size_t size) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), buffer,
                                   static_cast<int>(size));
    };
    std::wstring result(convert(nullptr, 0), L'\0');
    convert(result.data(), result.size());
    return result;
}

std::string Narrow(std::wstring_view text, unsigned codePage)
{
    const auto convert = [&](char* buffer, size_t size) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), buffer,
                                   static_cast<int>(size), nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}
