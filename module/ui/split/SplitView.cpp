#include "ui/split/SplitView.h"

#include "framework/window/DC.h"
#include "ui/support/Dpi.h"

namespace {

constexpr int kCaptionSize = 18;
constexpr int kBarSize = 4;
constexpr int kButtonSize = 13;
/// How far from its centre a bar still follows the mouse.
constexpr int kDragReach = 5;

} // namespace

KOMSplitView::KOMSplitView() : mLayout(ScaleY(kCaptionSize), ScaleY(kBarSize)), mButtonSize(ScaleY(kButtonSize)) {}

bool KOMSplitView::Create(const char* name, DWORD extraStyle, const KRect& rect, HWND parent, UINT id,
                          Stacking stacking)
{
    // A derived class adds its panes while the window is being created.
    mStacking = stacking;
    if (!KWindow::Create({.parent = parent,
                          .rect = rect,
                          .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | extraStyle,
                          .exStyle = WS_EX_CONTROLPARENT,
                          .id = id,
                          .text = name}))
        return false;
    SetFont(Parent().Font());
    RecalcLayout();
    return true;
}

int KOMSplitView::AddPane(HWND window, KSize initialSize, KSize minimumSize, KPaneOptions options, size_t position)
{
    position = std::min(position, mPanes.size());
    if (!window || position >= kMaxPanes)
        return -1;

    mPanes.resize(std::max(mPanes.size(), position + 1));
    mPanes[position] = {window};
    mLayout.SetPane(position, options, Along(initialSize), Along(minimumSize));
    const int last = static_cast<int>(mPanes.size()) - 1;
    if (position > 0)
        RecalcLayout();
    return last;
}

void KOMSplitView::SetPaneTitle(size_t pane, std::string title)
{
    if (pane >= mPanes.size())
        return;
    mPanes[pane].title = std::move(title);
    Invalidate(CaptionRect(pane), false);
}

void KOMSplitView::SetPaneExpanded(size_t pane, bool expanded)
{
    if (pane >= mPanes.size() || mLayout.Panes()[pane].expanded == expanded)
        return;
    mLayout.SetExpanded(pane, expanded);
    if (Survives([&] { mPanes[pane].window.Show(expanded); }))
        RecalcLayout();
}

void KOMSplitView::RecalcLayout()
{
    if (!Exists())
        return;
    mLayout.Arrange(Along(ClientRect().Size()));
    for (size_t i = 0; i < mPanes.size(); ++i) {
        const KPaneLayout::KPane& pane = mLayout.Panes()[i];
        if (pane.expanded && !Survives([&] { mPanes[i].window.Move(RectOf(pane.window)); }))
            return;
    }
    Invalidate(false);
}

void KOMSplitView::SaveSettings(KOMUserSettings& settings)
{
    for (uint32_t i = 0; i < mPanes.size(); ++i) {
        const KPaneLayout::KState state = mLayout.State(i);
        settings.SetInt(ControlId(), NViewKey::kExpanded, state.expanded, i);
        settings.SetInt(ControlId(), NViewKey::kPaneSize, state.size, i);
        settings.SetInt(ControlId(), NViewKey::kPaneRatio, state.ratioPerMille, i);
        if (KOMSettings* paneSettings = SettingsOf(i))
            paneSettings->SaveSettings(settings);
    }
}

void KOMSplitView::LoadSettings(const KOMUserSettings& settings)
{
    for (uint32_t i = 0; i < mPanes.size(); ++i) {
        const KPaneLayout::KState state = mLayout.State(i);
        mLayout.Restore(i, {settings.GetInt(ControlId(), NViewKey::kExpanded, state.expanded, i) != 0,
                            settings.GetInt(ControlId(), NViewKey::kPaneSize, state.size, i),
                            settings.GetInt(ControlId(), NViewKey::kPaneRatio, state.ratioPerMille, i)});
    }
    // The panes get their sizes first, because these limit the scroll positions that they load.
    if (!Survives([&] { RecalcLayout(); }))
        return;
    for (size_t i = 0; i < mPanes.size(); ++i) {
        if (!Survives([&] { mPanes[i].window.Show(mLayout.Panes()[i].expanded); }))
            return;
        KOMSettings* paneSettings = SettingsOf(i);
        if (paneSettings && !Survives([&] { paneSettings->LoadSettings(settings); }))
            return;
    }
}

