#include "plugin/PlugIn.h"

#include "ethernetig/EthernetIG.h"
#include "framework/com/Boundary.h"
#include "framework/com/Bstr.h"
#include "objectmodel/StringBuffer.h"
#include "packetbuilder/PacketBuilder.h"
#include "plugin/host/HostAccess.h"
#include "plugin/host/ModuleVersion.h"
#include "plugin/host/OnlineHelpManager.h"
#include "resources/PlugInIds.h"
#include "sdk/HostSettings.h"

namespace {

struct KTool {
    uint32_t number;
    BusType bus;
    const char* programId;
    unsigned nameId;
};

constexpr KTool kTools[] = {
    {1, BusType::Ethernet, KPacketBuilder::kProgramId, IDS_ETHERNET_BUILDER},
    {2, BusType::Ethernet, NEthernetIG::KEthernetIG::kProgramId, IDS_GENERATOR},
    {3, BusType::Wlan, KPacketBuilder::kProgramId, IDS_WLAN_BUILDER},
};

void RegisterTools(IHostApplication& host)
{
    for (const KTool& tool : kTools) {
        const KBstr name(LoadResourceString(tool.nameId).GetText());
        host.RegisterComponent(kBlockComponent, tool.number, tool.bus, KBstr(tool.programId).Get(), name.Get());
    }
}

KStringBuffer HelpFilePath(uint32_t language)
{
    char modulePath[MAX_PATH] = {};
    GetModuleFileNameA(KModuleState::Instance(), modulePath, MAX_PATH);
    KStringBuffer path(modulePath);
    path.RemoveLastPathElement();
    path.AppendPathFormat("..\\Help%.2d\\BravikTessaly.chm", language);
    return path;
}

void ChooseHelpFile(uint32_t language)
{
    const KStringBuffer translated = HelpFilePath(language);
    const bool exists = GetFileAttributesA(translated.c_str()) != INVALID_FILE_ATTRIBUTES;
    KOnlineHelpManager::Instance().SetHelpFile(exists ? translated : HelpFilePath(kBuiltInLanguage));
}

/// The plug-in's operations have one code for every way in which a text can't be answered.
HRESULT AnswerText(const char* text, BSTR* out)
{
    return SUCCEEDED(CopyOut(text, out)) ? S_OK : E_FAIL;
}

HRESULT AnswerVersionText(const char* key, BSTR* out)
{
    return Boundary([&] { return AnswerText(ReadModuleVersionString(key, KModuleState::Instance()).c_str(), out); });
}

} // namespace

KPlugIn::~KPlugIn()
{
    KModuleState::SetResourceModule(nullptr);
}

HRESULT KPlugIn::GetName(BSTR* name)
{
    return AnswerText("Lumbra", name);
}

HRESULT KPlugIn::Init(IUnknown* host)
{
    return Boundary([&] {
        const auto application = Query<IHostApplication>(Query<IPlugInHost>(host));
        if (!application)
            return E_FAIL;
        Bind(application);
        AdoptHostLanguage();
        if (!IsSimulationEdition())
            mUIEvents.Advise(GetUIEventSource().Get(), IUIEventsEx::kId, Unknown());
        mInsertEthernetBuilder.LoadTexts();
        mInsertWlanBuilder.LoadTexts();
        RegisterTools(*application);
        return S_OK;
    });
}

HRESULT KPlugIn::Exit()
{
    mUIEvents.Unadvise();
    Unbind();
    return S_OK;
}

HRESULT KPlugIn::GetVersion(uint32_t* major, uint32_t* minor, uint32_t* build)
{
    return Boundary([&] {
        if (const auto version = ReadModuleFileVersion(KModuleState::Instance())) {
            Answer(major, version->major);
            Answer(minor, version->minor);
            Answer(build, version->build);
        }
    });
}

HRESULT KPlugIn::GetProductName(BSTR* name)
{
    return AnswerVersionText("ProductName", name);
}

HRESULT KPlugIn::GetDescription(BSTR* description)
{
    return AnswerVersionText("FileDescription", description);
}

HRESULT KPlugIn::SetHostInfo(IHostInfo* info)
{
    if (HostEdition edition; info && SUCCEEDED(info->GetEdition(&edition)) && edition == HostEdition::Simulation)
        SetSimulationEdition();
    return S_OK;
}

void KPlugIn::AdoptHostLanguage()
{
    const auto service = QueryHostService<ILanguageService>(kSettingsServiceId);
    if (!service)
        return;
    uint32_t language = kBuiltInLanguage;
    if (SUCCEEDED(service->GetLanguage(&language)) && language != kBuiltInLanguage)
        LoadResourceModule(language);
    ChooseHelpFile(language);
}

void KPlugIn::LoadResourceModule(uint32_t language)
{
    KStringBuffer name;
    name.Format("LumbraRes%.2d.dll", language);
    mResourceModule.Load(name.c_str());
    // Null when it couldn't be loaded, which means the built-in resources.
    KModuleState::SetResourceModule(mResourceModule.GetModule());
}
