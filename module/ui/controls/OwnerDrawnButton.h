#pragma once

#include "framework/window/Controls.h"
#include "framework/window/DC.h"

/// What our buttons share: they know when the pointer is over them, take a double click as a second click, and draw
/// their frames with or without visual styles. Their windows need the style BS_OWNERDRAW.
class KOwnerDrawnButton : public KButtonCtrl {
protected:
    LRESULT OnMessage(const KMessage& message) override;

    /// For the first and for the second click of a double click.
    virtual LRESULT OnLButtonDown(const KMessage& message) = 0;

    bool IsHot(const DRAWITEMSTRUCT& item) const { return mHot || (item.itemState & ODS_HOTLIGHT); }

    static void FillFace(const DRAWITEMSTRUCT& item);
    /// Draws the face in a PBS_ state; false when the caller has to add the classic frame.
    bool DrawThemedFace(const DRAWITEMSTRUCT& item, int state) const;
    static void DrawFocus(const DRAWITEMSTRUCT& item);

private:
    bool mHot = false;
};
