#pragma once

#include "ethernetig/gui/IEthernetIG.h"
#include "ethernetig/model/EIGMessage.h"
#include "plugin/host/Block.h"

namespace NEthernetIG {

namespace NGUI {
class KEthernetIGView;
}

/// The Ethernet interactive generator: a block on one channel that sends a list of messages through a TCP/IP stack of
/// its own while a measurement runs.
class KEthernetIG : public KBlock, public IEthernetIG {
public:
    static constexpr GUID kClassId = MakeGuid("4FC00662-1429-48AD-A15C-745BBE925DFC");
    static constexpr char kProgramId[] = "Lumbra.EthernetIG";

    KEthernetIG();

    // IPlugInBlock3
    HRESULT Init(IUnknown* site) override;
    HRESULT Exit() override;
    HRESULT Activate() override;
    HRESULT GetBlockKind(BlockKind* kind) override;

    // IMSTransferNode3
    HRESULT Register() override;
    HRESULT Connect(IUnknown*) override { return S_OK; }
    HRESULT Disconnect() override { return S_OK; }
    HRESULT GetBusType(BusType* bus) override;

    // IView
    HRESULT Create(IViewSite* site) override;

    // IEthernetPacketEvents
    HRESULT OnEthernetPacket(IEthernetPacket* packet, BOOL* handled) override;

    // IRTClient
    HRESULT SetRTObject(IUnknown* hostObject) override;
    HRESULT OnMeasurementStart() override;
    HRESULT OnMeasurementStop() override;
    HRESULT ReleaseRTObject() override;

    // IPersistentObject
    HRESULT GetClassName(BSTR* name) override { return CopyOut(kProgramId, name); }
    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

    // ISettingEvents2
    HRESULT OnConfigurationChanged() override { return S_OK; }

    // IHelp
    HRESULT ShowHelp() override;

    // IEthernetIG
    IEIGMessage* NewMessage(std::optional<MessageType> type) override;
    void DeleteMessage(IEIGMessage* message) override;
    void MoveMessage(IEIGMessage* message, size_t index) override;
    size_t GetMessageCount() const override { return mMessages.size(); }
    IEIGMessage* GetMessageAt(size_t index) const override;
    IEIGMessage* GetCurrentMessage() const override { return mCurrentMessage.Get(); }
    void SetCurrentMessage(IEIGMessage* message) override;
    KEIGSettings& GetSettings() override { return mSettings; }
    bool IsKind16Setting() const override { return KBlock::IsKind16Setting(); }

    /// Null adds nothing.
    void AddMessage(const KRef<KEIGMessage>& message);

private:
    ~KEthernetIG() override;

    HWND GetViewWindow() const override;
    bool CreateViewWindow(HWND parent) override;
    void DestroyViewWindow() override;

    /// Empty when the message isn't in the list.
    KRef<KEIGMessage> TakeFromList(const IEIGMessage* message);
    void LoadChild(IPersistentObject* child);

    KComPtr<IUnknown> mHostObject;
    /// Between Init and Register the block announces its stack to the real-time object.
    bool mAnnouncesStack = false;
    uint32_t mChannel = 1;
    KEIGSettings mSettings;
    KIpStack mIpStack;
    const KRef<IEIGPropertyValidator> mRouteValidator;
    std::vector<KRef<KEIGMessage>> mMessages;
    KRef<IEIGMessage> mCurrentMessage;
    MessageType mLastNewType = MessageType::Udp;
    const KRef<NGUI::KEthernetIGView> mView;
};

} // namespace NEthernetIG
