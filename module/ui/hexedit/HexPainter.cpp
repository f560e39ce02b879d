#include "ui/hexedit/HexPainter.h"

#include "ui/hexedit/HexText.h"

#include <cstdio>

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kOffsetText = RGB(144, 144, 144);
constexpr COLORREF kModifiedText = RGB(255, 0, 9);
constexpr COLORREF kOverLimitText = RGB(255, 255, 255);
constexpr COLORREF kOverLimitBackground = RGB(183, 0, 50);

} // namespace

void KHexPainter::Paint(const KRect& client) const
{
    const int offsetEnd = mLayout.OffsetX() + KHexLayout::kOffsetCells * mLayout.CellWidth();
    mDC.Fill(client, kPaper);
    mDC.Fill(KRect(mLayout.OffsetX(), 0, offsetEnd, client.bottom), mPlain.background);
    mDC.Fill(KRect(mLayout.TextX(), 0, mLayout.EndX(), client.bottom), mPlain.background);

    const uint32_t end = std::min(mLayout.EndOfVisibleBytes(), mBytes.Size());
    for (uint32_t lineStart = mLayout.FirstVisibleByte(); lineStart < end; lineStart += mLayout.BytesPerLine()) {
        const uint32_t lineEnd = std::min(lineStart + mLayout.BytesPerLine(), end);
        PaintOffset(lineStart);
        PaintBytes(HexColumn::Hex, lineStart, lineEnd);
        PaintBytes(HexColumn::Text, lineStart, lineEnd);
    }
}

void KHexPainter::PaintOffset(uint32_t lineStart) const
{
    char text[KHexLayout::kOffsetCells + 1];
    std::snprintf(text, sizeof text, "0x%08x", lineStart);
    PaintCells(mLayout.OffsetX(), mLayout.Y(lineStart), text, {kOffsetText, mPlain.background});
}

/// Each run of bytes that look alike is one piece of text.
void KHexPainter::PaintBytes(HexColumn column, uint32_t lineStart, uint32_t lineEnd) const
{
    for (uint32_t start = lineStart, end; start < lineEnd; start = end) {
        const KLook look = LookOf(column, start);
        for (end = start + 1; end < lineEnd && LookOf(column, end) == look;)
            ++end;
        const std::string text = FormatBytes(mBytes.Values().subspan(start, end - start), column);
        PaintCells(mLayout.X({start, BytePart::Whole, column}), mLayout.Y(start), text, look);
    }
}

void KHexPainter::PaintCells(int x, int y, std::string_view text, KLook look) const
{
    // The advances keep the characters in their cells where the system puts a proportional font in our font's place.
    const std::vector<INT> advances(text.size(), mLayout.CellWidth());
    const KRect cells({x, y}, {static_cast<int>(text.size()) * mLayout.CellWidth(), mLayout.CellHeight()});
    SetTextColor(mDC, look.text);
    SetBkColor(mDC, look.background);
    ExtTextOutA(mDC, x, y, ETO_OPAQUE | ETO_CLIPPED, &cells, text.data(), static_cast<UINT>(text.size()),
                advances.data());
}

KHexPainter::KLook KHexPainter::LookOf(HexColumn column, uint32_t index) const
{
    const auto selection = mCaret.Selection();
    const bool showsSelection = mCaret.Column() == column || mCaret.Column() == HexColumn::Both;
    const bool selected = showsSelection && selection && selection->Contains(index);

    KLook look = selected ? mSelected : mPlain;
    if (index >= mSizeLimit)
        look = {kOverLimitText, selected ? look.background : kOverLimitBackground};
    else if (mBytes.IsModified(index))
        look.text = kModifiedText;
    return look;
}
