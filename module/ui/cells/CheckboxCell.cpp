#include "ui/cells/CheckboxCell.h"

#include "framework/window/ScrollBar.h"
#include "objectmodel/OMCheckedValue.h"
#include "ui/view/View.h"

void KOMCheckboxCell::SetRect(const KRect& rect)
{
    mBox = KRect(rect.TopLeft(), KSize(rect.Height(), rect.Height()));
    KOMLabelCell::SetRect(KRect(mBox.right, rect.top, rect.right, rect.bottom));
}

void KOMCheckboxCell::Draw()
{
    KOMLabelCell::Draw();
    const auto* checked = dynamic_cast<const IChecked*>(GetObject());
    if (mDC && checked && !IsMeasuring())
        mDC.FrameControl(mBox, DFC_BUTTON, DFCS_BUTTONCHECK | (checked->GetChecked() ? DFCS_CHECKED : 0));
}

bool KOMCheckboxCell::OnClick(KPoint contentPoint, bool pressed)
{
    const int scrolled = mView ? KScrollBar(*mView, SB_HORZ).Position() : 0;
    return pressed && contentPoint.x - scrolled <= mBox.right && Toggle().value_or(true);
}

std::optional<bool> KOMCheckboxCell::Toggle()
{
    const auto* checked = dynamic_cast<const IChecked*>(GetObject());
    if (!checked || !mDelegate)
        return std::nullopt;
    return mDelegate->OnToggled(*this, checked->GetChecked());
}
