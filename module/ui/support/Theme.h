#pragma once

#include "framework/window/UniqueHandle.h"
#include "ui/support/ThemeApi.h"

struct KThemeCloser {
    void operator()(HTHEME theme) const { KThemeApi::Instance().CloseThemeData(theme); }
};

/// The visual style of a class of controls, such as L"BUTTON"; none while visual styles are off. Open it for one
/// painting, and it always follows the user's choice.
class KTheme : public KUniqueHandle<HTHEME, KThemeCloser> {
public:
    KTheme(HWND window, const wchar_t* classList);

    /// Takes the part and state numbers of <vsstyle.h>. False when the caller has to draw the classic look.
    bool DrawBackground(HDC dc, int part, int state, const KRect& rect) const;
};
