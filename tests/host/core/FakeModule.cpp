#include "tests/host/core/FakeModule.h"

#include "framework/com/Boundary.h"
#include "sdk/HostApplication.h"

namespace {

constexpr CLSID kPlugInClass{1};
constexpr CLSID kBlockClass{2};

std::string gCalls;
KComPtr<IRTClientService> gClientService;

HRESULT Note(const char* call)
{
    gCalls += (gCalls.empty() ? "" : " ") + std::string(call);
    return S_OK;
}

class KFakePlugIn : public KComObject<IPlugIn, IVersion> {
public:
    HRESULT Init(IUnknown* host) override
    {
        const auto application = Query<IHostApplication>(host);
        application->QueryService(kRTClientServiceId, IRTClientService::kId, gClientService.PutVoid());
        return application->RegisterComponent(kBlockComponent, 1, BusType::Ethernet, KBstr("Fake.Block").Get(),
                                              nullptr);
    }

    HRESULT Exit() override
    {
        return Boundary([] { gClientService.Reset(); });
    }
    HRESULT GetName(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetVersion(uint32_t*, uint32_t*, uint32_t*) override { return E_NOTIMPL; }
    HRESULT GetProductName(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetDescription(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetCopyright(BSTR*) override { return E_NOTIMPL; }
    HRESULT SetHostInfo(IHostInfo*) override { return S_OK; }
};

template <class Class>
class KFactory : public KComObject<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown*, REFIID id, void** out) override
    {
        return MakeCom<Class>()->QueryInterface(id, out);
    }
    HRESULT LockServer(BOOL) override { return E_NOTIMPL; }
};

HRESULT FindClass(const char* programId, CLSID* classId)
{
    const std::string_view name = programId ? programId : "Fake.PlugIn";
    if (name != "Fake.PlugIn" && name != "Fake.Block")
        return E_FAIL;
    return Answer(classId, name == "Fake.Block" ? kBlockClass : kPlugInClass);
}

HRESULT GetClassObject(REFCLSID classId, REFIID id, void** out)
{
    return classId == kBlockClass ? MakeCom<KFactory<KFakeBlock>>()->QueryInterface(id, out)
                                  : MakeCom<KFactory<KFakePlugIn>>()->QueryInterface(id, out);
}

} // namespace

KModuleExports FakeModule()
{
    gCalls.clear();
    return {FindClass, GetClassObject, [] { return KModuleState::IsLocked() ? S_FALSE : S_OK; }};
}

std::string TakeCalls()
{
    return std::exchange(gCalls, {});
}

HRESULT KFakeBlock::Send(std::vector<uint8_t> bytes, uint32_t channel) const
{
    return Query<IEthernetFrameSender>(realTime)->Send(channel, static_cast<uint32_t>(bytes.size()), bytes.data());
}

HRESULT KFakeBlock::Init(IUnknown* site)
{
    mSite = Query<IBlockSite>(site);
    gClientService->AddClient(this);
    return Note("Init");
}

HRESULT KFakeBlock::Exit()
{
    mSite.Reset();
    gClientService->RemoveClient(this);
    return Note("Exit");
}

HRESULT KFakeBlock::Activate()
{
    return Note("Activate");
}

HRESULT KFakeBlock::GetHWND(HWND* window)
{
    return Answer(window, nullptr);
}

HRESULT KFakeBlock::Create(IViewSite*)
{
    return Note("Create");
}

HRESULT KFakeBlock::Destroy()
{
    return Note("Destroy");
}

HRESULT KFakeBlock::GetLabel(BSTR* label)
{
    return CopyOut(mLabel, label);
}

HRESULT KFakeBlock::SetLabel(BSTR label)
{
    return Boundary([&] { mLabel = KBstr(label); });
}

HRESULT KFakeBlock::OnEthernetPacket(IEthernetPacket* packet, BOOL* handled)
{
    uint32_t length = 0;
    packet->GetLength(&length);
    packet->CopyBytes(0, length, received.emplace_back(length).data());
    onReceived();
    return Answer(handled, TRUE);
}

HRESULT KFakeBlock::SetRTObject(IUnknown* hostObject)
{
    realTime = Query<IRTObject>(hostObject);
    return Note("SetRTObject");
}

HRESULT KFakeBlock::OnMeasurementStart()
{
    return Note("Start");
}

HRESULT KFakeBlock::OnMeasurementStop()
{
    onStop();
    return Note("Stop");
}

HRESULT KFakeBlock::ReleaseRTObject()
{
    realTime.Reset();
    return Note("ReleaseRTObject");
}

HRESULT KFakeBlock::GetClassName(BSTR* name)
{
    return CopyOut("Fake.Block", name);
}

HRESULT KFakeBlock::Load(IConfigurationReader* reader)
{
    Note("Load");
    reader->ReadValue(KBstr("Name").Get(), mLabel.Put());
    for (KComPtr<IPersistentObject> child; reader->ReadNextChild(child.Put()) == S_OK;)
        mChildren.push_back(Query<ILabel>(child));
    return mLabel.View() == L"broken" ? E_FAIL : S_OK;
}

HRESULT KFakeBlock::Save(IConfigurationWriter* writer)
{
    KBstr name = mLabel;
    if (mSite)
        mSite->GetName(name.Put());
    writer->WriteValue(KBstr("Name").Get(), name.Get());

    // One record, refilled for each child.
    const auto record = MakeCom<KFakeBlock>();
    for (const auto& child : mChildren) {
        child->GetLabel(record->mLabel.Put());
        writer->AddChild(record.Get());
    }
    return S_OK;
}

HRESULT KFakeBlock::OnConfigurationChanged()
{
    return Note("OnConfigurationChanged");
}
