#include "ui/hexedit/HexEditCtrl.h"

#include "framework/window/ScrollBar.h"
#include "objectmodel/OMUserSettings.h"
#include "ui/hexedit/HexPainter.h"
#include "ui/support/BufferedPaint.h"
#include "ui/support/TextFont.h"
#include "ui/view/Settings.h"

namespace {

KSize MeasureCell(HFONT font)
{
    const KClientDC screen(nullptr);
    const KSelectedObject selected(screen, font);
    return screen.TextExtent("O");
}

void ShowRange(const KScrollBar& bar, const KHexScrollRange& range)
{
    bar.SetRange(range.total - 1, range.page);
    bar.SetPosition(range.position);
}

} // namespace

KHexEditCtrl::KHexEditCtrl() : mFont(MakeTextFont("Courier New"))
{
    static const KSize cell = MeasureCell(mFont);
    mLayout.SetCellSize(cell.cx, cell.cy);
}

bool KHexEditCtrl::Create(HWND parent, const KRect& rect, UINT id)
{
    return KWindow::Create({.parent = parent,
                            .rect = rect,
                            .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER | WS_TABSTOP,
                            .exStyle = WS_EX_CLIENTEDGE,
                            .id = id,
                            .text = "HexEditCtrl"});
}

bool KHexEditCtrl::SetDataSource(KIDataSource* dataSource)
{
    if (dataSource)
        mDataSource = dataSource;
    return dataSource != nullptr;
}

bool KHexEditCtrl::SetDelegate(KIDelegate* delegate)
{
    if (delegate)
        mDelegate = delegate;
    return delegate != nullptr;
}

bool KHexEditCtrl::ReloadData()
{
    if (!mDataSource)
        return false;
    KRef<KOMData> data;
    if (Survives([&] { data = mDataSource->GetData(*this); })) {
        mBytes.Assign(data ? data->GetBytes() : std::span<uint8_t>());
        UpdateLines();
        PlaceCaret();
    }
    return true;
}

void KHexEditCtrl::SetBytesPerLine(uint32_t count)
{
    mFixedBytesPerLine = count;
    ShowNewLines();
}

void KHexEditCtrl::SetSelection(uint32_t first, uint32_t last)
{
    if (mFocused)
        return;
    mCaret.Select(first, last, GetDataSize());
    ShowCaretMove();
}

void KHexEditCtrl::SetActiveColumn(HexColumn column)
{
    mCaret.SetColumn(column);
    ShowCaretMove();
}

void KHexEditCtrl::SaveSettings(KOMUserSettings& settings) const
{
    settings.SetInt(ControlId(), NViewKey::kScrollY, mLayout.Vertical().position);
    settings.SetInt(ControlId(), NViewKey::kScrollX, mLayout.Horizontal().position);
    settings.SetInt(ControlId(), NViewKey::kBytesPerLine, static_cast<int32_t>(mFixedBytesPerLine));
}

void KHexEditCtrl::LoadSettings(const KOMUserSettings& settings)
{
    const auto bytesPerLine = static_cast<uint32_t>(settings.GetInt(ControlId(), NViewKey::kBytesPerLine, 0));
    mFixedBytesPerLine = bytesPerLine <= KHexLayout::kMaxBytesPerLine ? bytesPerLine : 0;
    UpdateLines();
    mLayout.ScrollToLine(settings.GetInt(ControlId(), NViewKey::kScrollY, 0));
    mLayout.ScrollToCell(settings.GetInt(ControlId(), NViewKey::kScrollX, 0));
    PlaceCaret();
}

LRESULT KHexEditCtrl::OnMessage(const KMessage& message)
{
    const auto handleFirst = [&](auto handler) { return Survives(handler) ? KWindow::OnMessage(message) : 0; };

    switch (message.id) {
    case WM_CREATE: return OnCreate(message);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(static_cast<HFONT>(mFont));
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SIZE: OnSize(); return 0;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: OnKillFocus(); return 0;
    case WM_KEYDOWN: return OnKeyDown(message);
    case WM_CHAR: return OnChar(message);
    case WM_HSCROLL: return handleFirst([&] { OnScroll(SB_HORZ, message); });
    case WM_VSCROLL: return handleFirst([&] { OnScroll(SB_VERT, message); });
    case WM_MOUSEWHEEL: return handleFirst([&] { OnMouseWheel(message.WheelDelta(), message.Point()); });
    case WM_LBUTTONDOWN: return handleFirst([&] { OnLButtonDown(message.Point(), message.Keys() & MK_SHIFT); });
    default: return KWindow::OnMessage(message);
    }
}

