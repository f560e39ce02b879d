#pragma once

#include "framework/window/Window.h"

#include <vector>

/// A member of a window's tree of tab stops. The dialog manager can't find its way through nested dialogs, split views
/// and tab controls, so Tab walks this tree instead: depth first, and from the last member to the root.
class KTabStopCtrl {
public:
    KTabStopCtrl(const KTabStopCtrl&) = delete;
    KTabStopCtrl& operator=(const KTabStopCtrl&) = delete;

    /// The child leaves its former parent, and goes last. It is not owned, and either may be deleted first.
    void AddChildCtrl(KTabStopCtrl& child);
    void RemoveChild(KTabStopCtrl& child);
    /// Containers and empty lists are not focusable.
    void SetFocusable(bool focusable) { mFocusable = focusable; }

    /// Moves the focus on from this member, and tells whether another took it.
    bool OnTab() const { return FocusNext(nullptr); }
    /// Focuses this member, or else the first one below it that can be focused.
    bool FocusFirst() const;

protected:
    explicit KTabStopCtrl(const KWindow& window) : mTabWindow(window) {}
    ~KTabStopCtrl();

    /// For a member that has just been hidden: when the focus is in it, the first member of its group that can be
    /// focused takes it, or else that of a group further up, so that no key goes on where the user can't see it.
    void TakeFocusFromHidden() const;

private:
    bool TryFocus() const;
    /// Goes on behind that child; for null, at the first one.
    bool FocusNext(const KTabStopCtrl* child) const;

    const KWindow& mTabWindow;
    bool mFocusable = true;
    KTabStopCtrl* mParent = nullptr;
    std::vector<KTabStopCtrl*> mChildren;
};

/// A control that is a tab stop.
template <class Control>
class KGenericTabStopCtrl : public Control, public KTabStopCtrl {
public:
    KGenericTabStopCtrl() : KTabStopCtrl(static_cast<const KWindow&>(*this)) {}

protected:
    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id == WM_GETDLGCODE)
            return Control::OnMessage(message) | DLGC_WANTTAB;
        if (message.id == WM_KEYDOWN && message.Key() == VK_TAB) {
            OnTab();
            return 0;
        }
        const LRESULT result = Control::OnMessage(message);
        if (IsHidingMessage(message))
            TakeFocusFromHidden();
        return result;
    }
};
