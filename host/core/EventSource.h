#pragma once

#include "framework/com/Boundary.h"
#include "framework/com/ComObject.h"

#include <olectl.h>

#include <map>
#include <vector>

namespace NHost {

/// A COM object with the listed interfaces and one connection point, for Events. It is that point itself.
template <class Events, class... Interfaces>
class KEventSource : public KComObject<IConnectionPointContainer, IConnectionPoint, Interfaces...> {
public:
    /// A copy, because a sink may unsubscribe while it is called.
    std::vector<KComPtr<Events>> Sinks() const
    {
        std::vector<KComPtr<Events>> sinks;
        for (const auto& subscription : mSinks)
            sinks.push_back(subscription.second);
        return sinks;
    }

    HRESULT FindConnectionPoint(REFIID events, IConnectionPoint** point) override
    {
        return events == InterfaceId<Events>() ? HandOut(this, point) : CONNECT_E_NOCONNECTION;
    }

    HRESULT Advise(IUnknown* sink, DWORD* cookie) override
    {
        const auto events = Query<Events>(sink);
        if (!events || !cookie)
            return events ? E_POINTER : CONNECT_E_CANNOTCONNECT;
        return Boundary([&] { *cookie = mSinks.emplace(++mLastCookie, events).first->first; });
    }

    HRESULT Unadvise(DWORD cookie) override { return mSinks.extract(cookie) ? S_OK : CONNECT_E_NOCONNECTION; }
    HRESULT GetConnectionInterface(IID* events) override { return Answer(events, InterfaceId<Events>()); }
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** source) override { return HandOut(this, source); }
    HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    HRESULT EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    std::map<DWORD, KComPtr<Events>> mSinks;
    DWORD mLastCookie = 0;
};

} // namespace NHost
