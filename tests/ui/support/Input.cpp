/*
 * Turns key presses, typing and mouse actions into window messages and handles them at once on the
 * calling thread. Keyboard functions go through DispatchToFocus and Dispatch, which gives the
 * dialog manager the first chance, while mouse functions send straight to the given window through
 * SendMouse. Both paths finish with PumpMessages, so posted follow-up messages are handled before
 * the caller goes on.
 */
#include "tests/ui/support/Input.h"

#include <array>

namespace {

// Changes one entry of the calling thread's key table and writes the whole table back, so other
// held keys stay down. A key outside 0 to 255 throws.
void SetKeyState(int key, bool down)
{
    constexpr BYTE kDown = 0x80;
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    keys.at(key) = down ? kDown : 0;
    SetKeyboardState(keys.data());
}

void Dispatch(MSG& message)
{
    const HWND topLevel = GetAncestor(message.hwnd, GA_ROOT);
    // IsDialogMessageA dispatches what it handles itself, so going on would deliver the message
    // twice.
    if (topLevel && IsDialogMessageA(topLevel, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

// Asks for the focus anew each time, so a key-up goes to the window that the key-down moved the
// focus to. Without a focus the key is dropped.
void DispatchToFocus(UINT id, WPARAM key, LPARAM flags)
{
    MSG message{.hwnd = GetFocus(), .message = id, .wParam = key, .lParam = flags};
    if (message.hwnd)
        Dispatch(message);
    // Delivers the WM_CHAR that TranslateMessage posts for a key-down.
    PumpMessages();
}

constexpr LPARAM kOnce = 1;
constexpr LPARAM kRepeated = MAKELONG(kOnce, KF_REPEAT);
constexpr LPARAM kReleased = MAKELONG(kOnce, KF_UP | KF_REPEAT);

} // namespace

void PumpMessages()
{
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        Dispatch(message);
}

KHeldKey::KHeldKey(int key) : mKey(key)
{
    SetKeyState(key, true);
}

KHeldKey::~KHeldKey()
{
    SetKeyState(mKey, false);
}

void PressKey(int key)
{
    DispatchToFocus(WM_KEYDOWN, key, kOnce);
    DispatchToFocus(WM_KEYUP, key, kReleased);
}

void HoldKey(int key, int repeats)
{
    DispatchToFocus(WM_KEYDOWN, key, kOnce);
    for (int repeat = 0; repeat < repeats; ++repeat)
        DispatchToFocus(WM_KEYDOWN, key, kRepeated);
    DispatchToFocus(WM_KEYUP, key, kReleased);
}

void PressKey(int modifier, int key)
{
    // Only the key state changes; the window gets no key messages for the modifier itself.
    const KHeldKey held(modifier);
    PressKey(key);
}

void Type(std::string_view text)
{
    for (const char character : text)
        DispatchToFocus(WM_CHAR, static_cast<unsigned char>(character), kOnce);
}

void SendMouse(KWindowHandle window, UINT message, KPoint point, UINT keys)
{
    keys |= (IsKeyDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsKeyDown(VK_CONTROL) ? MK_CONTROL : 0);
    window.Send(message, keys, MAKELPARAM(point.x, point.y));
    PumpMessages();
}

void Click(KWindowHandle window, KPoint point)
{
    SendMouse(window, WM_LBUTTONDOWN, point, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, point);
}

void Click(KWindowHandle window)
{
    Click(window, window.ClientRect().Center());
}

void DoubleClick(KWindowHandle window, KPoint point)
{
    Click(window, point);
    // Windows sends the double-click message in place of the second button-down.
    SendMouse(window, WM_LBUTTONDBLCLK, point, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, point);
}

void Drag(KWindowHandle window, KPoint from, KPoint to)
{
    SendMouse(window, WM_LBUTTONDOWN, from, MK_LBUTTON);
    SendMouse(window, WM_MOUSEMOVE, to, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, to);
}

void TurnWheel(KWindowHandle window, KPoint point, int notches)
{
    // Unlike the other mouse messages, the wheel carries screen coordinates. Its distance sits in
    // the high word, so the modifier flags added to the low word leave it alone: two notches down
    // give -240.
    SendMouse(window, WM_MOUSEWHEEL, window.ToScreen(point), MAKELONG(0, notches * WHEEL_DELTA));
}

void MovePointer(KWindowHandle window, KPoint point)
{
    const KPoint onScreen = window.ToScreen(point);
    SetCursorPos(onScreen.x, onScreen.y);
    window.Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    SendMouse(window, WM_MOUSEMOVE, point);
}

void FireTimer(KWindowHandle window, UINT_PTR id)
{
    window.Send(WM_TIMER, id);
    PumpMessages();
}
