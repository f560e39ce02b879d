/*
 * Tests how the hex editor answers keys, clicks and the clipboard. Key sequences are written as
 * KStroke values and sent one by one, and results are read as caret position, selection, log and
 * bytes. Committed gives the bytes after the edits are handed over, Stored those that the owner
 * has before that. In the hex column the caret moves by digits of 4 bits, in the text column by
 * whole bytes.
 */
#include "tests/ui/hexedit/HexEditTest.h"

#include "framework/window/Clipboard.h"

namespace {

struct KStroke {
    UINT key;
    UINT modifier = 0;
    UINT secondModifier = 0;
};

constexpr KStroke kLeft{VK_LEFT}, kRight{VK_RIGHT}, kUp{VK_UP}, kDown{VK_DOWN}, kHome{VK_HOME}, kEnd{VK_END};
constexpr KStroke kTab{VK_TAB};

// Moves an existing modifier to second place, so Shift(Ctrl(kHome)) holds both keys.
constexpr KStroke Shift(KStroke stroke)
{
    return {stroke.key, VK_SHIFT, stroke.modifier};
}

// Drops any modifier already there, so Ctrl has to be the inner call when both are wanted.
constexpr KStroke Ctrl(KStroke stroke)
{
    return {stroke.key, VK_CONTROL};
}

constexpr char kRawFormat[] = "TAMSEL_EPB_RAW_DATA";

// Gives nullopt when the format is not on the clipboard, which differs from an empty string for a
// format without bytes.
std::optional<std::string> ReadClipboard(UINT format)
{
    const auto bytes = KClipboardLock(nullptr).Read(format);
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

TEST_F(HexEdit, KeysMoveTheCaretAndTheSelection)
{
    struct Case {
        std::vector<KStroke> strokes;
        /// The caret's byte and bit.
        uint32_t byte;
        uint32_t bit;
        std::optional<KHexRange> selection;
    };
    // 20 bytes in lines of 8.
    const Case cases[] = {
        {{kLeft}, 0, 0},
        {{kRight}, 0, 4},
        {{kRight, kRight, kLeft}, 0, 4},
        {{kRight, kDown}, 8, 4},
        {{kRight, kRight, kRight, kUp}, 0, 0},
        {{kRight, kDown, kDown, kDown}, 20, 0},
        {{kDown, kEnd}, 15, 0},
        {{kDown, kDown, kEnd, kHome}, 16, 0},
        {{Ctrl(kEnd)}, 19, 4},
        {{Ctrl(kEnd), kRight, kRight, kRight}, 20, 0},
        {{Ctrl(kEnd), Ctrl(kHome)}, 0, 0},
        {{kRight, kTab}, 0, 0},
        {{kTab, kLeft, kRight, kRight, kLeft, kTab}, 1, 0},
        {{kTab, Ctrl(kEnd), kRight, kRight}, 20, 0},
        {{Shift(kLeft), Shift(kUp)}, 0, 0},
        {{Shift(kRight)}, 0, 4, {{0, 0}}},
        {{kDown, Shift(kRight), Shift(kRight)}, 9, 0, {{8, 9}}},
        {{kDown, Shift(kLeft), Shift(kDown)}, 15, 4, {{8, 15}}},
        {{kDown, Shift(kUp)}, 0, 0, {{0, 8}}},
        {{kDown, kDown, Shift(kDown)}, 20, 0},
        {{kDown, Shift(kEnd)}, 8, 0, {{8, 15}}},
        {{kDown, kDown, Shift(kEnd)}, 16, 0, {{16, 20}}},
        {{kDown, kEnd, Shift(kHome)}, 15, 0, {{8, 15}}},
        {{kDown, Shift(Ctrl(kHome))}, 8, 0, {{0, 8}}},
        {{kDown, Shift(Ctrl(kEnd))}, 8, 0, {{8, 20}}},
        {{Ctrl({'A'})}, 19, 4, {{0, 19}}},
        {{Ctrl({'A'}), kLeft}, 19, 0},
    };
    Load(Counting(20));
    int row = 0;
    for (const auto& [strokes, byte, bit, selection] : cases) {
        SCOPED_TRACE(row++);
        // Losing and regaining the focus clears the caret and selection of the row before and
        // starts again at byte 0, which is always in view with so few lines.
        Leave();
        mEdit->Focus();
        for (const KStroke& stroke : strokes)
            Press(stroke.key, stroke.modifier, stroke.secondModifier);
        EXPECT_EQ(mEdit->GetCaretIndex(), byte);
        EXPECT_EQ(mEdit->GetCaretBitOffset(), 8 * byte + bit);
        EXPECT_EQ(mEdit->GetSelection(), selection);
    }
}

TEST_F(HexEdit, ClicksPlaceTheCaretAndShiftClicksSelect)
{
    Load(Counting(20));
    Leave();
    ClickCell(kHexCell + 3 * 2 + 1, 1);
    EXPECT_TRUE(mEdit->HasFocus());
    EXPECT_EQ(mEdit->GetCaretBitOffset(), 10u * 8 + 4);
    KPoint caret;
    GetCaretPos(&caret);
    EXPECT_EQ(caret, Cell(kHexCell + 3 * 2 + 1, 1));

    // The selection runs from the clicked byte 3 to the old caret at byte 10. It is made of whole
    // bytes, so the 4 bits of the low digit are dropped.
    ClickCell(kTextCell + 3, 0, MK_SHIFT);
    EXPECT_EQ(mEdit->GetActiveColumn(), HexColumn::Text);
    EXPECT_EQ(mEdit->GetSelectionBits(), (KHexRange{3 * 8, 10 * 8}));

    ClickCell(4, 2);
    EXPECT_EQ(mEdit->GetCaretIndex(), 3u);
    EXPECT_EQ(mEdit->GetSelection(), std::nullopt);

    // Below the last line, a click goes to the end position.
    ClickCell(kHexCell + 1, 4);
    EXPECT_EQ(mEdit->GetCaretBitOffset(), 20u * 8);
}

TEST_F(HexEdit, TypingOverwritesThenAppendsAndEnterCommits)
{
    Load({0x00, 0x00});
    mLog.clear();
    // The g is no hex digit and is passed over, so only two edits are logged and byte 0 becomes
    // 0x41.
    Type("4g1");
    EXPECT_EQ(mLog, "edit caret edit caret ");
    Press(VK_TAB);
    mLog.clear();
    // The first character overwrites byte 1, the last one. The second has no byte left, so the
    // owner is first asked for a length of 3.
    Type("\xE4z");
    EXPECT_EQ(mLog, "edit caret append3 edit caret ");
    Press(VK_TAB);
    // A single digit typed at the end appends a byte with that digit as its high half, so c gives
    // 0xC0.
    Type("c");
    EXPECT_EQ(Stored(), (KBytes{0x00, 0x00}));
    EXPECT_EQ(Committed(), (KBytes{0x41, 0xE4, 'z', 0xC0}));

    mLog.clear();
    // The edits have been committed by the check above, so Enter has nothing to hand over and no
    // commit is logged.
    Press(VK_RETURN);
    EXPECT_EQ(mLog, "key caret ");
}

TEST_F(HexEdit, ARefusedByteLeavesTheCaretAtTheEndThoughTheFocusWasAway)
{
    Load({0x41, 0x42});
    ClickCell(kTextCell + 2, 0);
    // The owner refuses a third byte and also takes the focus away while being asked. The control
    // must take the focus back and leave the caret at the end, in the text column.
    mMaxLength = 2;
    mOnCallback = [&] {
        if (mLog.ends_with("append3 "))
            Leave();
    };
    Type("xy");
    EXPECT_TRUE(mEdit->HasFocus());
    EXPECT_EQ(mEdit->GetCaretIndex(), 2u);
    EXPECT_EQ(mEdit->GetActiveColumn(), HexColumn::Text);
    EXPECT_EQ(Committed(), (KBytes{0x41, 0x42}));
}

TEST_F(HexEdit, LosingTheFocusCommitsEvenAnUnchangedValue)
{
    Load({0x41});
    // The digit 4 is what the byte already had, yet leaving still reports a commit.
    Type("4");
    mLog.clear();
    Leave();
    EXPECT_EQ(mLog, "commit caret ");
    EXPECT_EQ(mEdit->GetCaretIndex(), std::nullopt);
}

TEST_F(HexEdit, EscapeAndUndoDropTheEdits)
{
    for (const KStroke stroke : {KStroke{VK_ESCAPE}, Ctrl({'Z'})}) {
        Load({0x41});
        // Seven digits grow the data to four bytes, with the caret in the last one. Dropping the
        // edits leaves a single byte, so the caret has to come back to bit 8, its end.
        Type("1234567");
        Press(stroke.key, stroke.modifier);
        EXPECT_EQ(mEdit->GetCaretBitOffset(), 8u);
        EXPECT_EQ(Committed(), KBytes{0x41});
    }
}

TEST_F(HexEdit, BackspaceClearsADigitOrACharacter)
{
    Load({0xAB, 0xCD, 0x00, 0xEF});
    // Backspace at the very start has nothing before it to clear.
    Press(VK_BACK);
    // The caret stands on the low digit of 0xCD. The first Backspace clears the digit before it,
    // which gives 0x0D, and the second clears the low digit of 0xAB, which gives 0xA0.
    ClickCell(kHexCell + 4, 0);
    Press(VK_BACK);
    Press(VK_BACK);
    EXPECT_EQ(Committed(), (KBytes{0xA0, 0x0D, 0x00, 0xEF}));

    ClickCell(kTextCell + 3, 0);
    mLog.clear();
    // Byte 2 is zero already, so the caret moves back without an edit being logged. The next press
    // clears byte 1.
    Press(VK_BACK);
    EXPECT_EQ(mLog, "key caret ");
    Press(VK_BACK);
    EXPECT_EQ(Committed(), (KBytes{0xA0, 0x00, 0x00, 0xEF}));
}

TEST_F(HexEdit, TypesNothingForSwallowedKeysControlCharactersOrWithoutACaret)
{
    Load({0x41});
    Press(VK_TAB);
    Type("\b\t\r\x1B");
    {
        const KHeldKey control(VK_CONTROL);
        Type("a");
    }
    // When the owner swallows a key, the control must not act on it, so the caret stays at byte 0.
    mSwallowKeys = true;
    Press(VK_RIGHT);
    mSwallowKeys = false;
    EXPECT_EQ(mEdit->GetCaretIndex(), 0u);
    EXPECT_EQ(Committed(), KBytes{0x41});

    Load({});
    PutOnClipboard(CF_TEXT, "AB ");
    // Without data there is no caret, so moving, selecting, typing and pasting must all leave the
    // control empty, whichever key came before.
    for (const KStroke stroke : {kEnd, Ctrl(kEnd), Ctrl({'A'})}) {
        Press(VK_HOME);
        Press(stroke.key, stroke.modifier);
        for (const UINT key : {VK_BACK, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
            Press(key, VK_SHIFT);
        Type("12");
        Press('V', VK_CONTROL);
        EXPECT_EQ(mEdit->GetCaretIndex(), std::nullopt);
        EXPECT_EQ(mEdit->GetDataSize(), 0u);
    }
}

TEST_F(HexEdit, CopiesTheSelectionRawAndAsTheActiveColumnsText)
{
    using namespace std::string_literals;
    const UINT raw = RegisterClipboardFormatA(kRawFormat);
    Load({0x01, 0x41, 0x00, 0x7A});
    ClickCell(kHexCell + 3, 0);
    Press(VK_END, VK_SHIFT);
    Press('C', VK_CONTROL);
    // The suffix s keeps the zero byte inside the expected string; a plain literal would end
    // there.
    EXPECT_EQ(ReadClipboard(raw), "A\0z"s);
    EXPECT_EQ(ReadClipboard(CF_TEXT), "41 00 7A \0"s);
    Press(VK_TAB);
    Press('C', VK_CONTROL);
    // The copied text follows the active column, where a byte without a printable character
    // appears as a dot.
    EXPECT_EQ(ReadClipboard(CF_TEXT), "A.z\0"s);

    // Only the end position is selected.
    Press(VK_DOWN);
    Press(VK_END, VK_SHIFT);
    Press('C', VK_CONTROL);
    // The end position has no bytes to copy, and the earlier copy does not stay on the clipboard
    // either.
    EXPECT_EQ(ReadClipboard(raw), std::nullopt);
    EXPECT_EQ(ReadClipboard(CF_TEXT), std::nullopt);
}

TEST_F(HexEdit, PastesFromTheCaretOnAsFarAsTheOwnerAllows)
{
    using namespace std::string_literals;
    struct Case {
        UINT format;
        std::string content;
        int cell;
        PasteMode mode;
        KBytes expected;
    };
    // Text ends at its first zero. The same digits give 0x41 in hex mode and 0x29 in decimal mode.
    // Pasting 12 on a low digit shifts everything by half a byte, so FF FF becomes F1 2F. A comma
    // spoils the whole paste, while the text column takes each character as it is. Raw bytes start
    // at the caret's byte even if it stands on the low digit.
    const Case cases[] = {
        {CF_TEXT, "41 42 43 \0 44"s, kHexCell, PasteMode::Hex, {0x41, 0x42, 0x43}},
        {CF_TEXT, "41 42 43 ", kHexCell, PasteMode::Decimal, {0x29, 0x2A, 0x2B}},
        {CF_TEXT, "12\0"s, kHexCell + 1, PasteMode::Hex, {0xF1, 0x2F}},
        {CF_TEXT, "12,34", kHexCell, PasteMode::Hex, {0xFF, 0xFF}},
        {CF_TEXT, "\0"s, kHexCell, PasteMode::Hex, {0xFF, 0xFF}},
        {CF_TEXT, "AB\r\n\0"s, kTextCell, PasteMode::Hex, {0x41, 0x42, 0x0D, 0x0A}},
        {CF_TEXT, "0102030405a6\0"s, kHexCell + 3, PasteMode::Hex, {0xFF, 1, 2, 3}},
        {RegisterClipboardFormatA(kRawFormat), "\0z"s, kHexCell + 4, PasteMode::Hex, {0xFF, 0, 'z'}},
    };
    // The six pasted bytes would reach from byte 1 to byte 6, but the owner allows four in all, so
    // only 1, 2 and 3 arrive.
    mMaxLength = 4;
    for (const auto& [format, content, cell, mode, expected] : cases) {
        Load({0xFF, 0xFF});
        PutOnClipboard(format, content);
        mEdit->SetPasteMode(mode);
        ClickCell(cell, 0);
        Press('V', VK_CONTROL);
        EXPECT_EQ(Committed(), expected) << content;
    }
}

TEST_F(HexEdit, PastesItsOwnCopyRawAndCutsAHugePaste)
{
    Load({0x00, 0xE4});
    Press(VK_TAB);
    Press('A', VK_CONTROL);
    Press('C', VK_CONTROL);
    Press('V', VK_CONTROL);
    // Selecting everything leaves the caret on the last byte, so the paste overwrites from byte 1
    // and does not replace the selection. As text the zero would have come back as a dot, so the
    // raw format must have been preferred.
    EXPECT_EQ(Committed(), (KBytes{0x00, 0x00, 0xE4}));

    PutOnClipboard(CF_TEXT, std::string(5'000'000, 'x'));
    Press('V', VK_CONTROL);
    // A single paste brings in at most 65536 bytes, added here after the three from before.
    EXPECT_EQ(mEdit->GetDataSize(), 3u + 65536);
}

} // namespace
