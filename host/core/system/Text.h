#pragma once

// The host's texts are UTF-8, and become UTF-16 where they meet Windows or the module.

#include "framework/com/Bstr.h"

namespace NHost {

std::wstring ToWide(std::string_view text);
KBstr ToBstr(std::string_view text);
std::string ToUtf8(std::wstring_view text);
/// A null BSTR is the empty text.
std::string FromBstr(BSTR text);

/// What Windows says about one of its error codes, without the final full stop.
std::string SystemErrorText(DWORD code);
/// Raises a KHostError, "<subject>: <step> failed (0x80004005)", when the module has answered a failure.
void Require(HRESULT result, const std::string& subject, const char* step);

} // namespace NHost
