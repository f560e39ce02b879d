#pragma once

#include "ui/tooltip/DoubleClickJoiner.h"
#include "ui/tooltip/ToolTipParent.h"

/// A tooltip parent that also shows, at once, the whole text of a cut-off cell under the pointer.
class KInPlaceToolTipParent : public KToolTipParent {
public:
    /// Something in the owner window whose text may be cut off.
    class KIInPlaceToolTipChild {
    public:
        struct KText {
            std::string text;
            /// Null for the default GUI font.
            HFONT font = nullptr;
        };

        virtual KText GetToolTipText() const = 0;
        /// Where the text is drawn, in the owner's client coordinates.
        virtual KRect GetToolTipRect() const = 0;

    protected:
        ~KIInPlaceToolTipChild() = default;
    };

    /// Turns the in-place tips on, and only those: for plain ones too, also call KToolTipParent::Attach.
    void Attach(KWindow& owner);

    /// For when the text below the tip changes while the pointer rests.
    void HideInPlaceToolTip() { mInPlaceToolTip.Hide(); }
    const KInPlaceToolTip& GetInPlaceToolTip() const { return mInPlaceToolTip; }

protected:
    LRESULT WindowProc(const KMessage& message) override;

    /// The child at that point of the owner's client area that wants a tip; null for none.
    virtual KIInPlaceToolTipChild* GetInPlaceChild(KPoint point) = 0;

private:
    void UpdateInPlaceToolTip();
    LRESULT OnClick(const KMessage& message);

    KInPlaceToolTip mInPlaceToolTip;
    bool mTrackingLeave = false;
    KDoubleClickJoiner mClicks;
};
