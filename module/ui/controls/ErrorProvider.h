#pragma once

#include "ui/tooltip/ToolTipParent.h"

#include <map>

class KOMCell;
class KOMOutlineView;

/// Marks the invalid entries of an outline view, and shows why in a tooltip. Attach it to the view once that has its
/// window. One cell object draws a whole column, so the owner calls SetError or ClearError whenever it prepares the
/// cell for a row.
class KErrorProvider : public KToolTipParent {
public:
    explicit KErrorProvider(const KOMOutlineView& view) : mView(view) {}

    /// Both do nothing without a cell, or for one without a column.
    void SetError(KOMCell* cell, std::string_view message);
    void ClearError(KOMCell* cell);

protected:
    void ShowToolTip(bool show, HWND window, KPoint screenPoint) override;

private:
    struct KCell {
        int row;
        uint32_t columnId;

        auto operator<=>(const KCell&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
    };

    const KOMOutlineView& mView;
    std::map<KCell, std::string> mMessages;
};
