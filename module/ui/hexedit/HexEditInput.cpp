// The hex editor's focus, mouse, keys and typing.

#include "ui/hexedit/HexEditCtrl.h"

#include "objectmodel/TextUtilities.h"

namespace {

/// The byte with one of its digits, or all of it, replaced.
uint8_t Replace(uint8_t byte, BytePart part, uint8_t value)
{
    switch (part) {
    case BytePart::HighDigit: return static_cast<uint8_t>(value << 4 | (byte & 0x0F));
    case BytePart::LowDigit: return static_cast<uint8_t>((byte & 0xF0) | value);
    default: return value;
    }
}

bool IsHandledAsKey(char character)
{
    return character == VK_BACK || character == VK_TAB || character == VK_RETURN || character == VK_ESCAPE;
}

} // namespace

void KHexEditCtrl::OnSetFocus()
{
    mFocused = true;
    mCaretShown = false;
    mCaret.Activate(mLayout.FirstVisibleByte(), GetDataSize());
    CreateCaret(*this, nullptr, mLayout.CellWidth(), mLayout.CellHeight());
    PlaceCaret();
}

void KHexEditCtrl::OnKillFocus()
{
    if (std::exchange(mFocused, false))
        DestroyCaret();
    mCaretShown = false;
    mCaret.Deactivate();
    Invalidate(false);
    if (Survives([&] { Commit(); }))
        NotifyCaretChanged();
}

void KHexEditCtrl::OnLButtonDown(KPoint point, bool extend)
{
    if (!Survives([&] { Focus(); }))
        return;
    auto target = mLayout.HitTest(point.x, point.y);
    if (!target)
        target = mCaret.Position();
    if (!target && point.x > mLayout.OffsetX())
        target = KHexPosition{mLayout.FirstVisibleByte(), BytePart::HighDigit, HexColumn::Hex};
    if (target)
        mCaret.MoveTo(*target, extend);
    PlaceCaret();
}

LRESULT KHexEditCtrl::OnKeyDown(const KMessage& message)
{
    bool wanted = true;
    if (mDelegate && !Survives([&] { wanted = mDelegate->OnKeyDown(*this, message.Key()); }))
        return 0;
    return wanted && Survives([&] { HandleKey(message.Key()); }) ? KWindow::OnMessage(message) : 0;
}

LRESULT KHexEditCtrl::OnChar(const KMessage& message)
{
    const auto character = static_cast<char>(message.Char());
    if (IsKeyDown(VK_CONTROL) || IsHandledAsKey(character))
        return 0;

    KHexInput input{.areDigits = mCaret.Column() == HexColumn::Hex};
    if (mCaret.Column() == HexColumn::Text)
        input.values = {static_cast<uint8_t>(character)};
    else if (const uint8_t digit = HexDigitValue(character); digit != kNoHexDigit && input.areDigits)
        input.values = {digit};
    return Survives([&] { TypeAndShow(input); }) ? KWindow::OnMessage(message) : 0;
}

void KHexEditCtrl::HandleKey(UINT key)
{
    const bool extend = IsKeyDown(VK_SHIFT);
    bool moved = true;
    switch (key) {
    case VK_LEFT: moved = mCaret.MoveLeft(extend); break;
    case VK_RIGHT: moved = mCaret.MoveRight(GetDataSize(), extend); break;
    case VK_UP: mCaret.MoveUp(Grid(), extend); break;
    case VK_DOWN: mCaret.MoveDown(Grid(), extend); break;
    case VK_TAB: mCaret.ToggleColumn(); break;
    case VK_HOME:
    case VK_END: return HandleHomeOrEnd(key);
    case VK_PRIOR: return ScrollPage(-1);
    case VK_NEXT: return ScrollPage(+1);
    case VK_BACK: return Backspace();
    case VK_RETURN:
        if (Survives([&] { Commit(); }))
            PlaceCaret();
        return;
    case VK_ESCAPE:
        if (!ReloadData())
            PlaceCaret();
        return;
    default:
        if (IsKeyDown(VK_CONTROL))
            HandleShortcut(key);
        return;
    }
    if (moved)
        ShowCaretMove();
    else
        Invalidate(false);
}

