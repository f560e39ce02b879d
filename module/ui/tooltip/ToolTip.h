#pragma once

#include "framework/window/DC.h"
#include "ui/tooltip/BoundingRectWnd.h"

#include <vector>

/// A bordered popup with a text in the system's tooltip colours. A click or the wheel hides it and goes to the window
/// below, and so does the pointer when it leaves the area where the tip may stay.
class KToolTip : public KStaticCtrl {
public:
    /// Does nothing when the popup exists.
    bool Create(HWND owner);
    /// The same, once there is something to show. A tip takes eleven top-level windows, and most are never seen.
    void CreateOnDemand(HWND owner) { mOwnerOnDemand = owner; }
    /// Destroys the popup and its outlines.
    void Close();
    void Hide();

    bool IsShown() const { return mShown; }
    /// Whether the tip may stay with the pointer at that screen point: inside its hot rectangle or, without one,
    /// inside the window that it belongs to.
    bool StaysAt(KPoint point) const;
    /// Whether the popup is visible at that screen point.
    bool Covers(KPoint point) const { return IsVisible() && WindowRect().Contains(point); }
    /// Whether the message is the first press that reaches that window since the tip passed one on to it, and so is
    /// that press. Nothing comes earlier, because the tip posted it.
    bool TakePassedPress(HWND window, const KMessage& message);

protected:
    LRESULT OnMessage(const KMessage& message) override;
    /// The background is filled, and the default GUI font and the tooltip colours are selected.
    virtual void DrawContent(const KDC& dc) const;

    /// Whether the popup exists, or could be created now.
    bool Prepare() { return Exists() || (mOwnerOnDemand.Exists() && Create(mOwnerOnDemand)); }
    /// The screen rectangle moved left as far as the monitor's work area demands.
    static KRect FitToWorkArea(const KRect& bounds);
    /// Shows the popup over that screen rectangle.
    void ShowAt(const KRect& bounds);
    void StartHideTimer();

    KWindowHandle mOwner;
    /// In screen coordinates; empty for none.
    KRect mHotRect;
    /// The hot rectangle that the pointer left, when that hid the tip; empty again once the tip shows.
    KRect mLeftHotRect;

private:
    struct KPassedPress {
        HWND window = nullptr;
        UINT id = 0;
    };

    void PassClickOn(const KMessage& message);
    void PassWheelOn(const KMessage& message);
    void PassMoveOn(const KMessage& message);
    void OnPointerLeft();
    /// Hides the tip for a pointer outside its hot rectangle.
    void HideAsLeft();
    void Paint() const;

    KBoundingRectWnd mOwnerOutline{RGB(255, 0, 0)};
    KBoundingRectWnd mGreyOutline{RGB(128, 128, 128)};
    /// The window that the tip is made for, whose hook follows the pointer over it.
    KWindowHandle mOwnerOnDemand;
    bool mShown = false;
    KPassedPress mPassedPress;
};

/// A tooltip of several lines below the pointer, which goes away by itself after ten seconds.
class KBitmapToolTip : public KToolTip {
public:
    /// Takes screen coordinates. Without lines it shows the last ones again.
    void Show(KPoint point, std::vector<std::string> lines, HWND owner, const KRect& hotRect = {});
    void ShowText(KPoint point, const std::string& text, HWND owner) { Show(point, {text}, owner); }

protected:
    void DrawContent(const KDC& dc) const override;

private:
    std::vector<std::string> mLines;
};

/// A tooltip that lies over a text which is cut off, and shows all of it in its own font.
class KInPlaceToolTip : public KToolTip {
public:
    /// Shows nothing when the text fits the rectangle, which is in screen coordinates. A null font is the default one.
    void Show(const std::string& text, HWND owner, const KRect& rect, HFONT font);

protected:
    void DrawContent(const KDC& dc) const override;

private:
    HFONT mFont = nullptr;
};
