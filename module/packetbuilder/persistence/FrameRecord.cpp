#include "packetbuilder/persistence/FrameRecord.h"

#include "objectmodel/NumberParsing.h"
#include "objectmodel/TextUtilities.h"
#include "objectmodel/Words.h"

#include <algorithm>

namespace {

KStringBuffer FormatBytes(std::span<const uint8_t> bytes)
{
    std::string text;
    for (const uint8_t byte : bytes)
        text += {byte >> 4 ? HexDigit(byte >> 4) : ' ', HexDigit(byte), '-'};
    return text;
}

std::vector<uint8_t> ParseBytes(std::string_view text, size_t length)
{
    std::vector<uint8_t> bytes(length);
    for (uint8_t& byte : bytes) {
        // A dash stands for the suffix of a hexadecimal number, so the suffix itself ends a byte as well.
        const size_t end = text.find_first_of("-h");
        if (end == std::string_view::npos)
            break;
        byte = ParseInt((std::string(text.substr(0, end)) + 'h').c_str());
        text.remove_prefix(end + 1);
    }
    return bytes;
}

KStringBuffer FormatSettings(const KOMUserSettings& settings)
{
    KStringBuffer text = "";
    for (const auto& [id, key, index, value] : settings) {
        if (RefCast<KOMNumber>(value))
            text.AppendFormat("%d %d %d %d ", id, index, key, value->GetInt());
    }
    return text;
}

void ParseSettings(std::string_view text, KOMUserSettings& settings)
{
    constexpr size_t kNumbersPerSetting = 4;
    const std::vector<std::string> words = SplitIntoWords(text, " ");
    for (size_t first = 0; first + kNumbersPerSetting <= words.size(); first += kNumbersPerSetting) {
        const auto number = [&](size_t place) { return ParseInt(words[first + place].c_str()); };
        const auto [id, index, key, value] = std::array{number(0), number(1), number(2), number(3)};
        settings.RestoreInt(id, key, value, index);
    }
}

} // namespace

KFrameRecord KFrameRecord::Of(const KFrameData& frame)
{
    KFrameRecord record{.description = frame.GetDescription(),
                        .rawLength = std::to_string(frame.GetLength()),
                        .rawData = FormatBytes(frame.GetRawBytes()),
                        .packetType = static_cast<int32_t>(frame.GetProtocolId()),
                        .valid = frame.IsValid(),
                        .channel = frame.GetChannelText(),
                        .settingsData = FormatSettings(frame.GetUserSettings())};
    for (const MacIdSelection which : kAllMacIdSelections)
        record.selectionCodes[static_cast<size_t>(which)] = MacIdSelectionTextToCode(frame.GetSelection(which));
    return record;
}

KRef<KFrameData> KFrameRecord::ToFrame(BusProtocol bus) const
{
    auto frame = MakeRef<KFrameData>();
    frame->SetLength(std::max(rawLength.ToInt(), 0));
    frame->SetRawBytes(ParseBytes(rawData, frame->GetLength()));
    frame->SetDescription(description);
    frame->SetProtocolId(packetType == 0 ? ProtocolId::Ethernet : static_cast<ProtocolId>(packetType));
    frame->SetValid(valid != 0);
    for (const MacIdSelection which : kAllMacIdSelections)
        frame->SetSelection(which, MacIdSelectionCodeToText(selectionCodes[static_cast<size_t>(which)], bus));
    frame->SetChannelText(channel);
    ParseSettings(settingsData, frame->GetUserSettings());
    return frame;
}
