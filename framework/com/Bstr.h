#pragma once

#include "sdk/Win32.h"

#include <string>
#include <string_view>
#include <utility>

/// Owns a BSTR, or none. A failed allocation raises E_OUTOFMEMORY. 8-bit texts are in the thread's code page.
class KBstr {
public:
    KBstr() = default;
    /// Null gives no text, for both kinds of pointer.
    explicit KBstr(const char* text);
    explicit KBstr(const wchar_t* text);
    explicit KBstr(std::string_view text);
    explicit KBstr(std::wstring_view text);
    KBstr(const KBstr& other);
    KBstr(KBstr&& other) noexcept : mText(other.Detach()) {}
    ~KBstr() { SysFreeString(mText); }

    KBstr& operator=(KBstr other) noexcept
    {
        std::swap(mText, other.mText);
        return *this;
    }

    BSTR Get() const { return mText; }
    explicit operator bool() const { return mText != nullptr; }
    std::wstring_view View() const { return {mText, SysStringLen(mText)}; }
    std::string ToAnsi() const;

    /// Gives the text to the caller.
    BSTR Detach() { return std::exchange(mText, nullptr); }

    /// For an out argument that hands over a text.
    BSTR* Put()
    {
        SysFreeString(Detach());
        return &mText;
    }

private:
    BSTR mText = nullptr;
};

/// Answers a copy of the text through an out pointer; E_OUTOFMEMORY when the copy fails.
HRESULT CopyOut(const KBstr& text, BSTR* out, HRESULT whenNull = E_POINTER) noexcept;
HRESULT CopyOut(const char* text, BSTR* out, HRESULT whenNull = E_POINTER) noexcept;
