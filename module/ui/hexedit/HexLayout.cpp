#include "ui/hexedit/HexLayout.h"

#include <algorithm>

int KHexScrollRange::Limit() const
{
    return std::max(total - std::max(page, 1), 0);
}

int KHexScrollRange::PageStep() const
{
    return std::max(page - 1, 0);
}

void KHexLayout::SetCellSize(int width, int height)
{
    mCellWidth = std::max(width, 1);
    mCellHeight = std::max(height, 1);
}

void KHexLayout::SetClientSize(int width, int height)
{
    mClientWidth = std::max(width, 0);
    mClientHeight = std::max(height, 0);
}

void KHexLayout::SetBytesPerLine(uint32_t count)
{
    mBytesPerLine = static_cast<int>(std::clamp(count, 1u, kMaxBytesPerLine));
}

void KHexLayout::FitBytesPerLine()
{
    constexpr int kBlanks = 2;
    const int room = VisibleCells() - kOffsetCells - kBlanks;
    if (room > 0)
        SetBytesPerLine(room / (kCellsPerHexByte + 1));
}

int KHexLayout::X(const KHexPosition& position) const
{
    return CellX(FirstCell(position) + (position.digit == BytePart::LowDigit ? 1 : 0));
}

std::optional<KHexPosition> KHexLayout::HitTest(int x, int y) const
{
    if (x < HexX() || x >= EndX())
        return std::nullopt;

    const uint32_t lineStart = (std::max(y, 0) / mCellHeight + mTopLine) * mBytesPerLine;
    if (x >= TextX())
        return KHexPosition{lineStart + (x - TextX()) / mCellWidth, BytePart::Whole, HexColumn::Text};

    const int cell = (x - HexX()) / mCellWidth;
    const BytePart digit = cell % kCellsPerHexByte == 0 ? BytePart::HighDigit : BytePart::LowDigit;
    return KHexPosition{lineStart + cell / kCellsPerHexByte, digit, HexColumn::Hex};
}

KHexScrollRange KHexLayout::Vertical() const
{
    // The end position needs a line too.
    KHexScrollRange range{Line(mByteCount) + 1, VisibleLines()};
    range.position = std::min(mTopLine, range.Limit());
    return range;
}

KHexScrollRange KHexLayout::Horizontal() const
{
    KHexScrollRange range{LineCells(), VisibleCells()};
    range.position = std::min(mLeftCell, range.Limit());
    return range;
}

void KHexLayout::ScrollToLine(int line)
{
    if (line >= 0)
        mTopLine = std::min(line, Vertical().Limit());
}

void KHexLayout::ScrollToCell(int cell)
{
    if (cell >= 0)
        mLeftCell = std::min(cell, Horizontal().Limit());
}

void KHexLayout::ConfineScrolling()
{
    mTopLine = Vertical().position;
    mLeftCell = Horizontal().position;
}

void KHexLayout::ScrollIntoView(const KHexPosition& position)
{
    // Going down, one more line comes into sight below the caret's.
    const int line = Line(position.index);
    if (line >= mTopLine + VisibleLines())
        mTopLine = line - VisibleLines() + 2;
    mTopLine = std::min(mTopLine, line);

    if (position.column != HexColumn::Hex && position.column != HexColumn::Text)
        return;
    const int first = FirstCell(position);
    const int end = first + (position.column == HexColumn::Hex ? kCellsPerHexByte : 1);
    if (first < mLeftCell)
        mLeftCell = first;
    else if (CellX(end) > mClientWidth)
        mLeftCell = end - VisibleCells();
}

int KHexLayout::FirstCell(const KHexPosition& position) const
{
    const int inLine = static_cast<int>(position.index % mBytesPerLine);
    return position.column == HexColumn::Text ? TextCell() + inLine : kHexCell + kCellsPerHexByte * inLine;
}
