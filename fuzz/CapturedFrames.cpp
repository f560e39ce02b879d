/*
 * Loads frames written as hex text into one flat list, each tagged with the bus whose subfolder
 * held it. The bus table sets the order of the subfolders, and within one the sorted files are
 * read line by line. A missing bus subfolder is skipped, but a missing top folder, an unreadable
 * file or a bad line throws, so the caller never gets a partial list.
 */
#include "CapturedFrames.h"

#include "objectmodel/TextUtilities.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr std::pair<const char*, BusProtocol> kBusFolders[] = {
    {"ethernet", BusProtocol::Ethernet},
    {"wlan", BusProtocol::Wlan},
};

/// Empty for a line that isn't an even number of hex digits.
std::vector<uint8_t> ParseHex(const std::string& line)
{
    std::vector<uint8_t> bytes;
    if (line.size() % 2 != 0)
        return bytes;
    for (size_t i = 0; i < line.size(); i += 2) {
        const uint8_t high = HexDigitValue(line[i]);
        const uint8_t low = HexDigitValue(line[i + 1]);
        // One bad digit discards the pairs already read, so the caller can take an empty result as
        // failure.
        if (high == kNoHexDigit || low == kNoHexDigit)
            return {};
        // The digits 4 and 5 give 4 << 4 | 5, which is 0x45.
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

void ReadFile(const std::filesystem::path& path, BusProtocol bus, std::vector<CapturedFrame>& frames)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::string line;
    // Skipped lines count too, so the number in an error is the line's place in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line goes.
        // Leading blanks stay and make the line fail as hex.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<uint8_t> bytes = ParseHex(line);
        if (bytes.empty())
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": not a frame in hex");
        frames.push_back({bus, std::move(bytes)});
    }
}

} // namespace

std::vector<CapturedFrame> ReadCapturedFrames(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error(folder.string() + ": no such folder");
    std::vector<CapturedFrame> frames;
    for (const auto& [name, bus] : kBusFolders) {
        const std::filesystem::path busFolder = folder / name;
        if (!std::filesystem::is_directory(busFolder))
            continue;
        std::vector<std::filesystem::path> files;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(busFolder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".txt")
                files.push_back(entry.path());
        }
        // The directory iterator promises no order of its own.
        std::ranges::sort(files);
        for (const std::filesystem::path& file : files)
            ReadFile(file, bus, frames);
    }
    return frames;
}
