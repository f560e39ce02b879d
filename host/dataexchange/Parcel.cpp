#include "host/dataexchange/Parcel.h"

#include "framework/window/DataSource.h"

namespace DELibrary {
namespace {

/// The format's bytes are zero-terminated texts: the type's name, the parcel's texts, and an empty one at the end.
CLIPFORMAT ParcelFormat()
{
    return static_cast<CLIPFORMAT>(RegisterClipboardFormatA("Pellow3 client data"));
}

/// Empty when the data object lacks the format.
std::string BytesOf(IDataObject& object)
{
    FORMATETC format{ParcelFormat(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(object.GetData(&format, &medium)))
        return {};
    std::string bytes;
    if (const void* memory = medium.tymed == TYMED_HGLOBAL ? GlobalLock(medium.hGlobal) : nullptr) {
        bytes.assign(static_cast<const char*>(memory), GlobalSize(medium.hGlobal));
        GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    return bytes;
}

} // namespace

KComPtr<IDataObject> KParcel::Pack() const
{
    std::string bytes = typeName + '\0';
    for (const std::string& text : texts)
        bytes += text + '\0';
    bytes += '\0';

    KDataSource source;
    source.CacheData(ParcelFormat(), {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    return source.MakeDataObject();
}

std::optional<KParcel> KParcel::Unpack(IDataObject& object)
{
    const std::string bytes = BytesOf(object);
    std::vector<std::string> pieces;
    for (size_t start = 0, end = 0; (end = bytes.find('\0', start)) != start; start = end + 1) {
        if (end == std::string::npos)
            return std::nullopt;
        pieces.push_back(bytes.substr(start, end - start));
    }
    if (pieces.size() < 2)
        return std::nullopt;
    return KParcel{pieces.front(), {pieces.begin() + 1, pieces.end()}};
}

} // namespace DELibrary
