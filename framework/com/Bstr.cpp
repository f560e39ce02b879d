#include "framework/com/Bstr.h"

#include "framework/com/Boundary.h"
#include "framework/com/CodePage.h"

KBstr::KBstr(const char* text) : KBstr(text ? KBstr(std::string_view(text)) : KBstr()) {}

KBstr::KBstr(const wchar_t* text) : KBstr(text ? KBstr(std::wstring_view(text)) : KBstr()) {}

KBstr::KBstr(std::string_view text) : KBstr(std::wstring_view(Widen(text, CP_THREAD_ACP))) {}

KBstr::KBstr(std::wstring_view text) : mText(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
    if (!mText)
        throw KResultError(E_OUTOFMEMORY);
}

KBstr::KBstr(const KBstr& other) : KBstr(other ? KBstr(other.View()) : KBstr()) {}

std::string KBstr::ToAnsi() const
{
    return Narrow(View(), CP_THREAD_ACP);
}

HRESULT CopyOut(const KBstr& text, BSTR* out, HRESULT whenNull) noexcept
{
    return out ? Boundary([&] { *out = KBstr(text).Detach(); }) : whenNull;
}

HRESULT CopyOut(const char* text, BSTR* out, HRESULT whenNull) noexcept
{
    return out ? Boundary([&] { *out = KBstr(text).Detach(); }) : whenNull;
}
