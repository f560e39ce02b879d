#pragma once

#include "framework/window/Geometry.h"
#include "framework/window/UniqueHandle.h"

#include <string>

class KWindow;

struct KMenuCloser {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};

/// Owns a menu, or none.
class KMenu : public KUniqueHandle<HMENU, KMenuCloser> {
public:
    /// Replaces the menu by a resource; by none when that fails.
    bool Load(UINT resourceId);
    /// Replaces the menu by an empty popup menu.
    void CreatePopup() { Reset(CreatePopupMenu()); }
    void Append(UINT command, const std::string& text, bool checked = false) const;

    /// Null when there is none at that position.
    HMENU SubMenu(int position) const { return Get() ? GetSubMenu(Get(), position) : nullptr; }
    /// False also for a command that isn't in the menu or its submenus.
    bool IsDisabled(UINT command) const;
};

/// Lets the window set the state of each command of a popup menu, through KWindow::OnUpdateCommand.
void UpdateMenuCommands(HMENU popup, KWindow& target);

/// Shows a popup menu until the user is done with it; the chosen command is posted to the owner. Takes TPM_ flags.
void TrackMenu(HMENU popup, UINT flags, KPoint screenPoint, HWND owner);
