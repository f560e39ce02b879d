#pragma once

#include "ethernetig/gui/EIGPacketPage.h"
#include "ethernetig/gui/EIGSettingsPage.h"

namespace NEthernetIG::NGUI {

/// The generator's window, with a tab for the messages and one for the configuration. The object lives as long as its
/// block, and keeps the view state while there is no window.
class KEthernetIGView : public KResizeableDialog, public KOMObject {
public:
    explicit KEthernetIGView(IEthernetIG& owner);
    ~KEthernetIGView() override { Destroy(); }

    /// False when any part of it can't be made.
    bool Create(KWindowHandle parent);

    // These four do nothing without a window.
    void SetCurrentMessage(IEIGMessage* message);
    void UpdateMeasurementState();
    void SaveViewState();
    /// Shows the block's present content, as the view state says.
    void LoadViewState();

    KOMUserSettings& GetUserSettings() { return mUserSettings; }
    /// The topic depends on the tab and the focus.
    void ShowHelp() const;

protected:
    LRESULT OnMessage(const KMessage& message) override;
    std::span<const KLayoutEntry> GetLayout() const override;

private:
    KOMUserSettings mUserSettings;
    KTabStopTabControl mTabs;
    KEIGPacketPage mMessagePage;
    KEIGSettingsPage mSettingsPage;
};

} // namespace NEthernetIG::NGUI
