#include "objectmodel/FourCC.h"
#include "objectmodel/NumberParsing.h"
#include "objectmodel/StringBuffer.h"
#include "objectmodel/TextUtilities.h"

#include <gtest/gtest.h>

static_assert(FourCC("posx") == 0x706F7378);

TEST(StringBuffer, TellsNoStorageFromTheEmptyText)
{
    const KStringBuffer none;
    const KStringBuffer empty("");
    EXPECT_EQ(none, KStringBuffer(nullptr));
    EXPECT_NE(none, empty);
    EXPECT_FALSE(none == "");
    EXPECT_TRUE(empty == "");
    EXPECT_EQ(none.GetText(), nullptr);
    EXPECT_STREQ(none.c_str(), "");

    KStringBuffer text("kept");
    EXPECT_EQ(text.SetText(""), "kept");
    EXPECT_FALSE((text = empty).HasStorage());
    EXPECT_FALSE(text.Append("").HasStorage());
    EXPECT_TRUE((text = "").HasStorage());
}

TEST(StringBuffer, EditsInsideTheTextOnly)
{
    KStringBuffer text("abcdef", 4);
    EXPECT_EQ(text.Insert("XYZ", 2, 1), "aXYbcd");
    EXPECT_EQ(text.Insert("!", 1, 7), "aXYbcd");
    EXPECT_EQ(text.Delete(1, 3), "abcd");
    EXPECT_EQ(text.Delete(2, 5), "abcd");
    EXPECT_EQ(text.Append(text), "abcdabcd");
    EXPECT_EQ(text.Find('b', 2), 5);
    EXPECT_EQ(text.ReverseFind('b', 4), 1);
    EXPECT_EQ(text.FindNoCase("DA"), 3);
    EXPECT_EQ(text.Mid(6, 9), "cd");
    EXPECT_FALSE(text.Mid(8).HasStorage());
    EXPECT_TRUE(text.RemoveNoCase("BC"));
    EXPECT_EQ(text.SetLength(2).SetLength(4), "ad  ");
}

TEST(StringBuffer, RemovesWhiteSpace)
{
    EXPECT_EQ(KStringBuffer("  a b\t\n").Trim(), "a b");
    EXPECT_FALSE(KStringBuffer("   ").Trim().HasStorage());
    KStringBuffer text("a b-c");
    EXPECT_TRUE(text.BlankOut('-'));
    EXPECT_EQ(text.RemoveBlanks(), 2u);
    EXPECT_EQ(text, "abc");
}

TEST(StringBuffer, ReplacementAlwaysEnds)
{
    const char* const cases[][4] = {{"aXbx", "x", "-", "a-b-"},     {"ahHhhhb", "hh", "h", "ahb"},
                                    {"aaab", "ab", "b", "b"},       {"aXa", "x", "xx", "axxa"},
                                    {"aab", "ab", "bbaa", "abbaa"}, {"xx", "x", "X", "XX"}};
    for (const auto& [before, search, replacement, after] : cases) {
        KStringBuffer text(before);
        EXPECT_TRUE(text.ReplaceNoCase(search, replacement)) << before;
        EXPECT_EQ(text, after);
    }
    EXPECT_FALSE(KStringBuffer("abc").ReplaceNoCase("d", "e"));
    EXPECT_FALSE(KStringBuffer("abc").ReplaceNoCase("", "e"));
}

TEST(StringBuffer, CutsFormattedTextsButNoOthers)
{
    const std::string longText(3000, 'x');
    KStringBuffer text;
    EXPECT_EQ(text.Format("%s", longText.c_str()).GetLength(), 2047u);
    EXPECT_EQ(text.AppendFormat("%s", text.c_str()).GetLength(), 2047u + 1023);

    const std::vector<uint8_t> payload(65535, 0xA5);
    std::vector<uint8_t> back(payload.size());
    EXPECT_EQ(text.SetHexBytes(payload).Left(4), "a5a5");
    EXPECT_EQ(text.GetHexBytes(back), payload.size());
    EXPECT_EQ(back, payload);
}

TEST(StringBuffer, RefusesHexTextThatIsBadOrTooLong)
{
    uint8_t bytes[2] = {};
    for (const char* bad : {"", "0A0", "0G", "010203"})
        EXPECT_EQ(KStringBuffer(bad).GetHexBytes(bytes), 0u) << bad;
    EXPECT_EQ(KStringBuffer("0A0b").GetHexBytes(bytes), 2u);
    EXPECT_EQ(bytes[1], 0x0B);
}

TEST(StringBuffer, BuildsAndShortensPaths)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\dir\\file.chm", "C:\\dir"}, {"a\\b\\", "a"}, {"a/b", "a"}, {"file", nullptr}, {"a", "a"}};
    for (const auto& [path, parent] : cases)
        EXPECT_EQ(KStringBuffer(path).RemoveLastPathElement(), parent) << path;
    EXPECT_EQ(KStringBuffer("a/").AppendPath("b").AppendPathFormat("c%d", 1).AppendPathFormat("/d"), "a/b\\c1/d");
}

TEST(BinaryText, IsReadWrittenAndFitted)
{
    EXPECT_EQ(BinaryTextToNumber(" 0B101\t"), 5u);
    for (const char* bad : {"", "0b", "0x1", "102"})
        EXPECT_FALSE(BinaryTextToNumber(bad)) << bad;
    EXPECT_EQ(NumberToBinaryText(0), "0");
    EXPECT_EQ(FitBinaryText(NumberToBinaryText(6), 5), "00110");
    EXPECT_EQ(FitBinaryText("110", 2), "10");
    EXPECT_EQ(FitBinaryText("110", 65), "");
}

TEST(ParseInt, ReadsRadixPrefixesAndSuffixes)
{
    const std::pair<const char*, int> cases[] = {
        {" 42", 42}, {"42 17", 42}, {"12.5", 12}, {"0x1F", 31}, {"0x1b", 27},       {"1Fh", 31},
        {"0bH", 11}, {"0b101", 5},  {"101b", 5},  {"17o", 15},  {"0o17", 15},       {"0d19", 19},
        {"19d", 19}, {"-12", -12},  {"010", 10},  {" -3", -3},  {"4294967295", -1}, {"4294967297", 1}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseInt(text), expected) << text;
}

TEST(ParseInt, AnswersZeroForAnythingInvalid)
{
    for (const char* text : {"", "0X1F", " 0x1F", "0x1Fh", "-0x10", "-10h", "19b", "AB", "1e5", "1x5", "-", "\xE4"})
        EXPECT_EQ(ParseInt(text), 0) << text;
    EXPECT_EQ(ParseInt(nullptr), 0);
}

TEST(ParseUInt64, HasAllBitsAndNoSign)
{
    EXPECT_EQ(ParseUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(ParseUInt64("0x123456789a"), 0x123456789Au);
    EXPECT_EQ(ParseUInt64("-1"), 0u);
    EXPECT_EQ(KStringBuffer().ToDouble(2.5), 2.5);
}
