#pragma once

#include "ethernetig/gui/EIGHexEditorPage.h"
#include "ethernetig/gui/EIGPacketView.h"
#include "ethernetig/gui/EIGPropertyList.h"
#include "ui/split/SplitView.h"

namespace NEthernetIG::NGUI {

/// The "Messages" tab: the list of messages beside the current one's properties, and its payload below them.
class KEIGPacketPage : public KOMSplitView, public KTabStopCtrl, private KOMOutlineView::KIDelegate, private IObserver {
public:
    explicit KEIGPacketPage(IEthernetIG& owner);
    ~KEIGPacketPage() override { Destroy(); }

    bool Create(KWindowHandle parent);
    /// Null for none.
    void SetCurrentMessage(IEIGMessage* message);
    void UpdateMeasurementState();
    bool IsFocusOnPayload() const { return mPayloadTabs.HasFocus() || IsChild(mPayloadTabs, GetFocus()); }

    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    bool CreateListsPane();
    bool CreatePayloadPane();

    void OnRowsChanged(KOMOutlineView&) override { mProperties.SetFocusable(mProperties.GetRowCount() > 0); }
    void OnSetFocus(KOMOutlineView&) override;
    void OnNotify(IPublisher&) override { mProperties.ReloadData(); }

    KMessageWatch mMessage;
    KOMSplitView mListsSplit;
    KEIGPacketView mMessageList;
    KEIGPropertyList mProperties;
    KTabStopTabControl mPayloadTabs;
    KEIGHexEditorPage mHexPage;
};

} // namespace NEthernetIG::NGUI
