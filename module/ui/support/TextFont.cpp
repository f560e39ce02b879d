#include "ui/support/TextFont.h"

#include "ui/support/Dpi.h"

KFont MakeTextFont(const char* face)
{
    constexpr int kCharacterHeight = -12;
    return KFont(CreateFontA(ScaleY(kCharacterHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, face));
}
