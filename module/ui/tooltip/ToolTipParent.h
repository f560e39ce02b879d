#pragma once

#include "ui/support/HookWnd.h"
#include "ui/tooltip/ToolTip.h"

#include <span>

/// A control's help text, from the string table.
struct KToolTipEntry {
    UINT controlId;
    UINT stringId;
};

/// Watches the pointer over an owner window, and shows a tooltip where it rests. The text comes from a table of the
/// owner's controls, or from an override of ShowToolTip. It uses the owner's timer 1.
class KToolTipParent : public CHookWnd {
public:
    /// Does nothing while the owner has no window. To be called again for each new window.
    void Attach(KWindow& owner);

    /// Shows lines of the caller's choice; without the flag or a window it hides the tip. The point and the hot
    /// rectangle (empty for none) are in that window's client coordinates, and the point must lie in the rectangle.
    void ShowTipAt(bool show, HWND window, const KRect& hotRect, KPoint point, std::vector<std::string> lines);
    /// Also ends the wait for the next tip.
    void HideToolTip();

    const KBitmapToolTip& GetToolTip() const { return mToolTip; }

protected:
    LRESULT WindowProc(const KMessage& message) override;

    /// None by default.
    virtual std::span<const KToolTipEntry> GetToolTipTable() { return {}; }
    /// The pointer rests at the screen point, over that control or over the owner itself. Without the flag or a
    /// window the tip is to be hidden: overrides leave that to this one.
    virtual void ShowToolTip(bool show, HWND window, KPoint screenPoint);

    /// The innermost visible control with an id under the screen point; null for none.
    HWND DeepestChildAt(KPoint screenPoint) const;

private:
    void OnPointerMoved(KPoint screenPoint);
    void OnShowTimer();
    void StopShowTimer();

    KBitmapToolTip mToolTip;
    /// In the owner's client coordinates.
    KPoint mLastPosition;
    bool mWaiting = false;
};
