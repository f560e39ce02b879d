#include "ui/tooltip/DoubleClickJoiner.h"

#include <cstdlib>

namespace {

/// The same for the left, middle and right buttons.
constexpr UINT kPressToDoubleClick = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;

} // namespace

UINT KDoubleClickJoiner::Join(HWND window, const KMessage& message, KPoint screenPoint, bool passedOn, uint32_t time)
{
    if (!IsPress(message.id)) {
        mLast.reset();
        return message.id;
    }
    const KPress press{message.id, screenPoint, time, passedOn};
    if (CompletesDoubleClick(window, press)) {
        // As with the system's double clicks, a third press starts anew.
        mLast.reset();
        return message.id + kPressToDoubleClick;
    }
    mLast = press;
    return message.id;
}

UINT KDoubleClickJoiner::AsPress(UINT id)
{
    const bool doubleClick = id == WM_LBUTTONDBLCLK || id == WM_MBUTTONDBLCLK || id == WM_RBUTTONDBLCLK;
    return doubleClick ? id - kPressToDoubleClick : id;
}

bool KDoubleClickJoiner::CompletesDoubleClick(HWND window, const KPress& press) const
{
    // Two presses that the system saw on that window itself were no double click for a reason of its own.
    if (!mLast || !(mLast->passedOn || press.passedOn) || mLast->id != press.id)
        return false;
    // The tick count wraps, and only the unsigned difference stays right across it.
    const uint32_t elapsed = press.time - mLast->time;
    return (GetClassLongPtrA(window, GCL_STYLE) & CS_DBLCLKS) && elapsed <= GetDoubleClickTime() &&
           std::abs(press.point.x - mLast->point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(press.point.y - mLast->point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}
