#include "objectmodel/OMEnum.h"

#include "objectmodel/NumberParsing.h"
#include "objectmodel/TextUtilities.h"
#include "objectmodel/Truncation.h"

#include <algorithm>

std::vector<KOMEnum::Item> KOMEnum::AddressModes()
{
    return {{"Use the following IP address", 0}, {"Obtain address automatically with DHCP", 1}};
}

KStringBuffer KOMEnum::GetItemText(int index) const
{
    return HasItem(index) ? mItems[index].text : KStringBuffer();
}

int KOMEnum::GetItemIndex() const
{
    const auto found = std::ranges::find(mItems, mValue, &Item::value);
    return found == mItems.end() ? -1 : static_cast<int>(found - mItems.begin());
}

bool KOMEnum::SelectItem(int index)
{
    return HasItem(index) && SetInt(mItems[index].value);
}

bool KOMEnum::SetInt(int32_t value)
{
    mValue = value;
    return true;
}

bool KOMEnum::SetFloat(float value)
{
    return SetInt(Truncate<int32_t>(value));
}

bool KOMEnum::FromText(const char* text)
{
    const auto named =
        std::ranges::find_if(mItems, [text](auto& item) { return text && EqualsNoCase(item.text, text); });
    return SetInt(named == mItems.end() ? ParseInt(text) : named->value);
}
