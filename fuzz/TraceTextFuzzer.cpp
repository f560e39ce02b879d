// The text of a row that is dropped on a packet builder's frame list.

#include "packetbuilder/gui/drop/TraceControlExchangeData.h"
#include "packetbuilder/gui/drop/TraceText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr uint32_t kEthernet = 0x5DC;
    KTraceControlExchangeData row;
    DataExchange::ReadClientData(row, {data, data + size});

    // A copy without spare room, so that the sanitizer sees a read past the end.
    std::vector<char> text(row.GetText().begin(), row.GetText().end());
    const auto bytes = ReadTraceFrame({text.data(), text.size()}, kEthernet);
    if (!bytes)
        return 0;

    // A frame is never empty, and holds nothing that the text doesn't.
    std::string digits = ";";
    for (const uint8_t byte : *bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        digits += pair;
    }
    std::ranges::transform(text, text.begin(), [](unsigned char character) { return std::tolower(character); });
    if (bytes->empty() || std::string_view(text.data(), text.size()).find(digits) == std::string_view::npos)
        std::abort();
    return 0;
}
