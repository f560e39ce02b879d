#pragma once

#include <cstdint>

/// The kinds of network, as the host numbers them.
enum class BusType : uint32_t { Ethernet = 11, Wlan = 13 };
