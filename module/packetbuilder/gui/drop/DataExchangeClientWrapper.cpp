#include "packetbuilder/gui/drop/DataExchangeClientWrapper.h"

#include "framework/com/Boundary.h"
#include "framework/com/DllLoader.h"
#include "packetbuilder/gui/drop/ExchangeDataWrappers.h"

#include <set>

namespace DataExchange {
namespace {

/// The wrappers that the library holds. Its own objects may come from another compiler, so a dynamic_cast couldn't
/// tell them from ours safely.
std::set<const DELibrary::IClientData*> gReceiveWrappers;

} // namespace

ClientDataReceiveWrapper::ClientDataReceiveWrapper(Data data) : mData(std::move(data))
{
    gReceiveWrappers.insert(this);
}

ClientDataReceiveWrapper::~ClientDataReceiveWrapper()
{
    gReceiveWrappers.erase(this);
}

ClientDataReceiveWrapper* ClientDataReceiveWrapper::From(DELibrary::IClientData* data)
{
    return gReceiveWrappers.contains(data) ? static_cast<ClientDataReceiveWrapper*>(data) : nullptr;
}

HRESULT ClientDataReceiveWrapper::Deserialize(const char* text)
{
    return Boundary([&] {
        switch (ReadClientData(*mData, text ? text : "")) {
        case ReadResult::NoLengthLine: return DELibrary::kNoLengthLine;
        case ReadResult::Unreadable: return DELibrary::kUnreadableData;
        default: return S_OK;
        }
    });
}

ULONG ClientDataReceiveWrapper::Release()
{
    delete this;
    return 0;
}

template <class Wrapper, class Item>
HRESULT DataExchangeClientWrapper::Deliver(Item* item)
{
    return Boundary([&] { return item ? Wrapper(*item).Accept(mReceiver) : E_POINTER; });
}

HRESULT DataExchangeClientWrapper::OnSymbolData(DELibrary::ISymbolExchangeData* item)
{
    return Deliver<SymbolExchangeDataWrapper>(item);
}

HRESULT DataExchangeClientWrapper::OnUDSData(DELibrary::IUDSExchangeData* item)
{
    return Deliver<UDSExchangeDataWrapper>(item);
}

HRESULT DataExchangeClientWrapper::OnClientData(DELibrary::IExchangeData* item)
{
    return Deliver<EmptyExchangeDataWrapper>(item);
}

HRESULT DataExchangeClientWrapper::OnListData(DELibrary::IListExchangeData* list)
{
    return Deliver<ListExchangeDataReceiveWrapper>(list);
}

HRESULT DataExchangeClientWrapper::CreateClientData(const char* typeName, DELibrary::IClientData** data)
{
    if (!typeName || !data)
        return E_POINTER;
    *data = nullptr;
    return Boundary([&] {
        if (auto created = GetClientDataCreator().Create(typeName))
            *data = new ClientDataReceiveWrapper(std::move(created));
    });
}

HRESULT DataExchangeClientWrapper::ReleaseClientData(DELibrary::IClientData* data)
{
    if (!ClientDataReceiveWrapper::From(data))
        return E_FAIL;
    data->Release();
    return S_OK;
}

HRESULT DropExchangeData(IDataObject& data, IDataExchangeClient& receiver)
{
    KDllLoader library;
    DELibrary::DropData* dropData = nullptr;
    if (!library.Load(DELibrary::kLibraryName) || !library.Find("DropData", dropData))
        return E_FAIL;
    DataExchangeClientWrapper client(receiver);
    return dropData(&data, &client);
}

} // namespace DataExchange
