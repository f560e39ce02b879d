#pragma once

// A module of the test's own, whose blocks note what the host does to them.

#include "framework/com/Bstr.h"
#include "framework/com/ComObject.h"
#include "sdk/Block.h"
#include "sdk/HostSettings.h"
#include "sdk/Persistence.h"
#include "sdk/PlugIn.h"
#include "sdk/RealTime.h"
#include "sdk/View.h"

#include <functional>
#include <string>
#include <vector>

/// Has the class "Fake.Block", which is registered for Ethernet, and "Fake.PlugIn".
KModuleExports FakeModule();

/// The calls that all blocks have had since the last time, as "Init Load Activate".
std::string TakeCalls();

/// Loads its "Name", and fails to load with the name "broken". Its children are blocks too, which it keeps.
class KFakeBlock : public KComObject<IPlugInBlock, IView, ILabel, IEthernetPacketEvents, IRTClient, IPersistentObject,
                                     ISettingEvents2> {
public:
    HRESULT Send(std::vector<uint8_t> bytes, uint32_t channel = 1) const;

    KComPtr<IRTObject> realTime;
    std::vector<std::vector<uint8_t>> received;
    std::function<void()> onReceived = [] {};
    std::function<void()> onStop = [] {};

    HRESULT Prepare() override { return S_OK; }
    HRESULT Init(IUnknown* site) override;
    HRESULT Exit() override;
    HRESULT Activate() override;
    HRESULT Deactivate() override { return S_OK; }
    HRESULT GetHWND(HWND* window) override;
    HRESULT Create(IViewSite* site) override;
    HRESULT Destroy() override;
    HRESULT GetLabel(BSTR* label) override;
    HRESULT SetLabel(BSTR label) override;
    HRESULT OnEthernetPacket(IEthernetPacket* packet, BOOL* handled) override;
    HRESULT SetRTObject(IUnknown* hostObject) override;
    HRESULT OnMeasurementStart() override;
    HRESULT OnMeasurementStop() override;
    HRESULT ReleaseRTObject() override;
    HRESULT GetClassName(BSTR* name) override;
    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;
    HRESULT OnSettingChanged(SettingKind, uint32_t) override { return S_OK; }
    HRESULT OnConfigurationChanged() override;

private:
    KBstr mLabel;
    KComPtr<IBlockSite> mSite;
    std::vector<KComPtr<ILabel>> mChildren;
};
