#include "packetbuilder/gui/drop/DataExchangeClientWrapper.h"
#include "packetbuilder/gui/drop/TraceControlExchangeData.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace DataExchange;

struct KNumber : KClientData<KNumber> {
    static constexpr char kTypeName[] = "Number";

    void Write(std::ostream& stream) const override { stream << value; }
    void Read(std::istream& stream, int) override { stream >> value; }

    int value = 0;
};

/// Client data that the module didn't make.
struct KForeignData final : DELibrary::IClientData {
    const char* GetTypeName() override { return KNumber::kTypeName; }
    HRESULT GetSerializedSize(uint32_t*) override { return E_FAIL; }
    HRESULT Serialize(char*, uint32_t) override { return E_FAIL; }
    HRESULT Deserialize(const char*) override { return S_OK; }
    ULONG Release() override { return 0; }
};

/// An item of the library, each of whose values is its own name.
template <class Interface, auto Receive>
struct KItem final : Interface, DELibrary::IDataValues {
    HRESULT GetClientData(DELibrary::IClientData** out) override { return *out = &data, S_OK; }
    HRESULT GetSourceData(DELibrary::IClientData**) override { return E_FAIL; }
    HRESULT Accept(DELibrary::IDataExchangeClient* client) override { return (client->*Receive)(this); }
    HRESULT GetValues(DELibrary::IDataValues** values) override { return *values = this, S_OK; }
    HRESULT GetSourceValues(DELibrary::IDataValues** values) override { return *values = nullptr, S_OK; }
    const char* GetValue(const char* name) override { return name; }

    KForeignData data;
};

struct KList final : DELibrary::IListExchangeData {
    HRESULT GetClientData(DELibrary::IClientData**) override { return E_FAIL; }
    HRESULT GetSourceData(DELibrary::IClientData**) override { return E_FAIL; }
    HRESULT Accept(DELibrary::IDataExchangeClient* client) override { return client->OnListData(this); }

    HRESULT GetItems(DELibrary::IExchangeData** out, uint32_t* count) override
    {
        *count = items.size();
        if (out)
            std::ranges::copy(items, out);
        return result;
    }

    std::vector<DELibrary::IExchangeData*> items;
    HRESULT result = S_OK;
};

class DataExchangeClient : public testing::Test, private IDataExchangeClient {
protected:
    /// The result of reading the text into new data of that type, and what the data then writes.
    std::pair<HRESULT, std::string> Deserialize(const char* typeName, const char* text)
    {
        DELibrary::IClientData* data = nullptr;
        EXPECT_EQ(mClient.CreateClientData(typeName, &data), S_OK);
        if (!data)
            return {E_NOINTERFACE, ""};
        EXPECT_STREQ(data->GetTypeName(), typeName);
        const HRESULT result = data->Deserialize(text);
        std::ostringstream written;
        ClientDataReceiveWrapper::From(data)->GetData()->Write(written);
        EXPECT_EQ(mClient.ReleaseClientData(data), S_OK);
        return {result, written.str()};
    }

    DataExchangeClientWrapper mClient{*this};
    std::string mLog;

private:
    HRESULT Log(IValuesExchangeData& item, const char* kind)
    {
        EXPECT_FALSE(item.GetClientData() || item.GetSourceData() || item.GetSourceValues());
        mLog += item.GetValues()->GetValue(kind);
        return S_FALSE;
    }

    HRESULT OnSymbolData(ISymbolExchangeData& item) override { return Log(item, "symbol;"); }
    HRESULT OnUDSData(IUDSExchangeData& item) override { return Log(item, "service;"); }
    HRESULT OnClientData(IExchangeData&) override { return E_UNEXPECTED; }

    HRESULT OnListData(IListExchangeData& list) override
    {
        IListExchangeData::Items items;
        const HRESULT result = list.GetItems(items);
        for (const auto& item : items)
            item->Accept(*this);
        return result;
    }
};

} // namespace

TEST_F(DataExchangeClient, ReadsTheLengthLineAndThenTheData)
{
    const std::tuple<const char*, HRESULT, const char*> cases[] = {
        {"1\nall of\nit", S_OK, "all of\nit\n"},
        {"0\nnone of it", S_OK, "\n"},
        {"-3\nnone of it", S_OK, "\n"},
        {"", DELibrary::kNoLengthLine, "\n"},
        {"\ntext", DELibrary::kNoLengthLine, "\n"},
        {"4x\ntext", DELibrary::kNoLengthLine, "\n"},
        {"99999999999\ntext", DELibrary::kNoLengthLine, "\n"},
    };
    for (const auto& [text, result, written] : cases)
        EXPECT_EQ(Deserialize(DELibrary::kTraceDataType, text), std::pair(result, std::string(written))) << text;
}

TEST_F(DataExchangeClient, MakesDataWithTheFactoryThatWasRegisteredLast)
{
    EXPECT_EQ(Deserialize("Unknown", "2\n42").first, E_NOINTERFACE);

    GetClientDataCreator().Register(KNumber::kTypeName, KTraceControlExchangeData::Create);
    GetClientDataCreator().Register(KNumber::kTypeName, KNumber::Create);
    EXPECT_EQ(Deserialize(KNumber::kTypeName, "2\n42").second, "42");
    EXPECT_EQ(Deserialize(KNumber::kTypeName, "2\nno").first, DELibrary::kUnreadableData);

    KForeignData foreign;
    EXPECT_EQ(mClient.ReleaseClientData(&foreign), E_FAIL);
}

TEST_F(DataExchangeClient, HandsEachItemToTheOperationForItsKind)
{
    KItem<DELibrary::ISymbolExchangeData, &DELibrary::IDataExchangeClient::OnSymbolData> symbol;
    KItem<DELibrary::IUDSExchangeData, &DELibrary::IDataExchangeClient::OnUDSData> service;
    KList list;
    list.items = {&service, &list, nullptr, &symbol};

    EXPECT_EQ(symbol.Accept(&mClient), S_FALSE);
    EXPECT_EQ(list.Accept(&mClient), S_OK);
    list.result = E_ABORT;
    EXPECT_EQ(list.Accept(&mClient), E_ABORT);
    EXPECT_EQ(mLog, "symbol;service;symbol;");
}
