#include "ui/hexedit/HexText.h"

#include <gtest/gtest.h>

namespace {

KHexInput Digits(std::vector<uint8_t> values)
{
    return {std::move(values), true};
}

KHexInput Bytes(std::vector<uint8_t> values)
{
    return {std::move(values), false};
}

TEST(HexText, FormatsBothColumnsAndBreaksLinesBetweenBytes)
{
    const uint8_t bytes[] = {0x41, 0x00, 0x7A, 0x0A, 0x20, 0x7F, 0xE4, 0x7E};
    EXPECT_EQ(FormatLines(bytes, HexColumn::Hex, 3), "41 00 7A \r\n0A 20 7F \r\nE4 7E ");
    EXPECT_EQ(FormatLines(bytes, HexColumn::Text, 4), "A.z.\r\n ..~");
    EXPECT_EQ(FormatLines({}, HexColumn::Hex, 4), "");
}

TEST(HexText, ChoosesBetweenHexDigitsAndDecimalNumbers)
{
    const std::tuple<const char*, PasteMode, KHexInput> cases[] = {
        {"41 42 ", PasteMode::Hex, Digits({4, 1, 4, 2})},
        {"41 42 ", PasteMode::Decimal, Bytes({41, 42})},
        {"41\r\n4a", PasteMode::Decimal, Digits({4, 1, 4, 10})},
        {"00Ff12 ", PasteMode::Hex, Digits({0, 0, 15, 15, 1, 2})},
        {"255 1", PasteMode::Hex, Bytes({255, 1})},
        {"1234", PasteMode::Hex, Digits({1, 2, 3, 4})},
        {"255", PasteMode::Decimal, Bytes({255})},
        {" 256  300\n", PasteMode::Decimal, Bytes({0, 44})},
    };
    for (const auto& [text, mode, expected] : cases)
        EXPECT_EQ(ParseNumbers(text, mode), expected) << text;
}

TEST(HexText, RejectsHalfBytesAndForeignCharactersAltogether)
{
    for (const char* text : {"", " \r\n", "255", "1a2", "12,34", "0x12", "12\t34", "100 -1 ", "12 \xE4"})
        EXPECT_TRUE(ParseNumbers(text, PasteMode::Hex).values.empty()) << text;
}

} // namespace
