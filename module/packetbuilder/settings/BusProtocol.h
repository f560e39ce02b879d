#pragma once

#include <cstdint>

/// The link layer that a packet builder works on. The numbers are the packet library's tokens, and are saved.
enum class BusProtocol : uint32_t { None = 0, Ethernet = 0x100, Wlan = 0x900 };
