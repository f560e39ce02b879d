// Moving a row by dragging it.

#include "ui/outline/OutlineView.h"

namespace {

constexpr UINT kFastestDragPeriod = 30;

} // namespace

void KOMOutlineView::BeginRowDrag(int row, KOMColumn& column)
{
    if (!mDragSource || !mDropDelegate)
        return;
    const KRef<KOMObject> item = GetRowObject(row);
    const int kind = mDropDelegate->BeginDrag(*this, column, item.Get());
    const int effect = mDragSource ? mDragSource->StartDrag(*this, item.Get(), kind, GetCellRect(row, nullptr)) : 0;
    if (mDropDelegate)
        mDropDelegate->EndDrag(*this, item.Get(), effect);
    DragEnter(item.Get());
    // The press may be over already, if one of them showed a message.
    mDrag.effect = mPress.row == kNoRow ? 0 : effect;
}

bool KOMOutlineView::DragOver(KOMObject* object, KPoint point, int effect)
{
    const KRef<KOMObject> held = object;
    const KOutlineGeometry geometry = GetGeometry();
    KDropPlace place = geometry.DropPlaceAt(point);
    if (geometry.IsOnBranchGlyph(point))
        mDrag.timerPeriod = kSlowDragPeriod;

    const bool allowed = object && object == GetSelectedObject() && mDropDelegate &&
                         mDropDelegate->CanDrop(*this, object, place, effect, mDrag.color);
    if (!allowed)
        place = {};
    if (place != mDrag.place) {
        mDrag.place = place;
        StartTimer(kDragTimer, mDrag.timerPeriod);
        Invalidate(false);
    }
    return allowed;
}

void KOMOutlineView::DragLeave(KOMObject*)
{
    mDrag = {.color = mDrag.color};
    StopTimer(kDragTimer);
    Invalidate(false);
}

int KOMOutlineView::Drop(KOMObject* object, KPoint, int effect)
{
    const KRef<KOMObject> held = object;
    StopTimer(kDragTimer);
    // The rows may have been reloaded since the place was chosen.
    KDropPlace place = mDrag.place;
    place.position = std::min(place.position, GetRowCount() + 1);
    const int result = mDropDelegate && object ? mDropDelegate->Drop(*this, object, place, effect) : 0;
    DragLeave(object);
    return result;
}

/// A drag that rests at the top or the bottom scrolls, ever faster. One that rests elsewhere opens the branch there.
LRESULT KOMOutlineView::OnDragTimer()
{
    const KOutlineGeometry geometry = GetGeometry();
    const KPoint pointer = ToClient(PointerPosition());
    const int rowBelow = mDrag.place.position - 1;
    const bool atTop = (rowBelow == geometry.firstRow && rowBelow >= 1) || pointer.y < 0;
    const bool atBottom = rowBelow >= geometry.firstRow + geometry.FittingRows() || pointer.y > geometry.client.cy;

    if (!atTop && !atBottom) {
        mDrag.timerPeriod = kSlowDragPeriod;
        ExpandRow(FindRowAtLevel(rowBelow - 1, mDrag.place.level - 1), ExpandMode::Expand);
        return 0;
    }
    ScrollTo(SB_VERT, geometry.firstRow + (atTop ? -1 : 1));
    mDrag.timerPeriod = std::max(mDrag.timerPeriod * 2 / 3, kFastestDragPeriod);
    DragOver(GetSelectedObject(), pointer, mDrag.effect);
    return 0;
}
