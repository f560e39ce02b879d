// The hex editor's copy and paste.

#include "ui/hexedit/HexEditCtrl.h"

#include "framework/window/Clipboard.h"
#include "framework/window/DataSource.h"

namespace {

/// More than any frame or payload holds. Every pasted byte is a call to the owner, so a huge paste would hang the host.
constexpr size_t kMaxPastedBytes = 0x10000;

UINT RawFormat()
{
    return RegisterClipboardFormatA("TAMSEL_EPB_RAW_DATA");
}

std::span<const uint8_t> Slice(std::span<const uint8_t> bytes, std::optional<KHexRange> range)
{
    if (!range || range->first >= bytes.size())
        return {};
    return bytes.first(std::min<size_t>(range->last + 1, bytes.size())).subspan(range->first);
}

KHexInput ReadClipboard(HWND window, HexColumn column, PasteMode mode)
{
    const KClipboardLock clipboard(window);
    if (auto raw = clipboard.Read(RawFormat()))
        return {std::move(*raw)};

    auto text = clipboard.Read(CF_TEXT).value_or(std::vector<uint8_t>());
    text.erase(std::ranges::find(text, 0), text.end());
    if (column == HexColumn::Text)
        return {std::move(text)};
    return ParseNumbers({reinterpret_cast<const char*>(text.data()), text.size()}, mode);
}

} // namespace

void KHexEditCtrl::Copy() const
{
    KDataSource source;
    if (const auto bytes = Slice(mBytes.Values(), mCaret.Selection()); !bytes.empty()) {
        source.CacheData(RawFormat(), bytes);
        const std::string text = FormatLines(bytes, mCaret.Column(), GetBytesPerLine());
        source.CacheData(CF_TEXT, {reinterpret_cast<const uint8_t*>(text.c_str()), text.size() + 1});
    }
    source.SetClipboard();
}

void KHexEditCtrl::Paste()
{
    KHexInput input;
    // The program that owns the clipboard may be slow to answer, and messages are handled meanwhile.
    if (!Survives([&] { input = ReadClipboard(*this, mCaret.Column(), mPasteMode); }))
        return;
    input.values.resize(std::min(input.values.size(), input.areDigits ? 2 * kMaxPastedBytes : kMaxPastedBytes));
    TypeAndShow(input);
}
