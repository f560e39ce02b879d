#pragma once

// Dropped data as the module sees it. The items stand for those of the host's data-exchange library, and so are of
// use only during the drop.

#include "packetbuilder/gui/drop/ClientData.h"
#include "sdk/Win32.h"

#include <vector>

namespace DataExchange {

class IDataExchangeClient;

/// One dropped item.
class IExchangeData {
public:
    /// Both are null when the item carries none. The second is what the drag's source attached for its own use.
    virtual std::shared_ptr<IClientData> GetClientData() const = 0;
    virtual std::shared_ptr<IClientData> GetSourceData() const = 0;
    /// Calls the receiver's operation for this kind of item, and answers what that answered.
    virtual HRESULT Accept(IDataExchangeClient& receiver) = 0;
    virtual ~IExchangeData() = default;
};

/// Named values that describe a symbol or a diagnostic service.
class IDataValuesHolder {
public:
    /// Null when there is no value of that name.
    virtual const char* GetValue(const char* name) const = 0;
    virtual ~IDataValuesHolder() = default;
};

class IValuesExchangeData : public IExchangeData {
public:
    /// Both are null when the item has none.
    virtual std::shared_ptr<IDataValuesHolder> GetValues() const = 0;
    virtual std::shared_ptr<IDataValuesHolder> GetSourceValues() const = 0;
};

class ISymbolExchangeData : public IValuesExchangeData {};
class IUDSExchangeData : public IValuesExchangeData {};

class IListExchangeData : public IExchangeData {
public:
    using Items = std::vector<std::shared_ptr<IExchangeData>>;

    /// Appends the list's items, but for lists within it. A failure is the library's.
    virtual HRESULT GetItems(Items& items) const = 0;
};

/// The receiver of a drop.
class IDataExchangeClient {
public:
    virtual HRESULT OnSymbolData(ISymbolExchangeData& item) = 0;
    virtual HRESULT OnUDSData(IUDSExchangeData& item) = 0;
    virtual HRESULT OnClientData(IExchangeData& item) = 0;
    virtual HRESULT OnListData(IListExchangeData& list) = 0;

protected:
    ~IDataExchangeClient() = default;
};

/// Has the library decode the data object for the receiver, and answers the library's result; E_FAIL without the
/// library.
HRESULT DropExchangeData(IDataObject& data, IDataExchangeClient& receiver);

} // namespace DataExchange
