#pragma once

#include "ui/hexedit/HexPosition.h"

#include <optional>

/// The shape of the bytes that a caret moves through.
struct KHexGrid {
    uint32_t size;
    uint32_t bytesPerLine;
};

/// A hex editor's caret and selection, and the rules by which they move. The selection runs from the caret to the
/// anchor. Either may stand at the end position, one past the last byte, where typing appends.
class KHexCaret {
public:
    std::optional<uint32_t> Index() const { return mIndex; }
    HexColumn Column() const { return mColumn; }
    std::optional<KHexPosition> Position() const;
    std::optional<uint32_t> BitOffset() const;
    std::optional<KHexRange> Selection() const;
    std::optional<KHexRange> SelectionBits() const;

    void SetColumn(HexColumn column);
    void ToggleColumn();
    void ClearAnchor() { mAnchor.reset(); }

    /// Gets ready for the user's input: in a column that takes it and, unless it has a place, at the given byte.
    void Activate(uint32_t index, uint32_t size);
    void Deactivate();

    /// The owner's selection. A first byte that doesn't exist leaves none.
    void Select(uint32_t first, uint32_t last, uint32_t size);
    void SelectAll(uint32_t size);

    /// Brings a caret that has run past the bytes back to the end position.
    void Confine(uint32_t size);

    // With `extend` a move stretches the selection; without, it drops it.
    void MoveTo(const KHexPosition& position, bool extend);
    /// False when the character column ends here.
    bool MoveLeft(bool extend);
    bool MoveRight(uint32_t size, bool extend);
    void MoveUp(KHexGrid grid, bool extend);
    void MoveDown(KHexGrid grid, bool extend);

    // These extend by moving the anchor: the caret stays where it is.
    void MoveToLineStart(KHexGrid grid, bool extend);
    void MoveToLineEnd(KHexGrid grid, bool extend);
    void MoveToStart(bool extend);
    void MoveToEnd(uint32_t size, bool extend);

    /// Steps over the part of a byte that was just typed.
    void Advance(BytePart typed);

private:
    void PrepareMove(bool extend, bool canStartSelection);
    void Jump(std::optional<uint32_t> index, BytePart digit);

    std::optional<uint32_t> mIndex;
    std::optional<uint32_t> mAnchor;
    /// Only counts outside the character column.
    BytePart mDigit = BytePart::HighDigit;
    HexColumn mColumn = HexColumn::None;
};
