#include "ui/cells/ColumnHeader.h"

#include "framework/window/Shapes.h"
#include "ui/support/BufferedPaint.h"
#include "ui/support/Dpi.h"

namespace {

constexpr UINT kTitleFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
constexpr COLORREF kGhostColor = RGB(180, 180, 180);
constexpr int kDropMarkWidth = 2;
/// The filler's frame ends this far outside, so that its right edge isn't seen.
constexpr int kFillerOverhang = 2;
constexpr int kArrowGap = 8;
constexpr int kArrowGapWithoutTitle = 3;
/// Half of the sort arrow's width, and its height.
constexpr int kArrowSize = 3;

void DrawFrame(const KDC& dc, const KRect& rect, bool sunken)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    DrawShadedFrame(dc, rect, sunken ? dark : light, sunken ? light : dark);
}

KRect TitleRect(const KRect& columnRect)
{
    KRect rect = columnRect.Deflated(1, 1);
    ++rect.left;
    return rect;
}

void DrawTitle(const KDC& dc, const KOMColumn& column, const KRect& rect, int systemColor)
{
    const UINT alignment = column.Has(KOMColumn::kCenteredTitle) ? DT_CENTER : DT_LEFT;
    dc.Text(column.GetTitle(), rect, kTitleFormat | alignment, GetSysColor(systemColor));
}

void DrawSortArrow(const KDC& dc, const KOMColumn& column, const KRect& titleRect)
{
    int left = titleRect.left + ScaleX(kArrowGapWithoutTitle);
    if (!column.GetTitle().IsEmpty()) {
        const int width = dc.MeasureText(column.GetTitle(), DT_SINGLELINE).cx;
        const int indent = column.Has(KOMColumn::kCenteredTitle) ? (titleRect.Width() - width) / 2 : 0;
        left = titleRect.left + indent + width + ScaleX(kArrowGap);
    }
    const int size = ScaleX(kArrowSize);
    const KPoint corner(left, titleRect.Center().y);
    if (left + 2 * size < titleRect.right)
        DrawTriangle(dc, corner, corner.Moved(2 * size, 0), corner.Moved(size, column.IsDescending() ? size : -size),
                     GetSysColor(COLOR_GRAYTEXT));
}

} // namespace

LRESULT KOMColumnHeader::OnPaint()
{
    PaintBuffered(*this, [&](const KDC& dc) { Paint(dc); });
    return 0;
}

void KOMColumnHeader::Paint(const KDC& dc) const
{
    const KRect client = ClientRect();
    const auto strip = [&](int left, int right) { return KRect(left, client.top, right, client.bottom); };
    const KSelectedObject font(dc, DefaultGuiFont());
    dc.Fill(client, GetSysColor(COLOR_BTNFACE));

    const KOMColumn* dragged = mTracking.dropPosition >= 0 ? GetColumn(mTracking.pressed) : nullptr;
    if (dragged) {
        const KRect ghost = strip(0, dragged->GetWidth()).Moved(mTracking.pointerX - mTracking.grabOffset, 0);
        dc.Fill(ghost, kGhostColor);
        DrawTitle(dc, *dragged, TitleRect(ghost), COLOR_GRAYTEXT);
    }

    for (const KSpan& span : GetShownColumns()) {
        const KRect rect = strip(span.left, span.right);
        const bool sortable = span.column->Has(KOMColumn::kSortable);
        DrawFrame(dc, rect, sortable && span.position == mTracking.pressed);
        DrawTitle(dc, *span.column, TitleRect(rect), COLOR_BTNTEXT);
        if (sortable && span.column->Has(KOMColumn::kSorted))
            DrawSortArrow(dc, *span.column, TitleRect(rect));
    }
    if (GetTotalWidth() < client.right)
        DrawFrame(dc, strip(GetTotalWidth(), client.right + kFillerOverhang), false);

    if (dragged) {
        // Before the first column the mark would lie outside the window.
        const int right = std::max(WidthBefore(mTracking.dropPosition), kDropMarkWidth);
        dc.Fill(strip(right - kDropMarkWidth, right), GetSysColor(COLOR_HIGHLIGHT));
    }
}
