#include "plugin/host/Block.h"

#include "framework/com/Boundary.h"
#include "plugin/host/HostAccess.h"

namespace {

constexpr uint32_t kFirstBus = 1;

KComPtr<IUnknown> GetConnectedNode(const KComPtr<IBlockSite>& site, uint32_t index)
{
    KComPtr<IUnknown> node;
    if (!site || FAILED(site->GetConnectedNode(index, node.Put())))
        return {};
    return node;
}

} // namespace

HRESULT KBlock::Init(IUnknown* site)
{
    return Boundary([&] {
        if (const auto service = GetRTClientService())
            service->AddClient(this);
        FollowSettings();
        mSite = Query<IBlockSite>(site);
        return mSite ? S_OK : E_FAIL;
    });
}

HRESULT KBlock::Exit()
{
    return Boundary([&] {
        // Held here, because the site may answer by destroying the view, which lets go of the site.
        if (const auto viewSite = mViewSite)
            viewSite->RemoveView(this);
        mSettingEvents.Unadvise();
        if (const auto service = GetRTClientService())
            service->RemoveClient(this);
        mSite.Reset();
    });
}

HRESULT KBlock::IsBusSupported(BusType bus, BOOL* supported)
{
    return Answer(supported, bus == BusType::Ethernet);
}

HRESULT KBlock::GetName(BSTR* name)
{
    return CopyOut(mLabel, name, E_FAIL);
}

HRESULT KBlock::Register()
{
    return Boundary([&] { FollowSettings(); });
}

HRESULT KBlock::Unregister()
{
    mSettingEvents.Unadvise();
    return S_OK;
}

HRESULT KBlock::GetHWND(HWND* window)
{
    return Answer(window, GetViewWindow(), E_FAIL);
}

HRESULT KBlock::Create(IViewSite* site)
{
    return Boundary([&] {
        mViewSite = site;
        if (SettingKind kind; mSettingsService && SUCCEEDED(mSettingsService->GetSettingKind(&kind)))
            mSettingKind = kind;

        HWND parent = nullptr;
        if (!site || FAILED(site->GetParentWindow(&parent)))
            return S_FALSE;
        if (parent && !CreateViewWindow(parent))
            return E_FAIL;
        if (const auto caption = Query<IViewCaption>(site))
            caption->SetCaption(mLabel.Get());
        return S_OK;
    });
}

HRESULT KBlock::Destroy()
{
    return Boundary([&] {
        DestroyViewWindow();
        mViewSite.Reset();
    });
}

HRESULT KBlock::GetLabel(BSTR* label)
{
    return SUCCEEDED(CopyOut(mLabel, label)) ? S_OK : E_FAIL;
}

HRESULT KBlock::SetLabel(BSTR label)
{
    return Boundary([&] { mLabel = KBstr(label); });
}

HRESULT KBlock::OnSettingChanged(SettingKind kind, uint32_t)
{
    mSettingKind = kind;
    return S_OK;
}

std::optional<KBlock::KBusChannel> KBlock::ReadConnectedChannel() const
{
    const auto node = Query<IBusNode>(Query<ISetupNode>(GetConnectedNode(mSite, 0)));
    KComPtr<IBus> bus;
    if (!node || FAILED(node->GetBus(kFirstBus, bus.Put())) || !bus)
        return std::nullopt;

    KBusChannel connected{};
    if (FAILED(bus->GetChannel(&connected.channel)) || FAILED(bus->GetBusType(&connected.bus)))
        return std::nullopt;
    return connected;
}

bool KBlock::HasSecondConnection() const
{
    return GetConnectedNode(mSite, 0) && GetConnectedNode(mSite, 1);
}

void KBlock::GiveLabelToSite()
{
    if (mSite)
        mSite->SetName(mLabel.Get());
}

KBstr KBlock::GetCurrentName() const
{
    KBstr name;
    return mSite && SUCCEEDED(mSite->GetName(name.Put())) && name ? name : mLabel;
}

void KBlock::FollowSettings()
{
    mSettingsService = QueryHostService<ISettingsService>(kSettingsServiceId);
    mSettingEvents.Advise(QueryHostService<IUnknown>(kSettingsServiceId).Get(), ISettingEvents::kId, Unknown());
}
