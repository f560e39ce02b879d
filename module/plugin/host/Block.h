#pragma once

#include "framework/com/Bstr.h"
#include "framework/com/ComObject.h"
#include "framework/com/Connection.h"
#include "sdk/Block.h"
#include "sdk/HostSettings.h"
#include "sdk/Persistence.h"
#include "sdk/RealTime.h"
#include "sdk/View.h"

#include <optional>

/// What both tools do alike as blocks of the measurement setup: they keep a site and a label, follow the host's
/// settings, register for measurements and put their window where the host wants it.
class KBlock : public KComObject<IPlugInBlock3, IMSTransferNode3, IView, ILabel, IEthernetPacketEvents, ITimerSink,
                                 IRTClient, IPersistentObject, ISettingEvents2, IHelp> {
public:
    // IPlugInBlock3
    HRESULT Prepare() override { return S_OK; }
    HRESULT Init(IUnknown* site) override;
    HRESULT Exit() override;
    HRESULT Deactivate() override { return S_OK; }
    HRESULT IsBusSupported(BusType bus, BOOL* supported) override;

    // IMSTransferNode3
    HRESULT GetName(BSTR* name) override;
    HRESULT GetNodeIcon(HICON*) override { return E_FAIL; }
    HRESULT Configure() override { return S_OK; }
    HRESULT Register() override;
    HRESULT Unregister() override;

    // IView
    HRESULT GetHWND(HWND* window) override;
    HRESULT Create(IViewSite* site) override;
    HRESULT Destroy() override;

    // ILabel
    HRESULT GetLabel(BSTR* label) override;
    HRESULT SetLabel(BSTR label) override;

    // ITimerSink
    HRESULT OnTimer() override { return S_OK; }

    // ISettingEvents
    HRESULT OnSettingChanged(SettingKind kind, uint32_t value) override;

    /// Whether the user wants to see numbers in hexadecimal.
    bool IsKind16Setting() const { return mSettingKind == SettingKind::Hexadecimal; }

protected:
    struct KBusChannel {
        BusType bus;
        uint32_t channel;
    };

    /// The channel that the measurement setup connects the block to, when it says so.
    std::optional<KBusChannel> ReadConnectedChannel() const;
    /// A block serves exactly one channel.
    bool HasSecondConnection() const;

    bool HasLabel() const { return static_cast<bool>(mLabel); }
    /// Null leaves the block without a label.
    void AssignLabel(const char* label) { mLabel = KBstr(label); }
    void GiveLabelToSite();
    /// The name to save: the site's when it has one, else the label.
    KBstr GetCurrentName() const;

    /// Null before Init, and when the host has none.
    ISettingsService* GetSettingsService() const { return mSettingsService.Get(); }

private:
    /// Null while the block has no window.
    virtual HWND GetViewWindow() const = 0;
    virtual bool CreateViewWindow(HWND parent) = 0;
    virtual void DestroyViewWindow() = 0;

    void FollowSettings();

    KComPtr<IBlockSite> mSite;
    KBstr mLabel;
    KComPtr<ISettingsService> mSettingsService;
    KConnection mSettingEvents;
    SettingKind mSettingKind = SettingKind::Decimal;
    KComPtr<IViewSite> mViewSite;
};