LRESULT KOMSplitView::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_SETFONT: mFont = reinterpret_cast<HFONT>(message.wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(mFont);
    case WM_SIZE: RecalcLayout(); return 0;
    case WM_SHOWWINDOW:
        if (message.wParam)
            RecalcLayout();
        return 0;
    case WM_ERASEBKGND: KDC(message.DC()).Fill(ClientRect(), GetSysColorBrush(COLOR_BTNFACE)); return TRUE;
    case WM_PAINT: OnPaint(); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(message.Point()); return 0;
    case WM_MOUSEMOVE: OnMouseMove(message.Point()); return 0;
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_CAPTURECHANGED: mDrag.reset(); return 0;
    case WM_SETCURSOR:
        // Otherwise the arrow would flash up before every mouse move.
        if (reinterpret_cast<HWND>(message.wParam) == mHandle && ShowSizingCursor(ToClient(PointerPosition())))
            return TRUE;
        break;
    case WM_DESTROY: OnDestroy(); break;
    }
    return KOMView::OnMessage(message);
}

void KOMSplitView::OnDestroy()
{
    mPanes.clear();
    mLayout.Clear();
    mDrag.reset();
}

void KOMSplitView::OnLButtonDown(KPoint point)
{
    const auto pane = CaptionAt(point);
    if (!pane)
        return;
    if (ButtonRect(*pane).Contains(point))
        return SetPaneExpanded(*pane, !mLayout.Panes()[*pane].expanded);
    SetCapture(*this);
    mDrag = KDrag{*pane, Along(point)};
}

void KOMSplitView::OnMouseMove(KPoint point)
{
    ShowSizingCursor(point);
    if (!mDrag || mDrag->lastPosition == Along(point))
        return;
    mLayout.DragBar(mDrag->pane, std::exchange(mDrag->lastPosition, Along(point)), Along(point), ScaleY(kDragReach));
    RecalcLayout();
}

void KOMSplitView::OnLButtonUp()
{
    mDrag.reset();
    if (HasCapture())
        ReleaseCapture();
}

/// False where the point asks for none.
bool KOMSplitView::ShowSizingCursor(KPoint point) const
{
    const auto pane = mDrag ? mDrag->pane : CaptionAt(point);
    if (!pane || !mLayout.CanDragBar(*pane) || (!mDrag && ButtonRect(*pane).Contains(point)))
        return false;
    SetCursor(LoadCursorA(nullptr, IsVertical() ? IDC_SIZENS : IDC_SIZEWE));
    return true;
}

KOMSettings* KOMSplitView::SettingsOf(size_t pane) const
{
    return dynamic_cast<KOMSettings*>(FromHandle(mPanes[pane].window));
}

KRect KOMSplitView::RectOf(KPaneSpan span) const
{
    const KRect client = ClientRect();
    return IsVertical() ? KRect(0, span.start, client.right, span.End())
                        : KRect(span.start, 0, span.End(), client.bottom);
}

KRect KOMSplitView::ButtonRect(size_t pane) const
{
    return mLayout.Panes()[pane].options.button ? SquareInCaption(pane, 0, mButtonSize) : KRect();
}

KRect KOMSplitView::SquareInCaption(size_t pane, int indent, int side) const
{
    const KPaneSpan bar = mLayout.Panes()[pane].bar;
    const int start = bar.start + (bar.length - side) / 2;
    return {IsVertical() ? KPoint(indent, start) : KPoint(start, indent), KSize(side, side)};
}

std::optional<size_t> KOMSplitView::CaptionAt(KPoint point) const
{
    for (size_t i = 0; i < mPanes.size(); ++i) {
        if (CaptionRect(i).Contains(point))
            return i;
    }
    return std::nullopt;
}
