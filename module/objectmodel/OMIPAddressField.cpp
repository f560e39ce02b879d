#include "objectmodel/OMIPAddressField.h"

#include "objectmodel/LittleEndian.h"
#include "objectmodel/NumberParsing.h"
#include "objectmodel/Words.h"

#include <algorithm>

bool KOMIPAddressField::SetByte(size_t index, uint8_t byte)
{
    if (index >= mBytes.size())
        return false;
    mBytes[index] = byte;
    return true;
}

int32_t KOMIPAddressField::GetInt() const
{
    return static_cast<int32_t>(LoadLittleEndian(mBytes));
}

bool KOMIPAddressField::SetInt(int32_t value)
{
    StoreLittleEndian(value, mBytes);
    return true;
}

KStringBuffer KOMIPAddressField::ToText() const
{
    return FormatText("%3i .% 3i .% 3i .% 3i", mBytes[0], mBytes[1], mBytes[2], mBytes[3]);
}

bool KOMIPAddressField::FromText(const char* text)
{
    const std::vector<std::string> parts = SplitAddress(text);
    for (size_t i = 0; i < std::min(parts.size(), mBytes.size()); ++i)
        mBytes[i] = std::clamp(ParseInt(parts[i].c_str()), 0, UINT8_MAX);
    return true;
}
