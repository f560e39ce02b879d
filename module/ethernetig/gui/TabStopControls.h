#pragma once

// The tab stops that do more than pass the focus on.

#include "ethernetig/gui/TabStopCtrl.h"
#include "ui/controls/TabControl.h"
#include "ui/hexedit/HexEditCtrl.h"
#include "ui/view/Settings.h"

/// A button that Enter presses too. The dialog manager would report that press to the host's window.
template <class Button>
class KTabStopButton : public KGenericTabStopCtrl<Button> {
protected:
    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id == WM_GETDLGCODE && message.AsksAboutKey(VK_RETURN))
            return DLGC_WANTMESSAGE;
        if (message.id == WM_KEYDOWN && message.Key() == VK_RETURN)
            return this->Send(BM_CLICK);
        return KGenericTabStopCtrl<Button>::OnMessage(message);
    }
};

/// A hex editor in which Tab visits the hex column and then the character column, before it moves on.
class KTabStopHexView : public KGenericTabStopCtrl<KHexEditCtrl> {
protected:
    LRESULT OnMessage(const KMessage& message) override;
};

/// A tab control that keeps the focus when it gets it, so that the arrow keys switch its pages. Its view state is the
/// selected tab.
class KTabStopTabControl : public KGenericTabStopCtrl<KTabControl> {
public:
    /// Over the parent's whole client area.
    bool Create(KWindowHandle parent, UINT id);

    void SaveSelectedTab(KOMUserSettings& settings) const;
    void LoadSelectedTab(const KOMUserSettings& settings);

protected:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnReflectedNotify(const NMHDR& notice) override;
};
