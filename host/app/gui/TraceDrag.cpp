/*
 * Turns frames into text and lets the user drag them to another window by OLE drag and drop.
 * TraceText writes one frame; DragTraceTexts has the data-exchange library wrap the texts in a
 * data object, and then stays in DoDragDrop, where KDropSource decides when the drag ends.
 */
#include "host/app/gui/TraceDrag.h"

#include "framework/com/ComObject.h"
#include "framework/com/DllLoader.h"
#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"
#include "sdk/DataExchange.h"

#include <cstdio>

namespace NHost {
namespace {

class KDropSource : public KComObject<IDropSource> {
public:
    HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keys) override
    {
        if (escapePressed)
            return DRAGDROP_S_CANCEL;
        return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }

    HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

} // namespace

std::string TraceText(const KFrame& frame)
{
    using DELibrary::TraceBusCode;
    const TraceBusCode bus = frame.channel.bus == BusType::Wlan ? TraceBusCode::Wlan : TraceBusCode::Ethernet;
    // Room for two 32-bit numbers of eight digits each, and the final null.
    char head[sizeof "0;FFFFFFFF;xFFFFFFFF;"];
    // The size has at least four digits: 60 bytes give x003C.
    std::snprintf(head, sizeof head, "0;%X;x%04X;", static_cast<unsigned>(bus),
                  static_cast<unsigned>(frame.bytes.size()));

    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text = head;
    // The byte 167 is 10 * 16 + 7 and becomes A7.
    for (const uint8_t byte : frame.bytes)
        text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    return text;
}

void DragTraceTexts(const std::vector<std::string>& texts)
{
    // It stays loaded, because another program's drop target may hold on to the data object.
    static KDllLoader library;
    DELibrary::CreateDataObject* createDataObject = nullptr;
    if (!library.GetModule())
        library.Load(DELibrary::kLibraryName);
    if (!library.Find("CreateDataObject", createDataObject))
        throw KHostError(DELibrary::kLibraryName, "cannot be loaded; dragging frames needs it");

    // These point into the texts, which must stay unchanged until the data object has been
    // created.
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    KComPtr<IDataObject> data;
    Require(createDataObject(DELibrary::kTraceDataType, pointers.data(), static_cast<uint32_t>(pointers.size()),
                             data.Put()),
            DELibrary::kLibraryName, "packing the frames");

    DWORD effect = DROPEFFECT_NONE;
    // Only copying is offered. The resulting effect isn't read, because the trace keeps its frames
    // either way.
    DoDragDrop(data.Get(), MakeCom<KDropSource>().Get(), DROPEFFECT_COPY, &effect);
}

} // namespace NHost
