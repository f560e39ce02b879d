#include "framework/window/Menu.h"

#include "framework/window/Resources.h"
#include "framework/window/Window.h"

namespace {

constexpr UINT kNoSuchItem = ~0U;
constexpr UINT kUnavailable = MF_DISABLED | MF_GRAYED;

} // namespace

bool KMenu::Load(UINT resourceId)
{
    Reset(LoadMenuA(FindResourceModule(resourceId, RT_MENU), MAKEINTRESOURCEA(resourceId)));
    return Get() != nullptr;
}

void KMenu::Append(UINT command, const std::string& text, bool checked) const
{
    AppendMenuA(Get(), MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), command, text.c_str());
}

bool KMenu::IsDisabled(UINT command) const
{
    const UINT state = GetMenuState(Get(), command, MF_BYCOMMAND);
    return state != kNoSuchItem && (state & kUnavailable) != 0;
}

void UpdateMenuCommands(HMENU popup, KWindow& target)
{
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
        const UINT state = GetMenuState(popup, position, MF_BYPOSITION);
        if (state & (MF_POPUP | MF_SEPARATOR))
            continue;
        KCommandUpdate update{GetMenuItemID(popup, position), !(state & kUnavailable), (state & MF_CHECKED) != 0};
        target.OnUpdateCommand(update);
        EnableMenuItem(popup, position, MF_BYPOSITION | (update.enabled ? MF_ENABLED : kUnavailable));
        CheckMenuItem(popup, position, MF_BYPOSITION | (update.checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

void TrackMenu(HMENU popup, UINT flags, KPoint screenPoint, HWND owner)
{
    TrackPopupMenu(popup, flags, screenPoint.x, screenPoint.y, 0, owner, nullptr);
}
