#pragma once

#include "framework/com/ComPtr.h"

/// A subscription to the events of a COM object, which ends with this object at the latest.
class KConnection {
public:
    KConnection() = default;
    KConnection(const KConnection&) = delete;
    KConnection& operator=(const KConnection&) = delete;
    ~KConnection() { Unadvise(); }

    /// Ends an earlier subscription first.
    HRESULT Advise(IUnknown* source, REFIID events, IUnknown* sink);
    void Unadvise();

private:
    KComPtr<IConnectionPoint> mPoint;
    DWORD mCookie = 0;
};
