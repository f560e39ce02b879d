#pragma once

#include "objectmodel/StringBuffer.h"

#include <cstdint>

/// The topics of the module's own help file. The host shows all others.
enum class HelpContext : uint32_t { WlanPacketBuilder = 659, WlanPacketBuilderConfiguration = 660 };

/// Opens the module's HTML help file.
class KOnlineHelpManager {
public:
    static KOnlineHelpManager& Instance();

    void SetHelpFile(KStringBuffer path) { mHelpFile = std::move(path); }
    const KStringBuffer& GetHelpFile() const { return mHelpFile; }

    /// False when no help file is set, or when no help window came up.
    bool ShowHelp(HelpContext context) const;

private:
    KStringBuffer mHelpFile;
};
