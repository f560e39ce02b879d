#pragma once

#include "sdk/Win32.h"

#include <cstdint>
#include <optional>
#include <vector>

/// Keeps the clipboard open for reading until the end of the scope. To write to it, see KDataSource.
class KClipboardLock {
public:
    explicit KClipboardLock(HWND window) : mOpen(OpenClipboard(window)) {}
    KClipboardLock(const KClipboardLock&) = delete;
    KClipboardLock& operator=(const KClipboardLock&) = delete;
    ~KClipboardLock();

    /// The whole memory block of that format, whatever it holds: a text need not be terminated. Nothing when the
    /// clipboard couldn't be opened or lacks the format.
    std::optional<std::vector<uint8_t>> Read(UINT format) const;

private:
    bool mOpen;
};
