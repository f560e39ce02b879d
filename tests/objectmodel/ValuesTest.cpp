#include "objectmodel/OMBitField.h"
#include "objectmodel/OMBool.h"
#include "objectmodel/OMCheckedValue.h"
#include "objectmodel/OMData.h"
#include "objectmodel/OMEnum.h"
#include "objectmodel/OMHexDecFormatter.h"
#include "objectmodel/OMInterpretedNumber.h"
#include "objectmodel/OMString.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;
using Kind = KOMNumber::Kind;

Bytes BytesOf(const KOMData& data)
{
    return {data.GetBytes().begin(), data.GetBytes().end()};
}

} // namespace

TEST(Number, ConvertsWhatIsSetToItsKind)
{
    const struct {
        Kind kind;
        const char *fromInt, *fromInt64, *fromFloat, *fromText;
    } cases[] = {{Kind::None, "-2", "5", "2.750000", "0"},
                 {Kind::Int32, "-2", "5", "2", "16"},
                 {Kind::Float, "-2.000000", "4294967296.000000", "2.750000", "16.000000"},
                 {Kind::UInt64, "18446744073709551614", "4294967301", "2", "16"}};
    for (const auto& expected : cases) {
        const auto after = [&](auto set, auto value) {
            KOMNumber number(expected.kind);
            EXPECT_TRUE((number.*set)(value));
            return number.ToText();
        };
        EXPECT_EQ(after(&KOMNumber::SetInt, -2), expected.fromInt);
        EXPECT_EQ(after(&KOMNumber::SetInt64, 0x100000005), expected.fromInt64);
        EXPECT_EQ(after(&KOMNumber::SetFloat, 2.75f), expected.fromFloat);
        EXPECT_EQ(after(&KOMNumber::FromText, expected.kind == Kind::Float ? "1.6e1" : "0x10"), expected.fromText);
    }
}

TEST(Number, ChangesKindWithoutUndefinedCasts)
{
    KOMNumber number(uint64_t{0x1FFFFFFFF});
    number.ConvertKind(Kind::Int32);
    EXPECT_EQ(number.GetInt64(), -1);
    number.ConvertKind(Kind::Float);
    EXPECT_EQ(number.GetFloat(), -1);
    number.FromText("1e30");
    EXPECT_EQ(number.GetInt(), INT32_MAX);

    KOMNumber none;
    none.ConvertKind(Kind::Int32);
    EXPECT_FALSE(none.IsSet());
}

TEST(Values, CompareInTheirOwnTerms)
{
    const KOMNumber nine(9);
    const KOMString ten("10");
    const KOMData shorter(Bytes{1, 2});
    const KOMObject plain;
    EXPECT_EQ(nine.Compare(&ten), Ordering::Less);
    EXPECT_EQ(ten.Compare(&nine), Ordering::Less);
    EXPECT_EQ(KOMBool(true).Compare(&nine), Ordering::Less);
    EXPECT_EQ(KOMData(Bytes{1, 2, 0}).Compare(&shorter), Ordering::Greater);
    EXPECT_EQ(KOMData(Bytes{1, 1, 9}).Compare(&shorter), Ordering::Less);
    EXPECT_EQ(shorter.Compare(&nine), Ordering::Incomparable);
    EXPECT_EQ(nine.Compare(&plain), Ordering::Incomparable);
    EXPECT_EQ(ten.Compare(nullptr), Ordering::Incomparable);
}

TEST(Bool, ReadsItsWordsAndKeepsItsValueOtherwise)
{
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"1x", true},  {"TRUE", true},   {"Yes", true}, {"0", false}, {"falsehood", false},
        {"NO", false}, {nullptr, false}, {"2", {}},     {"", {}},     {"truer", {}}};
    for (const auto& [text, expected] : cases) {
        for (const bool before : {false, true}) {
            KOMBool value(before);
            EXPECT_EQ(value.FromText(text), expected.has_value());
            EXPECT_EQ(value.ToText(), expected.value_or(before) ? "True" : "False");
        }
    }
}

TEST(Data, CutsCountsAtTheEnd)
{
    KOMData data(Bytes{1, 2, 3, 4});
    uint8_t target[5] = {};
    EXPECT_EQ(data.CopyBytes(3, target), 1u);
    EXPECT_EQ(data.CopyBytes(9, target), 0u);
    EXPECT_FALSE(data.InsertBytes(5, 1));
    EXPECT_TRUE(data.RemoveBytes(2, SIZE_MAX));
    EXPECT_TRUE(data.InsertBytes(2, 1));
    EXPECT_TRUE(data.InsertBytes(1, data.GetBytes()));
    data.SetBytes(data.GetBytesAt(1));
    EXPECT_EQ(BytesOf(data), (Bytes{1, 2, 0, 2, 0}));
}

TEST(Data, WritesTheTextThatItsFlagsAskFor)
{
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "0aff00"}, {13, "0A:FF:00"}, {15, " 10:255:  0"}, {17, "a:ff:0"}};
    KOMData data(Bytes{0x0A, 0xFF, 0x00});
    for (const auto& [flags, expected] : cases) {
        data.SetFlags(flags);
        EXPECT_EQ(data.ToText(), expected);
    }
    EXPECT_EQ(KOMData(65535).ToText().GetLength(), 2u * 65535);
    EXPECT_FALSE(KOMData().ToText().HasStorage());
}

