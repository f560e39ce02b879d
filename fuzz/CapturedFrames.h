#pragma once

// The frames of real captures in fuzz/frames: <bus>/<source>.txt holds one frame a line, in hex, from the destination
// address on for Ethernet and from the frame control for WLAN. A line that starts with '#' is a comment.

#include "packetbuilder/settings/BusProtocol.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct CapturedFrame {
    BusProtocol bus;
    std::vector<uint8_t> bytes;
};

/// Every frame of the folder's ethernet/ and wlan/ files, in the order of the files' names and of their lines, so that
/// an input picks the same frame on every run. Throws for a file that can't be read and for a line that isn't hex.
std::vector<CapturedFrame> ReadCapturedFrames(const std::filesystem::path& folder);
