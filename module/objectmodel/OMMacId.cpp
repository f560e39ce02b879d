#include "objectmodel/OMMacId.h"

#include "objectmodel/LittleEndian.h"
#include "objectmodel/NumberParsing.h"
#include "objectmodel/Words.h"

#include <algorithm>

int64_t KOMMacId::GetInt64() const
{
    return static_cast<int64_t>(LoadLittleEndian(mBytes));
}

bool KOMMacId::SetInt64(int64_t value)
{
    StoreLittleEndian(value, mBytes);
    return true;
}

KStringBuffer KOMMacId::ToText() const
{
    const KStringBuffer text =
        FormatText("%02X:%02X:%02X:%02X:%02X:%02X", mBytes[0], mBytes[1], mBytes[2], mBytes[3], mBytes[4], mBytes[5]);
    return mKind == Kind::Broadcast || mKind == Kind::Plain ? text : FormatText("<%s>", text.c_str());
}

bool KOMMacId::FromText(const char* text)
{
    std::string bare = text ? text : "";
    std::erase_if(bare, [](char character) { return character == '<' || character == '>'; });
    const std::vector<std::string> parts = SplitAddress(bare.c_str());
    for (size_t i = 0; i < std::min(parts.size(), mBytes.size()); ++i)
        mBytes[i] = std::clamp(ParseInt((parts[i] + 'h').c_str()), 0, UINT8_MAX);
    return true;
}
