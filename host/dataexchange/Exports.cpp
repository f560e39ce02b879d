#include "framework/com/Boundary.h"
#include "host/dataexchange/Parcel.h"
#include "sdk/DataExchange.h"

#include <algorithm>
#include <deque>
#include <span>

namespace DELibrary {
namespace {

/// Holds the client's object for one text, and gives it back in the end.
class KItem final : public IExchangeData {
public:
    KItem(IDataExchangeClient& client, const std::string& typeName, const std::string& text) : mClient(client)
    {
        if (FAILED(client.CreateClientData(typeName.c_str(), &mData)))
            mData = nullptr;
        mReadable = mData && SUCCEEDED(mData->Deserialize(text.c_str()));
    }
    KItem(const KItem&) = delete;
    KItem& operator=(const KItem&) = delete;

    ~KItem()
    {
        if (mData)
            mClient.ReleaseClientData(mData);
    }

    HRESULT GetClientData(IClientData** data) override { return Answer(data, mReadable ? mData : nullptr); }
    HRESULT GetSourceData(IClientData** data) override { return Answer(data, nullptr); }
    HRESULT Accept(IDataExchangeClient* client) override { return client ? client->OnClientData(this) : E_POINTER; }

private:
    IDataExchangeClient& mClient;
    IClientData* mData = nullptr;
    bool mReadable = false;
};

class KList final : public IListExchangeData {
public:
    explicit KList(std::deque<KItem>& items) : mItems(items) {}

    HRESULT GetClientData(IClientData** data) override { return Answer(data, nullptr); }
    HRESULT GetSourceData(IClientData** data) override { return Answer(data, nullptr); }
    HRESULT Accept(IDataExchangeClient* client) override { return client ? client->OnListData(this) : E_POINTER; }

    HRESULT GetItems(IExchangeData** items, uint32_t* count) override
    {
        if (!count)
            return E_POINTER;
        const auto size = static_cast<uint32_t>(mItems.size());
        *count = items ? std::min(*count, size) : size;
        for (uint32_t index = 0; items && index < *count; ++index)
            items[index] = &mItems[index];
        return S_OK;
    }

private:
    std::deque<KItem>& mItems;
};

HRESULT Drop(const KParcel& parcel, IDataExchangeClient& client)
{
    std::deque<KItem> items;
    for (const std::string& text : parcel.texts)
        items.emplace_back(client, parcel.typeName, text);
    return items.size() == 1 ? items.front().Accept(&client) : KList(items).Accept(&client);
}

} // namespace
} // namespace DELibrary

extern "C" {

DELibrary::DropData DropData;
DELibrary::CreateDataObject CreateDataObject;

HRESULT DropData(IDataObject* object, DELibrary::IDataExchangeClient* client)
{
    if (!object || !client)
        return E_POINTER;
    return Boundary([&] {
        const auto parcel = DELibrary::KParcel::Unpack(*object);
        return parcel ? DELibrary::Drop(*parcel, *client) : DV_E_FORMATETC;
    });
}

HRESULT CreateDataObject(const char* typeName, const char* const* texts, uint32_t count, IDataObject** object)
{
    if (!typeName || !*typeName || !texts || count == 0)
        return E_INVALIDARG;
    return Boundary([&] {
        DELibrary::KParcel parcel{typeName};
        for (const std::string text : std::span(texts, count))
            parcel.texts.push_back(std::to_string(text.size()) + '\n' + text);
        return HandOut(parcel.Pack(), object);
    });
}

} // extern "C"
