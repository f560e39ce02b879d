/*
 * Checks that DropData unpacks what CreateDataObject packed and hands it to a client, as one item
 * or as a list. The client makes the objects, owns them and logs what arrives, so one string shows
 * the order, the grouping and the refused items. Hand-made bytes then have to fail with
 * DV_E_FORMATETC and leave the log empty.
 */
#include "framework/window/DataSource.h"
#include "sdk/DataExchange.h"

#include <gtest/gtest.h>

#include <list>

extern "C" DELibrary::DropData DropData;
extern "C" DELibrary::CreateDataObject CreateDataObject;

namespace {

/// Refuses a text that ends in "bad".
struct KText final : DELibrary::IClientData {
    const char* GetTypeName() override { return "Text"; }
    HRESULT GetSerializedSize(uint32_t*) override { return E_FAIL; }
    HRESULT Serialize(char*, uint32_t) override { return E_FAIL; }
    HRESULT Deserialize(const char* from) override { return (text = from).ends_with("bad") ? E_FAIL : S_OK; }
    // Frees nothing, because the object lives in the client's list until ReleaseClientData removes
    // it.
    ULONG Release() override { return 0; }

    std::string text;
};

/// Writes down what it is handed: each item's text or "none", and a list in brackets.
struct KClient final : DELibrary::IDataExchangeClient {
    HRESULT OnSymbolData(DELibrary::ISymbolExchangeData*) override { return E_FAIL; }
    HRESULT OnUDSData(DELibrary::IUDSExchangeData*) override { return E_FAIL; }

    HRESULT OnClientData(DELibrary::IExchangeData* item) override
    {
        DELibrary::IClientData* data = nullptr;
        item->GetClientData(&data);
        log += (data ? static_cast<KText*>(data)->text : "none") + ';';
        // Differs from the S_OK of a list, so the test can see that DropData passes on the
        // client's own result.
        return S_FALSE;
    }

    HRESULT OnListData(DELibrary::IListExchangeData* list) override
    {
        uint32_t count = 0;
        list->GetItems(nullptr, &count);
        std::vector<DELibrary::IExchangeData*> items(count);
        list->GetItems(items.data(), &count);
        log += '[';
        for (auto* item : items)
            item->Accept(this);
        log += ']';
        return S_OK;
    }

    HRESULT CreateClientData(const char* typeName, DELibrary::IClientData** data) override
    {
        *data = typeName == std::string("Text") ? &alive.emplace_back() : nullptr;
        // An unknown type also gives S_OK, with a null object, and its items are then logged as
        // none.
        return S_OK;
    }

    HRESULT ReleaseClientData(DELibrary::IClientData* data) override
    {
        // Finds the object by its address, which a std::list keeps while others come and go.
        // Removing none gives E_FAIL.
        return alive.remove_if([data](const KText& text) { return &text == data; }) ? S_OK : E_FAIL;
    }

    std::string log;
    std::list<KText> alive;
};

} // namespace

TEST(DropData, HandsOverWhatWasPackedAndGivesTheClientsObjectsBack)
{
    // A text arrives behind its length and a newline, so "one" is logged as 3, a newline and one.
    // A refused text is logged as none, and its neighbours still arrive.
    const struct {
        const char* type;
        std::vector<const char*> texts;
        const char* log;
        HRESULT result;
    } cases[] = {
        {"Text", {"one"}, "3\none;", S_FALSE},
        {"Text", {"a", "bad", ""}, "[1\na;none;0\n;]", S_OK},
        {"Other", {"a", "b"}, "[none;none;]", S_OK},
    };
    for (const auto& [type, texts, log, result] : cases) {
        KComPtr<IDataObject> object;
        ASSERT_EQ(CreateDataObject(type, texts.data(), texts.size(), object.Put()), S_OK);
        KClient client;
        EXPECT_EQ(DropData(object.Get(), &client), result);
        EXPECT_EQ(client.log, log);
        EXPECT_TRUE(client.alive.empty());
    }
}

TEST(DropData, RefusesForeignAndBrokenDataObjects)
{
    using namespace std::string_view_literals;
    const UINT ours = RegisterClipboardFormatA("Pellow3 client data");
    // The sv suffix keeps the zeros inside and at the end, and adds none. So "cut" first lacks its
    // own ending zero, and then the one that would close the list.
    const std::pair<UINT, std::string_view> cases[] = {{CF_TEXT, "Text\0a\0\0"sv},
                                                       {ours, "\0"sv},
                                                       {ours, "Text\0\0"sv},
                                                       {ours, "Text\0cut"sv},
                                                       {ours, "Text\0cut\0"sv}};
    for (const auto& [format, bytes] : cases) {
        KDataSource source;
        source.CacheData(format, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        KClient client;
        EXPECT_EQ(DropData(source.MakeDataObject().Get(), &client), DV_E_FORMATETC);
        EXPECT_EQ(client.log, "");
    }
}
