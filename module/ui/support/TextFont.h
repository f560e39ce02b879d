#pragma once

#include "framework/window/Gdi.h"

/// A font of that face, in the size of the outline's rows and the hex editor's lines.
KFont MakeTextFont(const char* face);
