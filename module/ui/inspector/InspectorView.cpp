#include "ui/inspector/InspectorView.h"

#include "framework/window/ScrollBar.h"
#include "framework/window/Shapes.h"
#include "ui/support/BufferedPaint.h"
#include "ui/support/Dpi.h"

namespace {

constexpr int kCaptionHeight = 18;
constexpr int kTriangleSide = 8;
constexpr int kTriangleIndent = 4;
constexpr int kScrollLine = 10;

/// Never white, which wouldn't stand out from the sections.
COLORREF CaptionColor()
{
    const COLORREF color = GetSysColor(COLOR_INACTIVECAPTION);
    return color == RGB(255, 255, 255) ? RGB(249, 249, 249) : color;
}

void PaintTriangle(const KDC& dc, KPoint place, bool pointsDown, COLORREF color)
{
    const int side = ScaleX(kTriangleSide);
    const int quarter = side / 4;
    const int middle = side / 2 & ~1;
    const auto corner = [&](int along, int across) {
        return pointsDown ? place.Moved(across, along) : place.Moved(along, across);
    };
    DrawTriangle(dc, corner(quarter, 0), corner(quarter, side), corner(3 * quarter, middle), color);
}

} // namespace

KOMInspectorView::KOMInspectorView()
    : mCaptionTextColor(GetSysColor(COLOR_INACTIVECAPTIONTEXT)), mCaptionColor(CaptionColor()),
      mCaptionHeight(ScaleY(kCaptionHeight))
{
}

bool KOMInspectorView::Create(const KRect& rect, HWND parent)
{
    return KWindow::Create({.parent = parent,
                            .rect = rect,
                            .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                            .exStyle = WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT,
                            .id = kControlId});
}

bool KOMInspectorView::AddInspector(KIInspector* inspector)
{
    if (!inspector)
        return false;
    mEntries.push_back({inspector});
    MakeWindow(mEntries.size() - 1);
    return true;
}

void KOMInspectorView::ShowInspector(KIInspector* inspector)
{
    const bool survived = ForEachSection([&](size_t i) {
        if (mEntries[i].inspector == inspector && !mEntries[i].shown)
            ShowSection(i);
    });
    if (survived)
        RecalcLayout(true);
}

void KOMInspectorView::HideInspector(KIInspector* inspector)
{
    if (const auto section = FindSection(inspector); section && mEntries[*section].shown) {
        mEntries[*section].shown = false;
        if (!Survives([&] { mEntries[*section].window.Show(false); }) || !Survives([&] { inspector->CanShow(*this); }))
            return;
    }
    RecalcLayout(true);
}

bool KOMInspectorView::IsRowExpanded(int section) const
{
    return section >= 0 && section < std::ssize(mEntries) && mEntries[section].expanded;
}

void KOMInspectorView::SaveSettings(KOMUserSettings& settings)
{
    settings.SetInt(ControlId(), NViewKey::kScrollY, mVertical.Offset());
    settings.SetInt(ControlId(), NViewKey::kScrollX, mHorizontal.Offset());
    ForEachSection([&](size_t i) {
        settings.SetInt(ControlId(), NViewKey::kExpanded, mEntries[i].expanded, i);
        settings.SetInt(ControlId(), NViewKey::kSectionShown, mEntries[i].shown, i);
        if (auto* inspectorSettings = dynamic_cast<KOMSettings*>(mEntries[i].inspector))
            inspectorSettings->SaveSettings(settings);
    });
}

void KOMInspectorView::LoadSettings(const KOMUserSettings& settings)
{
    const bool survived = ForEachSection([&](size_t i) {
        KEntry& entry = mEntries[i];
        entry.expanded = settings.GetInt(ControlId(), NViewKey::kExpanded, entry.expanded, i) != 0;
        entry.shown = settings.GetInt(ControlId(), NViewKey::kSectionShown, entry.shown, i) != 0;
        if (auto* inspectorSettings = dynamic_cast<KOMSettings*>(entry.inspector))
            inspectorSettings->LoadSettings(settings);
    });
    if (!survived)
        return;
    mVertical.Restore(settings.GetInt(ControlId(), NViewKey::kScrollY, 0));
    mHorizontal.Restore(settings.GetInt(ControlId(), NViewKey::kScrollX, 0));
    KScrollBar(*this, SB_VERT).SetPosition(-mVertical.Offset());
    KScrollBar(*this, SB_HORZ).SetPosition(-mHorizontal.Offset());
}

