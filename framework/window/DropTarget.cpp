#include "framework/window/DropTarget.h"

#include "framework/com/Boundary.h"
#include "framework/com/ComObject.h"

/// The COM side of a drop target. OLE may hold it for longer than the target lives.
class KDropTarget::KSink : public KComObject<IDropTarget> {
public:
    KSink(KDropTarget& target, HWND window) : mTarget(&target), mWindow(window) {}

    void Disconnect() { mTarget = nullptr; }

    HRESULT DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override
    {
        mDragged = data;
        return DragOver(keys, point, effect);
    }

    HRESULT DragOver(DWORD, POINTL point, DWORD* effect) override
    {
        return Ask(&KDropTarget::OnDragOver, mDragged.Get(), point, effect);
    }

    HRESULT DragLeave() override
    {
        mDragged.Reset();
        return S_OK;
    }

    HRESULT Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override
    {
        mDragged.Reset();
        return Ask(&KDropTarget::OnDrop, data, point, effect);
    }

private:
    /// The effect comes in as those that the source allows.
    HRESULT Ask(DWORD (KDropTarget::*handler)(IDataObject&, KPoint), IDataObject* data, POINTL point, DWORD* effect)
    {
        if (!effect)
            return E_INVALIDARG;
        const DWORD allowed = std::exchange(*effect, DROPEFFECT_NONE);
        return Boundary([&] {
            if (mTarget && data)
                *effect = allowed & (mTarget->*handler)(*data, mWindow.ToClient(KPoint(point.x, point.y)));
        });
    }

    KDropTarget* mTarget;
    KWindowHandle mWindow;
    KComPtr<IDataObject> mDragged;
};

KDropTarget::KDropTarget() = default;

KDropTarget::~KDropTarget()
{
    if (mSink)
        mSink->Disconnect();
}

bool KDropTarget::Register(KWindow& window)
{
    KComPtr<KSink> sink = MakeCom<KSink>(*this, window);
    if (!window.AcceptDrops(sink.Get()))
        return false;
    if (mSink)
        mSink->Disconnect();
    mSink = std::move(sink);
    return true;
}

IDropTarget* KDropTarget::Interface() const
{
    return mSink.Get();
}
