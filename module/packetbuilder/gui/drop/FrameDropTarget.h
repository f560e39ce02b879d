#pragma once

#include "framework/window/DropTarget.h"
#include "objectmodel/OMMutableArray.h"
#include "packetbuilder/frames/FrameData.h"
#include "packetbuilder/gui/drop/ExchangeData.h"
#include "sdk/DataExchange.h"

/// Takes frames that are dragged from the host's trace, and hands those of the right bus to its owner.
class KFrameDropTarget : public KDropTarget, public DataExchange::IDataExchangeClient {
public:
    using Frames = KOMMutableArray<KFrameData>;

    class KIFrameDrop {
    public:
        /// At least one new frame, in the order of the trace. They are not laid out yet.
        virtual void OnFramesDropped(const Frames& frames) = 0;

    protected:
        ~KIFrameDrop() = default;
    };

    explicit KFrameDropTarget(KIFrameDrop& owner) : mOwner(owner) {}

    bool Register(KWindow& window, DELibrary::TraceBusCode busCode);

    HRESULT OnSymbolData(DataExchange::ISymbolExchangeData&) override { return S_OK; }
    HRESULT OnUDSData(DataExchange::IUDSExchangeData&) override { return S_OK; }
    /// E_FAIL for a malformed frame and for one of another bus. What is no frame at all is passed over.
    HRESULT OnClientData(DataExchange::IExchangeData& item) override;
    /// Items that fail don't keep the others from the owner.
    HRESULT OnListData(DataExchange::IListExchangeData& list) override;

private:
    DWORD OnDragOver(IDataObject&, KPoint) override { return DROPEFFECT_COPY; }
    DWORD OnDrop(IDataObject& data, KPoint point) override;

    /// Those of the drop that is under way.
    Frames mFrames;
    KIFrameDrop& mOwner;
    DELibrary::TraceBusCode mBusCode = DELibrary::TraceBusCode::Ethernet;
};
