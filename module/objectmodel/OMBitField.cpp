#include "objectmodel/OMBitField.h"

#include "objectmodel/TextUtilities.h"

#include <algorithm>

namespace {

constexpr int kBitsPerGroup = 4;

std::string Dots(int count)
{
    return std::string(std::max(count, 0), '.');
}

} // namespace

void KOMBitField::SetLayout(int length, int totalWidth, int offset)
{
    mLength = length;
    mTotalWidth = totalWidth;
    mOffset = offset;
}

bool KOMBitField::SetInt(int32_t value)
{
    mValue = static_cast<uint32_t>(value);
    mText.SetInt(value);
    TellDelegate();
    SetPattern(Dots(mOffset) + Digits() + Dots(mTotalWidth - mOffset - mLength));
    return true;
}

bool KOMBitField::FromText(const char* text)
{
    if (mLength < 1)
        return false;
    std::string entered = text ? text : "";
    std::erase(entered, '.');
    mText = std::move(entered);
    TellDelegate();
    mText.RemoveBlanks();
    mValue = static_cast<uint32_t>(BinaryTextToNumber(mText).value_or(mText.ToInt()));
    SetPattern(Digits());
    return true;
}

void KOMBitField::TellDelegate()
{
    if (mDelegate)
        mDelegate->OnBitFieldChanged(*this, mText);
}

std::string KOMBitField::Digits() const
{
    return FitBinaryText(NumberToBinaryText(mValue), mLength);
}

void KOMBitField::SetPattern(std::string_view pattern)
{
    mText.Empty();
    for (int i = 0; i < std::ssize(pattern); ++i) {
        if (i != 0 && i % kBitsPerGroup == 0 && i < mTotalWidth)
            mText.Append(' ');
        mText.Append(pattern[i]);
    }
}
