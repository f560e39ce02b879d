#pragma once

#include "framework/window/DC.h"
#include "ui/hexedit/HexBytes.h"
#include "ui/hexedit/HexCaret.h"
#include "ui/hexedit/HexLayout.h"

/// Paints the lines of a hex editor that are in sight, in the font that the device context has selected.
class KHexPainter {
public:
    KHexPainter(KDC dc, const KHexLayout& layout, const KHexBytes& bytes, const KHexCaret& caret, uint32_t sizeLimit)
        : mDC(dc), mLayout(layout), mBytes(bytes), mCaret(caret), mSizeLimit(sizeLimit)
    {
    }

    void Paint(const KRect& client) const;

private:
    struct KLook {
        COLORREF text;
        COLORREF background;

        bool operator==(const KLook&) const = default;
    };

    void PaintOffset(uint32_t lineStart) const;
    void PaintBytes(HexColumn column, uint32_t lineStart, uint32_t lineEnd) const;
    void PaintCells(int x, int y, std::string_view text, KLook look) const;
    KLook LookOf(HexColumn column, uint32_t index) const;

    KDC mDC;
    const KHexLayout& mLayout;
    const KHexBytes& mBytes;
    const KHexCaret& mCaret;
    uint32_t mSizeLimit;

    KLook mPlain{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)};
    KLook mSelected{GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT)};
};
