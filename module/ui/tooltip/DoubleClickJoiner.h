#pragma once

#include "framework/window/Geometry.h"
#include "framework/window/Message.h"

#include <cstdint>
#include <optional>

/// Makes a double click of two presses of a mouse button on one window when a tooltip took one of them and passed it
/// on. The system sees no double click there: for it, the two presses went to different windows.
class KDoubleClickJoiner {
public:
    /// To be shown every press and double click of the window, with its screen point, whether a tooltip passed it on,
    /// and its time (GetMessageTime). Answers the message that the window is to handle: the double click's, when this
    /// press completes one.
    UINT Join(HWND window, const KMessage& message, KPoint screenPoint, bool passedOn, uint32_t time);

    /// WM_LBUTTONDOWN, WM_MBUTTONDOWN or WM_RBUTTONDOWN.
    static bool IsPress(UINT id) { return id == WM_LBUTTONDOWN || id == WM_MBUTTONDOWN || id == WM_RBUTTONDOWN; }
    /// The press of a double click's second click; any other message as it is.
    static UINT AsPress(UINT id);

private:
    struct KPress {
        UINT id = 0;
        KPoint point;
        uint32_t time = 0;
        bool passedOn = false;
    };

    bool CompletesDoubleClick(HWND window, const KPress& press) const;

    std::optional<KPress> mLast;
};