void KHexEditCtrl::HandleShortcut(UINT key)
{
    switch (key) {
    case 'A':
        mCaret.SelectAll(GetDataSize());
        if (Survives([&] { ShowCaretMove(); }) && !mCaretShown)
            NotifyCaretChanged();
        break;
    case 'C': Copy(); break;
    case 'V': Paste(); break;
    case 'Z': ReloadData(); break;
    }
}

void KHexEditCtrl::HandleHomeOrEnd(UINT key)
{
    const bool extend = IsKeyDown(VK_SHIFT);
    if (IsKeyDown(VK_CONTROL))
        key == VK_HOME ? mCaret.MoveToStart(extend) : mCaret.MoveToEnd(GetDataSize(), extend);
    else
        key == VK_HOME ? mCaret.MoveToLineStart(Grid(), extend) : mCaret.MoveToLineEnd(Grid(), extend);

    if (extend) {
        Invalidate(false);
        NotifyCaretChanged();
    } else {
        ScrollCaretIntoView();
        mLayout.ConfineScrolling();
        PlaceCaret();
    }
}

void KHexEditCtrl::ScrollPage(int direction)
{
    const KHexScrollRange range = mLayout.Vertical();
    mLayout.ScrollToLine(std::max(range.position + direction * range.PageStep(), 0));
    PlaceCaret();
}

/// Steps back over a digit or a character, and clears it.
void KHexEditCtrl::Backspace()
{
    const auto from = mCaret.Position();
    if (!mCaret.MoveLeft(false))
        return Invalidate(false);

    const KHexPosition to = *mCaret.Position();
    if (to != from && IsCaretOnByte()) {
        const uint8_t byte = mBytes.Values()[to.index];
        if (Replace(byte, to.digit, 0) != byte && !Survives([&] { WriteAtCaret(to.digit, 0); }))
            return;
    }
    ShowCaretMove();
}

/// Types from the caret on until a value is refused. A selection is dropped, not replaced.
void KHexEditCtrl::TypeAndShow(const KHexInput& input)
{
    mCaret.ClearAnchor();
    if (input.values.empty())
        return Invalidate(false);
    const bool survived = Survives([&] {
        for (const uint8_t value : input.values) {
            if (!Type(value, input.areDigits))
                break;
        }
    });
    if (survived)
        ShowNewLines();
}

bool KHexEditCtrl::Type(uint8_t value, bool isDigit)
{
    if (mCaret.Index() == GetDataSize() && !AppendAtCaret())
        return false;
    if (!IsCaretOnByte())
        return false;
    const BytePart part = isDigit ? mCaret.Position()->digit : BytePart::Whole;
    if (!WriteAtCaret(part, value))
        return false;
    mCaret.Advance(part);
    return true;
}

bool KHexEditCtrl::AppendAtCaret()
{
    const KHexPosition end = *mCaret.Position();
    bool allowed = true;
    if (mDelegate && !Survives([&] { allowed = mDelegate->CanAppend(*this, GetDataSize() + 1); }))
        return false;
    if (!allowed) {
        // The delegate may have told the user why, in a window that took the focus and with it the caret.
        if (Survives([&] { Focus(); }))
            mCaret.MoveTo(end, false);
        return false;
    }
    if (mCaret.Index() == GetDataSize())
        mBytes.AppendZero();
    return true;
}

/// False when the delegate, being told, took the byte or the caret away.
bool KHexEditCtrl::WriteAtCaret(BytePart part, uint8_t value)
{
    if (mDelegate && !Survives([&] { mDelegate->OnEdit(); }))
        return false;
    if (!IsCaretOnByte())
        return false;
    const uint32_t index = *mCaret.Index();
    mBytes.Write(index, Replace(mBytes.Values()[index], part, value));
    return true;
}

bool KHexEditCtrl::IsCaretOnByte() const
{
    return mCaret.Index() && *mCaret.Index() < GetDataSize();
}
