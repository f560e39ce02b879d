/*
 * Turns a drop into a gap between rows into a call of MoveRow.
 */
#include "ui/outline/RowReordering.h"

#include <algorithm>

void KRowReordering::AllowReordering(KOMOutlineView& list)
{
    list.SetDropDelegate(this);
    list.SetDragSource(this);
}

int KRowReordering::Drop(KOMOutlineView& list, KOMObject* object, KDropPlace place, int)
{
    const int from = list.FindRow(object);
    const int rowBelowGap = std::max(place.position - 1, 0);
    // At position 4 the row below the gap is 3. Row 1 goes to 2, because taking it out moves the
    // others up; row 5 goes to 3.
    const int to = from < rowBelowGap ? rowBelowGap - 1 : rowBelowGap;
    if (from != kNoRow && to != from)
        MoveRow(from, to);
    return DROPEFFECT_NONE;
}
