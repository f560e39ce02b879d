#include "ui/outline/OutlineView.h"

#include "resources/ControlIds.h"
#include "ui/support/Dpi.h"

namespace {

constexpr int kRowHeight = 16;
constexpr int kHeaderHeight = 18;
constexpr int kIndent = 16;
/// The glyph's square and its offset, while no glyphs are loaded.
constexpr int kBareGlyphSize = 9;
constexpr int kBareGlyphOffset = 3;

constexpr int kExpandGlyphSize = 15;
constexpr int kFrameIconSize = 16;
constexpr COLORREF kMaskColor = RGB(255, 0, 255);

/// What WM_GETTEXTLENGTH answers, to spare building the text twice.
constexpr LRESULT kClaimedTextLength = 65535;

} // namespace

KOMOutlineView::KOMOutlineView()
    : mMetrics{.rowHeight = ScaleY(kRowHeight),
               .headerHeight = ScaleY(kHeaderHeight),
               .indent = ScaleX(kIndent),
               .glyphWidth = ScaleX(kBareGlyphSize),
               .glyphOffset = {ScaleX(kBareGlyphOffset), ScaleY(kBareGlyphOffset)}}
{
}

KOMOutlineView::~KOMOutlineView()
{
    // The view is a member of its owner as a rule, who is half gone by now.
    mDataSource = nullptr;
    mDelegate = nullptr;
    mDropDelegate = nullptr;
    EndEdit(false);
    Destroy();
}

bool KOMOutlineView::Create(KCreateParams params, UINT headerId)
{
    mHeaderId = headerId ? headerId : params.id;
    // Painting covers the whole client area, and must leave out the header and an open editor.
    params.style |= WS_CLIPCHILDREN;
    return KOMView::Create(params);
}

LRESULT KOMOutlineView::OnCreate()
{
    const KRect strip(0, 0, ClientRect().right, mMetrics.headerHeight);
    return mHeader.Create({.parent = *this, .rect = strip, .id = mHeaderId, .text = "KOMColumnHeader"}) ? 0 : -1;
}

void KOMOutlineView::SetHeaderHeight(int height)
{
    mMetrics.headerHeight = height;
    Refresh();
}

bool KOMOutlineView::LoadExpandGlyphs()
{
    return LoadGlyphs(IDB_EXPAND_GLYPHS, kExpandGlyphSize);
}

bool KOMOutlineView::LoadColorExpandGlyphs()
{
    return LoadGlyphs(IDB_FRAME_ICONS, kFrameIconSize);
}

bool KOMOutlineView::LoadGlyphs(UINT bitmapId, int size)
{
    if (!mGlyphs.Load(bitmapId, size, kMaskColor))
        return false;
    mMetrics.glyphWidth = size;
    mMetrics.glyphOffset = {(mMetrics.indent - size) / 2 + size, (mMetrics.rowHeight - size) / 2};
    return true;
}

KOMOutlineView::KColumnPtr KOMOutlineView::Hold(KOMColumn* column) const
{
    return mHeader.IndexOf(column) >= 0 ? column->shared_from_this() : nullptr;
}

void KOMOutlineView::SetFocusColumn(KOMColumn* column)
{
    if (!HasStyle(kColumnNavigation))
        return;
    mFocusColumn = Hold(column);
    Invalidate(false);
}

void KOMOutlineView::SaveSettings(KOMUserSettings& settings)
{
    mHeader.SaveSettings(settings);
    const KOutlineGeometry geometry = GetGeometry();
    settings.SetInt(ControlId(), NViewKey::kScrollY, geometry.firstRow);
    settings.SetInt(ControlId(), NViewKey::kScrollX, geometry.scrollX);
    settings.SetInt(ControlId(), NViewKey::kCurrentRow, GetCurrentRow());
}

void KOMOutlineView::LoadSettings(const KOMUserSettings& settings)
{
    mHeader.LoadSettings(settings);
    // The positions need the scroll range of the loaded widths, which the header has only posted so far.
    Refresh();
    ScrollTo(SB_VERT, settings.GetInt(ControlId(), NViewKey::kScrollY, 0));
    ScrollTo(SB_HORZ, settings.GetInt(ControlId(), NViewKey::kScrollX, 0));
    SelectRow(settings.GetInt(ControlId(), NViewKey::kCurrentRow, 0), false, false);
}

LRESULT KOMOutlineView::OnFocusChanged(bool focused)
{
    mHasFocus = focused;
    Invalidate(false);
    Tell(focused ? &KIDelegate::OnSetFocus : &KIDelegate::OnKillFocus);
    return 0;
}

LRESULT KOMOutlineView::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_CREATE: return OnCreate();
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return TRUE;
    case WM_VSCROLL: return OnScroll(SB_VERT, message);
    case WM_HSCROLL: return OnScroll(SB_HORZ, message);
    case WM_MOUSEWHEEL: return OnMouseWheel(message);
    case WM_LBUTTONDOWN: return OnLButtonDown(message.Point(), message.Keys());
    case WM_LBUTTONUP: return OnLButtonUp(message.Point());
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(message.Point());
    case WM_RBUTTONDOWN: return OnRButtonDown(message.Point());
    case WM_RBUTTONUP: Tell(&KIDelegate::OnRButtonUp, message.Point()); return 0;
    case WM_MOUSEMOVE: return OnMouseMove(message.Point());
    case WM_CAPTURECHANGED: return OnCaptureLost(reinterpret_cast<HWND>(message.lParam));
    case WM_KEYDOWN: return OnKeyDown(message.Key(), (message.KeyFlags() & KF_REPEAT) != 0);
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_SETFOCUS: return OnFocusChanged(true);
    case WM_KILLFOCUS: return OnFocusChanged(false);
    case WM_GETTEXT: return OnGetText(message.wParam, reinterpret_cast<char*>(message.lParam));
    case WM_GETTEXTLENGTH: return kClaimedTextLength;
    case KOMColumnHeader::kSortChangedMessage: return OnSortChanged();
    case kGetDropTargetMessage: return reinterpret_cast<LRESULT>(static_cast<KIDropTarget*>(this));
    case WM_SIZE:
    case KOMColumnHeader::kLayoutChangedMessage: Refresh(); return 0;
    case WM_KEYUP:
        if (message.Key() == VK_SPACE)
            ActivateFocusedCell(false);
        break;
    case WM_TIMER:
        if (message.TimerId() == kDragTimer)
            return OnDragTimer();
        break;
    case WM_ENABLE:
        DefaultProc(message);
        Tell(&KIDelegate::OnEnable, message.wParam != 0);
        return 0;
    case WM_DESTROY:
        mHeader.RemoveAllColumns();
        mHasFocus = false;
        mPress = {};
        mDrag = {};
        break;
    }
    return KOMView::OnMessage(message);
}
