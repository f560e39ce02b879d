#pragma once

#include "packetbuilder/gui/PacketBuilderView.h"
#include "plugin/host/Block.h"

/// The packet builder as a block of the measurement setup, on one Ethernet or WLAN channel. It owns the frames, the
/// engine that lays them out and the defaults for new ones, and hands frames to the host while a measurement runs.
class KPacketBuilder final : public KBlock, public KIBuilderBlock, private KFrameData::KIObserver {
public:
    static constexpr GUID kClassId = MakeGuid("C8D5EEB1-0879-40E2-947E-8CA2A384DFB5");
    static constexpr char kProgramId[] = "Lumbra.PacketBuilder";

    KPacketBuilder();

    /// For whoever creates a block directly; any other learns its bus from the measurement setup.
    void SetBusType(BusType bus);
    void LoadDefaultName();

    /// Through the sender of the bus that the settings name. False when there is none, or when it fails.
    bool TransmitRaw(uint32_t channel, std::span<const uint8_t> bytes);

    // IPlugInBlock3
    HRESULT Activate() override;
    HRESULT GetBlockKind(BlockKind* kind) override;

    // IMSTransferNode3
    HRESULT Connect(IUnknown* hostObject) override;
    HRESULT Disconnect() override;
    HRESULT GetBusType(BusType* bus) override;

    // IEthernetPacketEvents
    HRESULT OnEthernetPacket(IEthernetPacket* packet, BOOL* handled) override;

    // IRTClient
    HRESULT SetRTObject(IUnknown* hostObject) override;
    HRESULT OnMeasurementStart() override;
    HRESULT OnMeasurementStop() override;
    HRESULT ReleaseRTObject() override;

    // IPersistentObject
    HRESULT GetClassName(BSTR* name) override;
    HRESULT Load(IConfigurationReader* reader) override;
    HRESULT Save(IConfigurationWriter* writer) override;

    // ISettingEvents2
    HRESULT OnConfigurationChanged() override;

    // IHelp
    HRESULT ShowHelp() override;

    // KIProtocolContext
    KPacketBuilderSettings& GetSettings() override { return mSettings; }
    NIPB::IPacketLibrary* GetPacketLibrary() override;
    NIPB::IProtocolConstants* GetProtocolConstants() override;
    bool IsSimulationHost() override;

    // KIBuilderBlock
    BusProtocol GetBusProtocol() const override { return mBus; }
    bool IsKind16Setting() const override { return KBlock::IsKind16Setting(); }
    KProtocolEngine& GetEngine() override { return mEngine; }
    KFrameDataCollection& GetFrames() override { return mFrames; }
    KFrameData& CreateFrameFromTemplate(ProtocolId kind) override;
    void AppendFrame(const KRef<KFrameData>& frame) override { mFrames.Add(frame); }
    void RemoveFrame(const KFrameData& frame) override;
    bool HasSenders() const override { return mEthernetSender && mWlanSender; }
    bool IsChannelValid(KStringBuffer channel) const override;
    bool SendFrame(const KFrameData& frame) override;
    void UpdateConfiguration() override;
    void ReevaluateFrames() override;

private:
    HWND GetViewWindow() const override { return mView->Handle(); }
    bool CreateViewWindow(HWND parent) override;
    void DestroyViewWindow() override { mView->Destroy(); }

    void OnFrameResized() override;
    void TakeSenders(IUnknown* hostObject);

    /// False when the measurement setup connects the block to more than one channel.
    bool ReadChannelFromSite();
    /// Brings all that depends on the block's bus into line with it.
    void FollowBus();
    BusType GetHostBus() const { return mBus == BusProtocol::Wlan ? BusType::Wlan : BusType::Ethernet; }
    uint32_t GetChannelCount() const;
    std::optional<KOMMacId> GetAdapterMacId(uint32_t channel) const;
    void FillAdapterList();

    BusProtocol mBus = BusProtocol::None;
    /// The bus that a loaded configuration names for the settings, which otherwise take the block's.
    std::optional<BusProtocol> mConfiguredBus;
    uint32_t mChannel = 1;
    KComPtr<IEthernetFrameSender> mEthernetSender;
    KComPtr<IWlanFrameSender> mWlanSender;

    KPacketBuilderSettings mSettings;
    KFrameDataCollection mFrames{this};
    KProtocolEngine mEngine{*this};
    /// Last, so that its window goes before all that it shows.
    const KRef<KPacketBuilderView> mView = MakeRef<KPacketBuilderView>(*this);
};
