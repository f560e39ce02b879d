#pragma once

#include "ui/cells/LabelCell.h"

/// A label with a check box before it, for values that are an IChecked.
class KOMCheckboxCell : public KOMLabelCell {
public:
    class KIDelegate {
    public:
        /// The user wants the other state; it is for the delegate to change it. Answers whether that was handled.
        virtual bool OnToggled(KOMCheckboxCell& cell, bool wasChecked) = 0;

    protected:
        ~KIDelegate() = default;
    };

    void SetDelegate(KIDelegate* delegate) { mDelegate = delegate; }

    /// The box takes a square at the left, and the cell's own rectangle is the rest.
    void SetRect(const KRect& rect) override;
    void Draw() override;
    bool OnClick(KPoint contentPoint, bool pressed) override;
    bool OnKeyActivate(bool pressed) override { return pressed && Toggle().value_or(false); }

private:
    /// The delegate's answer; nothing when there is no box or nobody to ask.
    std::optional<bool> Toggle();

    KRect mBox;
    KIDelegate* mDelegate = nullptr;
};
