#pragma once

// Works windows as a user would, through the messages that the system makes of mouse and keyboard input. Points are in
// the window's client coordinates. Every function ends by running PumpMessages.

#include "framework/window/WindowHandle.h"

#include <string_view>

/// Handles all pending messages the way the host's loop does, with the dialog manager's keyboard handling.
void PumpMessages();

/// Keeps a modifier key (VK_SHIFT, VK_CONTROL) down until the end of the scope.
class KHeldKey {
public:
    explicit KHeldKey(int key);
    KHeldKey(const KHeldKey&) = delete;
    KHeldKey& operator=(const KHeldKey&) = delete;
    ~KHeldKey();

private:
    int mKey;
};

/// Presses and releases a key in the window that has the focus. Keys that type a character type it.
void PressKey(int key);
/// The same with a modifier key held.
void PressKey(int modifier, int key);
/// Holds a key down for that many repeats of the keyboard's auto-repeat, then lets it go.
void HoldKey(int key, int repeats);
/// Types each character into the window that has the focus by then.
void Type(std::string_view text);

/// One mouse message, with the MK_ flags of the held modifier keys added to the given ones.
void SendMouse(KWindowHandle window, UINT message, KPoint point, UINT keys = 0);
void Click(KWindowHandle window, KPoint point);
/// Clicks the middle of the window.
void Click(KWindowHandle window);
void DoubleClick(KWindowHandle window, KPoint point);
void Drag(KWindowHandle window, KPoint from, KPoint to);
/// Positive notches turn the wheel away from the user.
void TurnWheel(KWindowHandle window, KPoint point, int notches);

/// Moves the real pointer there, and tells the window as the system does.
void MovePointer(KWindowHandle window, KPoint point);
/// Lets a timer of the window fire now.
void FireTimer(KWindowHandle window, UINT_PTR id);
