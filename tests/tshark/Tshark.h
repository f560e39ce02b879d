#pragma once

// tshark as the judge of frames.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace NTshark {

/// The link types of capture files.
enum class Link : uint32_t { Ethernet = 1, Wlan = 105 };

using Frame = std::vector<uint8_t>;

/// What tshark makes of one frame.
struct Dissection {
    std::string protocols; ///< Such as "eth:ethertype:ip:udp:data".
    /// Its warnings and errors, among them wrong checksums and malformed headers. Empty for a sound frame.
    std::string complaints;
    /// By display filter name. A missing field is empty; the values of a repeated one are joined by commas.
    std::map<std::string, std::string> fields;
};

/// Gives one dissection for each frame. Starting tshark takes a while, so hand it many frames at once.
/// Throws when tshark can't be run or doesn't know a field.
std::vector<Dissection> Dissect(Link link, std::span<const Frame> frames, std::vector<std::string> fields = {});

} // namespace NTshark
