#include "packetbuilder/protocols/base/TokenEntry.h"

const KTokenEntry* KTokenEntry::FindTokenEntry(NIPB::Token token) const
{
    for (const KTokenEntry& child : children) {
        if (const KTokenEntry* found = child.field.token == token ? &child : child.FindTokenEntry(token))
            return found;
    }
    return nullptr;
}
