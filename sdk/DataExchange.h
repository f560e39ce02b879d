#pragma once

// The data-exchange library, which carries typed client data through OLE drag and drop. It is loaded at run time by
// its bare name. Its items are not counted: they belong to the library, and last until DropData returns.

#include "sdk/Win32.h"

#include <cstdint>

namespace DELibrary {

constexpr char kLibraryName[] = "Pellow3.dll";

/// IClientData::Deserialize: the text has no first line with a length, or the data couldn't be read from the rest.
constexpr HRESULT kNoLengthLine = static_cast<HRESULT>(0x80043004);
constexpr HRESULT kUnreadableData = static_cast<HRESULT>(0x80043015);

/// Typed data, implemented by the library's client.
struct IClientData {
    virtual const char* GetTypeName() = 0;
    /// For data that is being sent; received data answers E_FAIL to both.
    virtual HRESULT GetSerializedSize(uint32_t* size) = 0;
    virtual HRESULT Serialize(char* text, uint32_t size) = 0;
    /// The text is the data's length in decimal, a line feed, and the data.
    virtual HRESULT Deserialize(const char* text) = 0;
    virtual ULONG Release() = 0;

protected:
    ~IClientData() = default;
};

struct IDataExchangeClient;

/// One dropped item.
struct IExchangeData {
    /// Both hand out null when the item carries none. The second is what the drag's source attached for its own use.
    virtual HRESULT GetClientData(IClientData** data) = 0;
    virtual HRESULT GetSourceData(IClientData** data) = 0;
    /// Calls the client's operation for this kind of item, and answers what that answered.
    virtual HRESULT Accept(IDataExchangeClient* client) = 0;

protected:
    ~IExchangeData() = default;
};

/// Named values that describe a symbol or a diagnostic service.
struct IDataValues {
    /// Null when there is no value of that name.
    virtual const char* GetValue(const char* name) = 0;

protected:
    ~IDataValues() = default;
};

struct IValuesExchangeData : IExchangeData {
    virtual HRESULT GetValues(IDataValues** values) = 0;
    virtual HRESULT GetSourceValues(IDataValues** values) = 0;

protected:
    ~IValuesExchangeData() = default;
};

struct ISymbolExchangeData : IValuesExchangeData {};
struct IUDSExchangeData : IValuesExchangeData {};

struct IListExchangeData : IExchangeData {
    /// With null for the items, answers their number. Otherwise count tells the room, and then how many were written.
    virtual HRESULT GetItems(IExchangeData** items, uint32_t* count) = 0;

protected:
    ~IListExchangeData() = default;
};

/// Implemented by whoever takes drops.
struct IDataExchangeClient {
    virtual HRESULT OnSymbolData(ISymbolExchangeData* item) = 0;
    virtual HRESULT OnUDSData(IUDSExchangeData* item) = 0;
    virtual HRESULT OnClientData(IExchangeData* item) = 0;
    virtual HRESULT OnListData(IListExchangeData* list) = 0;
    /// Hands out null for a type that the client doesn't know. The library gives everything else back before DropData
    /// returns.
    virtual HRESULT CreateClientData(const char* typeName, IClientData** data) = 0;
    virtual HRESULT ReleaseClientData(IClientData* data) = 0;

protected:
    ~IDataExchangeClient() = default;
};

/// The export "DropData". Decodes the data object, hands the client its one item or its list of several, and answers
/// what the client answered; DV_E_FORMATETC for a data object that isn't the library's. An item whose text can't be
/// deserialised carries no client data.
using DropData = HRESULT(IDataObject* object, IDataExchangeClient* client);

/// The export "CreateDataObject". Packs texts of one type for a drag: a single one as an item, several as a list.
using CreateDataObject = HRESULT(const char* typeName, const char* const* texts, uint32_t count, IDataObject** object);

/// The type of the frames that are dragged from the host's trace. Each text is "0;<bus code>;x<length>;<bytes>", all
/// in hexadecimal.
constexpr char kTraceDataType[] = "KTraceControlExchangeData";
enum class TraceBusCode : uint32_t { Ethernet = 1500, Wlan = 1600 };

} // namespace DELibrary
