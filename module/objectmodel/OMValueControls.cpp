#include "objectmodel/OMValue.h"
#include "sdk/Win32.h"

#include <array>

namespace {

constexpr int kWindowItself = 0;

HWND ControlOf(HWND window, int controlId)
{
    return controlId == kWindowItself ? window : GetDlgItem(window, controlId);
}

} // namespace

bool KOMValue::FromWindowText(HWND window, int controlId)
{
    std::array<char, MAX_PATH> text;
    return GetWindowTextA(ControlOf(window, controlId), text.data(), text.size()) > 0 && FromText(text.data());
}

bool KOMValue::ToWindowText(HWND window, int controlId) const
{
    return SetWindowTextA(ControlOf(window, controlId), ToText().c_str());
}

bool KOMValue::FromCheckBox(HWND window, int controlId)
{
    if (controlId == kWindowItself && GetWindowTextLengthA(window) == 0)
        return false;
    return SetInt(SendMessageA(ControlOf(window, controlId), BM_GETCHECK, 0, 0) == BST_CHECKED);
}

void KOMValue::ToCheckBox(HWND window, int controlId) const
{
    SendMessageA(ControlOf(window, controlId), BM_SETCHECK, GetInt() >= 1 ? BST_CHECKED : BST_UNCHECKED, 0);
}

void KOMValue::ToComboBox(HWND window, int controlId) const
{
    constexpr WPARAM kFromTheStart = -1;
    if (controlId == kWindowItself)
        ToWindowText(window, controlId);
    else
        SendDlgItemMessageA(window, controlId, CB_SELECTSTRING, kFromTheStart,
                            reinterpret_cast<LPARAM>(ToText().c_str()));
}
