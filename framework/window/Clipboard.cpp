#include "framework/window/Clipboard.h"

#include <memory>

KClipboardLock::~KClipboardLock()
{
    if (mOpen)
        CloseClipboard();
}

std::optional<std::vector<uint8_t>> KClipboardLock::Read(UINT format) const
{
    const HANDLE block = mOpen ? GetClipboardData(format) : nullptr;
    if (!block)
        return std::nullopt;
    const auto unlock = [block](const uint8_t*) { GlobalUnlock(block); };
    const std::unique_ptr<const uint8_t, decltype(unlock)> bytes(static_cast<uint8_t*>(GlobalLock(block)), unlock);
    // An empty block can't be locked.
    return std::vector(bytes.get(), bytes.get() + (bytes ? GlobalSize(block) : 0));
}
