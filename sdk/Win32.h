#pragma once

// The one place that includes <windows.h>.

#include <windows.h>

#include <ocidl.h>
#include <ole2.h>

// Our classes use these names for operations of their own. Call the Windows functions as GetClassNameA and so on.
#undef GetClassName
#undef GetMessage
#undef GetObject
#undef LoadString
