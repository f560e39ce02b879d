#pragma once

#include "framework/window/Gdi.h"
#include "framework/window/Window.h"
#include "objectmodel/StringBuffer.h"

class KDC;

/// A pane that explains something: a bold title, and a text below it.
class KDescriptionCtrl : public KWindow {
public:
    KDescriptionCtrl();

    void SetTitle(KStringBuffer title);
    void SetText(KStringBuffer text);
    const KStringBuffer& GetTitle() const { return mTitle; }
    const KStringBuffer& GetText() const { return mText; }

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    void Paint(const KDC& dc) const;

    KStringBuffer mTitle;
    KStringBuffer mText;
    KFont mTitleFont;
};