bool KOMInspectorView::RouteCommand(const KCommand& command)
{
    if (mRoutingCommand.IsUp())
        return false;
    const auto busy = mRoutingCommand.Raise();

    std::vector<HWND> takers;
    const KWindowHandle focus = GetFocus();
    if (focus.Parent() == mHandle)
        takers.push_back(focus);
    for (const KEntry& entry : mEntries) {
        if (entry.shown && entry.window != focus)
            takers.push_back(entry.window);
    }

    for (const HWND taker : takers) {
        KWindow* window = FromHandle(taker);
        bool handled = false;
        if (window && (!Survives([&] { handled = window->RouteCommand(command); }) || handled))
            return true;
    }
    return KOMView::RouteCommand(command);
}

LRESULT KOMInspectorView::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_SIZE: RecalcLayout(false); return 0;
    case kLayoutMessage: RecalcLayout(true); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(message.Point()); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, message); return 0;
    case WM_VSCROLL: OnScroll(SB_VERT, message); return 0;
    case WM_MOUSEWHEEL:
        if (message.WheelDelta() != 0)
            Send(WM_VSCROLL, message.WheelDelta() > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    case WM_DESTROY: OnDestroy(); break;
    }
    return KOMView::OnMessage(message);
}

void KOMInspectorView::OnDestroy()
{
    for (const KEntry& entry : std::exchange(mEntries, {}))
        entry.inspector->DestroyView(*this);
}

void KOMInspectorView::OnPaint()
{
    PaintBuffered(*this, [&](const KDC& dc) {
        dc.Fill(ClientRect(), GetSysColor(COLOR_BTNFACE));
        for (const KEntry& entry : mEntries) {
            if (entry.shown && entry.rect != KRect())
                PaintCaption(dc, entry);
        }
    });
}

void KOMInspectorView::PaintCaption(const KDC& dc, const KEntry& entry) const
{
    KRect bar(entry.rect.TopLeft(), KSize(entry.rect.Width(), mCaptionHeight));
    dc.Fill(bar, mCaptionColor);
    PaintTriangle(dc, bar.TopLeft().Moved(ScaleX(kTriangleIndent), mCaptionHeight / 4), entry.expanded,
                  mCaptionTextColor);
    bar.left += mCaptionHeight;
    const KSelectedObject font(dc, DefaultGuiFont());
    dc.Text(entry.caption, bar, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, mCaptionTextColor);
}

void KOMInspectorView::OnLButtonDown(KPoint point)
{
    const auto hit =
        std::ranges::find_if(mEntries, [&](const KEntry& entry) { return entry.shown && entry.rect.Contains(point); });
    if (hit == mEntries.end())
        return;
    hit->expanded = !hit->expanded;
    RecalcLayout(true);
}

void KOMInspectorView::OnScroll(int bar, const KMessage& request)
{
    KScrollOffset& axis = bar == SB_VERT ? mVertical : mHorizontal;
    const int before = axis.Offset();
    axis.ScrollTo(-KScrollBar(*this, bar).RequestedPosition(request, kScrollLine, axis.Client()));
    if (axis.Offset() != before)
        RecalcLayout(false);
}

void KOMInspectorView::MakeWindow(size_t section)
{
    KIInspector& inspector = *mEntries[section].inspector;
    HWND window = nullptr;
    if (!Survives([&] { window = inspector.CreateView(*this); }) || !window)
        return;
    mEntries[section].window = window;
    std::string caption;
    if (Survives([&] { caption = inspector.GetCaption(*this); }))
        mEntries[section].caption = std::move(caption);
}

void KOMInspectorView::ShowSection(size_t section)
{
    if (!mEntries[section].window.Exists() && !Survives([&] { MakeWindow(section); }))
        return;
    bool allowed = false;
    if (Survives([&] { allowed = mEntries[section].inspector->CanShow(*this); }) && allowed)
        mEntries[section].shown = true;
}

std::optional<size_t> KOMInspectorView::FindSection(const KIInspector* inspector) const
{
    const auto found = std::ranges::find(mEntries, inspector, &KEntry::inspector);
    if (found == mEntries.end())
        return std::nullopt;
    return found - mEntries.begin();
}
