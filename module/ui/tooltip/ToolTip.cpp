#include "ui/tooltip/ToolTip.h"

#include "ui/tooltip/DoubleClickJoiner.h"

namespace {

constexpr UINT_PTR kHideTimer = 2;
constexpr UINT kHideDelay = 10000;

/// The texts are shown as they are: an ampersand marks no mnemonic.
constexpr UINT kTextFormat = DT_NOPREFIX;

KSize MeasureText(HWND window, HFONT font, std::string_view text)
{
    const KClientDC dc(window);
    const KSelectedObject selected(dc, font);
    return dc.MeasureText(text, kTextFormat);
}

/// How far the current pointer reaches below its hot spot.
int MeasurePointerHeight()
{
    ICONINFO pointer{};
    if (!GetIconInfo(GetCursor() ? GetCursor() : LoadCursorA(nullptr, IDC_ARROW), &pointer))
        return 0;
    const KBitmap mask(pointer.hbmMask);
    const KBitmap colors(pointer.hbmColor);
    BITMAP size{};
    GetObjectA(mask, sizeof size, &size);
    // A black-and-white pointer keeps its image in the lower half of the mask.
    const int height = colors ? size.bmHeight : size.bmHeight / 2;

    const KOwnedDC dc(CreateCompatibleDC(nullptr));
    const KSelectedObject selected(dc, mask);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < size.bmWidth; ++x) {
            if (GetPixel(dc, x, y) != RGB(255, 255, 255))
                return y - static_cast<int>(pointer.yHotspot) + 1;
        }
    }
    return 0;
}

} // namespace

bool KToolTip::Create(HWND owner)
{
    if (Exists())
        return true;
    const HWND parent = mOwnerOutline.Create(owner) ? mOwnerOutline.Handle() : owner;
    mGreyOutline.Create(parent);
    return KWindow::Create({.parent = parent, .style = WS_POPUP | WS_BORDER, .exStyle = WS_EX_TOOLWINDOW});
}

void KToolTip::Close()
{
    mShown = false;
    mOwnerOnDemand = nullptr;
    Destroy();
    mGreyOutline.Destroy();
    mOwnerOutline.Destroy();
}

void KToolTip::Hide()
{
    mShown = false;
    if (!IsVisible())
        return;
    mOwnerOutline.Hide();
    mGreyOutline.Hide();
    Show(false);
    mOwner.Invalidate(false);
    mHotRect = {};
}

bool KToolTip::StaysAt(KPoint point) const
{
    return (mHotRect.IsEmpty() ? mOwner.WindowRect() : mHotRect).Contains(point);
}

bool KToolTip::TakePassedPress(HWND window, const KMessage& message)
{
    if (mPassedPress.window != window || mPassedPress.id != message.id)
        return false;
    mPassedPress = {};
    return true;
}

LRESULT KToolTip::OnMessage(const KMessage& message)
{
    switch (message.id) {
    // A static control would let the mouse through, and under Wine it would then reach no window at all.
    case WM_NCHITTEST: return HTCLIENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_MOUSEMOVE: PassMoveOn(message); break;
    case WM_MOUSELEAVE: OnPointerLeft(); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: PassClickOn(message); break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: PassWheelOn(message); return 0;
    case WM_TIMER:
        if (message.TimerId() == kHideTimer) {
            StopTimer(kHideTimer);
            Hide();
        }
        break;
    case WM_CLOSE: Close(); return 0;
    case WM_PAINT: Paint(); return 0;
    }
    return KStaticCtrl::OnMessage(message);
}

void KToolTip::DrawContent(const KDC& dc) const
{
    dc.Text(Text(), ClientRect().Moved(0, 1), kTextFormat);
}

KRect KToolTip::FitToWorkArea(const KRect& bounds)
{
    const int excess = bounds.right - WorkAreaAt(bounds.TopLeft()).right;
    return excess > 0 ? bounds.Moved(-excess - 1, 0) : bounds;
}

