#pragma once

#include "objectmodel/StringBuffer.h"
#include "ui/cells/Cell.h"

/// A push button in every row.
class KOMButtonCell : public KOMCell {
public:
    class KIDelegate {
    public:
        /// May replace the caption before a row's button is drawn.
        virtual void GetCaption(KOMButtonCell&, KStringBuffer& /*caption*/) {}
        /// Comes for the press and again for the release. Answers whether it was handled.
        virtual bool OnClicked(KOMButtonCell& cell, bool pressed) = 0;

    protected:
        ~KIDelegate() = default;
    };

    static constexpr UINT kDefaultTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

    void SetDelegate(KIDelegate* delegate) { mDelegate = delegate; }
    void SetCaption(KStringBuffer caption) { mCaption = std::move(caption); }
    /// A combination of DT_ flags.
    void SetTextFormat(UINT format) { mTextFormat = format; }
    void SetToolTipText(KStringBuffer text) { mToolTipText = std::move(text); }
    const KStringBuffer& GetToolTipText() const { return mToolTipText; }
    void SetDisabled(bool disabled) { mDisabled = disabled; }
    void SetShown(bool shown) { mShown = shown; }

    void Draw() override;
    bool OnClick(KPoint, bool pressed) override { return OnKeyActivate(pressed); }
    bool OnKeyActivate(bool pressed) override;
    void CancelPress() override { mPressedColumn = nullptr; }

private:
    void DrawButton() const;

    KIDelegate* mDelegate = nullptr;
    KStringBuffer mCaption;
    KStringBuffer mToolTipText;
    UINT mTextFormat = kDefaultTextFormat;
    bool mDisabled = false;
    bool mShown = true;
    int mPressedRow = -1;
    /// Only ever compared; null while there is no press.
    const KOMColumn* mPressedColumn = nullptr;
};
