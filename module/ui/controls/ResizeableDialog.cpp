#include "ui/controls/ResizeableDialog.h"

#include "framework/window/DC.h"
#include "framework/window/MoveBatch.h"
#include "ui/support/Theme.h"

#include <algorithm>

#include <vsstyle.h>

namespace {

KRect AnchoredRect(const KRect& rect, uint32_t anchors, KSize growth)
{
    const auto place = [anchors](int edge, Anchor stays, Anchor moves, int distance) {
        if (anchors & stays)
            return edge;
        return anchors & moves ? edge + distance : 0;
    };
    return {place(rect.left, kLeftStays, kLeftMoves, growth.cx), place(rect.top, kTopStays, kTopMoves, growth.cy),
            place(rect.right, kRightStays, kRightMoves, growth.cx),
            place(rect.bottom, kBottomStays, kBottomMoves, growth.cy)};
}

void MoveControls(KWindowHandle dialog, std::span<const KLayoutEntry> layout, KSize growth)
{
    KMoveBatch batch;
    for (const auto& [controlId, anchors] : layout) {
        const KWindowHandle control = dialog.Item(controlId);
        // Copied pixels could be those of a neighbour that has just moved over the control.
        batch.Move(control, AnchoredRect(control.Bounds(), anchors, growth), SWP_NOCOPYBITS);
    }
}

KSize ClassicGripSize()
{
    return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYVSCROLL)};
}

} // namespace

LRESULT KResizeableDialog::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_CREATE: return OnCreate(message);
    case WM_INITDIALOG: mHasControls = true; break;
    case WM_SIZE:
        DefaultProc(message);
        LayOut();
        return 0;
    case WM_GETMINMAXINFO:
        DefaultProc(message);
        message.As<MINMAXINFO>().ptMinTrackSize = {mMinimumSize.cx, mMinimumSize.cy};
        return 0;
    case WM_PAINT: PaintGrip(); return 0;
    case WM_NCHITTEST:
        if (ShowsGrip() && Corner(ClassicGripSize()).Contains(ToClient(message.Point())))
            return HTBOTTOMRIGHT;
        break;
    }
    return KDialog::OnMessage(message);
}

LRESULT KResizeableDialog::OnCreate(const KMessage& message)
{
    if (DefaultProc(message) == -1)
        return -1;
    mHasControls = false;
    mLaidOutSize = ClientRect().Size();
    if (Style() & WS_CHILD)
        SetWindowLongPtrA(*this, GWLP_ID, TemplateId());
    return 0;
}

void KResizeableDialog::LayOut()
{
    const KRect client = ClientRect();
    const KSize size(std::max(client.right, mMinimumSize.cx), std::max(client.bottom, mMinimumSize.cy));
    const std::span<const KLayoutEntry> layout = GetLayout();
    // The first WM_SIZE comes before the template's controls exist, and they would miss its change.
    if (!mHasControls || layout.empty() || size == mLaidOutSize)
        return;

    const KSize growth(size.cx - mLaidOutSize.cx, size.cy - mLaidOutSize.cy);
    mLaidOutSize = size;
    MoveControls(Handle(), layout, growth);
    Invalidate();
}

KRect KResizeableDialog::Corner(KSize size) const
{
    return {ClientRect().BottomRight().Moved(-size.cx, -size.cy), size};
}

void KResizeableDialog::PaintGrip() const
{
    const KPaintDC dc(*this);
    if (!ShowsGrip())
        return;
    const KTheme theme(*this, L"STATUS");
    const std::optional<KSize> size = theme ? KThemeApi::Instance().GetGripperSize(theme, dc) : std::nullopt;
    if (!size || !theme.DrawBackground(dc, SP_GRIPPER, 0, Corner(*size)))
        dc.FrameControl(Corner(ClassicGripSize()), DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}
