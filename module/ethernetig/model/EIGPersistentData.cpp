#include "ethernetig/model/EIGPersistentData.h"

#include "framework/com/Boundary.h"
#include "objectmodel/Configuration.h"

namespace NEthernetIG {

constexpr char kEncodingKey[] = "encoding";
constexpr char kDataKey[] = "data";
constexpr uint32_t kHexEncoding = 1;

HRESULT KEIGPersistentData::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        const auto text = ReadValue(reader, kDataKey);
        if (!text)
            return;
        mPayload = MakeRef<KOMData>();
        if (ReadNumber(reader, kEncodingKey) == kHexEncoding) {
            mPayload->SetLength(text->GetLength() / 2);
            text->GetHexBytes(mPayload->GetBytes());
        }
    });
}

HRESULT KEIGPersistentData::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        if (!mPayload)
            return;
        WriteNumber(writer, kEncodingKey, kHexEncoding);
        WriteValue(writer, kDataKey, KStringBuffer().SetHexBytes(mPayload->GetBytes()));
    });
}

} // namespace NEthernetIG
