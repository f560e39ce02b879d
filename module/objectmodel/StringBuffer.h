#pragma once

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct HINSTANCE__;

/// The module's 8-bit text. A buffer without storage is not the same as one that holds the empty text: the two compare
/// unequal, also against "". Ask IsEmpty when the difference doesn't matter.
///
/// Positions out of range leave the text as it is, and a null pointer counts as no text.
class KStringBuffer {
public:
    static constexpr size_t kAll = std::string_view::npos;
    static constexpr int kNotFound = -1;
    /// Where Format cuts its result, and where the appending forms cut theirs.
    static constexpr size_t kFormatLimit = 2047;
    static constexpr size_t kAppendFormatLimit = 1023;

    KStringBuffer() = default;
    KStringBuffer(const char* text) : KStringBuffer(text, kAll) {}
    /// At most that many characters of the text.
    KStringBuffer(const char* text, size_t count);
    KStringBuffer(std::string text) : mText(std::move(text)) {}
    explicit KStringBuffer(std::string_view text) : mText(text) {}
    /// At most 255 characters of a string resource; no storage when it is missing. Windows only.
    KStringBuffer(HINSTANCE__* module, unsigned id);
    KStringBuffer(const KStringBuffer&) = default;
    KStringBuffer(KStringBuffer&&) = default;

    /// An empty buffer leaves no storage.
    KStringBuffer& operator=(KStringBuffer other) noexcept;
    KStringBuffer& operator=(const char* text);
    /// A null or empty text changes nothing.
    KStringBuffer& SetText(const char* text);
    /// Gives up the storage.
    void Empty() { mText.reset(); }

    bool HasStorage() const { return mText.has_value(); }
    bool IsEmpty() const { return View().empty(); }
    size_t GetLength() const { return View().size(); }
    /// Null without storage.
    const char* GetText() const { return mText ? mText->c_str() : nullptr; }
    /// Never null.
    const char* c_str() const { return mText ? mText->c_str() : ""; }
    std::string_view View() const { return mText ? std::string_view(*mText) : std::string_view(""); }
    operator std::string_view() const { return View(); }
    /// 0 out of range.
    char GetAt(size_t index) const { return index < GetLength() ? View()[index] : '\0'; }

    bool operator==(const KStringBuffer& other) const = default;
    bool operator==(const char* text) const { return text ? mText == text : !mText; }

    // Editing

    KStringBuffer& Append(const char* text, size_t count = kAll);
    KStringBuffer& Append(const KStringBuffer& other);
    KStringBuffer& Append(char character);
    KStringBuffer& AppendBackslash() { return Append('\\'); }
    KStringBuffer& Insert(const char* text, size_t count, size_t position);
    /// Removes the half-open range.
    KStringBuffer& Delete(size_t first, size_t end);
    /// Cuts the text, or pads it with blanks.
    KStringBuffer& SetLength(size_t length);
    /// A text of nothing but white space leaves no storage.
    KStringBuffer& Trim();
    KStringBuffer& MakeUpper();
    /// Answers how many there were.
    size_t RemoveBlanks();
    /// Turns that character into blanks; false when there is none.
    bool BlankOut(char character);
    /// Removes the first occurrence.
    bool RemoveNoCase(std::string_view search);
    /// Also replaces the occurrences that a replacement forms with the text around it ("aaab" becomes "b" when "ab" is
    /// replaced by "b"), unless that might never end. False when nothing was found.
    bool ReplaceNoCase(std::string_view search, std::string_view replacement);

    // Searching

    int Find(char character, size_t start = 0) const;
    int ReverseFind(char character, size_t start = kAll) const;
    int FindNoCase(std::string_view search) const;
    bool EndsWith(char character) const { return View().ends_with(character); }
    KStringBuffer Left(size_t count) const;
    /// No storage when the start is not inside the text.
    KStringBuffer Mid(size_t start, size_t count = kAll) const;

    // Formatting and numbers

    [[gnu::format(printf, 2, 3)]] KStringBuffer& Format(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] KStringBuffer& AppendFormat(const char* format, ...);
    /// A formatted text, cut to the limit, for functions that take printf arguments themselves.
    static KStringBuffer FromArguments(size_t limit, const char* format, va_list arguments);

    KStringBuffer& SetInt(int32_t value) { return Format("%d", value); }
    KStringBuffer& AppendInt(int32_t value) { return AppendFormat("%d", value); }
    KStringBuffer& SetDouble(double value) { return Format("%g", value); }
    KStringBuffer& AppendDouble(double value) { return AppendFormat("%g", value); }
    int32_t ToInt() const;
    uint64_t ToUInt64() const;
    double ToDouble(double whenNoStorage = 0) const;

    /// Two lower-case digits for each byte, however many there are.
    KStringBuffer& SetHexBytes(std::span<const uint8_t> bytes);
    /// Reads pairs of hex digits. Answers their number, or 0 when a digit is bad or they don't fit; the bytes before
    /// that place are written then.
    size_t GetHexBytes(std::span<uint8_t> bytes) const;

    /// At most 511 characters of a string resource; false and no storage when it is missing. Windows only.
    bool LoadString(HINSTANCE__* module, unsigned id);

    // Paths, with '\' or '/' between their elements

    /// No storage when there is only one element. A separator at the very end doesn't count.
    KStringBuffer& RemoveLastPathElement();
    KStringBuffer& AppendPath(const char* element);
    [[gnu::format(printf, 2, 3)]] KStringBuffer& AppendPathFormat(const char* format, ...);

private:
    std::string& Storage() { return mText ? *mText : mText.emplace(); }

    std::optional<std::string> mText;
};

/// KStringBuffer::Format as an expression.
[[gnu::format(printf, 1, 2)]] KStringBuffer FormatText(const char* format, ...);

/// A text of the string table, in the host's language; no storage when it is missing, as all are in the native build.
KStringBuffer LoadResourceString(unsigned id);
