#include "packetbuilder/gui/info/DynamicDialog.h"

namespace {

/// An extended dialog template without menu, title, font and controls.
struct alignas(DWORD) KEmptyTemplate {
    WORD version = 1;
    WORD signature = 0xFFFF;
    DWORD helpId = 0;
    DWORD exStyle = 0;
    /// Not visible, or it would paint over its siblings before it has its place.
    DWORD style = WS_CHILD | WS_CLIPCHILDREN;
    WORD controlCount = 0;
    short x = 10;
    short y = 10;
    short width = 100;
    short height = 100;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

} // namespace

bool KDynamicDialog::Create(HWND parent)
{
    static constexpr KEmptyTemplate kTemplate;
    return CreateIndirect(reinterpret_cast<const DLGTEMPLATE*>(&kTemplate), parent);
}

void KDynamicDialog::AddControl(KLayoutEntry entry, KControlCommand command)
{
    std::erase_if(mLayout, [&](const KLayoutEntry& known) { return known.controlId == entry.controlId; });
    mLayout.push_back(entry);
    mCommands[entry.controlId] = std::move(command);
}

LRESULT KDynamicDialog::OnMessage(const KMessage& message)
{
    if (message.id == WM_COMMAND && message.Command().code == BN_CLICKED) {
        // A copy, which the command can't replace while it runs.
        const auto found = mCommands.find(message.Command().id);
        if (const KControlCommand command = found != mCommands.end() ? found->second : nullptr)
            command();
    }
    return KResizeableDialog::OnMessage(message);
}
