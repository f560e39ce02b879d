#pragma once

#include "ui/hexedit/HexPosition.h"

#include <optional>

/// One scroll direction of a hex editor, counted in lines or in character cells.
struct KHexScrollRange {
    /// How many there are.
    int total;
    /// How many fit the window.
    int page;
    int position;

    bool IsNeeded() const { return page < total; }
    /// The largest position.
    int Limit() const;
    /// How far a page up or down goes: one line or cell stays in sight.
    int PageStep() const;
};

/// A hex editor's geometry and scroll position. A line is a row of equal character cells: the offset, a blank, three
/// cells for each byte in hex, a blank, and one cell for each byte as a character.
class KHexLayout {
public:
    static constexpr int kOffsetCells = 10;
    static constexpr int kCellsPerHexByte = 3;
    /// Wider than any screen, and well within what GDI draws in one piece.
    static constexpr uint32_t kMaxBytesPerLine = 1024;

    void SetCellSize(int width, int height);
    void SetClientSize(int width, int height);
    void SetByteCount(uint32_t count) { mByteCount = count; }
    void SetBytesPerLine(uint32_t count);
    /// Takes as many bytes per line as the width has room for. A window too narrow for any keeps its lines.
    void FitBytesPerLine();

    int CellWidth() const { return mCellWidth; }
    int CellHeight() const { return mCellHeight; }
    uint32_t BytesPerLine() const { return mBytesPerLine; }

    // The columns' edges in client pixels.
    int OffsetX() const { return CellX(0); }
    int HexX() const { return CellX(kHexCell); }
    int TextX() const { return CellX(TextCell()); }
    int EndX() const { return CellX(LineCells()); }

    uint32_t FirstVisibleByte() const { return mTopLine * mBytesPerLine; }
    /// The first byte of the first line that is wholly below the window.
    uint32_t EndOfVisibleBytes() const { return (mTopLine + VisibleLines() + 1) * mBytesPerLine; }
    bool IsVisible(uint32_t index) const { return FirstVisibleByte() <= index && index <= EndOfVisibleBytes(); }

    int X(const KHexPosition& position) const;
    int Y(uint32_t index) const { return (Line(index) - mTopLine) * mCellHeight; }

    /// The place under a point of the hex or the character column. It may lie past the last byte.
    std::optional<KHexPosition> HitTest(int x, int y) const;

    KHexScrollRange Vertical() const;
    KHexScrollRange Horizontal() const;
    /// These ignore a negative position, and stop at the limit.
    void ScrollToLine(int line);
    void ScrollToCell(int cell);
    /// Brings the scroll positions back within their limits after a change of size or content.
    void ConfineScrolling();
    void ScrollIntoView(const KHexPosition& position);

private:
    static constexpr int kHexCell = kOffsetCells + 1;

    int TextCell() const { return kHexCell + kCellsPerHexByte * mBytesPerLine + 1; }
    int LineCells() const { return TextCell() + mBytesPerLine; }
    int CellX(int cell) const { return (cell - mLeftCell) * mCellWidth; }
    int FirstCell(const KHexPosition& position) const;
    int Line(uint32_t index) const { return static_cast<int>(index / mBytesPerLine); }
    int VisibleLines() const { return mClientHeight / mCellHeight; }
    int VisibleCells() const { return mClientWidth / mCellWidth; }

    int mCellWidth = 1;
    int mCellHeight = 1;
    int mClientWidth = 0;
    int mClientHeight = 0;
    uint32_t mByteCount = 0;
    int mBytesPerLine = 8;
    int mTopLine = 0;
    int mLeftCell = 0;
};
