#pragma once

#include "framework/window/Geometry.h"
#include "objectmodel/OMObject.h"

class KOMOutlineView;

/// Decides whether a press on a row begins to drag it.
class KIDragDrop {
public:
    /// Answers the drag effect; anything but 0 means that the row is being dragged.
    virtual int StartDrag(KOMOutlineView& view, KOMObject* item, int dragKind, const KRect& rowRect) = 0;

protected:
    ~KIDragDrop() = default;
};

/// A view that model objects can be dragged over. Points are in its client coordinates.
class KIDropTarget {
public:
    virtual int DragEnter(KOMObject* object) = 0;
    /// Also the way to give up a drag.
    virtual void DragLeave(KOMObject* object) = 0;
    /// Tells whether the object may be dropped there.
    virtual bool DragOver(KOMObject* object, KPoint point, int effect) = 0;
    virtual int Drop(KOMObject* object, KPoint point, int effect) = 0;

protected:
    ~KIDropTarget() = default;
};
