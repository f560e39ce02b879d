#include "packetbuilder/gui/drop/FrameDropTarget.h"

#include "packetbuilder/gui/drop/TraceControlExchangeData.h"
#include "packetbuilder/gui/drop/TraceText.h"

static_assert(std::string_view(KTraceControlExchangeData::kTypeName) == DELibrary::kTraceDataType);

bool KFrameDropTarget::Register(KWindow& window, DELibrary::TraceBusCode busCode)
{
    mBusCode = busCode;
    return KDropTarget::Register(window);
}

HRESULT KFrameDropTarget::OnClientData(DataExchange::IExchangeData& item)
{
    const auto row = std::dynamic_pointer_cast<KTraceControlExchangeData>(item.GetClientData());
    if (!row || !IsTraceFrame(row->GetText()))
        return S_OK;
    const auto bytes = ReadTraceFrame(row->GetText(), static_cast<uint32_t>(mBusCode));
    if (!bytes)
        return E_FAIL;

    const auto frame = MakeRef<KFrameData>();
    frame->SetRawBytes(*bytes);
    mFrames.Add(frame);
    return S_OK;
}

HRESULT KFrameDropTarget::OnListData(DataExchange::IListExchangeData& list)
{
    DataExchange::IListExchangeData::Items items;
    if (FAILED(list.GetItems(items)))
        return E_FAIL;
    for (const auto& item : items)
        item->Accept(*this);
    return S_OK;
}

DWORD KFrameDropTarget::OnDrop(IDataObject& data, KPoint)
{
    const HRESULT result = DataExchange::DropExchangeData(data, *this);

    Frames frames;
    frames.AddAll(mFrames);
    mFrames.Clear();
    if (frames.Count() > 0)
        mOwner.OnFramesDropped(frames);
    return SUCCEEDED(result) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}
