#include "ui/controls/MACAddressCtrl.h"

#include "framework/com/ModuleState.h"
#include "framework/window/DC.h"
#include "framework/window/WindowClass.h"
#include "ui/support/Dpi.h"
#include "ui/support/Theme.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include <vsstyle.h>

namespace {

constexpr const char* kClassName = "KMACAddressCtrl";
constexpr int kDigits = 2;
constexpr int kTopInset = 3;

bool IsCaretAtStart(const KEdit& field)
{
    KPoint caret;
    GetCaretPos(&caret);
    return LOWORD(field.Send(EM_CHARFROMPOS, 0, MAKELPARAM(caret.x, caret.y))) == 0;
}

bool IsCaretAtEnd(const KEdit& field)
{
    const auto [start, end] = field.Selection();
    return start == end && end == field.TextLength();
}

void Enter(const KEdit& field, int selectionStart, int selectionEnd)
{
    field.Focus();
    field.Select(selectionStart, selectionEnd);
}

} // namespace

bool KMACAddressCtrl::RegisterWindowClass()
{
    constexpr UINT kStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    return ::RegisterWindowClass(kClassName, kStyle, KModuleState::ResourceModule()) &&
           ::RegisterWindowClass(kClassName, kStyle, KModuleState::Instance());
}

const char* KMACAddressCtrl::WindowClass() const
{
    // For a program that uses the control without being the plug-in.
    RegisterWindowClass();
    return kClassName;
}

void KMACAddressCtrl::CreateFields()
{
    for (UINT index = 0; index < kFieldCount && Exists(); ++index) {
        KEdit& field = mFields[index];
        field.SetIntercept(this);
        field.Create(
            {.parent = *this, .rect = FieldRect(index), .style = WS_CHILD | WS_VISIBLE | ES_CENTER, .id = index + 1});
        field.SetFont(DefaultGuiFont());
        field.LimitText(kDigits);
    }
}

void KMACAddressCtrl::SetAddress(uint64_t address) const
{
    int shift = 8 * kFieldCount;
    for (const KEdit& field : mFields) {
        shift -= 8;
        char text[kDigits + 1];
        std::snprintf(text, sizeof text, "%.2X", static_cast<uint8_t>(address >> shift));
        if (field.Text() != text)
            field.SetText(text);
    }
}

uint64_t KMACAddressCtrl::GetAddress(uint64_t fallback) const
{
    uint64_t address = 0;
    int shift = 8 * kFieldCount;
    for (const KEdit& field : mFields) {
        shift -= 8;
        auto byte = static_cast<uint8_t>(fallback >> shift);
        const std::string text = field.Text().substr(0, kDigits);
        std::from_chars(text.data(), text.data() + text.size(), byte, 16);
        address |= uint64_t{byte} << shift;
    }
    return address;
}

LRESULT KMACAddressCtrl::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_PAINT: Paint(); return 0;
    case WM_LBUTTONDOWN:
    case WM_SETFOCUS: Enter(mFields.front(), 0, -1); return 0;
    case WM_SIZE: LayOutFields(); return 0;
    default: return KWindow::OnMessage(message);
    }
}

bool KMACAddressCtrl::OnCommand(const KCommand& command)
{
    if (command.code == EN_CHANGE && mNotifiesChanges)
        Parent().Post(kChangedMessage, reinterpret_cast<WPARAM>(this));
    else if (command.code == EN_KILLFOCUS && !HasFocus() && !IsChild(*this, GetFocus()))
        Parent().Send(WM_COMMAND, MAKEWPARAM(ControlId(), EN_KILLFOCUS), Handle());
    return true;
}

bool KMACAddressCtrl::OnKeyDown(KEdit& field, UINT key, UINT, UINT)
{
    const bool back = (key == VK_BACK || key == VK_LEFT || key == VK_DOWN) && IsCaretAtStart(field);
    const bool on = (key == VK_UP || key == VK_RIGHT) && IsCaretAtEnd(field);
    const KEdit* const next = back || on ? Neighbour(field, back ? -1 : 1) : nullptr;
    if (!next)
        return true;
    field.Select(0, 0);
    const int caret = back ? kDigits : 0;
    Enter(*next, caret, caret);
    return false;
}

bool KMACAddressCtrl::OnChar(KEdit& field, UINT character, UINT, UINT)
{
    if (const KEdit* next = Neighbour(field, 1); next && character == ':' && IsCaretAtEnd(field))
        Enter(*next, 0, kDigits);
    mCharacterTyped = character == '\b' || std::isxdigit(static_cast<unsigned char>(character));
    return mCharacterTyped;
}

void KMACAddressCtrl::OnCharDone(KEdit& field)
{
    const KEdit* const next = Neighbour(field, 1);
    if (next && mCharacterTyped && IsCaretAtEnd(field) && field.TextLength() == kDigits)
        Enter(*next, 0, kDigits);
}

KEdit* KMACAddressCtrl::Neighbour(const KEdit& field, int distance)
{
    const auto index = &field - mFields.data() + distance;
    return index >= 0 && index < kFieldCount ? &mFields[index] : nullptr;
}

KRect KMACAddressCtrl::FieldRect(int index) const
{
    const KRect client = ClientRect();
    const int start = index * client.Width() / kFieldCount;
    return {start + ScaleX(1), ScaleY(kTopInset), start + client.Width() / kFieldCount - ScaleX(2),
            client.Height() - ScaleY(kTopInset)};
}

void KMACAddressCtrl::LayOutFields() const
{
    for (int index = 0; index < kFieldCount; ++index)
        mFields[index].Move(FieldRect(index));
}

void KMACAddressCtrl::Paint() const
{
    const KPaintDC dc(*this);
    const KRect client = ClientRect();
    dc.Fill(client, GetSysColor(COLOR_WINDOW));
    KTheme(*this, L"COMBOBOX").DrawBackground(dc, CP_BACKGROUND, CBXS_NORMAL, client);
    // Also with a theme, whose background need not have a border.
    dc.Frame(client, GetSysColor(COLOR_BTNSHADOW));

    const KSelectedObject font(dc, DefaultGuiFont());
    for (int index = 1; index < kFieldCount; ++index) {
        KRect gap = FieldRect(index);
        gap.right = std::exchange(gap.left, FieldRect(index - 1).right);
        dc.Text(":", gap, DT_CENTER | DT_NOCLIP, GetSysColor(COLOR_WINDOWTEXT));
    }
}
