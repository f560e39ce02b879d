/*
 * Registers window classes and remembers each success by name and module instance in one list
 * shared by the whole module. A repeated registration is answered from that list without asking
 * Windows again. Unregistering walks the same list and drops the entries that Windows lets go of,
 * so a class is listed only after Windows accepted it.
 */
#include "framework/window/WindowClass.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

struct KRegistration {
    // Equality compares the characters, not the pointer. The text must end in a zero, because
    // UnregisterClassA gets the bare data().
    std::string_view name;
    HINSTANCE instance;

    bool operator==(const KRegistration&) const = default;
};

std::vector<KRegistration>& Registrations()
{
    static std::vector<KRegistration> registrations;
    return registrations;
}

} // namespace

bool RegisterWindowClass(const char* name, UINT style, HINSTANCE instance)
{
    const KRegistration registration{name, instance};
    if (std::ranges::count(Registrations(), registration) != 0)
        return true;

    const WNDCLASSA description{.style = style,
                                .lpfnWndProc = DefWindowProcA,
                                .hInstance = instance,
                                .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                .lpszClassName = name};
    if (!RegisterClassA(&description))
        return false;
    Registrations().push_back(registration);
    return true;
}

void UnregisterWindowClasses()
{
    // A class that still has windows stays.
    std::erase_if(Registrations(), [](const KRegistration& registration) {
        // A nonzero answer erases the entry. Zero keeps it, so a later call tries that class
        // again.
        return UnregisterClassA(registration.name.data(), registration.instance);
    });
}

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}
