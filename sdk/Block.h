#pragma once

// A block of the measurement setup, and the site that the host gives it.

#include "sdk/BusType.h"
#include "sdk/InterfaceId.h"

enum class BlockKind : uint32_t { EthernetPacketBuilder = 1, EthernetGenerator = 2, WlanPacketBuilder = 3 };

struct IPlugInBlock : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D330");

    virtual HRESULT Prepare() = 0;
    /// The site answers for IBlockSite.
    virtual HRESULT Init(IUnknown* site) = 0;
    virtual HRESULT Exit() = 0;
    /// The block is connected now, and may ask its site to what.
    virtual HRESULT Activate() = 0;
    virtual HRESULT Deactivate() = 0;
};

struct IPlugInBlock2 : IPlugInBlock {
    using Base = IPlugInBlock;
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D331");

    virtual HRESULT IsBusSupported(BusType bus, BOOL* supported) = 0;
};

struct IPlugInBlock3 : IPlugInBlock2 {
    using Base = IPlugInBlock2;
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D332");

    virtual HRESULT GetBlockKind(BlockKind* kind) = 0;
};

struct IMSTransferNode : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D333");

    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT GetNodeIcon(HICON* icon) = 0;
    virtual HRESULT Configure() = 0;
    virtual HRESULT Register() = 0;
    virtual HRESULT Unregister() = 0;
    /// Takes the host's real-time object, as IRTClient::SetRTObject does.
    virtual HRESULT Connect(IUnknown* hostObject) = 0;
    virtual HRESULT Disconnect() = 0;
};

struct IMSTransferNode2 : IMSTransferNode {
    using Base = IMSTransferNode;
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D334");

    virtual HRESULT GetBusType(BusType* bus) = 0;
};

struct IMSTransferNode3 : IMSTransferNode2 {
    using Base = IMSTransferNode2;
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D335");

    virtual HRESULT GetBlockKind(BlockKind* kind) = 0;
};

struct ILabel : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D336");

    virtual HRESULT GetLabel(BSTR* label) = 0;
    virtual HRESULT SetLabel(BSTR label) = 0;
};

struct IHelp : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D337");

    virtual HRESULT ShowHelp() = 0;
};

struct IBlockSite : IUnknown {
    static constexpr GUID kId = MakeGuid("F744C9A2-D21F-11D7-9CA6-0001021C297D");

    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT SetName(BSTR name) = 0;
    /// Fails when there is no node with that index (counted from 0). A node answers for ISetupNode.
    virtual HRESULT GetConnectedNode(uint32_t index, IUnknown** node) = 0;
};

/// A node of the measurement setup. One that lies on a bus also answers for IBusNode.
struct ISetupNode : IUnknown {
    static constexpr GUID kId = MakeGuid("4F97CF13-EA62-45FA-B550-3742BDD1FA42");
};

struct IBus : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D338");

    virtual HRESULT GetChannel(uint32_t* channel) = 0;
    virtual HRESULT GetBusType(BusType* bus) = 0;
};

struct IBusNode : IUnknown {
    static constexpr GUID kId = MakeGuid("9E0D95D2-4E76-4639-83AC-18BF4C1F13E8");

    /// Buses are counted from 1.
    virtual HRESULT GetBus(uint32_t number, IBus** bus) = 0;
};
