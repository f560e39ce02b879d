#pragma once

#include "framework/window/Window.h"

#include <functional>
#include <memory>

/// Makes a page's window as a child of the given one. The gallery sizes it to fill its tab.
using KPageMaker = std::function<std::unique_ptr<KWindow>(HWND parent)>;

/// Gives the gallery one more tab. Each family of controls has a source file with a global object of this class.
struct KGalleryEntry {
    KGalleryEntry(const char* title, KPageMaker make);
};
