#pragma once

#include "framework/window/ImageList.h"
#include "ui/controls/OwnerDrawnButton.h"

/// A small button that shows an image of the module's strip, or else its own icon (BM_SETIMAGE).
class KBitmapButton : public KOwnerDrawnButton {
public:
    /// A flat button shows its frame only under the pointer. A toggle stays pressed while it is checked.
    enum class Kind { Push, Toggle, Flat, FlatToggle, Frameless };

    bool LoadImageStrip();
    /// While the button is disabled it shows the image after this one.
    void SetImageIndex(int index);
    void SetButtonKind(Kind kind) { mKind = kind; }

    bool IsChecked() const { return mState != State::Normal; }
    void SetCheck(bool checked) { SetState(checked ? State::Checked : State::Normal); }

protected:
    LRESULT OnMessage(const KMessage& message) override;
    LRESULT OnLButtonDown(const KMessage& message) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    enum class State { Checking, Checked, Normal };

    bool IsFlat() const { return mKind == Kind::Flat || mKind == Kind::FlatToggle; }
    bool Toggles() const { return mKind != Kind::Push && mKind != Kind::Flat; }

    void Press();
    void Release(bool clicked);
    void SetState(State state);

    bool LooksPressed(const DRAWITEMSTRUCT& item) const;
    void DrawFace(const DRAWITEMSTRUCT& item) const;
    void DrawImage(const DRAWITEMSTRUCT& item) const;

    KImageList mImages;
    int mImageIndex = 0;
    Kind mKind = Kind::Flat;
    State mState = State::Normal;
    bool mCheckedBeforePress = false;
};
