#include "ui/controls/ErrorProvider.h"

#include "ui/cells/LabelCell.h"
#include "ui/outline/OutlineView.h"

void KErrorProvider::SetError(KOMCell* cell, std::string_view message)
{
    if (!cell || !cell->GetColumn())
        return;
    mMessages[{cell->GetRow(), cell->GetColumn()->GetId()}] = message;
    if (auto* label = dynamic_cast<KOMLabelCell*>(cell)) {
        label->SetErrorBackground();
        label->SetErrorInactiveBackground();
        label->SetErrorSelectedBackground();
        label->SetTextColor(RGB(255, 255, 255));
        label->SetColorOptions(KOMLabelCell::kKeepTextColor);
    }
}

void KErrorProvider::ClearError(KOMCell* cell)
{
    if (!cell || !cell->GetColumn())
        return;
    mMessages.erase({cell->GetRow(), cell->GetColumn()->GetId()});
    if (auto* label = dynamic_cast<KOMLabelCell*>(cell)) {
        label->ResetBackgrounds();
        label->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        label->SetColorOptions(0);
    }
}

void KErrorProvider::ShowToolTip(bool show, HWND window, KPoint screenPoint)
{
    if (!show || !window) {
        KToolTipParent::ShowToolTip(show, window, screenPoint);
        return;
    }
    const KPoint point = mView.ToClient(screenPoint);
    const int row = mView.HitTestRow(point);
    const KOMColumn* const column = mView.HitTestColumn(point);
    if (!column || row < 0)
        return;
    if (const auto found = mMessages.find({row, column->GetId()}); found != mMessages.end())
        ShowTipAt(true, mView, mView.GetCellRect(row, column), point, {found->second});
}
