#include "ui/hexedit/HexLayout.h"

#include <gtest/gtest.h>

namespace {

/// Cells of 10 by 20 pixels and 8 bytes per line: the hex column starts at cell 11, the characters at 36, the end
/// is 44.
KHexLayout MakeLayout(int width, int height, uint32_t bytes)
{
    KHexLayout layout;
    layout.SetCellSize(10, 20);
    layout.SetClientSize(width, height);
    layout.SetByteCount(bytes);
    return layout;
}

TEST(HexLayout, FitsTheLinesToTheWidth)
{
    const std::pair<int, uint32_t> cases[] = {{760, 16}, {759, 15}, {130, 1}, {120, 8}, {0, 8}};
    for (const auto& [width, bytesPerLine] : cases) {
        KHexLayout layout = MakeLayout(width, 100, 100);
        layout.FitBytesPerLine();
        EXPECT_EQ(layout.BytesPerLine(), bytesPerLine) << width;
    }
}

TEST(HexLayout, FindsThePlaceUnderAPoint)
{
    KHexLayout layout = MakeLayout(400, 100, 100);
    layout.ScrollToLine(2);
    layout.ScrollToCell(1);
    const std::pair<int, std::optional<KHexPosition>> cases[] = {
        {99, std::nullopt},
        {100, {{24, BytePart::HighDigit, HexColumn::Hex}}},
        {110, {{24, BytePart::LowDigit, HexColumn::Hex}}},
        {129, {{24, BytePart::LowDigit, HexColumn::Hex}}},
        {130, {{25, BytePart::HighDigit, HexColumn::Hex}}},
        {345, {{32, BytePart::HighDigit, HexColumn::Hex}}},
        {350, {{24, BytePart::Whole, HexColumn::Text}}},
        {429, {{31, BytePart::Whole, HexColumn::Text}}},
        {430, std::nullopt},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(layout.HitTest(x, 25), expected) << x;
}

TEST(HexLayout, ScrollsAPlaceIntoView)
{
    struct Case {
        KHexPosition position;
        int line;
        int cell;
    };
    // Each starts from line 10 and cell 15, with 5 lines and 20 cells in sight.
    const Case cases[] = {
        {{14 * 8 + 2, BytePart::LowDigit, HexColumn::Hex}, 10, 15},
        {{15 * 8 + 2, BytePart::LowDigit, HexColumn::Hex}, 12, 15},
        {{9 * 8 + 1, BytePart::LowDigit, HexColumn::Hex}, 9, 14},
        {{10 * 8 + 7, BytePart::Whole, HexColumn::Text}, 10, 24},
        {{0, BytePart::HighDigit, HexColumn::Both}, 0, 15},
    };
    for (const auto& [position, line, cell] : cases) {
        KHexLayout layout = MakeLayout(200, 110, 800);
        layout.ScrollToLine(10);
        layout.ScrollToCell(15);
        layout.ScrollIntoView(position);
        EXPECT_EQ(layout.Vertical().position, line) << position.index;
        EXPECT_EQ(layout.Horizontal().position, cell) << position.index;
    }
}

TEST(HexLayout, StaysScrollableAtTheFarRight)
{
    KHexLayout layout = MakeLayout(200, 100, 8);
    layout.ScrollToCell(1000);
    layout.ConfineScrolling();
    EXPECT_EQ(layout.EndX(), 200);
    EXPECT_TRUE(layout.Horizontal().IsNeeded());
}

} // namespace
