#pragma once

// The text of a frame in the host's trace: "0;<bus code>;<any character><length>;<bytes>", all in hexadecimal.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The trace has other rows than frames, whose texts start differently.
bool IsTraceFrame(std::string_view text);

/// The frame's bytes, 1 to 65535 of them; nothing for a frame of another bus and for a malformed text.
std::optional<std::vector<uint8_t>> ReadTraceFrame(std::string_view text, uint32_t busCode);
