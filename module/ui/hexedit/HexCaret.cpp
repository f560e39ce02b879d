#include "ui/hexedit/HexCaret.h"

#include <algorithm>

namespace {

constexpr uint32_t kBitsPerByte = 8;
constexpr uint32_t kBitsPerDigit = 4;

/// The nearest byte that exists.
std::optional<uint32_t> ByteUpTo(uint32_t index, uint32_t size)
{
    if (size == 0)
        return std::nullopt;
    return std::min(index, size - 1);
}

} // namespace

std::optional<KHexPosition> KHexCaret::Position() const
{
    if (!mIndex)
        return std::nullopt;
    return KHexPosition{*mIndex, mColumn == HexColumn::Text ? BytePart::Whole : mDigit, mColumn};
}

std::optional<uint32_t> KHexCaret::BitOffset() const
{
    const auto position = Position();
    if (!position)
        return std::nullopt;
    return position->index * kBitsPerByte + (position->digit == BytePart::LowDigit ? kBitsPerDigit : 0);
}

std::optional<KHexRange> KHexCaret::Selection() const
{
    if (!mIndex || !mAnchor)
        return std::nullopt;
    return KHexRange{std::min(*mIndex, *mAnchor), std::max(*mIndex, *mAnchor)};
}

std::optional<KHexRange> KHexCaret::SelectionBits() const
{
    if (!mIndex || !mAnchor)
        return std::nullopt;
    const uint32_t anchor = *mAnchor * kBitsPerByte;
    return *mIndex <= *mAnchor ? KHexRange{*BitOffset(), anchor} : KHexRange{anchor, *BitOffset()};
}

void KHexCaret::SetColumn(HexColumn column)
{
    if (column == mColumn)
        return;
    mColumn = column;
    mDigit = BytePart::HighDigit;
}

void KHexCaret::ToggleColumn()
{
    SetColumn(mColumn == HexColumn::Hex ? HexColumn::Text : HexColumn::Hex);
}

void KHexCaret::Activate(uint32_t index, uint32_t size)
{
    if (mColumn != HexColumn::Text)
        SetColumn(HexColumn::Hex);
    if (!mIndex && size > 0)
        mIndex = index;
}

void KHexCaret::Deactivate()
{
    Jump(std::nullopt, BytePart::HighDigit);
    mColumn = HexColumn::Hex;
}

void KHexCaret::Select(uint32_t first, uint32_t last, uint32_t size)
{
    Jump(std::nullopt, BytePart::HighDigit);
    mColumn = HexColumn::Both;
    if (first < size) {
        mIndex = first;
        mAnchor = std::min(last, size);
    }
}

void KHexCaret::SelectAll(uint32_t size)
{
    MoveToEnd(size, false);
    if (mIndex)
        mAnchor = 0;
}

void KHexCaret::Confine(uint32_t size)
{
    if (mIndex && *mIndex >= size) {
        mIndex = size;
        mDigit = BytePart::HighDigit;
    }
    if (mAnchor)
        mAnchor = std::min(*mAnchor, size);
}

void KHexCaret::MoveTo(const KHexPosition& position, bool extend)
{
    PrepareMove(extend, true);
    mIndex = position.index;
    mDigit = position.digit;
    mColumn = position.column;
}

bool KHexCaret::MoveLeft(bool extend)
{
    PrepareMove(extend, mIndex > 0u);
    if (!mIndex)
        return false;
    if (mColumn == HexColumn::Hex && mDigit == BytePart::LowDigit) {
        mDigit = BytePart::HighDigit;
    } else if (*mIndex > 0) {
        --*mIndex;
        mDigit = BytePart::LowDigit;
    } else {
        return mColumn == HexColumn::Hex;
    }
    return true;
}

bool KHexCaret::MoveRight(uint32_t size, bool extend)
{
    PrepareMove(extend, true);
    if (!mIndex)
        return false;
    if (*mIndex >= size)
        return mColumn == HexColumn::Hex;
    Advance(Position()->digit);
    return true;
}

void KHexCaret::MoveUp(KHexGrid grid, bool extend)
{
    const bool hasLineAbove = mIndex >= grid.bytesPerLine;
    PrepareMove(extend, hasLineAbove);
    if (hasLineAbove) {
        *mIndex -= grid.bytesPerLine;
    } else if (mIndex) {
        mIndex = 0;
        mDigit = BytePart::HighDigit;
    }
}

void KHexCaret::MoveDown(KHexGrid grid, bool extend)
{
    if (!mIndex)
        return;
    PrepareMove(extend, *mIndex + grid.bytesPerLine < grid.size);
    *mIndex += grid.bytesPerLine;
    Confine(grid.size);
}

void KHexCaret::MoveToLineStart(KHexGrid grid, bool extend)
{
    const uint32_t start = mIndex.value_or(0) / grid.bytesPerLine * grid.bytesPerLine;
    if (extend)
        mAnchor = start;
    else
        Jump(start, BytePart::HighDigit);
}

void KHexCaret::MoveToLineEnd(KHexGrid grid, bool extend)
{
    const uint32_t end = (mIndex.value_or(0) / grid.bytesPerLine + 1) * grid.bytesPerLine - 1;
    if (extend)
        mAnchor = std::min(end, grid.size);
    else
        Jump(ByteUpTo(end, grid.size), BytePart::HighDigit);
}

void KHexCaret::MoveToStart(bool extend)
{
    if (extend)
        mAnchor = 0;
    else
        Jump(0, BytePart::HighDigit);
}

void KHexCaret::MoveToEnd(uint32_t size, bool extend)
{
    if (extend)
        mAnchor = size;
    else
        Jump(ByteUpTo(size, size), size > 0 ? BytePart::LowDigit : BytePart::HighDigit);
}

void KHexCaret::Advance(BytePart typed)
{
    if (!mIndex)
        return;
    if (typed != BytePart::HighDigit)
        ++*mIndex;
    if (typed != BytePart::Whole)
        mDigit = typed == BytePart::HighDigit ? BytePart::LowDigit : BytePart::HighDigit;
}

void KHexCaret::PrepareMove(bool extend, bool canStartSelection)
{
    if (!extend)
        mAnchor.reset();
    else if (!mAnchor && canStartSelection)
        mAnchor = mIndex;
}

void KHexCaret::Jump(std::optional<uint32_t> index, BytePart digit)
{
    mIndex = index;
    mDigit = digit;
    mAnchor.reset();
}
