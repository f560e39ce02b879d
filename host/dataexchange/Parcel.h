#pragma once

#include "framework/com/ComPtr.h"

#include <optional>
#include <string>
#include <vector>

namespace DELibrary {

/// What travels in an OLE data object: one or more texts of one type.
struct KParcel {
    std::string typeName;
    std::vector<std::string> texts;

    KComPtr<IDataObject> Pack() const;
    /// Nothing when the data object holds no whole parcel.
    static std::optional<KParcel> Unpack(IDataObject& object);
};

} // namespace DELibrary
