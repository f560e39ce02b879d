#pragma once

#include "ui/outline/OutlineView.h"

/// A base for the owner of a flat list whose rows the user may drag to any other place.
class KRowReordering : private KIDragDrop, private KOMOutlineView::KIDropDelegate {
protected:
    ~KRowReordering() = default;

    void AllowReordering(KOMOutlineView& list);
    /// `to` is the row that the item is to have afterwards, and never the one that it has.
    virtual void MoveRow(int from, int to) = 0;

private:
    int StartDrag(KOMOutlineView&, KOMObject*, int, const KRect&) override { return DROPEFFECT_COPY; }
    int Drop(KOMOutlineView& list, KOMObject* object, KDropPlace place, int) override;
};
