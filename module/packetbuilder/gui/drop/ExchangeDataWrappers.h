#pragma once

// The data-exchange library's items, in the module's own terms.

#include "packetbuilder/gui/drop/ExchangeData.h"
#include "sdk/DataExchange.h"

namespace DataExchange {

/// Asks an item through one of its two operations. Only an object that this module made yields data.
std::shared_ptr<IClientData> FetchClientData(DELibrary::IExchangeData& item,
                                             HRESULT (DELibrary::IExchangeData::*get)(DELibrary::IClientData**));
std::shared_ptr<IDataValuesHolder>
FetchValues(DELibrary::IValuesExchangeData& item,
            HRESULT (DELibrary::IValuesExchangeData::*get)(DELibrary::IDataValues**));

/// The library's Item as our Interface, which a receiver takes through that operation.
template <class Interface, class Item, HRESULT (IDataExchangeClient::*Receive)(Interface&)>
class KItemWrapper : public Interface {
public:
    explicit KItemWrapper(Item& item) : mItem(item) {}

    std::shared_ptr<IClientData> GetClientData() const override { return FetchClientData(mItem, &Item::GetClientData); }
    std::shared_ptr<IClientData> GetSourceData() const override { return FetchClientData(mItem, &Item::GetSourceData); }
    HRESULT Accept(IDataExchangeClient& receiver) override { return (receiver.*Receive)(*this); }

protected:
    Item& mItem;
};

template <class Interface, class Item, HRESULT (IDataExchangeClient::*Receive)(Interface&)>
class KValuesWrapper final : public KItemWrapper<Interface, Item, Receive> {
public:
    using KItemWrapper<Interface, Item, Receive>::KItemWrapper;

    std::shared_ptr<IDataValuesHolder> GetValues() const override { return FetchValues(this->mItem, &Item::GetValues); }

    std::shared_ptr<IDataValuesHolder> GetSourceValues() const override
    {
        return FetchValues(this->mItem, &Item::GetSourceValues);
    }
};

using EmptyExchangeDataWrapper =
    KItemWrapper<IExchangeData, DELibrary::IExchangeData, &IDataExchangeClient::OnClientData>;
using SymbolExchangeDataWrapper =
    KValuesWrapper<ISymbolExchangeData, DELibrary::ISymbolExchangeData, &IDataExchangeClient::OnSymbolData>;
using UDSExchangeDataWrapper =
    KValuesWrapper<IUDSExchangeData, DELibrary::IUDSExchangeData, &IDataExchangeClient::OnUDSData>;

class ListExchangeDataReceiveWrapper final
    : public KItemWrapper<IListExchangeData, DELibrary::IListExchangeData, &IDataExchangeClient::OnListData> {
public:
    using KItemWrapper::KItemWrapper;

    HRESULT GetItems(Items& items) const override;
};

} // namespace DataExchange
