#include "host/core/HostedBlock.h"

#include "framework/com/Boundary.h"
#include "framework/com/ComObject.h"
#include "host/core/Records.h"
#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"
#include "sdk/HostSettings.h"
#include "sdk/View.h"

#include <algorithm>

namespace NHost {
namespace {

/// The node to which a block is connected: its channel, which is also that node's only bus.
class KChannelNode : public KComObject<ISetupNode, IBusNode, IBus> {
public:
    explicit KChannelNode(KChannelId channel) : mChannel(channel) {}

    HRESULT GetBus(uint32_t number, IBus** bus) override { return number == 1 ? HandOut(this, bus) : E_INVALIDARG; }
    HRESULT GetChannel(uint32_t* channel) override { return Answer(channel, mChannel.number); }
    HRESULT GetBusType(BusType* bus) override { return Answer(bus, mChannel.bus); }

private:
    KChannelId mChannel;
};

class KViewSite : public KComObject<IViewSite> {
public:
    explicit KViewSite(HWND parent) : mParent(parent) {}

    HRESULT GetParentWindow(HWND* parent) override { return Answer(parent, mParent); }
    // The host destroys a view before its block exits, so there is nothing left to remove.
    HRESULT RemoveView(IView*) override { return S_OK; }

private:
    HWND mParent;
};

} // namespace

class KHostedBlock::KSite : public KComObject<IBlockSite> {
public:
    explicit KSite(KChannelId channel) : mChannel(channel) {}

    HRESULT GetName(BSTR* name) override
    {
        return Boundary([&] { return CopyOut(ToBstr(mName), name); });
    }

    HRESULT SetName(BSTR name) override
    {
        return Boundary([&] { mName = FromBstr(name); });
    }

    HRESULT GetConnectedNode(uint32_t index, IUnknown** node) override
    {
        return Boundary(
            [&] { return index == 0 ? HandOut(MakeCom<KChannelNode>(mChannel)->Unknown(), node) : E_INVALIDARG; });
    }

    const KChannelId mChannel;
    std::string mName;
};

/// One object carries all of a block's received frames, each for the length of one call.
class KHostedBlock::KPacket : public KComObject<IEthernetPacket> {
public:
    explicit KPacket(uint32_t channel) : mChannel(channel) {}

    void Carry(std::span<const uint8_t> bytes) { mBytes = bytes; }

    HRESULT GetChannel(uint32_t* channel) override { return Answer(channel, mChannel); }
    HRESULT GetLength(uint32_t* length) override { return Answer(length, static_cast<uint32_t>(mBytes.size())); }

    HRESULT CopyBytes(uint32_t offset, uint32_t count, uint8_t* bytes) override
    {
        if (!bytes || offset > mBytes.size() || count > mBytes.size() - offset)
            return E_INVALIDARG;
        std::copy_n(mBytes.begin() + offset, count, bytes);
        return S_OK;
    }

private:
    uint32_t mChannel;
    std::span<const uint8_t> mBytes;
};

template <class Interface>
KComPtr<Interface> KHostedBlock::Need() const
{
    auto found = Query<Interface>(mObject);
    if (!found)
        throw KHostError(mPlace, "the plug-in didn't create a complete block");
    return found;
}

KHostedBlock::KHostedBlock(IUnknown* object, KChannelId channel, std::string place)
    : mPlace(std::move(place)), mObject(Query<IUnknown>(object)), mPacketEvents(Need<IEthernetPacketEvents>()),
      mSite(MakeCom<KSite>(channel)), mPacket(MakeCom<KPacket>(channel.number))
{
    const auto block = Need<IPlugInBlock>();
    const HRESULT result = block->Init(mSite->Unknown());
    // A block subscribes to the host's services before it finds out that it can't stay.
    if (FAILED(result))
        block->Exit();
    Require(result, mPlace, "initialising the block");
}

KHostedBlock::~KHostedBlock()
{
    DestroyView();
    Query<IPlugInBlock>(mObject)->Exit();
}

void KHostedBlock::Load(const KModuleClasses& classes, const KRecord& record)
{
    LoadObject(*Need<IPersistentObject>(), classes, record, mPlace);
}

void KHostedBlock::Activate()
{
    Require(Need<IPlugInBlock>()->Activate(), mPlace, "activating the block");
    Need<ISettingEvents2>()->OnConfigurationChanged();

    // A block loads its name into its label, but saves the name that its site has.
    KBstr label;
    if (SUCCEEDED(Need<ILabel>()->GetLabel(label.Put())))
        mSite->SetName(label.Get());
}

KBlockRecord KHostedBlock::Save() const
{
    return {Channel(), SaveObject(*Need<IPersistentObject>(), Name())};
}

KChannelId KHostedBlock::Channel() const
{
    return mSite->mChannel;
}

const std::string& KHostedBlock::Name() const
{
    return mSite->mName;
}

void KHostedBlock::SetName(const std::string& name)
{
    Require(Need<ILabel>()->SetLabel(ToBstr(name).Get()), Name(), "renaming");
    mSite->mName = name;
}

HWND KHostedBlock::CreateView(HWND parent)
{
    DestroyView();
    const auto view = Need<IView>();
    mHasView = true;
    Require(view->Create(MakeCom<KViewSite>(parent).Get()), Name(), "creating the window");
    HWND window = nullptr;
    view->GetHWND(&window);
    return window;
}

void KHostedBlock::DestroyView()
{
    if (std::exchange(mHasView, false))
        Query<IView>(mObject)->Destroy();
}

void KHostedBlock::ShowHelp() const
{
    Need<IHelp>()->ShowHelp();
}

void KHostedBlock::Deliver(std::span<const uint8_t> frame) const
{
    BOOL handled = FALSE;
    mPacket->Carry(frame);
    mPacketEvents->OnEthernetPacket(mPacket.Get(), &handled);
    mPacket->Carry({});
}

} // namespace NHost
