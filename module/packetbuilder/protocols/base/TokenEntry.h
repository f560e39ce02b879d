#pragma once

#include "objectmodel/StringBuffer.h"
#include "sdk/packet/Types.h"

#include <map>
#include <vector>

/// What the packet library has told of one field of a layer.
struct KTokenEntry {
    bool HasChildren() const { return !children.empty(); }
    void ClearChildren() { children.clear(); }
    /// Searches the children, depth first; null when none has the token.
    const KTokenEntry* FindTokenEntry(NIPB::Token token) const;

    NIPB::FieldInfo field;
    NIPB::FieldKind kind = NIPB::FieldKind::Bytes;
    /// What stands between the hex digits of a byte array. Without one the bytes are shown in decimal.
    std::optional<char> separator;
    bool isChecksum = false;
    bool isValid = true;

    KStringBuffer label;
    /// What the value means, where that is more than the value.
    KStringBuffer valueText;
    KStringBuffer warning;
    KStringBuffer definitionName;
    /// The named values, as "TCP (6)".
    std::map<uint32_t, KStringBuffer> valueTable;

    std::vector<KTokenEntry> children;
};
