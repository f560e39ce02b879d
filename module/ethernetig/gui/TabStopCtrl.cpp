#include "ethernetig/gui/TabStopCtrl.h"

#include <algorithm>
#include <functional>

KTabStopCtrl::~KTabStopCtrl()
{
    if (mParent)
        mParent->RemoveChild(*this);
    for (KTabStopCtrl* child : mChildren)
        child->mParent = nullptr;
}

void KTabStopCtrl::AddChildCtrl(KTabStopCtrl& child)
{
    if (child.mParent)
        child.mParent->RemoveChild(child);
    mChildren.push_back(&child);
    child.mParent = this;
}

void KTabStopCtrl::RemoveChild(KTabStopCtrl& child)
{
    if (std::erase(mChildren, &child) > 0)
        child.mParent = nullptr;
}

bool KTabStopCtrl::TryFocus() const
{
    if (!mFocusable || !mTabWindow.IsVisible())
        return false;
    mTabWindow.Send(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
    mTabWindow.Focus();
    return mTabWindow.HasFocus();
}

bool KTabStopCtrl::FocusFirst() const
{
    return TryFocus() || std::ranges::any_of(mChildren, &KTabStopCtrl::FocusFirst);
}

void KTabStopCtrl::TakeFocusFromHidden() const
{
    if (!mTabWindow.HasFocus() && !IsChild(mTabWindow, GetFocus()))
        return;
    const KTabStopCtrl* group = mParent;
    while (group && !group->FocusFirst())
        group = group->mParent;
}

bool KTabStopCtrl::FocusNext(const KTabStopCtrl* child) const
{
    const auto next = child ? std::next(std::ranges::find(mChildren, child)) : mChildren.begin();
    if (std::any_of(next, mChildren.end(), std::mem_fn(&KTabStopCtrl::FocusFirst)))
        return true;
    return mParent ? mParent->FocusNext(this) : TryFocus();
}
