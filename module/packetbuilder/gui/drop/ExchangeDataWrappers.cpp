#include "packetbuilder/gui/drop/ExchangeDataWrappers.h"

#include "framework/com/Boundary.h"
#include "packetbuilder/gui/drop/DataExchangeClientWrapper.h"

namespace DataExchange {
namespace {

class KDataValuesHolder final : public IDataValuesHolder {
public:
    explicit KDataValuesHolder(DELibrary::IDataValues& values) : mValues(values) {}

    const char* GetValue(const char* name) const override { return mValues.GetValue(name); }

private:
    DELibrary::IDataValues& mValues;
};

/// Collects a wrapper for each item that accepts it. That is how an item of a list tells its kind.
class ExchangeDataWrapper final : public DELibrary::IDataExchangeClient {
public:
    explicit ExchangeDataWrapper(IListExchangeData::Items& items) : mItems(items) {}

    HRESULT OnSymbolData(DELibrary::ISymbolExchangeData* item) override { return Add<SymbolExchangeDataWrapper>(item); }
    HRESULT OnUDSData(DELibrary::IUDSExchangeData* item) override { return Add<UDSExchangeDataWrapper>(item); }
    HRESULT OnClientData(DELibrary::IExchangeData* item) override { return Add<EmptyExchangeDataWrapper>(item); }
    HRESULT OnListData(DELibrary::IListExchangeData*) override { return E_FAIL; }
    HRESULT CreateClientData(const char*, DELibrary::IClientData**) override { return E_FAIL; }
    HRESULT ReleaseClientData(DELibrary::IClientData*) override { return E_FAIL; }

private:
    template <class Wrapper, class Item>
    HRESULT Add(Item* item)
    {
        return item ? Boundary([&] { mItems.push_back(std::make_shared<Wrapper>(*item)); }) : E_POINTER;
    }

    IListExchangeData::Items& mItems;
};

} // namespace

std::shared_ptr<IClientData> FetchClientData(DELibrary::IExchangeData& item,
                                             HRESULT (DELibrary::IExchangeData::*get)(DELibrary::IClientData**))
{
    DELibrary::IClientData* data = nullptr;
    if (FAILED((item.*get)(&data)))
        return nullptr;
    const ClientDataReceiveWrapper* const wrapper = ClientDataReceiveWrapper::From(data);
    return wrapper ? wrapper->GetData() : nullptr;
}

std::shared_ptr<IDataValuesHolder> FetchValues(DELibrary::IValuesExchangeData& item,
                                               HRESULT (DELibrary::IValuesExchangeData::*get)(DELibrary::IDataValues**))
{
    DELibrary::IDataValues* values = nullptr;
    if (FAILED((item.*get)(&values)) || !values)
        return nullptr;
    return std::make_shared<KDataValuesHolder>(*values);
}

HRESULT ListExchangeDataReceiveWrapper::GetItems(Items& items) const
{
    uint32_t count = 0;
    if (const HRESULT result = mItem.GetItems(nullptr, &count); FAILED(result) || count == 0)
        return result;
    std::vector<DELibrary::IExchangeData*> libraryItems(count);
    if (const HRESULT result = mItem.GetItems(libraryItems.data(), &count); FAILED(result))
        return result;

    ExchangeDataWrapper collector(items);
    for (DELibrary::IExchangeData* item : libraryItems) {
        if (item)
            item->Accept(&collector);
    }
    return S_OK;
}

} // namespace DataExchange