TEST(Data, ReadsTextWithoutChangingItsLength)
{
    const std::tuple<uint32_t, const char*, Bytes> cases[] = {
        {0, "0A0bfF", {0x0A, 0x0B, 0xFF}},       {13, "1:2:3:4", {1, 2, 3}}, {13, "1 b", {1, 0x0B, 0}},
        {13, "1234 zz", {0x34, 0, 0}},           {1, "1:2 1g 3", {0, 0, 3}}, {15, "300,17,ff", {255, 17, 255}},
        {3, "-1 -0 99999999999", {255, 0, 255}}, {13, nullptr, {0, 0, 0}}};
    for (const auto& [flags, text, expected] : cases) {
        KOMData data(Bytes{9, 9, 9});
        data.SetFlags(flags);
        EXPECT_TRUE(data.FromText(text));
        EXPECT_EQ(BytesOf(data), expected);
    }
    EXPECT_FALSE(KOMData(2).FromText("0A"));
    EXPECT_FALSE(KOMData().FromText("0A"));
}

TEST(Enum, TakesItemTextsAndNumbers)
{
    KOMEnum mode;
    EXPECT_FALSE(mode.IsSet());
    EXPECT_EQ(mode.GetItemIndex(), -1);
    EXPECT_FALSE(mode.SelectItem(2));
    EXPECT_TRUE(mode.SelectItem(1));
    EXPECT_EQ(mode.Clone()->ToText(), "Obtain address automatically with DHCP");
    mode.FromText("7");
    EXPECT_TRUE(mode.ToText().IsEmpty());
    mode.FromText("use the following ip address");
    EXPECT_EQ(mode.GetInt(), 0);
}

TEST(DerivedNumbers, KeepWhatTheyAddWhenCloned)
{
    struct KParity final : KOMInterpretedNumber::KIDelegate {
        KStringBuffer GetText(int32_t number) override { return number % 2 ? "odd" : "even"; }
    } parity;
    const KRef<KOMValue> interpreted = KOMInterpretedNumber(&parity).Clone();
    interpreted->FromText("0x11");
    EXPECT_EQ(interpreted->ToText(), "odd");

    KOMCheckedValue<KOMNumber> checked(100);
    checked.SetChecked(true);
    EXPECT_TRUE(dynamic_cast<IChecked&>(*checked.Clone()).GetChecked());
}

TEST(BitField, ShowsItsBitsInTheirPlace)
{
    const std::tuple<int, int, int, int, const char*> cases[] = {
        {3, 8, 2, 5, "..10 1..."}, {2, 4, 0, 7, "11.."}, {13, 16, 3, 185, "...0 0000 1011 1001"}};
    for (const auto& [length, width, offset, value, pattern] : cases) {
        KOMBitField field;
        field.SetLayout(length, width, offset);
        field.SetInt(value);
        EXPECT_EQ(field.ToText(), pattern);
    }
}

TEST(BitField, ReadsPatternsNumbersAndWhatItsDelegateTranslates)
{
    struct KNames final : KOMBitField::KIDelegate {
        void OnBitFieldChanged(KOMBitField&, KStringBuffer& text) override { text.ReplaceNoCase("six", "6"); }
    } names;
    KOMBitField field(&names);
    EXPECT_FALSE(field.FromText("1"));
    field.SetLayout(5, 8, 2);
    for (const auto& [text, value] : {std::pair("..10 101.", 21), {"0x12", 18}, {"..", 0}, {"six", 6}}) {
        EXPECT_TRUE(field.FromText(text));
        EXPECT_EQ(field.GetInt(), value) << text;
    }
    EXPECT_EQ(field.ToText(), "0011 0");
}

TEST(HexDecFormatter, FollowsBaseWidthAndOptions)
{
    const std::tuple<uint32_t, bool, unsigned, int64_t, const char*> cases[] = {
        {0, false, 0, 26, "26"},
        {5, true, 4, 26, "0x001A"},
        {2, true, 4, 26, "1Ah"},
        {5, true, 8, -1, "0xFFFFFFFF"},
        {5, false, 4, -7, "-007"},
        {5, true, 12, 0x123456789A, "0x00123456789A"},
        {1, false, 16, 1LL << 40, "1099511627776"}};
    for (const auto& [options, hexadecimal, width, value, expected] : cases) {
        KOMHexDecFormatter formatter(options);
        if (hexadecimal)
            formatter.SetHexBase();
        formatter.SetWidth(width);
        const KOMNumber number(static_cast<uint64_t>(value));
        EXPECT_EQ(formatter.Format(&number), expected);
    }
    const KOMString text("26");
    const KOMNumber number(26);
    EXPECT_EQ(KOMHexDecFormatter(3).Format(&text), "26");
    EXPECT_FALSE(KOMHexDecFormatter(3).Format(&number));
}
