#include "packetbuilder/protocols/fields/InterpretationEntry.h"

KStringBuffer KInterpretationEntry::Interpret(uint32_t value) const
{
    if (const auto text = mCommand ? mCommand(value) : std::nullopt)
        return *text;
    const auto found = mTable.find(value);
    return found != mTable.end() && !found->second.IsEmpty() ? found->second : mDefaultText;
}
