#pragma once

#include "ui/cells/LabelCell.h"

#include <memory>

class KOMColumnHeader;

/// One column of an outline view. Its header makes and owns it; the view shares it only while it calls out, since the
/// one who is called may remove the columns.
class KOMColumn : public std::enable_shared_from_this<KOMColumn> {
public:
    enum Option : uint32_t {
        kSortable = 1,
        kResizable = 2,
        kEditable = 4,
        kHidden = 8,
        kCenteredTitle = 16,
        /// The rows are in this column's order.
        kSorted = 32,
        /// These two override kHidden, and keep the column out of the column menu.
        kAlwaysShown = 64,
        kNeverShown = 128,
    };

    KOMColumn(KOMColumnHeader& header, KStringBuffer title, int width, uint32_t options, uint32_t id);

    const KStringBuffer& GetTitle() const { return mTitle; }
    /// The four-character code by which owners and saved settings know the column.
    uint32_t GetId() const { return mId; }
    bool Has(Option option) const { return (mOptions & option) != 0; }
    bool IsShown() const { return !Has(kNeverShown) && (Has(kAlwaysShown) || !Has(kHidden)); }
    /// The sort column is shaded.
    COLORREF GetBackground() const;

    int GetWidth() const { return mWidth; }
    int GetDefaultWidth() const { return mDefaultWidth; }
    /// With the flag, the header and the view follow.
    void SetWidth(int width, bool notify);

    KOMCell& GetCell() const { return *mCell; }
    /// Null when the cell is of another kind.
    KOMLabelCell* GetLabelCell() const { return dynamic_cast<KOMLabelCell*>(mCell); }
    /// Takes the place of the column's own label cell, and stays its creator's. Null changes nothing.
    void SetCell(KOMCell* cell);

    void SetEditable(bool editable);
    void SetVisible(bool visible);
    void SetSorted(bool sorted) { Set(kSorted, sorted); }
    bool IsDescending() const { return mDescending; }
    void SetDescending(bool descending) { mDescending = descending; }

private:
    void Set(Option option, bool on) { mOptions = on ? mOptions | option : mOptions & ~option; }

    KOMColumnHeader& mHeader;
    KStringBuffer mTitle;
    int mWidth;
    int mDefaultWidth;
    uint32_t mOptions;
    uint32_t mId;
    bool mDescending = false;
    KOMLabelCell mOwnCell;
    KOMCell* mCell = &mOwnCell;
};
