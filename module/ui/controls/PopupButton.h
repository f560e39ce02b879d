#pragma once

#include "framework/window/Menu.h"
#include "ui/controls/OwnerDrawnButton.h"

/// A split button: its main part is a plain button, and its arrow drops a menu whose commands go to the parent.
class KPopupButton : public KOwnerDrawnButton {
public:
    /// Is asked before the button handles a key, the focus or its enabling. False keeps the button from doing so.
    class KIDelegate {
    public:
        virtual bool OnKeyDown(KPopupButton&, UINT /*key*/) { return true; }
        virtual bool OnSetFocus(KPopupButton&) { return true; }
        virtual bool OnKillFocus(KPopupButton&) { return true; }
        virtual bool OnEnable(KPopupButton&, bool /*enabled*/) { return true; }
        /// Just before the menu drops. It may be replaced.
        virtual void PrepareMenu(KMenu&) {}

    protected:
        ~KIDelegate() = default;
    };

    void SetDelegate(KIDelegate* delegate) { mDelegate = delegate; }
    /// What drops is the first submenu of that resource. False when it can't be loaded.
    bool SetMenu(UINT resourceId);

protected:
    LRESULT OnMessage(const KMessage& message) override;
    LRESULT OnLButtonDown(const KMessage& message) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    bool DelegateAllows(const KMessage& message);
    KRect ArrowPart() const;
    void DropMenu();
    void UpdateMenuState() const;

    void DrawFace(const DRAWITEMSTRUCT& item) const;
    void DrawCaption(const KDC& dc, const KRect& area) const;
    void DrawArrow(const KDC& dc, const KRect& button) const;

    KMenu mMenu;
    KIDelegate* mDelegate = nullptr;
};
