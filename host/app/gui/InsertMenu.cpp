/*
 * Rebuilds the top of the insert menu and carries out the entry that the user picks. A command is
 * IDM_FIRST_INSERT plus an index that counts the registrations first and the actions after them,
 * although the menu shows the actions on top. Fill stores the actions that Has and Execute look up
 * later, so it has to run before an action's command can be understood.
 */
#include "host/app/gui/InsertMenu.h"

#include "host/app/gui/Dialogs.h"
#include "host/app/gui/HostIds.h"
#include "host/core/system/Text.h"

namespace NHost {

// The registrations have the first commands, so that theirs are the same in both editions.

void KInsertMenu::Fill(HMENU menu)
{
    // Finding IDM_RENAME is what ends the loop, so the menu must contain it.
    while (GetMenuItemID(menu, 0) != IDM_RENAME)
        DeleteMenu(menu, 0, MF_BYPOSITION);
    const auto add = [menu](size_t index, const std::string& name, bool enabled) {
        InsertMenuW(menu, IDM_RENAME, enabled ? MF_ENABLED : MF_GRAYED, IDM_FIRST_INSERT + index, ToWide(name).c_str());
    };
    const auto addSeparator = [menu] { InsertMenuW(menu, IDM_RENAME, MF_SEPARATOR, 0, nullptr); };

    const auto& registrations = mHost.Setup().Registrations();
    mActions = mHost.InsertActions();
    // With two registrations, these have commands 300 and 301, and the first action has 302.
    for (size_t index = 0; index < mActions.size(); ++index)
        add(registrations.size() + index, mActions[index].name, mActions[index].enabled);
    if (!mActions.empty())
        addSeparator();
    for (size_t index = 0; index < registrations.size(); ++index) {
        const bool hasChannel = mHost.Setup().Channels().Of(registrations[index].bus) > 0;
        add(index, registrations[index].name, hasChannel && !mHost.Measurement().IsRunning());
    }
    addSeparator();
}

bool KInsertMenu::Has(UINT command) const
{
    // The lower bound is tested first, because the unsigned subtraction would wrap around for a
    // smaller command.
    return command >= IDM_FIRST_INSERT &&
           command - IDM_FIRST_INSERT < mHost.Setup().Registrations().size() + mActions.size();
}

void KInsertMenu::Execute(UINT command, HWND owner)
{
    const auto askForChannel = [&](BusType bus) { return AskForChannel(owner, bus, mHost.Setup().Channels()); };
    const auto& registrations = mHost.Setup().Registrations();
    const size_t index = command - IDM_FIRST_INSERT;
    if (index >= registrations.size())
        mHost.Execute(mActions.at(index - registrations.size()), askForChannel);
    else if (const auto channel = askForChannel(registrations[index].bus))
        mHost.Setup().Insert(registrations[index].programId, *channel);
}

} // namespace NHost
