#pragma once

// The options whose value is an address descriptor.

#include "host/netstack/Results.h"

namespace NTiverly {

/// The first IPv4 entry of an option that is being set; null when it has none.
const KAddressEntry* FindIPv4Entry(const KOption& option);

/// Answers an option that is being read. An empty descriptor learns only the count.
Result AnswerEntries(KOption& option, std::span<const KAddressEntry> entries);

} // namespace NTiverly