void KToolTip::ShowAt(const KRect& bounds)
{
    SetWindowPos(*this, HWND_TOPMOST, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate(false);
    mShown = true;
    mLeftHotRect = {};
}

void KToolTip::StartHideTimer()
{
    StartTimer(kHideTimer, kHideDelay);
}

/// A double click of the tip's own goes on as the press that it is: the window below didn't get the press before it
/// from the system, and may join the two itself.
void KToolTip::PassClickOn(const KMessage& message)
{
    const KPoint onScreen = ToScreen(message.Point());
    const UINT id = KDoubleClickJoiner::AsPress(message.id);
    Hide();
    const HWND below = PostMouseMessageAt(onScreen, id, message.wParam);
    if (KDoubleClickJoiner::IsPress(id))
        mPassedPress = {below, id};
}

/// Hidden first, like a click, so that the window below is found. The wheel's point is on the screen already.
void KToolTip::PassWheelOn(const KMessage& message)
{
    Hide();
    KWindowHandle(WindowFromPoint(message.Point())).Post(message.id, message.wParam, message.lParam);
}

/// The window below no longer sees the pointer while it is over the tip, so the tip has to see it leave: by a move, or
/// straight to another window, which only leave tracking tells.
void KToolTip::PassMoveOn(const KMessage& message)
{
    const KPoint onScreen = ToScreen(message.Point());
    if (!IsShown())
        return;
    if (StaysAt(onScreen)) {
        TrackMouseLeave();
    } else {
        HideAsLeft();
        PostMouseMessageAt(onScreen, WM_MOUSEMOVE, 0);
    }
}

/// Back over the owner's hot area, the owner follows the pointer again. Anywhere else nothing else would hide the tip.
void KToolTip::OnPointerLeft()
{
    const KPoint pointer = PointerPosition();
    const HWND below = WindowFromPoint(pointer);
    const bool overOwner = below == mOwnerOnDemand || IsChild(mOwnerOnDemand, below);
    if (IsShown() && !Covers(pointer) && !(overOwner && StaysAt(pointer)))
        HideAsLeft();
}

void KToolTip::HideAsLeft()
{
    mLeftHotRect = mHotRect;
    Hide();
}

void KToolTip::Paint() const
{
    const KPaintDC dc(*this);
    const KSelectedObject font(dc, DefaultGuiFont());
    SetBkColor(dc, GetSysColor(COLOR_INFOBK));
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    dc.Fill(ClientRect(), GetSysColorBrush(COLOR_INFOBK));
    DrawContent(dc);
}

void KBitmapToolTip::Show(KPoint point, std::vector<std::string> lines, HWND owner, const KRect& hotRect)
{
    constexpr int kExtraPerLine = 3;
    constexpr KSize kMargins(5, 3);
    if (!Prepare())
        return;
    mOwner = owner;
    mHotRect = hotRect;
    if (!lines.empty())
        mLines = std::move(lines);

    std::string text;
    for (size_t index = 0; index < mLines.size(); ++index)
        text += (index == 0 ? "" : "\n") + mLines[index];
    SetText(text);
    const KSize size = MeasureText(*this, DefaultGuiFont(), text);
    const int height = size.cy + kExtraPerLine * static_cast<int>(mLines.size()) + kMargins.cy;

    static const int pointerHeight = MeasurePointerHeight();
    ShowAt(FitToWorkArea({point.Moved(0, pointerHeight), KSize(size.cx + kMargins.cx, height)}));
    StartHideTimer();
}

void KBitmapToolTip::DrawContent(const KDC& dc) const
{
    KRect rect = ClientRect().Moved(1, 1);
    for (const std::string& line : mLines) {
        dc.Text(line, rect, kTextFormat);
        rect.top += dc.MeasureText(line.empty() ? " " : line, kTextFormat).cy;
    }
}

void KInPlaceToolTip::Show(const std::string& text, HWND owner, const KRect& rect, HFONT font)
{
    constexpr int kMargin = 4;
    if (!Prepare() || (IsShown() && text == Text() && rect == mHotRect))
        return;
    // The pointer left the text for a part of the same cell, such as its image. The tip stays away until the pointer
    // is back on the text, rather than come and go as the pointer moves along the cell.
    if (!mLeftHotRect.IsEmpty() && rect == mLeftHotRect && !rect.Contains(PointerPosition()))
        return;
    Hide();
    SetText(text);
    mOwner = owner;
    mHotRect = rect;
    mFont = font ? font : DefaultGuiFont();

    const KSize size = MeasureText(*this, mFont, text);
    if (text.empty() || rect.Width() > size.cx)
        return;
    const KRect bounds = FitToWorkArea({rect.TopLeft(), KSize(size.cx + kMargin, size.cy + kMargin)});
    // Moved left at the screen's edge, the tip may come to lie under a pointer beside its text. It would hide at the
    // pointer's first move over it and come back when the owner next heard of the pointer, again and again.
    const KPoint pointer = PointerPosition();
    if (rect.Contains(pointer) || !bounds.Contains(pointer))
        ShowAt(bounds);
}

void KInPlaceToolTip::DrawContent(const KDC& dc) const
{
    const KSelectedObject font(dc, mFont);
    KToolTip::DrawContent(dc);
}
