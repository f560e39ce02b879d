#include "plugin/host/OnlineHelpManager.h"

#include "sdk/Win32.h"

#include <htmlhelp.h>

namespace {

/// The help control is never freed: its window may stay open after the module is gone.
decltype(HtmlHelpA)* FindHtmlHelp()
{
    static const HMODULE control = LoadLibraryExA("hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    void* function = control ? reinterpret_cast<void*>(GetProcAddress(control, "HtmlHelpA")) : nullptr;
    return reinterpret_cast<decltype(HtmlHelpA)*>(function);
}

} // namespace

KOnlineHelpManager& KOnlineHelpManager::Instance()
{
    static KOnlineHelpManager instance;
    return instance;
}

bool KOnlineHelpManager::ShowHelp(HelpContext context) const
{
    if (mHelpFile.IsEmpty())
        return false;
    const auto htmlHelp = FindHtmlHelp();
    return htmlHelp && htmlHelp(nullptr, mHelpFile.c_str(), HH_HELP_CONTEXT, static_cast<DWORD_PTR>(context));
}
