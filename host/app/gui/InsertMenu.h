#pragma once

#include "host/core/Host.h"

namespace NHost {

/// The upper part of the insert menu: the plug-in's actions and its registrations.
class KInsertMenu {
public:
    explicit KInsertMenu(KHost& host) : mHost(host) {}

    /// Replaces what stands above the menu's own entries.
    void Fill(HMENU menu);

    bool Has(UINT command) const;
    /// Asks the user for the channel, and inserts the block. Raises a KHostError.
    void Execute(UINT command, HWND owner);

private:
    KHost& mHost;
    /// As the plug-in offered them when the menu was last filled.
    std::vector<KInsertAction> mActions;
};

} // namespace NHost
