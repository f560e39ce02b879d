#pragma once

#include "framework/com/ComPtr.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

/// Bytes in any number of clipboard formats, to be offered through OLE. The thread must have called OleInitialize.
class KDataSource {
public:
    /// Each taker gets a memory block of exactly these bytes.
    void CacheData(UINT format, std::span<const uint8_t> bytes);

    /// An OLE data object with a copy of the cached data.
    KComPtr<IDataObject> MakeDataObject() const;
    /// Replaces what is on the clipboard, by nothing when nothing is cached.
    bool SetClipboard() const;

    /// Hands what this binary still has on the clipboard over to the system. A DLL calls this as it unloads.
    static void FlushClipboard();

private:
    std::map<UINT, std::vector<uint8_t>> mData;
};
