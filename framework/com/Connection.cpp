#include "framework/com/Connection.h"

HRESULT KConnection::Advise(IUnknown* source, REFIID events, IUnknown* sink)
{
    Unadvise();
    const auto container = Query<IConnectionPointContainer>(source);
    if (!container)
        return E_NOINTERFACE;

    KComPtr<IConnectionPoint> point;
    HRESULT result = container->FindConnectionPoint(events, point.Put());
    if (SUCCEEDED(result))
        result = point->Advise(sink, &mCookie);
    if (SUCCEEDED(result))
        mPoint = point;
    return result;
}

void KConnection::Unadvise()
{
    if (const auto point = std::move(mPoint))
        point->Unadvise(mCookie);
}
