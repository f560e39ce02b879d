#pragma once

#include "framework/com/ComPtr.h"
#include "framework/window/Window.h"

/// Takes OLE drops on a window. The handlers get client coordinates, and answer a DROPEFFECT_ value.
class KDropTarget {
public:
    KDropTarget();
    KDropTarget(const KDropTarget&) = delete;
    KDropTarget& operator=(const KDropTarget&) = delete;
    virtual ~KDropTarget();

    /// Lasts until the window or this object is destroyed. The thread must have called OleInitialize.
    bool Register(KWindow& window);

    /// What OLE calls during a drag; null until the target is registered.
    IDropTarget* Interface() const;

protected:
    /// Called when the drag enters the window, and whenever it moves.
    virtual DWORD OnDragOver(IDataObject& data, KPoint point) = 0;
    virtual DWORD OnDrop(IDataObject& data, KPoint point) = 0;

private:
    class KSink;

    KComPtr<KSink> mSink;
};
