#include "host/core/system/Text.h"

#include "framework/com/CodePage.h"
#include "host/core/config/HostError.h"

#include <cstdio>
#include <iterator>

namespace NHost {

std::wstring ToWide(std::string_view text)
{
    return Widen(text, CP_UTF8);
}

KBstr ToBstr(std::string_view text)
{
    return KBstr(std::wstring_view(ToWide(text)));
}

std::string ToUtf8(std::wstring_view text)
{
    return Narrow(text, CP_UTF8);
}

std::string FromBstr(BSTR text)
{
    return ToUtf8({text, SysStringLen(text)});
}

std::string SystemErrorText(DWORD code)
{
    wchar_t buffer[512];
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                       nullptr, code, 0, buffer, std::size(buffer), nullptr);
    std::string text = ToUtf8({buffer, length});
    text.erase(text.find_last_not_of(". \r\n") + 1);
    return text.empty() ? "error " + std::to_string(code) : text;
}

void Require(HRESULT result, const std::string& subject, const char* step)
{
    if (SUCCEEDED(result))
        return;
    char code[sizeof "0x80004005"];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw KHostError(subject, std::string(step) + " failed (" + code + ")");
}

} // namespace NHost
