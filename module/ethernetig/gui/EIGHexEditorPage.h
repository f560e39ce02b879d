#pragma once

#include "ethernetig/gui/IEthernetIG.h"
#include "ethernetig/gui/MessageWatch.h"
#include "ethernetig/gui/TabStopControls.h"
#include "ui/controls/ResizeableDialog.h"

namespace NEthernetIG::NGUI {

/// The current message's payload in a hex editor.
class KEIGHexEditorPage : public KResizeableDialog,
                          public KOMSettings,
                          private KHexEditCtrl::KIDataSource,
                          private KHexEditCtrl::KIDelegate,
                          private IObserver {
public:
    explicit KEIGHexEditorPage(const IEthernetIG& owner);
    ~KEIGHexEditorPage() override { Destroy(); }

    /// Null for none.
    void SetMessage(IEIGMessage* message);
    /// Drops what the user has typed but not yet committed.
    void Refresh();
    KTabStopHexView& GetEditor() { return mEditor; }

    void SaveSettings(KOMUserSettings& settings) override { mEditor.SaveSettings(settings); }
    void LoadSettings(const KOMUserSettings& settings) override { mEditor.LoadSettings(settings); }

protected:
    LRESULT OnMessage(const KMessage& message) override;
    void OnInitDialog() override;
    std::span<const KLayoutEntry> GetLayout() const override;

private:
    KRef<KOMData> GetData(KHexEditCtrl& control) override;
    void OnDataChanged(KHexEditCtrl&, KOMData& data) override;
    bool OnKeyDown(KHexEditCtrl& control, UINT key) override;
    bool CanAppend(KHexEditCtrl&, uint32_t) override { return mMessage.Get() != nullptr; }
    void OnNotify(IPublisher&) override { Refresh(); }

    const IEthernetIG& mOwner;
    KMessageWatch mMessage;
    KTabStopHexView mEditor;
};

} // namespace NEthernetIG::NGUI
