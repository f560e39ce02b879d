#pragma once

#include "sdk/Win32.h"

#include <string>

/// The module that holds a resource of an RT_ type: the language module when that has it, else the binary itself.
HINSTANCE FindResourceModule(UINT id, const char* type);

/// A text of the string table; empty when there is none.
std::string LoadText(UINT id);