LRESULT KHexEditCtrl::OnCreate(const KMessage& message)
{
    if (KWindow::OnMessage(message) == -1)
        return -1;
    mFocused = mCaretShown = false;
    SetFont(mFont);
    EnableScrollBar(*this, SB_BOTH, ESB_ENABLE_BOTH);
    return 0;
}

void KHexEditCtrl::OnPaint()
{
    PaintBuffered(*this, [&](const KDC& dc) {
        const KSelectedObject font(dc, mFont);
        KHexPainter(dc, mLayout, mBytes, mCaret, mSizeLimit).Paint(ClientRect());
    });
}

void KHexEditCtrl::OnSize()
{
    if (!mUpdatingScrollBars.IsUp())
        ShowNewLines();
}

void KHexEditCtrl::OnScroll(int bar, const KMessage& request)
{
    const KHexScrollRange range = bar == SB_VERT ? mLayout.Vertical() : mLayout.Horizontal();
    const int position = request.ScrollCode() == SB_BOTTOM
                             ? range.Limit() - 1
                             : KScrollBar(*this, bar).RequestedPosition(request, 1, range.PageStep());
    if (bar == SB_VERT)
        mLayout.ScrollToLine(position);
    else
        mLayout.ScrollToCell(position);
    PlaceCaret();
}

void KHexEditCtrl::OnMouseWheel(int delta, KPoint screenPoint)
{
    const int notches = delta / WHEEL_DELTA;
    if (mLayout.Horizontal().IsNeeded() && ToClient(screenPoint).y >= ClientRect().bottom)
        mLayout.ScrollToCell(mLayout.Horizontal().position - notches);
    else
        mLayout.ScrollToLine(mLayout.Vertical().position - notches);
    PlaceCaret();
}

/// Lays the lines out for the present bytes and window.
void KHexEditCtrl::UpdateLines()
{
    mLayout.SetByteCount(GetDataSize());
    if (!Exists())
        return;

    // Each of the two scroll bars that comes or goes changes the room for the lines.
    constexpr int kMaxPasses = 3;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const KSize client = ClientRect().Size();
        mLayout.SetClientSize(client.cx, client.cy);
        if (mFixedBytesPerLine != 0)
            mLayout.SetBytesPerLine(mFixedBytesPerLine);
        else
            mLayout.FitBytesPerLine();
        UpdateScrollBars();
        if (ClientRect().Size() == client)
            break;
    }
    mLayout.ConfineScrolling();
}

void KHexEditCtrl::UpdateScrollBars()
{
    const auto busy = mUpdatingScrollBars.Raise();
    ShowRange(KScrollBar(*this, SB_HORZ), mLayout.Horizontal());
    ShowRange(KScrollBar(*this, SB_VERT), mLayout.Vertical());
}

void KHexEditCtrl::UpdateSystemCaret()
{
    const auto position = mCaret.Position();
    const bool show = mFocused && position && mLayout.IsVisible(position->index);
    if (show)
        SetCaretPos(mLayout.X(*position), mLayout.Y(position->index));
    // Windows counts these calls, so each is made only once in a row.
    if (std::exchange(mCaretShown, show) != show)
        show ? ShowCaret(*this) : HideCaret(*this);
}

void KHexEditCtrl::ScrollCaretIntoView()
{
    mCaret.Confine(GetDataSize());
    if (const auto position = mCaret.Position())
        mLayout.ScrollIntoView(*position);
}

void KHexEditCtrl::PlaceCaret()
{
    mCaret.Confine(GetDataSize());
    if (!Exists())
        return;
    UpdateScrollBars();
    UpdateSystemCaret();
    Invalidate(false);
    if (mCaretShown)
        NotifyCaretChanged();
}

void KHexEditCtrl::ShowCaretMove()
{
    ScrollCaretIntoView();
    PlaceCaret();
}

void KHexEditCtrl::ShowNewLines()
{
    UpdateLines();
    ShowCaretMove();
}

void KHexEditCtrl::NotifyCaretChanged()
{
    if (!mDelegate || mNotifyingCaret.IsUp())
        return;
    const auto busy = mNotifyingCaret.Raise();
    mDelegate->OnCaretChanged(*this);
}

void KHexEditCtrl::Commit()
{
    if (!mDelegate || !mBytes.AnyModified())
        return;
    mBytes.ClearMarks();
    mDelegate->OnDataChanged(*this, *MakeRef<KOMData>(mBytes.Values()));
}
