#pragma once

// What the module implements for the data-exchange library.

#include "packetbuilder/gui/drop/ExchangeData.h"
#include "sdk/DataExchange.h"

namespace DataExchange {

/// Lets the library fill a client-data object. The library owns the wrapper.
class ClientDataReceiveWrapper final : public DELibrary::IClientData {
public:
    using Data = std::shared_ptr<DataExchange::IClientData>;

    explicit ClientDataReceiveWrapper(Data data);
    ClientDataReceiveWrapper(const ClientDataReceiveWrapper&) = delete;
    ClientDataReceiveWrapper& operator=(const ClientDataReceiveWrapper&) = delete;

    /// Null for an object that isn't one of these.
    static ClientDataReceiveWrapper* From(DELibrary::IClientData* data);

    const Data& GetData() const { return mData; }

    const char* GetTypeName() override { return mData->GetTypeName(); }
    HRESULT GetSerializedSize(uint32_t*) override { return E_FAIL; }
    HRESULT Serialize(char*, uint32_t) override { return E_FAIL; }
    HRESULT Deserialize(const char* text) override;
    ULONG Release() override;

private:
    ~ClientDataReceiveWrapper();

    Data mData;
};

/// A receiver as the library's client.
class DataExchangeClientWrapper final : public DELibrary::IDataExchangeClient {
public:
    explicit DataExchangeClientWrapper(DataExchange::IDataExchangeClient& receiver) : mReceiver(receiver) {}

    HRESULT OnSymbolData(DELibrary::ISymbolExchangeData* item) override;
    HRESULT OnUDSData(DELibrary::IUDSExchangeData* item) override;
    HRESULT OnClientData(DELibrary::IExchangeData* item) override;
    HRESULT OnListData(DELibrary::IListExchangeData* list) override;
    HRESULT CreateClientData(const char* typeName, DELibrary::IClientData** data) override;
    HRESULT ReleaseClientData(DELibrary::IClientData* data) override;

private:
    template <class Wrapper, class Item>
    HRESULT Deliver(Item* item);

    DataExchange::IDataExchangeClient& mReceiver;
};

} // namespace DataExchange
