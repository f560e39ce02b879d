#include "ui/cells/LabelCell.h"

#include "ui/support/TextFont.h"
#include "ui/view/View.h"

namespace {

constexpr int kLeftMargin = 2;
constexpr int kTextGap = 2;
constexpr UINT kTextFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

/// Some colour schemes give inactive borders the colour of windows, in which a selection couldn't be seen.
COLORREF InactiveSelectionColor()
{
    constexpr COLORREF kLightGray = RGB(217, 217, 217);
    const COLORREF border = GetSysColor(COLOR_INACTIVEBORDER);
    return border != GetSysColor(COLOR_WINDOW) ? border : kLightGray;
}

} // namespace

KStringBuffer DisplayText(const KOMValue& value, const KOMFormatter* formatter)
{
    return formatter ? formatter->Format(&value).value_or(KStringBuffer()) : value.ToText();
}

void KOMLabelCell::SetFont(bool useDefault, const char* face)
{
    mFont = useDefault ? KFont() : MakeTextFont(face);
}

void KOMLabelCell::UpdateText()
{
    if (const auto* value = dynamic_cast<const KOMValue*>(GetObject()))
        mText = DisplayText(*value, mFormatter);
}

void KOMLabelCell::SetImage(int image, int expandedImage)
{
    mImage = image;
    mExpandedImage = expandedImage;
}

const KImageList* KOMLabelCell::FindImages() const
{
    const KImageList* images = mImages || !mView ? &mImages : mView->GetImageList();
    return images && mImage >= 0 && mImage < images->Count() ? images : nullptr;
}

int KOMLabelCell::GetImageWidth() const
{
    const KImageList* images = FindImages();
    return images ? images->ImageSize().cx : kLeftMargin;
}

KRect KOMLabelCell::GetTextRect() const
{
    KRect rect = mRect;
    rect.left += GetImageWidth();
    return rect;
}

void KOMLabelCell::Draw()
{
    if (!mDC)
        return;
    UpdateText();

    const KSelectedObject font(mDC, GetFont());
    KRect textRect = GetTextRect();
    textRect.left += kTextGap;
    if (mMeasuring) {
        mRect.right = textRect.left + mDC.TextExtent(mText).cx + kLeftMargin + kTextGap;
        return;
    }

    DrawBackground();
    DrawImage();
    if (!mText.IsEmpty())
        mDC.Text(mText, textRect, kTextFormat, ChooseTextColor());
    if (mShowFocusRect)
        DrawFocusFrame(mRect.Deflated(0, 1));
}

void KOMLabelCell::DrawBackground() const
{
    mDC.Fill(mRect, mBackgrounds.normal.value_or(GetPlainBackground()));
    if (!mSelected || (mColorOptions & kKeepBackground))
        return;
    mDC.Fill(GetTextRect(), mViewFocused ? mBackgrounds.selected.value_or(GetSysColor(COLOR_HIGHLIGHT))
                                         : mBackgrounds.inactive.value_or(InactiveSelectionColor()));
}

void KOMLabelCell::DrawImage() const
{
    const KImageList* images = FindImages();
    if (!images)
        return;
    const bool expanded = mExpandedImage >= 0 && mView && mView->IsRowExpanded(GetRow());
    const int gap = (mRect.Height() - images->ImageSize().cy) / 2;
    images->Draw(mDC, expanded ? mExpandedImage : mImage, mRect.TopLeft().Moved(0, gap));
}

COLORREF KOMLabelCell::ChooseTextColor() const
{
    const bool highlighted = mSelected && mViewFocused && !(mColorOptions & kKeepTextColor);
    return highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : mTextColor;
}
