// The split view's captions.

#include "ui/split/SplitView.h"

#include "framework/window/Shapes.h"
#include "ui/support/BufferedPaint.h"
#include "ui/support/Dpi.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kButtonGap = 2;
/// In tenths of a degree.
constexpr int kQuarterTurn = 900;

void PaintButton(const KDC& dc, const KRect& rect, bool pointsDown)
{
    dc.Fill(rect, GetSysColorBrush(COLOR_BTNFACE));
    dc.FrameControl(rect, DFC_SCROLL, pointsDown ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT);
}

void PaintIcon(const KDC& dc, const KRect& rect, KWindowHandle window)
{
    if (const auto icon = reinterpret_cast<HICON>(window.Send(WM_GETICON, ICON_SMALL)))
        DrawIconEx(dc, rect.left, rect.top, icon, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

/// Writes from bottom to top, so that the text ends at the rectangle's top.
void PaintTurnedText(const KDC& dc, const std::string& text, const KRect& rect)
{
    LOGFONTA description = DescribeFont(DefaultGuiFont());
    description.lfEscapement = description.lfOrientation = kQuarterTurn;
    // Bitmap fonts can't be turned.
    description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    const KFont font(CreateFontIndirectA(&description));

    const KSavedDC saved(dc);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const KSize extent = dc.TextExtent(text);
    ExtTextOutA(dc, rect.left + (rect.Width() - extent.cy) / 2, rect.top + extent.cx, ETO_CLIPPED, &rect, text.data(),
                static_cast<UINT>(text.size()), nullptr);
}

} // namespace

void KOMSplitView::OnPaint()
{
    PaintBuffered(*this, [&](const KDC& dc) {
        dc.Fill(ClientRect(), GetSysColor(COLOR_BTNFACE));
        for (size_t i = 0; i < mPanes.size(); ++i) {
            if (!CaptionRect(i).IsEmpty())
                PaintCaption(dc, i);
        }
    });
}

void KOMSplitView::PaintCaption(const KDC& dc, size_t pane) const
{
    const KPaneOptions options = mLayout.Panes()[pane].options;
    const int afterButton = mButtonSize + kButtonGap;
    const int iconSize = ScaleY(kIconSize);
    int indent = 0;

    if (options.button) {
        PaintButton(dc, ButtonRect(pane), mLayout.Panes()[pane].expanded == IsVertical());
        indent += afterButton;
    }
    if (options.icon) {
        PaintIcon(dc, SquareInCaption(pane, indent, iconSize), mPanes[pane].window);
        indent += iconSize;
    }
    if (options.title)
        PaintTitle(dc, pane, indent);
    if (options.frame)
        DrawShadedFrame(dc, CaptionRect(pane), GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void KOMSplitView::PaintTitle(const KDC& dc, size_t pane, int indent) const
{
    const std::string title = mPanes[pane].title.empty() ? mPanes[pane].window.Text() : mPanes[pane].title;
    KRect rect = CaptionRect(pane);
    if (IsVertical()) {
        rect.left += indent;
        const KSelectedObject font(dc, DefaultGuiFont());
        dc.Text(title, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, GetSysColor(COLOR_BTNTEXT));
    } else {
        rect.top += indent;
        PaintTurnedText(dc, title, rect);
    }
}
