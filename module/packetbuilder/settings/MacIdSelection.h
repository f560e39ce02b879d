#pragma once

#include "objectmodel/StringBuffer.h"
#include "packetbuilder/settings/BusProtocol.h"

#include <array>

/// The addresses for which the user selects an origin: an adapter, broadcast, or what is typed.
enum class MacIdSelection { Destination, Source, WlanAddress1, WlanAddress2, WlanAddress3, WlanAddress4 };

constexpr std::array kAllMacIdSelections = {MacIdSelection::Destination,  MacIdSelection::Source,
                                            MacIdSelection::WlanAddress1, MacIdSelection::WlanAddress2,
                                            MacIdSelection::WlanAddress3, MacIdSelection::WlanAddress4};

/// One selection text for each address.
class KMacIdSelections {
public:
    KStringBuffer& operator[](MacIdSelection which) { return mTexts[static_cast<size_t>(which)]; }
    const KStringBuffer& operator[](MacIdSelection which) const { return mTexts[static_cast<size_t>(which)]; }
    void Fill(const KStringBuffer& text) { mTexts.fill(text); }

    bool operator==(const KMacIdSelections&) const = default;

private:
    std::array<KStringBuffer, kAllMacIdSelections.size()> mTexts;
};

/// "<Adapter Eth 2>", or "<Adapter Ath 2>" on WLAN.
KStringBuffer FormatAdapterName(BusProtocol bus, int32_t channel);

/// A selection is saved as a code, which doesn't depend on the language. An adapter's code is its channel, on either
/// bus; the bus tells which name that stands for.
KStringBuffer MacIdSelectionCodeToText(int32_t code, BusProtocol bus);
int32_t MacIdSelectionTextToCode(const KStringBuffer& text);
